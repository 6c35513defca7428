/*
 * Draws finished pages with QPainter, onto an image, into a PDF or on a printer. Item positions
 * are in millimetres from the corner of the paper, and each target supplies its dots per
 * millimetre, so the same page code serves all of them. A TextPainter collects texts and is
 * flushed before any other kind of item, which keeps the stacking order; PDF and printer output
 * share one across their pages. The print destination is process-wide state that callers can
 * replace and later restore.
 */
#include "platform/reports/ReportPainter.h"

#include "platform/reports/TextPainter.h"
#include "platform/settings/PrivateFile.h"
#include "platform/widgets/Dialogs.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zelta::reports {

namespace {

constexpr double pdfResolution = 1200;
constexpr double roundedCornerMm = 2;

QPen penOf(double widthMm, const QColor &color, double k)
{
    // Qt draws a pen of width 0 as a one-pixel outline, so "no border" has to be an explicit
    // NoPen.
    if (widthMm <= 0)
        return Qt::NoPen;
    QPen pen(color, widthMm * k);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void paintShape(QPainter &painter, const ShapeItem &item, double k)
{
    painter.setPen(penOf(item.penWidth, item.penColor, k));
    // An invalid colour stands for an unfilled shape; whatever lies beneath stays visible.
    painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
    const QRectF rect = toDevice(item.rect, k);
    switch (item.shape) {
    case ShapeKind::Rectangle: painter.drawRect(rect); break;
    case ShapeKind::RoundedRectangle: painter.drawRoundedRect(rect, roundedCornerMm * k, roundedCornerMm * k); break;
    case ShapeKind::Ellipse: painter.drawEllipse(rect); break;
    }
}

void paintImage(QPainter &painter, const ImageItem &item, double k)
{
    QRectF target = toDevice(item.rect, k);
    if (item.fit == ImageFit::KeepAspect) {
        // Fits the image inside the target and centres it: 400 x 200 in a target of 100 x 100
        // becomes 100 x 50, with 25 left free above and below. With any other fit the image is
        // stretched over the whole rectangle.
        const QSizeF size = QSizeF(item.image.size()).scaled(target.size(), Qt::KeepAspectRatio);
        target = QRectF(target.center() - QPointF(size.width() / 2, size.height() / 2), size);
    }
    painter.drawImage(target, item.image);
}

// Qt's PDF engine compresses every page through two buffers of 10 MB or more, freed again at once. With
// glibc's default tuning the freed blocks go back to the kernel and the next page's buffers fault their
// memory pages in anew: more of a PDF's writing time than drawing and compressing its pages. The
// thresholds are set, once for the process and before its first PDF, to the most that glibc's own
// adaptive tuning reaches (blocks up to 32 MB from the heap, twice that kept free at its top), so that
// every page takes its buffers from the heap again.
void keepPageBuffersInTheHeap()
{
#ifdef __GLIBC__
    // The static initialiser runs once, however many documents are written. A refused setting
    // costs only speed, so the result is not acted on.
    static const bool tuned = [] {
        constexpr int largestHeapBlock = 32 << 20; // glibc's upper limit for this threshold
        constexpr int keptAtTheTop = 2 * largestHeapBlock;
        return mallopt(M_MMAP_THRESHOLD, largestHeapBlock) == 1 && mallopt(M_TRIM_THRESHOLD, keptAtTheTop) == 1;
    }();
    Q_UNUSED(tuned);
#endif
}

QPageLayout pageLayoutOf(const RenderedDocument &document)
{
    const QSizeF size = document.pageSize;
    const bool landscape = size.width() > size.height();
    // QPageSize takes the paper upright and the layout turns it: a page of 297 x 210 becomes paper
    // of 210 x 297 in landscape. ExactMatch keeps a custom size from being rounded to a similar
    // standard one. The margins are 0 because the items' positions already include them.
    const QPageSize paper(landscape ? size.transposed() : size, QPageSize::Millimeter, QString(),
                          QPageSize::ExactMatch);
    return QPageLayout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

void paintPage(QPainter &painter, const RenderedPage &page, double dotsPerMm, TextPainter &texts)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (std::size_t i = 0; i < page.items.size(); ++i) {
        const PageItem &item = page.items[i];
        if (const auto *text = std::get_if<TextItem>(&item)) {
            // The index counts all items of the page, not just its texts.
            texts.paint(*text, i);
            continue;
        }
        texts.flush(); // the texts so far lie under what comes next
        if (const auto *line = std::get_if<LineItem>(&item)) {
            // A line of width 0 would get no pen at all from penOf(), so it is drawn at least 0.05
            // mm wide, about 2.4 dots at the PDF's resolution.
            painter.setPen(penOf(std::max(line->width, 0.05), line->color, dotsPerMm));
            painter.drawLine(QLineF(line->line.p1() * dotsPerMm, line->line.p2() * dotsPerMm));
        } else if (const auto *shape = std::get_if<ShapeItem>(&item)) {
            paintShape(painter, *shape, dotsPerMm);
        } else if (const auto *image = std::get_if<ImageItem>(&item)) {
            paintImage(painter, *image, dotsPerMm);
        }
    }
    // Texts at the end of the page have no later item to flush them, and must be drawn before
    // restore() takes back the render hints.
    texts.flush();
    painter.restore();
}

} // namespace

void paintPage(QPainter &painter, const RenderedPage &page, double dotsPerMm)
{
    TextPainter texts(painter, dotsPerMm);
    paintPage(painter, page, dotsPerMm, texts);
}

QImage renderPage(const RenderedDocument &document, int n, double dpi)
{
    const double k = dpi / 25.4;
    // At 96 dpi k is about 3.78, so a page 210 mm wide becomes 794 pixels. The minimum of 1 keeps
    // the image valid for a tiny or empty page size.
    QImage image(qMax(1, qRound(document.pageSize.width() * k)), qMax(1, qRound(document.pageSize.height() * k)),
                 QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    // Pages are counted from 1; a number outside the document gives a blank white page. The
    // painter's scope ends before the image is returned, so it is no longer being painted on.
    if (n >= 1 && n <= document.pageCount()) {
        QPainter painter(&image);
        paintPage(painter, document.pages[n - 1], k);
    }
    return image;
}

settings::WriteResult writePdf(const RenderedDocument &document, const QString &fileName)
{
    return writePdf(std::vector<RenderedDocument>{document}, fileName);
}

settings::WriteResult writePdf(const std::vector<RenderedDocument> &documents, const QString &fileName)
{
    // Also true for an empty list, so documents.front() below has a document to read.
    if (std::all_of(documents.begin(), documents.end(), [](const RenderedDocument &d) { return d.pages.empty(); }))
        return settings::WriteResult::failed(QStringLiteral("cannot write %1: the report has no pages").arg(fileName));
    keepPageBuffersInTheHeap();
    std::vector<const RenderedPage *> pages;
    for (const RenderedDocument &document : documents)
        for (const RenderedPage &page : document.pages)
            pages.push_back(&page);
    // The function captures local variables by reference, so it has to run before writePdf()
    // returns. It reports success with an empty string and failure with the reason.
    return settings::writePrivateFile(fileName, [&documents, &pages](QFile &file) {
        QPdfWriter writer(&file);
        writer.setResolution(int(pdfResolution));
        writer.setTitle(documents.front().title);
        writer.setCreator(QStringLiteral("zelta"));
        QPainter painter;
        std::optional<TextPainter> texts;
        std::unique_ptr<ShapingAhead> shaping; // the texts of the pages, shaped while earlier pages are drawn
        std::size_t n = 0;
        for (const RenderedDocument &document : documents) {
            for (const RenderedPage &page : document.pages) {
                // A layout takes effect when a page begins, so it is set before begin() for the
                // first page and before newPage() for the others. This lets documents of different
                // paper sizes share one file.
                writer.setPageLayout(pageLayoutOf(document));
                if (n == 0) {
                    if (!painter.begin(&writer))
                        return QStringLiteral("the PDF cannot be started");
                    // Made only now because both need the painter to be active on the writer.
                    texts.emplace(painter, pdfResolution / 25.4);
                    shaping = std::make_unique<ShapingAhead>(pages, writer.logicalDpiY(), painter.layoutDirection());
                } else {
                    writer.newPage();
                }
                // The list given to ShapingAhead was built in the same order as these loops, so
                // the running number n picks the lines of the page being drawn, across document
                // borders too.
                texts->useShapedLines(shaping->take(n++));
                paintPage(painter, page, pdfResolution / 25.4, *texts);
            }
        }
        // Ended explicitly, while the file is still open, so that a failure to complete the PDF
        // reaches the caller.
        return painter.end() ? QString() : QStringLiteral("the PDF cannot be finished");
    });
}

bool printDocument(const RenderedDocument &document, QPrinter &printer)
{
    if (document.pages.empty())
        return false;
    // Puts the origin at the corner of the paper instead of the printable area; otherwise the
    // printer's own margins would shift pages that already contain theirs.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(document));
    int first = 1;
    int last = document.pageCount();
    // The range counts pages by their place in the document, not by printed numbers, which can
    // restart. Of 5 pages, 2 to 9 prints 2 to 5, and a start at 6 leaves nothing and returns
    // false.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(first, printer.fromPage());
        last = std::min(last, printer.toPage() > 0 ? printer.toPage() : last);
    }
    QPainter painter;
    if (first > last)
        return false;
    keepPageBuffersInTheHeap(); // a printer's pages go through the same PDF engine
    if (!painter.begin(&printer))
        return false;
    const double k = printer.resolution() / 25.4;
    TextPainter texts(painter, k);
    for (int n = first; n <= last; ++n) {
        // begin() has already opened the first page; a call there would put out a blank sheet.
        if (n > first)
            printer.newPage();
        paintPage(painter, document.pages[n - 1], k, texts);
    }
    return painter.end();
}

// Returns false both when the dialog is cancelled and when printing fails. The page limits are at
// least 1, so the dialog gets a valid range even for an empty document, which printDocument() then
// turns down.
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

namespace {

bool printOnDefaultPrinter(const RenderedDocument &document)
{
    QPrinter printer(QPrinter::HighResolution);
    return printDocument(document, printer);
}

PrintDestination &printDestination()
{
    // Created on first use, so it is ready even when called during the initialisation of other
    // static objects.
    static PrintDestination destination = printOnDefaultPrinter;
    return destination;
}

} // namespace

bool printOnPrinter(const RenderedDocument &document)
{
    return printDestination()(document);
}

// Hands back the previous destination so that the caller can restore it. An empty one brings back
// the default printer, so printOnPrinter() still has something to call.
PrintDestination setPrintDestination(PrintDestination destination)
{
    PrintDestination previous = std::move(printDestination());
    printDestination() = destination ? std::move(destination) : PrintDestination(printOnDefaultPrinter);
    return previous;
}

} // namespace zelta::reports
