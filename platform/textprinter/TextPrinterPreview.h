// Preview window of a text printer report: one page at a time on paper, with page navigation.
#pragma once

#include "platform/textprinter/PrintedReport.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace zelta::textprinter {

class PreviewPageView;

class TextPrinterPreview : public QWidget
{
    Q_OBJECT

public:
    explicit TextPrinterPreview(PrintedReport report, QWidget *parent = nullptr);
    ~TextPrinterPreview() override;

    int pageCount() const { return m_report.pageCount(); }
    int currentPage() const { return m_current; } // from 1; 0 when the report has no page
    void showPage(int n);                         // clamped to the report's pages

private:
    void updateNavigation();

    PrintedReport m_report;
    int m_current = 0;
    PreviewPageView *m_pageView = nullptr;
    QLabel *m_pageLabel = nullptr;
    QPushButton *m_firstButton = nullptr;
    QPushButton *m_previousButton = nullptr;
    QPushButton *m_nextButton = nullptr;
    QPushButton *m_lastButton = nullptr;
};

} // namespace zelta::textprinter
