/*
 * Turns a report definition and its pipelines into a document of positioned pages. run() registers
 * the calculations, then walks the body section; a flowing band is laid out by prepare() and given
 * room by placeFlowing(), which works at the shared height m_y and closes and opens pages as
 * needed. Sub-reports run the same section code recursively, inside the frame of the band that
 * holds them. Page numbers and print dates wait as pending fields until the last page is closed,
 * because only then are the page counts known.
 */
#include "platform/reports/ReportGenerator.h"

#include "platform/data/Formats.h"
#include "platform/reports/DisplayFormat.h"

#include <algorithm>
#include <utility>

namespace zelta::reports {

namespace {

// Heights are added up band by band in floating point; without this slack a band that fits exactly
// could be sent to a new page by a rounding error.
constexpr double epsilon = 1e-6;

// QString::arg() fills the lowest marker present, so the number may only go in when "%1" is there.
// With page 3 of 7, "%1 de %2" gives "3 de 7", while a bare "%2" skips the first step and gives
// "7".
QString pageText(const QString &format, const QString &defaultFormat, int number, int count)
{
    QString pattern = format.isEmpty() ? defaultFormat : format;
    if (pattern.contains(QLatin1String("%1")))
        pattern = pattern.arg(number);
    if (pattern.contains(QLatin1String("%2")) || pattern.contains(QLatin1String("%1")))
        pattern = pattern.arg(count);
    return pattern;
}

QString systemText(SystemValue value, const QString &format, const RenderedPage &page, const QDateTime &when)
{
    switch (value) {
    case SystemValue::PageNumber: return pageText(format, QStringLiteral("%1"), page.number, page.count);
    case SystemValue::PageCount:
        return pageText(format.isEmpty() ? QStringLiteral("%2") : format, QString(), page.number, page.count);
    case SystemValue::PageOfPages: return pageText(format, QStringLiteral("%1 de %2"), page.number, page.count);
    case SystemValue::PrintDate:
        return data::formatDateTime(format.isEmpty() ? QStringLiteral("dd/mm/yyyy") : format, when);
    case SystemValue::PrintTime:
        return data::formatDateTime(format.isEmpty() ? QStringLiteral("hh:nn:ss") : format, when);
    case SystemValue::PrintDateTime:
        return data::formatDateTime(format.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:nn:ss") : format, when);
    }
    return {};
}

// Null and empty text make the same group.
QString groupKey(const db::Value &value)
{
    return value.isNull() ? QString() : value.toText();
}

} // namespace

// The print time is fixed here, from the report if it has a valid one and from the clock
// otherwise, so all pages show the same moment. m_definition refers to the report's own
// definition, so changes that handlers make to bands act on the bands printed here.
Generator::Generator(Report &report)
    : m_report(report), m_definition(report.m_definition),
      m_printTime(report.m_printTime.isValid() ? report.m_printTime : QDateTime::currentDateTime())
{
    const PageSetup &page = m_definition.page;
    m_pageFrame = Frame{&m_definition.body, page.marginLeft, page.contentWidth()};
    m_document.title = m_definition.name;
    m_document.pageSize = QSizeF(page.width(), page.height());
}

RenderedDocument Generator::run()
{
    if (m_report.m_beforeGenerate)
        m_report.m_beforeGenerate(m_report);
    const PageSetup &page = m_definition.page;
    // The footer's height is taken off every page, even one that prints no footer. On a 297 page
    // with a bottom margin of 10 and a footer of 12, bands may reach 275.
    m_bodyBottom = page.height() - page.marginBottom - (m_definition.pageFooter ? m_definition.pageFooter->height : 0);
    // Calculations are keyed by the address of their element and point to their section and group.
    // From here to the end of the run those lists must not be reallocated, or calcText() no longer
    // finds its totals.
    collectAggregates(m_definition.body);
    collectAggregates(m_definition.pageHeader, m_definition.body, nullptr);
    collectAggregates(m_definition.pageFooter, m_definition.body, nullptr);

    runSection(m_definition.body, m_pageFrame, true);
    // A body whose pipeline has no rows leaves the document without pages, unless the definition
    // asks for a page anyway. A body without a pipeline gets at least one page even if none of its
    // bands printed.
    if (m_document.pages.empty() && (m_definition.printWhenEmpty || m_definition.body.pipeline.isEmpty()))
        newPage();
    if (!m_document.pages.empty())
        closePage(true);
    fillPageNumbers();
    return std::move(m_document);
}

// Cursors are made on first use and shared by everything that names the pipeline, in whatever
// case. The master's cursor is made first, and the detail keeps a pointer to it; that pointer
// stays valid as the map grows because each cursor is held by its own unique_ptr.
PipelineCursor &Generator::cursor(const QString &name) const
{
    auto it = m_cursors.find(name.toUpper());
    if (it != m_cursors.end())
        return *it->second;
    const auto binding = m_report.m_pipelines.constFind(name.toUpper());
    if (binding == m_report.m_pipelines.constEnd() || !binding->source)
        throw ReportError(QStringLiteral("Pipeline \"%1\" is not set").arg(name));
    const PipelineCursor *master = binding->link.master.isEmpty() ? nullptr : &cursor(binding->link.master);
    auto made = std::make_unique<PipelineCursor>(name, *binding->source, binding->link, master);
    return *m_cursors.emplace(name.toUpper(), std::move(made)).first->second;
}

db::Value Generator::value(const QString &pipeline, const QString &field) const
{
    // Tested here so that the message can name the field; cursor() knows only the pipeline.
    if (pipeline.isEmpty())
        throw ReportError(QStringLiteral("Field \"%1\" is read outside any pipeline").arg(field));
    return cursor(pipeline).value(field);
}

QString Generator::text(const QString &pipeline, const QString &field, const QString &format) const
{
    if (pipeline.isEmpty())
        throw ReportError(QStringLiteral("Field \"%1\" is read outside any pipeline").arg(field));
    return cursor(pipeline).text(field, format);
}

QString Generator::calcText(const Element &calc) const
{
    const auto it = m_aggregates.find(&calc);
    if (it == m_aggregates.end())
        return {};
    // Over the values 10, null and 20, Count is 3 but the average is 30 / 2 = 15, as nulls do not
    // enter the divisor. Without a single non-null value, minimum, maximum and average print as
    // empty text, while the sum is formatted as 0.
    const Aggregate &a = it->second;
    switch (calc.calc) {
    case CalcFunction::Sum: return formatNumber(calc.format, a.sum);
    case CalcFunction::Count: return formatNumber(calc.format, double(a.count));
    case CalcFunction::Minimum: return a.counted ? formatNumber(calc.format, a.minimum) : QString();
    case CalcFunction::Maximum: return a.counted ? formatNumber(calc.format, a.maximum) : QString();
    case CalcFunction::Average: return a.counted ? formatNumber(calc.format, a.sum / double(a.counted)) : QString();
    }
    return {};
}

// ---- sections and groups

void Generator::runSection(Section &section, const Frame &frame, bool topLevel)
{
    PipelineCursor *rows = section.pipeline.isEmpty() ? nullptr : &cursor(section.pipeline);
    if (rows)
        rows->first();
    // Leaves before any band is printed, so no page is opened and run() can return an empty
    // document.
    if (topLevel && rows && rows->eof() && !m_definition.printWhenEmpty)
        return;
    // Done at each run of the section, so a sub-report's totals start again for each band that
    // holds it.
    resetAggregates(&section, nullptr);
    const std::size_t repeatsBefore = m_repeats.size();
    if (section.title)
        printBand(*section.title, frame, false, true);
    if (section.columnHeader) {
        printBand(*section.columnHeader, frame, false, true);
        // Added only after it has printed: if the header itself starts a new page, newPage() must
        // not print it there a second time.
        m_repeats.push_back({&*section.columnHeader, frame});
    }
    if (!rows) {
        if (section.detail)
            printBand(*section.detail, frame, true);
    } else {
        printRows(section, frame, *rows, topLevel && m_definition.pageFooter);
    }
    if (section.summary)
        printBand(*section.summary, frame, true);
    // The report's own rows stay on their last one: the last page's footer, printed after them, reads it.
    if (rows)
        rows->useRemembered(topLevel);
    // Drops this section's column header from the list, so that pages opened after a sub-report
    // has ended repeat only the headers of the sections around it.
    m_repeats.resize(repeatsBefore);
}

void Generator::printRows(Section &section, const Frame &frame, PipelineCursor &rows, bool readAfterwards)
{
    std::vector<Group> &groups = section.groups;
    // Copies of rows are kept only when something will read the last one after the cursor has
    // moved on: a group footer, the summary or the page footer.
    const bool remembers = readAfterwards || !groups.empty() || section.summary.has_value();
    std::vector<QString> keys;
    bool firstRow = true;
    while (!rows.eof()) {
        std::vector<QString> rowKeys;
        for (const Group &group : groups)
            rowKeys.push_back(groupKey(rows.value(group.field)));
        std::size_t level = 0;
        if (!firstRow) {
            // Finds the outermost group whose value changed; that group and those inside it end
            // and start again. With keys {N, A}, a row {N, B} gives level 1 and restarts only the
            // inner group, {S, A} gives level 0 and restarts both, and an equal row gives 2 and
            // restarts none.
            level = std::mismatch(keys.begin(), keys.end(), rowKeys.begin()).first - keys.begin();
            // The cursor already stands on the first row of the next group, but the footers must
            // show the last row of the group that ends. Innermost groups end first.
            rows.useRemembered(true);
            for (std::size_t i = groups.size(); i-- > level;)
                endGroup(groups[i], frame);
            rows.useRemembered(false);
        }
        for (std::size_t i = level; i < groups.size(); ++i)
            startGroup(groups[i], frame);
        keys = std::move(rowKeys);
        // Comes after the group changes, so the ended groups' footers do not include this row and
        // the new groups' resets do not wipe it. It comes before the detail, so a calculation
        // there is a running total that includes its own row.
        accumulate(rows);
        if (section.detail)
            printBand(*section.detail, frame, true);
        if (remembers)
            rows.remember();
        rows.next();
        firstRow = false;
    }
    // Without rows no group was started, so there is none to end and no last row to read.
    if (firstRow)
        return;
    rows.useRemembered(true); // footers and summary read the last row
    for (std::size_t i = groups.size(); i-- > 0;)
        endGroup(groups[i], frame);
}

void Generator::startGroup(Group &group, const Frame &frame)
{
    resetAggregates(nullptr, &group);
    if (group.newPage || group.resetPageNumber) {
        ensurePage();
        // A group starting where no body has been printed yet, such as the first one under the
        // title, stays on the page; otherwise a page with nothing but headings would be left
        // behind.
        if (m_pageHasBody) {
            closePage(false);
            // Must be set before newPage(), which reads it to mark the page where numbering starts
            // again and then clears it.
            m_numberingResetPending = group.resetPageNumber;
            newPage();
        } else if (group.resetPageNumber) {
            m_startsNumbering.back() = true;
        }
    }
    if (group.header) {
        printBand(*group.header, frame, true, true);
        if (group.reprintHeader)
            m_repeats.push_back({&*group.header, frame});
    }
}

void Generator::endGroup(Group &group, const Frame &frame)
{
    // Printed while the group's header is still in the repeat list, so a footer that moves to a
    // new page has its group's header above it.
    if (group.footer)
        printBand(*group.footer, frame, true);
    if (group.header && group.reprintHeader) {
        const auto it =
            std::find_if(m_repeats.begin(), m_repeats.end(), [&](const Repeat &r) { return r.band == &*group.header; });
        if (it != m_repeats.end())
            m_repeats.erase(it);
    }
}

// ---- bands

std::optional<LaidOutBand> Generator::prepare(Band &band, const Frame &frame)
{
    if (!band.visible)
        return std::nullopt;
    // The page must exist before the handler runs, since the event carries the page's number. The
    // call does not recurse without end, because newPage() adds its page before it prints the page
    // header.
    ensurePage();
    if (const auto handler = m_report.m_beforePrint.constFind(band.name);
        handler != m_report.m_beforePrint.constEnd() && !band.name.isEmpty()) {
        BandEvent event(m_report, band, frame.section->pipeline, int(m_document.pages.size()));
        (*handler)(event);
        // The handler can drop this one printing through the event, or hide the band itself; a
        // hidden band stays hidden for later rows, and its handler is not called for them.
        if (!event.printBand || !band.visible)
            return std::nullopt;
    }
    return layoutBand(band, frame.section->pipeline, frame.width, *this, m_images);
}

bool Generator::printBand(Band &band, const Frame &frame, bool isBody, bool heading)
{
    std::optional<LaidOutBand> laid = prepare(band, frame);
    if (!laid)
        return false;
    placeFlowing(std::move(*laid), band.autoHeight, frame.x, isBody, heading);
    afterPrint(band, frame);
    // Sub-reports start below the band, at the height where it ended, and narrowed by their left
    // offset. They do not run when the band was dropped.
    for (SubReport &sub : band.subReports) {
        if (sub.visible)
            runSection(sub.body, Frame{&sub.body, frame.x + sub.left, frame.width - sub.left}, false);
    }
    return true;
}

// A band that does not fit in what is left of the page goes on a new page, with the headings that would
// otherwise end this one. A band of automatic height first prints here what fits of it, whole elements
// from the top, and goes on on the next page (again on the next one when it is taller than a page). A
// band that no page can hold runs past the bottom of a page of its own.
void Generator::placeFlowing(LaidOutBand laid, bool divisible, double x, bool isBody, bool heading)
{
    // Page headers and repeated headers are printed from within newPage(); breaking the page here
    // would start another one inside it.
    if (m_inPageFurniture) {
        place(laid, x, m_y);
        m_y += laid.height;
        return;
    }
    while (m_y + laid.height > m_bodyBottom + epsilon) {
        // On success `laid` keeps the part that fits and `rest` holds what goes on. With the
        // bottom at 275 and m_y at 260, a band of 30 has room for 15.
        std::optional<LaidOutBand> rest = divisible ? splitBand(laid, m_bodyBottom - m_y) : std::nullopt;
        if (rest) {
            place(laid, x, m_y);
            m_endingHeadings.reset();
            m_pageHasBody = m_pageHasBody || isBody;
            if (rest->items.empty()) { // only the band's blank bottom was left: the page is full
                m_y = m_bodyBottom;
                return;
            }
            laid = std::move(*rest);
        } else if (!m_pageHasBody) {
            break; // a new page would give it no more room
        }
        std::optional<LaidOutBand> headings = takeEndingHeadings();
        closePage(false);
        newPage();
        if (headings) {
            // The offset across is 0 because the items got their frame's x when they were first
            // placed.
            place(*headings, 0, m_y);
            m_y += headings->height;
            // On a page of their own the headings stay, whatever follows.
        }
    }
    // Recorded before placing, so the item count and height are those where the run of headings
    // begins. A second heading in a row extends the run without moving its start, and bodyBefore
    // keeps what the page held before the first, even though a group header counts as body itself.
    if (heading && !m_endingHeadings)
        m_endingHeadings = EndingHeadings{m_document.pages.back().items.size(), m_y, m_pageHasBody};
    else if (!heading)
        m_endingHeadings.reset();
    place(laid, x, m_y);
    m_y += laid.height;
    m_pageHasBody = m_pageHasBody || isBody;
}

std::optional<LaidOutBand> Generator::takeEndingHeadings()
{
    const std::optional<EndingHeadings> ending = std::exchange(m_endingHeadings, std::nullopt);
    // With no body above them, moving the headings would leave an empty page behind, so they stay.
    if (!ending || !ending->bodyBefore)
        return std::nullopt;
    RenderedPage &page = m_document.pages.back();
    const std::size_t pageIndex = m_document.pages.size() - 1;
    LaidOutBand headings{m_y - ending->top};
    for (std::size_t i = ending->firstItem; i < page.items.size(); ++i) {
        // Makes heights relative to the top of the run, as in a freshly laid out band: an item at
        // 250 in a run that began at 240 becomes 10, and lands at 30 when placed at 20.
        translateItem(page.items[i], 0, -ending->top);
        headings.items.push_back(std::move(page.items[i]));
    }
    page.items.resize(ending->firstItem);
    // Their page numbers and dates go with them: place() files them again on the next page.
    for (auto it = m_pendingFields.begin(); it != m_pendingFields.end();) {
        if (it->page == pageIndex && it->item >= ending->firstItem) {
            headings.systemFields.push_back({it->item - ending->firstItem, it->value, it->format});
            it = m_pendingFields.erase(it);
        } else {
            ++it;
        }
    }
    m_y = ending->top;
    return headings;
}

void Generator::place(LaidOutBand &laid, double x, double y)
{
    RenderedPage &page = m_document.pages.back();
    // Fields are filed before the items are added, because the item count is then the index of the
    // band's first item. On a page with 12 items, the band's item 2 becomes item 14.
    for (const PendingSystemField &field : laid.systemFields)
        m_pendingFields.push_back(
            {m_document.pages.size() - 1, page.items.size() + field.item, field.value, field.format});
    for (PageItem &item : laid.items) {
        translateItem(item, x, y);
        page.items.push_back(std::move(item));
    }
}

void Generator::afterPrint(Band &band, const Frame &frame)
{
    if (const auto handler = m_report.m_afterPrint.constFind(band.name);
        handler != m_report.m_afterPrint.constEnd() && !band.name.isEmpty()) {
        BandEvent event(m_report, band, frame.section->pipeline, int(m_document.pages.size()));
        (*handler)(event);
    }
}

// ---- pages

void Generator::ensurePage()
{
    if (m_document.pages.empty())
        newPage();
}

void Generator::newPage()
{
    m_document.pages.emplace_back();
    // Keeps one flag per page, in step with the pages; fillPageNumbers() reads both by the same
    // index.
    m_startsNumbering.push_back(m_numberingResetPending || m_document.pages.size() == 1);
    m_numberingResetPending = false;
    m_y = m_definition.page.marginTop;
    m_pageHasBody = false;
    m_endingHeadings.reset();
    m_inPageFurniture = true;
    if (m_definition.pageHeader && (m_document.pages.size() > 1 || m_definition.pageHeaderOnFirstPage))
        printBand(*m_definition.pageHeader, m_pageFrame, false);
    const std::vector<Repeat> repeats = m_repeats; // a repeated band may run sub-reports that change the list
    for (const Repeat &repeat : repeats)
        printBand(*repeat.band, repeat.frame, false);
    m_inPageFurniture = false;
}

void Generator::closePage(bool last)
{
    if (!m_definition.pageFooter || (last && !m_definition.pageFooterOnLastPage))
        return;
    m_inPageFurniture = true;
    if (std::optional<LaidOutBand> laid = prepare(*m_definition.pageFooter, m_pageFrame)) {
        // Stands in the strip that run() reserved below the body, so m_y plays no part and the
        // footer cannot collide with the bands.
        place(*laid, m_pageFrame.x, m_bodyBottom);
        afterPrint(*m_definition.pageFooter, m_pageFrame);
    }
    m_inPageFurniture = false;
}

void Generator::fillPageNumbers()
{
    std::vector<RenderedPage> &pages = m_document.pages;
    // Splits the pages into runs that each begin at a numbering start. Five pages that start
    // numbering at the first and the fourth become 1 to 3 of 3, then 1 and 2 of 2.
    for (std::size_t start = 0; start < pages.size();) {
        std::size_t end = start + 1;
        while (end < pages.size() && !m_startsNumbering[end])
            ++end;
        for (std::size_t i = start; i < end; ++i) {
            pages[i].number = int(i - start + 1);
            pages[i].count = int(end - start);
        }
        start = end;
    }
    for (const PendingField &field : m_pendingFields) {
        RenderedPage &page = pages[field.page];
        // The index must still point to a text item, or std::get throws; this is why
        // takeEndingHeadings() moves the fields together with their items. Band heights are
        // already fixed, so the final text does not change the layout.
        std::get<TextItem>(page.items[field.item]).text = systemText(field.value, field.format, page, m_printTime);
    }
}

// ---- calculations

// A calculation restarts with the group it names, else with the group in whose header or footer it
// stands, else with its section.
void Generator::collectAggregates(std::optional<Band> &band, Section &section, const Group *group)
{
    if (!band)
        return;
    for (const Element &e : band->elements) {
        if (e.kind != ElementKind::Calc)
            continue;
        const Group *resetGroup = group;
        if (!e.resetGroup.isEmpty()) {
            const auto named = std::find_if(section.groups.begin(), section.groups.end(),
                                            [&](const Group &g) { return g.name == e.resetGroup; });
            // A name that matches no group of this section makes the calculation restart with the
            // section.
            resetGroup = named == section.groups.end() ? nullptr : &*named;
        }
        m_aggregates[&e] = Aggregate{e.pipeline.isEmpty() ? section.pipeline : e.pipeline, &section, resetGroup};
    }
    for (SubReport &sub : band->subReports)
        collectAggregates(sub.body);
}

void Generator::collectAggregates(Section &section)
{
    collectAggregates(section.title, section, nullptr);
    collectAggregates(section.columnHeader, section, nullptr);
    for (Group &group : section.groups) {
        collectAggregates(group.header, section, &group);
        collectAggregates(group.footer, section, &group);
    }
    collectAggregates(section.detail, section, nullptr);
    collectAggregates(section.summary, section, nullptr);
}

void Generator::accumulate(const PipelineCursor &rows)
{
    // Matching goes by pipeline name and not by section, so a calculation can total rows that a
    // sub-report walks. A pipeline walked by two sections is counted in both.
    for (auto &[element, a] : m_aggregates) {
        if (a.pipeline.compare(rows.name(), Qt::CaseInsensitive) != 0)
            continue;
        ++a.count;
        if (element->field.isEmpty())
            continue;
        const db::Value v = rows.value(element->field);
        if (v.isNull())
            continue;
        const double x = v.toDouble();
        // The first non-null value seeds both extremes; compared with the initial 0, the minimum
        // of 5 and 8 would come out as 0.
        a.minimum = a.counted ? std::min(a.minimum, x) : x;
        a.maximum = a.counted ? std::max(a.maximum, x) : x;
        a.sum += x;
        ++a.counted;
    }
}

void Generator::resetAggregates(const Section *owner, const Group *group)
{
    for (auto &[element, a] : m_aggregates) {
        // A group start resets only the calculations tied to that group, and a section start only
        // those of the section tied to no group. The rebuilt entry keeps its pipeline and owners
        // and zeroes the rest.
        const bool reset = group ? a.group == group : !a.group && a.owner == owner;
        if (reset)
            a = Aggregate{a.pipeline, a.owner, a.group};
    }
}

} // namespace zelta::reports
