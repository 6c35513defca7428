/*
 * Delays running a report until its pages are needed, by the first show or by printing, and keeps
 * one flag that stops a second run until another report is set.
 */
#include "framework/windows/PreviewViewer.h"

#include "platform/reports/Report.h"
#include "platform/reports/ReportPainter.h"
#include "platform/widgets/ExceptionBoundary.h"

namespace zelta::windows {

PreviewViewer::PreviewViewer(QWidget *parent) : reports::ReportViewer(parent) {}

void PreviewViewer::setReport(reports::Report *report)
{
    m_report = report;
    m_generated = false;
    setDocument({});
}

void PreviewViewer::generate()
{
    // Both show and print come through here, so printing after the preview reuses the pages.
    if (m_generated || !m_report)
        return;
    m_generated = true; // a report that fails is not run again on every show
    setDocument(m_report->generate());
}

void PreviewViewer::print()
{
    generate();
    // Skips the print dialog when no report is set or an earlier run failed.
    if (pageCount() > 0)
        reports::printWithDialog(document(), this);
}

void PreviewViewer::showEvent(QShowEvent *event)
{
    reports::ReportViewer::showEvent(event);
    // Qt does not support exceptions that leave an event handler, so the run goes through guarded.
    if (!m_generated && m_report)
        widgets::guarded([this] { generate(); });
}

} // namespace zelta::windows
