// The viewer of a report's pages: one page at a time on a grey desk, at a zoom percentage or fitted to
// the page width or the whole page, with page navigation. Preview windows put their tool bars around it.
#pragma once

#include "platform/reports/RenderedDocument.h"

#include <QScrollArea>

class QLabel;

namespace zelta::reports {

class ReportViewer : public QScrollArea
{
    Q_OBJECT

public:
    enum class ZoomMode { Percent, PageWidth, WholePage };

    explicit ReportViewer(QWidget *parent = nullptr);
    ~ReportViewer() override;

    void setDocument(RenderedDocument document); // shows its first page
    const RenderedDocument &document() const { return m_document; }

    int pageCount() const { return m_document.pageCount(); }
    int currentPage() const { return m_current; } // from 1; 0 when there is no page
    void showPage(int n);                         // clamped to the document's pages
    void firstPage() { showPage(1); }
    void priorPage() { showPage(m_current - 1); }
    void nextPage() { showPage(m_current + 1); }
    void lastPage() { showPage(pageCount()); }

    void setZoomPercent(int percent); // 100 is the paper's real size on the screen
    void setZoomMode(ZoomMode mode);
    ZoomMode zoomMode() const { return m_mode; }
    double zoomFactor() const; // the scale in effect, 1.0 for 100 %

    QString statusText() const;

    // Room for a whole page width at the zoom chosen (100 % when the page is fitted to the window), with
    // the desk around it and the vertical scroll bar.
    QSize sizeHint() const override;

signals:
    void pageChanged(int page);
    void statusChanged(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void renderCurrentPage();
    // The page's size on the screen at zoom 1.0, in pixels.
    QSizeF pagePixels() const;

    RenderedDocument m_document;
    int m_current = 0;
    ZoomMode m_mode = ZoomMode::Percent;
    int m_percent = 100;
    QLabel *m_page = nullptr;
};

} // namespace zelta::reports
