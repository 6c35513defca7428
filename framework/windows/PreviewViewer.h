// The report viewer of the preview windows: a page viewer that holds a report rather than its pages.
// Setting a report forgets the pages of the previous one; the pages are generated when the viewer is
// first shown (so the report's band code runs during the preview) or when asked for.
#pragma once

#include "platform/reports/ReportViewer.h"

namespace zelta::reports {
class Report;
}

namespace zelta::windows {

class PreviewViewer : public reports::ReportViewer
{
    Q_OBJECT
public:
    explicit PreviewViewer(QWidget *parent = nullptr);

    // The report is not owned; nullptr clears the viewer.
    reports::Report *report() const { return m_report; }
    void setReport(reports::Report *report);

    // Generates the report's pages into the viewer, unless they were generated since the report was set.
    // Errors of the report pass on; the viewer then stays empty.
    void generate();
    bool isGenerated() const { return m_generated; }

    // Asks for a printer in the print dialog and prints the pages (generated first when needed).
    void print();

protected:
    void showEvent(QShowEvent *event) override;

private:
    reports::Report *m_report = nullptr;
    bool m_generated = false;
};

} // namespace zelta::windows
