#include "platform/reports/ReportViewer.h"

#include "platform/reports/ReportPainter.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollBar>

namespace zelta::reports {

namespace {

constexpr int deskMargin = 30; // pixels of desk around the page

} // namespace

ReportViewer::ReportViewer(QWidget *parent) : QScrollArea(parent), m_page(new QLabel)
{
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignCenter);
    m_page->setMargin(deskMargin);
    m_page->setObjectName(QStringLiteral("page"));
    setWidget(m_page);
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::setDocument(RenderedDocument document)
{
    m_document = std::move(document);
    m_current = 0;
    showPage(1);
    if (m_current == 0)
        renderCurrentPage();
}

void ReportViewer::showPage(int n)
{
    const int page = pageCount() == 0 ? 0 : std::clamp(n, 1, pageCount());
    if (page == m_current)
        return;
    m_current = page;
    renderCurrentPage();
    emit pageChanged(m_current);
    emit statusChanged(statusText());
}

void ReportViewer::setZoomPercent(int percent)
{
    m_mode = ZoomMode::Percent;
    m_percent = std::max(1, percent);
    renderCurrentPage();
}

void ReportViewer::setZoomMode(ZoomMode mode)
{
    m_mode = mode;
    renderCurrentPage();
}

double ReportViewer::zoomFactor() const
{
    if (m_mode == ZoomMode::Percent || m_document.pageSize.isEmpty())
        return m_percent / 100.0;
    const double pixelsPerMm = logicalDpiX() / 25.4;
    const double widthFit = (viewport()->width() - 2 * deskMargin) / (m_document.pageSize.width() * pixelsPerMm);
    if (m_mode == ZoomMode::PageWidth)
        return std::max(0.05, widthFit);
    const double heightFit = (viewport()->height() - 2 * deskMargin) / (m_document.pageSize.height() * pixelsPerMm);
    return std::max(0.05, std::min(widthFit, heightFit));
}

QString ReportViewer::statusText() const
{
    return pageCount() == 0 ? QString() : QStringLiteral("Página %1 de %2").arg(m_current).arg(pageCount());
}

void ReportViewer::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    if (m_mode != ZoomMode::Percent)
        renderCurrentPage();
}

void ReportViewer::renderCurrentPage()
{
    if (m_current == 0) {
        m_page->clear();
    } else {
        QImage image = renderPage(m_document, m_current, logicalDpiX() * zoomFactor());
        image.setDevicePixelRatio(1);
        m_page->setPixmap(QPixmap::fromImage(image));
    }
    m_page->adjustSize();
}

} // namespace zelta::reports
