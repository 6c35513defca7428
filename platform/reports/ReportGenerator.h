// The page flow of one generation of a report: sections walk their pipelines, groups break on field
// values, bands are laid out and placed on pages, a band that does not fit starts a new page (page
// header and repeated headers first; a band of automatic height breaks between its elements and goes
// on there), page footers close pages, and page numbers are filled in last.
#pragma once

#include "platform/reports/BandLayout.h"
#include "platform/reports/PipelineCursor.h"
#include "platform/reports/Report.h"

#include <map>
#include <memory>
#include <unordered_map>

namespace zelta::reports {

class Generator : public BandData
{
public:
    explicit Generator(Report &report);

    RenderedDocument run();

    db::Value value(const QString &pipeline, const QString &field) const override;
    QString text(const QString &pipeline, const QString &field, const QString &format) const override;
    QString calcText(const Element &calc) const override;

private:
    // Where a section's bands go across the page.
    struct Frame
    {
        const Section *section = nullptr;
        double x = 0;
        double width = 0;
    };
    struct Repeat
    {
        Band *band = nullptr;
        Frame frame;
    };
    struct Aggregate
    {
        QString pipeline;
        const Section *owner = nullptr; // restarts with this section, unless
        const Group *group = nullptr;   // it restarts with each group of this kind
        double sum = 0;
        double minimum = 0;
        double maximum = 0;
        qint64 count = 0;
        qint64 counted = 0; // non-null values
    };
    struct PendingField
    {
        std::size_t page = 0;
        std::size_t item = 0;
        SystemValue value = SystemValue::PageNumber;
        QString format;
    };

    PipelineCursor &cursor(const QString &name) const;

    void runSection(Section &section, const Frame &frame, bool topLevel);
    // `readAfterwards`: the last row is read again once the rows are done.
    void printRows(Section &section, const Frame &frame, PipelineCursor &rows, bool readAfterwards);
    void startGroup(Group &group, const Frame &frame);
    void endGroup(Group &group, const Frame &frame);

    // Runs the band's handler and lays it out; nothing when the band is hidden or its handler drops it.
    std::optional<LaidOutBand> prepare(Band &band, const Frame &frame);
    // A heading (a section's title or column header, a group's header) is kept with the band that follows
    // it: it never ends a page.
    bool printBand(Band &band, const Frame &frame, bool isBody, bool heading = false);
    void placeFlowing(LaidOutBand laid, bool divisible, double x, bool isBody, bool heading);
    // Takes the headings that end the page off it, to go on the next page with the band that follows them;
    // nothing when the page holds nothing else.
    std::optional<LaidOutBand> takeEndingHeadings();
    void place(LaidOutBand &laid, double x, double y);
    void afterPrint(Band &band, const Frame &frame);

    void ensurePage();
    void newPage();
    void closePage(bool last);
    void fillPageNumbers();

    void collectAggregates(Section &section);
    void collectAggregates(std::optional<Band> &band, Section &section, const Group *group);
    void accumulate(const PipelineCursor &rows);
    void resetAggregates(const Section *owner, const Group *group);

    Report &m_report;
    ReportDefinition &m_definition;
    Frame m_pageFrame;
    mutable std::map<QString, std::unique_ptr<PipelineCursor>> m_cursors;
    std::unordered_map<const Element *, Aggregate> m_aggregates;
    ImageCache m_images;
    QDateTime m_printTime;

    RenderedDocument m_document;
    std::vector<bool> m_startsNumbering; // per page: its page numbers start again at 1
    std::vector<PendingField> m_pendingFields;
    std::vector<Repeat> m_repeats;
    bool m_numberingResetPending = false;
    double m_y = 0;
    double m_bodyBottom = 0;
    bool m_pageHasBody = false;
    bool m_inPageFurniture = false; // page header, repeated headers and page footer never break a page
    // The headings placed last on the page, with nothing after them yet: from this item of the last page,
    // at this height, on a page that held body before them.
    struct EndingHeadings
    {
        std::size_t firstItem = 0;
        double top = 0;
        bool bodyBefore = false;
    };
    std::optional<EndingHeadings> m_endingHeadings;
};

} // namespace zelta::reports
