#include "platform/reports/ReportViewer.h"

#include "platform/reports/ReportPainter.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>

#include <cmath>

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

QSizeF ReportViewer::pagePixels() const
{
    return m_document.pageSize * (logicalDpiX() / 25.4);
}

// A fitted page leaves the desk around it. Fitted to the width, a page taller than the window brings the
// vertical scroll bar, which takes its width from the page's; the page is fitted beside it, so that
// nothing of its right edge is hidden. The last pixel is kept free for the rounding of the page's width.
double ReportViewer::zoomFactor() const
{
    if (m_mode == ZoomMode::Percent || m_document.pageSize.isEmpty())
        return m_percent / 100.0;
    const QSizeF page = pagePixels();
    const int frame = 2 * frameWidth();
    const QSize area = size() - QSize(frame, frame) - QSize(2 * deskMargin + 1, 2 * deskMargin + 1);
    const double widthFit = area.width() / page.width();
    const double heightFit = area.height() / page.height();
    if (m_mode == ZoomMode::WholePage)
        return std::max(0.05, std::min(widthFit, heightFit));
    if (widthFit <= heightFit)
        return std::max(0.05, widthFit);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return std::max(0.05, (area.width() - scrollBar) / page.width());
}

QSize ReportViewer::sizeHint() const
{
    if (m_document.pageSize.isEmpty())
        return QScrollArea::sizeHint();
    const double zoom = m_mode == ZoomMode::Percent ? m_percent / 100.0 : 1.0;
    const QSizeF page = pagePixels() * zoom;
    const int frame = 2 * frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return {int(std::ceil(page.width())) + 2 * deskMargin + frame + scrollBar + 1,
            int(std::ceil(page.height())) + 2 * deskMargin + frame};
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
