// The band engine on the page model: groups and totals, page breaks with repeated headers, page
// numbers, growing memos, band code, sub-reports over linked pipelines, and errors.
#include "ReportFixtures.h"
#include "platform/reports/Report.h"

#include <gtest/gtest.h>

using namespace zelta::reports;
using namespace zelta::reports::testing;

namespace {

// Builds a nameless label 5 mm high. The other helpers and tests also use it with an empty caption
// as a positioned blank, then change its kind.
Element text(const QString &caption, double left, double top = 0, double width = 40)
{
    return Element::label(QString(), caption, left, top, width, 5);
}

Element field(const QString &name, double left, const QString &format = QString(), double width = 30)
{
    Element e = Element::dataField(QString(), name, left, 0, width, 5);
    e.format = format;
    return e;
}

// Starts as a data field so that the column name and format carry over, then becomes a
// calculation. The element holds no scope of its own: the band it is put in decides which rows are
// added up, so the same call gives a city total, a region total or the grand total.
Element sum(const QString &name, double left, const QString &format)
{
    Element e = field(name, left, format);
    e.kind = ElementKind::Calc;
    return e;
}

Element system(SystemValue value, const QString &format, double left)
{
    Element e = text(QString(), left);
    e.kind = ElementKind::SystemField;
    e.system = value;
    e.format = format;
    return e;
}

// Most callers pass an empty name; a band needs one only when band code is attached to it, as with
// "detail".
Band band(const QString &name, double height, std::vector<Element> elements)
{
    Band b{name, height};
    b.elements = std::move(elements);
    return b;
}

// The pointers lead into the page's own items, so the document must outlive the returned list.
// Items keep the page's order, which the tests rely on when they compare sequences.
std::vector<const TextItem *> textItems(const RenderedPage &page)
{
    std::vector<const TextItem *> texts;
    for (const PageItem &item : page.items) {
        if (const auto *t = std::get_if<TextItem>(&item))
            texts.push_back(t);
    }
    return texts;
}

// Compares the whole text, so looking for "1" does not stop at "Página 1 de 2". Gives the first
// match, or null when the page has none.
const TextItem *findText(const RenderedPage &page, const QString &wanted)
{
    for (const TextItem *t : textItems(page)) {
        if (t->text == wanted)
            return t;
    }
    return nullptr;
}

TEST(ReportEngine, TwoGroupLevelsPrintHeadersFootersAndTotals)
{
    TableRowSource sales = salesRows();
    Report report;
    ReportDefinition &d = report.definition();
    d.body.pipeline = QStringLiteral("sales");
    Group region{QStringLiteral("region"), QStringLiteral("REGIAO")};
    region.header = band({}, 6, {text(QStringLiteral("Região:"), 0), field(QStringLiteral("REGIAO"), 20)});
    region.footer = band(
        {}, 6, {text(QStringLiteral("Total região"), 0), sum(QStringLiteral("VALOR"), 60, QStringLiteral(",0.00"))});
    Group city{QStringLiteral("city"), QStringLiteral("CIDADE")};
    city.header = band({}, 6, {field(QStringLiteral("CIDADE"), 5)});
    // The footer shows the city of the group it closes, although the rows have moved on.
    city.footer = band({}, 6,
                       {text(QStringLiteral("Total cidade"), 0), field(QStringLiteral("CIDADE"), 30),
                        sum(QStringLiteral("VALOR"), 60, QStringLiteral(",0.00"))});
    // Groups go from outer to inner. When the region changes, the city footer is printed first and
    // the region footer after it, as with Manaus: "Total cidade" 2.000,25, then "Total região"
    // 3.334,75.
    d.body.groups = {region, city};
    d.body.detail =
        band({}, 5,
             {field(QStringLiteral("CLIENTE"), 10), field(QStringLiteral("VALOR"), 60, QStringLiteral(",0.00")),
              field(QStringLiteral("DATA"), 100, QStringLiteral("dd/mm/yyyy"))});
    d.body.summary = band(
        {}, 6, {text(QStringLiteral("Total geral"), 0), sum(QStringLiteral("VALOR"), 60, QStringLiteral(",0.00"))});
    report.setPipeline(QStringLiteral("sales"), &sales);

    const RenderedDocument doc = report.generate();

    ASSERT_EQ(doc.pageCount(), 1);
    // Texts are listed band by band down the page. The totals can be traced from the rows: Belém
    // is 1.234,50 + 100,00 = 1.334,50, Norte adds Manaus for 3.334,75, and with the 100.010,00 of
    // Sul the summary reaches 103.344,75. Each total starts from zero in the next group.
    const QStringList expected = {
        "Região:",      "Norte",      "Belém",        "Açaí Ltda",     "1.234,50",    "05/03/2024",   "Castanha SA",
        "100,00",       "06/03/2024", "Total cidade", "Belém",         "1.334,50",    "Manaus",       "Rio Negro",
        "2.000,25",     "07/03/2024", "Total cidade", "Manaus",        "2.000,25",    "Total região", "3.334,75",
        "Região:",      "Sul",        "Curitiba",     "Pinhão ME",     "10,00",       "01/04/2024",   "Total cidade",
        "Curitiba",     "10,00",      "Porto Alegre", "Gaúcha Carnes", "100.000,00",  "02/04/2024",   "Total cidade",
        "Porto Alegre", "100.000,00", "Total região", "100.010,00",    "Total geral", "103.344,75"};
    EXPECT_EQ(doc.pageTexts(1), expected);
}

// A report of `rows` numbered rows: page header, column header, 5 mm details, page footer with
// "Página n de m".
Report &numberedReport(Report &report, TableRowSource &rows)
{
    // Changes the caller's report in place and returns the same object so that generate() can be
    // chained. The rows are bound by address and must stay alive until the last generate() call.
    ReportDefinition &d = report.definition();
    d.pageHeader = band(QStringLiteral("header"), 10, {text(QStringLiteral("Relatório de números"), 0)});
    // The second number is known only once the last page of the numbering has been laid out, so
    // this text cannot be settled while its page is being filled.
    d.pageFooter =
        band(QStringLiteral("footer"), 8, {system(SystemValue::PageOfPages, QStringLiteral("Página %1 de %2"), 150)});
    d.body.pipeline = QStringLiteral("rows");
    d.body.columnHeader = band({}, 6, {text(QStringLiteral("Número"), 0)});
    d.body.detail = band(QStringLiteral("detail"), 5, {field(QStringLiteral("N"), 0)});
    report.setPipeline(QStringLiteral("rows"), &rows);
    return report;
}

TEST(ReportEngine, PagesBreakBetweenBandsAndRepeatTheHeaders)
{
    // 277 - 10 - 8 - 6 leaves 253 mm, which holds 50 whole rows of 5 mm with 3 mm unused. The
    // other 40 of the 90 rows go to the second page.
    TableRowSource rows = numberedRows(90);
    Report report;
    const RenderedDocument doc = numberedReport(report, rows).generate();

    // 277 mm of body less header, footer and column header leaves room for 50 rows of 5 mm.
    ASSERT_EQ(doc.pageCount(), 2);
    const QStringList first = doc.pageTexts(1);
    const QStringList second = doc.pageTexts(2);
    EXPECT_EQ(first.mid(0, 3), (QStringList{"Relatório de números", "Número", "1"}));
    // The page footer comes last in the page's items, which is why the last row is looked for just
    // before it.
    EXPECT_EQ(first.mid(first.size() - 2), (QStringList{"50", "Página 1 de 2"}));
    EXPECT_EQ(second.mid(0, 3), (QStringList{"Relatório de números", "Número", "51"}));
    EXPECT_EQ(second.mid(second.size() - 2), (QStringList{"90", "Página 2 de 2"}));
    // Every band lies inside the page's body: nothing runs into the footer.
    const TextItem *footer = findText(doc.pages[0], QStringLiteral("Página 1 de 2"));
    for (const TextItem *t : textItems(doc.pages[0])) {
        if (t != footer) {
            // The small allowance absorbs rounding from adding up band heights in floating point;
            // an exact comparison could fail for a band that ends right at the footer.
            EXPECT_LE(t->rect.bottom(), footer->rect.top() + 1e-6) << t->text.toStdString();
        }
    }
}

TEST(ReportEngine, GroupsCanStartPagesAndRestartTheirNumbering)
{
    TableRowSource rows({{QStringLiteral("GRUPO")}, {QStringLiteral("N"), FieldKind::Integer}});
    for (int n = 1; n <= 60; ++n)
        rows.addRow({"A", n});
    for (int n = 1; n <= 10; ++n)
        rows.addRow({"B", n});
    Report report;
    numberedReport(report, rows);
    // The three flags together give each group a new page, its header again on following pages,
    // and its own page numbering. The first group must not leave an empty page in front of it,
    // which the page count of 3 confirms.
    Group group{QStringLiteral("g"), QStringLiteral("GRUPO"), true, true, true};
    group.header = band({}, 6, {text(QStringLiteral("Grupo"), 0), field(QStringLiteral("GRUPO"), 20)});
    // The 6 mm group header cuts the room for rows to 247 mm, or 49 rows. Group A therefore needs
    // two pages, 49 rows and then 11, and group B takes the third.
    report.definition().body.groups = {group};

    const RenderedDocument doc = report.generate();

    ASSERT_EQ(doc.pageCount(), 3);
    const QStringList footers = {doc.pageTexts(1).last(), doc.pageTexts(2).last(), doc.pageTexts(3).last()};
    EXPECT_EQ(footers, (QStringList{"Página 1 de 2", "Página 2 de 2", "Página 1 de 1"}));
    // The group header is printed again on the group's second page, below the column header.
    EXPECT_EQ(doc.pageTexts(2).mid(0, 4), (QStringList{"Relatório de números", "Número", "Grupo", "A"}));
    EXPECT_EQ(doc.pageTexts(3).mid(2, 3), (QStringList{"Grupo", "B", "1"}));
}

TEST(ReportEngine, BandTallerThanThePageGetsAPageOfItsOwn)
{
    TableRowSource rows = numberedRows(3);
    Report report;
    // 400 mm exceeds the 253 mm available, and the band has no automatic height, so it is not
    // split. Each row moves to a fresh page and is printed there anyway; three pages for three
    // rows means no blank page is added before the first.
    numberedReport(report, rows).definition().body.detail->height = 400;
    EXPECT_EQ(report.generate().pageCount(), 3);
}

// A closing band of automatic height: eight lines, then a box with a line inside, then a last line.
Band closingBand(bool autoHeight)
{
    std::vector<Element> elements;
    for (int n = 1; n <= 8; ++n)
        elements.push_back(text(QStringLiteral("linha %1").arg(n), 0, (n - 1) * 5));
    // The box spans 40 to 60 mm of the band. "dentro" at 42 to 47 mm lies within it and "depois"
    // at 62 mm lies below it, so a break just above the box has to take both along.
    Element box = text(QString(), 0, 40, 100);
    box.kind = ElementKind::Shape;
    box.height = 20;
    elements.push_back(box);
    elements.push_back(text(QStringLiteral("dentro"), 2, 42));
    elements.push_back(text(QStringLiteral("depois"), 0, 62));
    Band closing = band({}, 67, std::move(elements));
    closing.autoHeight = autoHeight;
    return closing;
}

// Where the page footer of a numbered report starts.
constexpr double bodyBottom = 297 - 10 - 8;

// Gives the first page holding the text, counted from 1 as in pageTexts(), or 0 when it is
// nowhere, so a missing text fails the comparison with a page number.
int pageOf(const RenderedDocument &doc, const QString &wanted)
{
    for (int n = 0; n < doc.pageCount(); ++n) {
        if (findText(doc.pages[n], wanted))
            return n + 1;
    }
    return 0;
}

TEST(ReportEngine, BandOfAutomaticHeightGoesOnOnTheNextPageBetweenItsElements)
{
    // 40 rows leave 53 mm above the footer: room for the eight lines, not for the box.
    TableRowSource rows = numberedRows(40);
    Report report;
    numberedReport(report, rows);
    // A data field in the page footer shows which row the engine treats as current when it closes
    // a page.
    report.definition().pageFooter->elements.push_back(field(QStringLiteral("N"), 0));
    report.definition().body.summary = closingBand(true);

    const RenderedDocument doc = report.generate();

    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(pageOf(doc, QStringLiteral("linha 1")), 1);
    EXPECT_EQ(pageOf(doc, QStringLiteral("linha 8")), 1);
    // This line ends 47 mm into the band and would fit in the 53 mm left on page 1. It moves
    // because the box around it, ending at 60 mm, does not fit, and the two are kept together.
    EXPECT_EQ(pageOf(doc, QStringLiteral("dentro")), 2);
    EXPECT_EQ(pageOf(doc, QStringLiteral("depois")), 2);
    // The box goes on whole, with what it holds, below the headers of the new page.
    const auto box = std::find_if(doc.pages[1].items.begin(), doc.pages[1].items.end(),
                                  [](const PageItem &item) { return std::holds_alternative<ShapeItem>(item); });
    ASSERT_NE(box, doc.pages[1].items.end());
    const QRectF boxRect = std::get<ShapeItem>(*box).rect;
    // The top margin of 10 mm, the page header of 10 mm and the column header of 6 mm put the
    // continued part at 26 mm.
    EXPECT_NEAR(boxRect.top(), 10 + 10 + 6, 1e-6);
    EXPECT_TRUE(boxRect.contains(findText(doc.pages[1], QStringLiteral("dentro"))->rect));
    // The distance inside the band survives the break: 62 - 40 = 22 mm from the top of the box.
    EXPECT_NEAR(findText(doc.pages[1], QStringLiteral("depois"))->rect.top(), boxRect.top() + 22, 1e-6);
    EXPECT_LE(findText(doc.pages[0], QStringLiteral("linha 8"))->rect.bottom(), bodyBottom + 1e-6);
    // The footer of the last page, printed after the rows ran out, reads the last row.
    EXPECT_NE(findText(doc.pages[1], QStringLiteral("40")), nullptr);

    // A band of fixed height never breaks: it starts the next page.
    report.definition().body.summary = closingBand(false);
    // A second generate() on the same report reads the rows from the start again and uses the
    // changed definition. The 67 mm band cannot fit in 53 mm, so even its first line goes to page
    // 2.
    const RenderedDocument fixed = report.generate();
    ASSERT_EQ(fixed.pageCount(), 2);
    EXPECT_EQ(pageOf(fixed, QStringLiteral("linha 1")), 2);
}

TEST(ReportEngine, BandOfAutomaticHeightTallerThanAPageRunsOverSeveralPages)
{
    TableRowSource rows = numberedRows(1);
    Report report;
    numberedReport(report, rows);
    std::vector<Element> lines;
    // Captions run from 1001 to 1120, so each has four characters starting with 1 and can be told
    // apart from the headers, the footer and the single row "1".
    for (int n = 1; n <= 120; ++n)
        lines.push_back(text(QString::number(1000 + n), 0, (n - 1) * 5));
    Band closing = band({}, 600, std::move(lines));
    closing.autoHeight = true;
    report.definition().body.summary = closing;

    const RenderedDocument doc = report.generate();

    // 253 mm of body under the headers: 50 lines a page, the first page also holds the row.
    ASSERT_EQ(doc.pageCount(), 3);
    QStringList printed;
    // The row takes 5 mm of page 1, leaving 248 mm for 49 lines. Page 2 holds the next 50 and page
    // 3 the last 21.
    for (int page = 1; page <= doc.pageCount(); ++page) {
        for (const TextItem *t : textItems(doc.pages[page - 1])) {
            if (t->text.startsWith(u'1') && t->text.size() == 4) {
                printed << t->text;
                EXPECT_LE(t->rect.bottom(), bodyBottom + 1e-6) << t->text.toStdString();
            }
        }
    }
    // The count and the order together show that no line is lost or printed twice where the band
    // breaks.
    ASSERT_EQ(printed.size(), 120);
    for (int n = 1; n <= 120; ++n)
        EXPECT_EQ(printed[n - 1], QString::number(1000 + n));
    // 1049 is the last line to fit under the row on page 1, so 1050 opens page 2.
    EXPECT_EQ(pageOf(doc, QStringLiteral("1050")), 2);
}

// A row whose elements start below the band's top and one of them is taller than a page: no page
// could hold the row, so it runs past the bottom of a page of its own, and no blank page comes first.
TEST(ReportEngine, BandOfAutomaticHeightWhoseFirstElementNoPageHoldsGetsAPageOfItsOwn)
{
    TableRowSource rows = numberedRows(3);
    Report report;
    numberedReport(report, rows);
    Element number = field(QStringLiteral("N"), 0);
    // The 0.5 mm gap matters: a break placed before the first element would leave a page holding
    // nothing but that empty strip.
    number.top = 0.5;
    Element tall = text(QStringLiteral("alta"), 40, 0.5);
    tall.height = 400;
    Band detail = band(QStringLiteral("detail"), 401, {number, tall});
    detail.autoHeight = true;
    report.definition().body.detail = detail;

    const RenderedDocument doc = report.generate();

    ASSERT_EQ(doc.pageCount(), 3);
    // Row n standing on page n rules out a blank page, which would shift the later rows by one.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(pageOf(doc, QString::number(n)), n) << n;
}

TEST(ReportEngine, MemoGrowsItsBandAndPushesWhatLiesBelowIt)
{
    TableRowSource rows({{QStringLiteral("OBS")}});
    const QString longText =
        QStringLiteral("Carne bovina congelada sem osso, embalada a vácuo em caixas de papelão ondulado, "
                       "paletizada e mantida a dezoito graus negativos até o embarque.");
    rows.addRow({longText});
    rows.addRow({"curta"});
    Report report;
    // The memo starts 5 mm high and 40 mm wide, with "abaixo" placed right below it at 5 mm. Any
    // second line would run into that label unless the label is moved down.
    Element memo = field(QStringLiteral("OBS"), 0, QString(), 40);
    memo.kind = ElementKind::Memo;
    memo.stretch = true;
    Band detail = band({}, 12, {memo, text(QStringLiteral("abaixo"), 0, 5)});
    // Stretching the memo is not enough: the band must be allowed to grow as well, as the second
    // half of the test shows.
    detail.autoHeight = true;
    report.definition().body.pipeline = QStringLiteral("rows");
    report.definition().body.detail = detail;
    report.setPipeline(QStringLiteral("rows"), &rows);

    const RenderedDocument doc = report.generate();
    const auto texts = textItems(doc.pages[0]);

    std::vector<const TextItem *> lines;
    for (const TextItem *t : texts) {
        // The wrapped lines carry no mark of their own, so they are found by leaving out the two
        // other texts on the page.
        if (t->text != QLatin1String("abaixo") && t->text != QLatin1String("curta"))
            lines.push_back(t);
    }
    // Makes sure the text really wrapped; with a single line the checks below would prove little.
    ASSERT_GT(lines.size(), 3u);
    QString joined;
    for (const TextItem *line : lines) {
        EXPECT_LE(line->rect.width(), 40.0);
        // Each line gets a space after it because wrapping breaks at spaces; simplified() then
        // evens out doubled or trailing ones before the comparison.
        joined += line->text + u' ';
    }
    EXPECT_EQ(joined.simplified(), longText.simplified()); // word wrap loses no word
    const TextItem *below = findText(doc.pages[0], QStringLiteral("abaixo"));
    EXPECT_GE(below->rect.top(), lines.back()->rect.bottom() - 1e-6);
    const TextItem *next = findText(doc.pages[0], QStringLiteral("curta"));
    ASSERT_NE(next, nullptr);
    EXPECT_GE(next->rect.top(), below->rect.bottom() - 1e-6);

    // In a band of fixed height the memo keeps its size: only the lines that fit are drawn.
    report.definition().body.detail->autoHeight = false;
    const RenderedDocument fixed = report.generate();
    const TextItem *nextFixed = findText(fixed.pages[0], QStringLiteral("curta"));
    // This report has no headers, so the first row starts at the 10 mm margin and the second
    // exactly one unstretched band of 12 mm later.
    EXPECT_NEAR(nextFixed->rect.top(), 10 + 12, 1e-6);
}

TEST(ReportEngine, BandCodeSetsValuesDropsBandsAndLoadsPictures)
{
    TableRowSource rows = numberedRows(4);
    Report report;
    numberedReport(report, rows);
    Element parity = text(QString(), 40);
    // Band code finds an element by its name, so an element that code changes needs one.
    parity.name = QStringLiteral("parity");
    report.definition().body.detail->elements.push_back(parity);
    Element logo = text(QString(), 150, 0, 30);
    logo.kind = ElementKind::Image;
    logo.name = QStringLiteral("logo");
    report.definition().pageHeader->elements.push_back(logo);

    // Runs before any page is built, so the picture set in the definition is there for the first
    // page header.
    report.setBeforeGenerate([](Report &r) { r.element(QStringLiteral("logo"))->image = logoPng(); });
    report.setBeforePrint(QStringLiteral("detail"), [](BandEvent &event) {
        const qint64 n = event.value(QStringLiteral("N")).toInteger();
        // Runs once for each row before its band is placed. Row 2 is dropped here; the text set
        // for it on the next line is then never printed.
        event.printBand = n != 2;
        event.element(QStringLiteral("parity"))->text = n % 2 ? QStringLiteral("ímpar") : QStringLiteral("par");
    });
    int printed = 0;
    // Counts into a local by reference, so the number is complete only after generate(). A dropped
    // band does not get this call, which makes it 3 for four rows.
    report.setAfterPrint(QStringLiteral("detail"), [&](BandEvent &) { ++printed; });

    const RenderedDocument doc = report.generate();

    // Skips the page header and column header texts. The parity changes with each row, so a text
    // set for one row does not stick to the next.
    EXPECT_EQ(doc.pageTexts(1).mid(2, 6), (QStringList{"1", "ímpar", "3", "ímpar", "4", "par"}));
    EXPECT_EQ(printed, 3);
    const auto image = std::find_if(doc.pages[0].items.begin(), doc.pages[0].items.end(),
                                    [](const PageItem &item) { return std::holds_alternative<ImageItem>(item); });
    ASSERT_NE(image, doc.pages[0].items.end());
    EXPECT_EQ(std::get<ImageItem>(*image).image.size(), QSize(240, 90));
}

TEST(ReportEngine, SubReportListsTheDetailRowsOfEachMasterRow)
{
    TableRowSource orders({{QStringLiteral("ID"), FieldKind::Integer}});
    for (int id : {1, 2, 3})
        orders.addRow({id});
    TableRowSource items({{QStringLiteral("ID_PEDIDO"), FieldKind::Integer},
                          {QStringLiteral("PRODUTO")},
                          {QStringLiteral("QTD"), FieldKind::Float}});
    // The items are deliberately not sorted by order: both rows of order 1 must be found although
    // a row of order 3 lies between them.
    items.addRow({1, "Picanha", 2.0});
    items.addRow({3, "Alcatra", 1.5});
    items.addRow({1, "Maminha", 3.0});
    Report report;
    ReportDefinition &d = report.definition();
    d.body.pipeline = QStringLiteral("orders");
    // The second value moves the sub-report's bands 10 mm to the right of the master's.
    SubReport sub{QStringLiteral("items"), 10};
    sub.body.pipeline = QStringLiteral("items");
    sub.body.detail =
        band({}, 5, {field(QStringLiteral("PRODUTO"), 0), field(QStringLiteral("QTD"), 40, QStringLiteral(",0.0"))});
    sub.body.summary =
        band({}, 5, {text(QStringLiteral("Total"), 0), sum(QStringLiteral("QTD"), 40, QStringLiteral(",0.0"))});
    Band detail = band({}, 6, {text(QStringLiteral("Pedido"), 0), field(QStringLiteral("ID"), 20)});
    detail.subReports = {sub};
    d.body.detail = detail;
    report.setPipeline(QStringLiteral("orders"), &orders);
    // Links the two pipelines: for the current row of "orders", only items whose ID_PEDIDO equals
    // its ID are read. The detail field is named first, the master field second.
    report.setPipeline(QStringLiteral("items"), &items,
                       {QStringLiteral("orders"), {{QStringLiteral("ID_PEDIDO"), QStringLiteral("ID")}}});

    const RenderedDocument doc = report.generate();

    // The sub-report total starts again for each order: 2,0 + 3,0 gives 5,0 for order 1. Order 2
    // has no items, yet its summary is still printed, with 0,0.
    EXPECT_EQ(doc.pageTexts(1),
              (QStringList{"Pedido", "1", "Picanha", "2,0", "Maminha", "3,0", "Total", "5,0", "Pedido", "2", "Total",
                           "0,0", "Pedido", "3", "Alcatra", "1,5", "Total", "1,5"}));
    // The sub-report's bands stand at its offset.
    EXPECT_NEAR(findText(doc.pages[0], QStringLiteral("Picanha"))->rect.left(), 10 + 10, 1e-6);
}

TEST(ReportEngine, EmptyPipelinePrintsTheFrameUnlessTold)
{
    TableRowSource rows = numberedRows(0);
    Report report;
    numberedReport(report, rows);
    RenderedDocument doc = report.generate();
    ASSERT_EQ(doc.pageCount(), 1);
    // No detail band appears, but the headers and footer do, and the page numbering still counts
    // one page.
    EXPECT_EQ(doc.pageTexts(1), (QStringList{"Relatório de números", "Número", "Página 1 de 1"}));

    report.definition().printWhenEmpty = false;
    // With the flag off the result is a document without pages, not an error.
    EXPECT_EQ(report.generate().pageCount(), 0);
}

TEST(ReportEngine, UnknownPipelinesAndFieldsAreErrors)
{
    TableRowSource rows = numberedRows(2);
    Report report;
    numberedReport(report, rows);
    // An unknown field name is accepted into the definition; it is reported only when generate()
    // looks it up in the pipeline.
    report.definition().body.detail->elements.push_back(field(QStringLiteral("NO_SUCH_FIELD"), 50));
    try {
        (void)report.generate();
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test as well.
        FAIL() << "expected a ReportError";
    } catch (const ReportError &error) {
        EXPECT_STREQ(error.what(), "Field \"NO_SUCH_FIELD\" not found in pipeline \"rows\"");
    }

    Report unbound;
    // No setPipeline() call supplies this name, so generate() has no source to read from and
    // throws.
    unbound.definition().body.pipeline = QStringLiteral("missing");
    EXPECT_THROW((void)unbound.generate(), ReportError);
}

} // namespace
