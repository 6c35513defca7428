#include "platform/reports/ReportPainter.h"

#include "platform/settings/PrivateFile.h"
#include "platform/widgets/Dialogs.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

namespace zelta::reports {

namespace {

constexpr double pdfResolution = 1200;
constexpr double roundedCornerMm = 2;

Qt::Alignment alignmentOf(HAlign align)
{
    switch (align) {
    case HAlign::Left: return Qt::AlignLeft;
    case HAlign::Center: return Qt::AlignHCenter;
    case HAlign::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

QRectF scaled(const QRectF &rect, double k)
{
    return QRectF(rect.x() * k, rect.y() * k, rect.width() * k, rect.height() * k);
}

QPen penOf(double widthMm, const QColor &color, double k)
{
    if (widthMm <= 0)
        return Qt::NoPen;
    QPen pen(color, widthMm * k);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void paintText(QPainter &painter, const TextItem &item, double k)
{
    if (item.text.isEmpty())
        return;
    painter.setFont(toQFont(item.font));
    painter.setPen(item.font.color);
    const int flags = int(alignmentOf(item.align)) | Qt::AlignTop | (item.clip ? 0 : Qt::TextDontClip);
    painter.drawText(scaled(item.rect, k), flags, item.text);
}

void paintShape(QPainter &painter, const ShapeItem &item, double k)
{
    painter.setPen(penOf(item.penWidth, item.penColor, k));
    painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
    const QRectF rect = scaled(item.rect, k);
    switch (item.shape) {
    case ShapeKind::Rectangle: painter.drawRect(rect); break;
    case ShapeKind::RoundedRectangle: painter.drawRoundedRect(rect, roundedCornerMm * k, roundedCornerMm * k); break;
    case ShapeKind::Ellipse: painter.drawEllipse(rect); break;
    }
}

void paintImage(QPainter &painter, const ImageItem &item, double k)
{
    QRectF target = scaled(item.rect, k);
    if (item.fit == ImageFit::KeepAspect) {
        const QSizeF size = QSizeF(item.image.size()).scaled(target.size(), Qt::KeepAspectRatio);
        target = QRectF(target.center() - QPointF(size.width() / 2, size.height() / 2), size);
    }
    painter.drawImage(target, item.image);
}

QPageLayout pageLayoutOf(const RenderedDocument &document)
{
    const QSizeF size = document.pageSize;
    const bool landscape = size.width() > size.height();
    const QPageSize paper(landscape ? size.transposed() : size, QPageSize::Millimeter, QString(),
                          QPageSize::ExactMatch);
    return QPageLayout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

} // namespace

void paintPage(QPainter &painter, const RenderedPage &page, double dotsPerMm)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PageItem &item : page.items) {
        if (const auto *text = std::get_if<TextItem>(&item)) {
            paintText(painter, *text, dotsPerMm);
        } else if (const auto *line = std::get_if<LineItem>(&item)) {
            painter.setPen(penOf(std::max(line->width, 0.05), line->color, dotsPerMm));
            painter.drawLine(QLineF(line->line.p1() * dotsPerMm, line->line.p2() * dotsPerMm));
        } else if (const auto *shape = std::get_if<ShapeItem>(&item)) {
            paintShape(painter, *shape, dotsPerMm);
        } else if (const auto *image = std::get_if<ImageItem>(&item)) {
            paintImage(painter, *image, dotsPerMm);
        }
    }
    painter.restore();
}

QImage renderPage(const RenderedDocument &document, int n, double dpi)
{
    const double k = dpi / 25.4;
    QImage image(qMax(1, qRound(document.pageSize.width() * k)), qMax(1, qRound(document.pageSize.height() * k)),
                 QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    if (n >= 1 && n <= document.pageCount()) {
        QPainter painter(&image);
        paintPage(painter, document.pages[n - 1], k);
    }
    return image;
}

settings::WriteResult writePdf(const RenderedDocument &document, const QString &fileName)
{
    if (document.pages.empty())
        return settings::WriteResult::failed(QStringLiteral("cannot write %1: the report has no pages").arg(fileName));
    return settings::writePrivateFile(fileName, [&document](QFile &file) {
        QPdfWriter writer(&file);
        writer.setResolution(int(pdfResolution));
        writer.setPageLayout(pageLayoutOf(document));
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("zelta"));
        QPainter painter;
        if (!painter.begin(&writer))
            return QStringLiteral("the PDF cannot be started");
        for (std::size_t i = 0; i < document.pages.size(); ++i) {
            if (i > 0)
                writer.newPage();
            paintPage(painter, document.pages[i], pdfResolution / 25.4);
        }
        return painter.end() ? QString() : QStringLiteral("the PDF cannot be finished");
    });
}

bool printDocument(const RenderedDocument &document, QPrinter &printer)
{
    if (document.pages.empty())
        return false;
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(document));
    int first = 1;
    int last = document.pageCount();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(first, printer.fromPage());
        last = std::min(last, printer.toPage() > 0 ? printer.toPage() : last);
    }
    QPainter painter;
    if (first > last || !painter.begin(&printer))
        return false;
    const double k = printer.resolution() / 25.4;
    for (int n = first; n <= last; ++n) {
        if (n > first)
            printer.newPage();
        paintPage(painter, document.pages[n - 1], k);
    }
    return painter.end();
}

bool printWithDialog(const RenderedDocument &document, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFromTo(1, std::max(1, document.pageCount()));
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, std::max(1, document.pageCount()));
    if (widgets::Dialogs::runModal(&dialog) != widgets::ModalResult::Ok)
        return false;
    return printDocument(document, printer);
}

} // namespace zelta::reports
