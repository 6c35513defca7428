#include "platform/reports/ReportPainter.h"

#include "platform/settings/PrivateFile.h"
#include "platform/widgets/Dialogs.h"

#include <QCache>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

// Qt's PDF engine compresses every page through two buffers of 10 MB or more, freed again at once. With
// glibc's default tuning the next page takes them from the kernel anew, each of their memory pages
// faulting in again: more of a PDF's writing time than drawing and compressing its pages. Blocks up to
// 32 MB are therefore taken from the heap, and up to 64 MB freed at its top are kept for the next page.
// Set once for the process, before its first PDF.
void keepPageBuffersInTheHeap()
{
#ifdef __GLIBC__
    static const bool tuned = [] {
        constexpr int largestHeapBlock = 32 << 20; // glibc's upper limit for this threshold
        constexpr int keptAtTheTop = 64 << 20;
        return mallopt(M_MMAP_THRESHOLD, largestHeapBlock) == 1 && mallopt(M_TRIM_THRESHOLD, keptAtTheTop) == 1;
    }();
    Q_UNUSED(tuned);
#endif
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

// Paints the texts of the pages that one painter paints. A text of one line that fits its box (a cell or a
// caption, which the band layout placed) is laid out as one line and drawn at its baseline: the glyphs, at
// the places, that Qt's full text layout draws, without formatting, measuring and clipping it again for every
// cell; a text repeated on page after page (captions, headers, repeated values) is laid out once. A text of
// several lines, a right-to-left or underlined text, and one that overflows a box that clips it keep the
// full layout, which breaks, aligns and clips it.
class TextPainter
{
public:
    TextPainter(QPainter &painter, double dotsPerMm) : m_painter(painter), m_k(dotsPerMm) {}

    void paint(const TextItem &item);

private:
    // One line of text laid out in its font on the painter's device, as the full layout lays it out.
    struct Line
    {
        QTextLayout layout;
        qreal naturalWidth = 0;
        qreal advance = 0;
        qreal height = 0;
    };

    int fontIndex(const FontSpec &spec);
    const Line &lineOf(int font, const QString &text);
    void paintLaidOut(const TextItem &item, const QRectF &box, const Line &line);
    void paintWithFullLayout(const TextItem &item, const QRectF &box, int font);

    QPainter &m_painter;
    double m_k;
    QList<std::pair<FontSpec, QFont>> m_fonts; // the fonts met so far, each bound to the painter's device
    QCache<QString, Line> m_lines{1024};       // by font index and text; the most recently drawn kept
};

bool singleLine(const QString &text)
{
    for (const QChar c : text)
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    return !text.isRightToLeft();
}

int TextPainter::fontIndex(const FontSpec &spec)
{
    for (qsizetype i = 0; i < m_fonts.size(); ++i)
        if (m_fonts[i].first == spec)
            return int(i);
    m_fonts.append({spec, QFont(toQFont(spec), m_painter.device())});
    return int(m_fonts.size() - 1);
}

const TextPainter::Line &TextPainter::lineOf(int font, const QString &text)
{
    const QString key = QString::number(font) + QChar(0x1f) + text;
    if (const Line *known = m_lines.object(key))
        return *known;
    auto *line = new Line;
    QTextLayout &layout = line->layout;
    layout.setText(text);
    layout.setFont(m_fonts[font].second);
    layout.setCacheEnabled(true);
    QTextOption option;
    option.setTextDirection(m_painter.layoutDirection());
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    textLine.setLineWidth(0x01000000); // no wrapping, as for a box that does not wrap
    layout.endLayout();
    line->naturalWidth = textLine.naturalTextWidth();
    line->advance = textLine.horizontalAdvance();
    line->height = textLine.height();
    m_lines.insert(key, line);
    return *line;
}

void TextPainter::paint(const TextItem &item)
{
    if (item.text.isEmpty())
        return;
    const QRectF box = scaled(item.rect, m_k);
    const int font = fontIndex(item.font);
    if (!singleLine(item.text) || item.font.underline) {
        paintWithFullLayout(item, box, font);
        return;
    }
    const Line &line = lineOf(font, item.text);
    qreal left = box.x();
    if (item.align == HAlign::Right)
        left = box.right() - line.naturalWidth;
    else if (item.align == HAlign::Center)
        left = box.x() + (box.width() - line.naturalWidth) / 2;
    if (item.clip && !box.contains(QRectF(left, box.y(), line.naturalWidth, line.height))) {
        paintWithFullLayout(item, box, font); // clipped to its box
        return;
    }
    paintLaidOut(item, box, line);
}

// Where the full layout puts a line: right-aligned by its advance, centred by half of it.
void TextPainter::paintLaidOut(const TextItem &item, const QRectF &box, const Line &line)
{
    qreal x = box.x();
    if (item.align == HAlign::Right)
        x = box.right() - line.advance;
    else if (item.align == HAlign::Center)
        x = box.x() + (box.width() - line.advance) / 2;
    m_painter.setPen(item.font.color);
    line.layout.lineAt(0).draw(&m_painter, QPointF(x, box.y()));
}

void TextPainter::paintWithFullLayout(const TextItem &item, const QRectF &box, int font)
{
    m_painter.setFont(m_fonts[font].second);
    m_painter.setPen(item.font.color);
    const int flags = int(alignmentOf(item.align)) | Qt::AlignTop | (item.clip ? 0 : Qt::TextDontClip);
    m_painter.drawText(box, flags, item.text);
}

void paintPage(QPainter &painter, const RenderedPage &page, double dotsPerMm, TextPainter &texts)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PageItem &item : page.items) {
        if (const auto *text = std::get_if<TextItem>(&item)) {
            texts.paint(*text);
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

} // namespace

void paintPage(QPainter &painter, const RenderedPage &page, double dotsPerMm)
{
    TextPainter texts(painter, dotsPerMm);
    paintPage(painter, page, dotsPerMm, texts);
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
    return writePdf(std::vector<RenderedDocument>{document}, fileName);
}

settings::WriteResult writePdf(const std::vector<RenderedDocument> &documents, const QString &fileName)
{
    if (std::all_of(documents.begin(), documents.end(), [](const RenderedDocument &d) { return d.pages.empty(); }))
        return settings::WriteResult::failed(QStringLiteral("cannot write %1: the report has no pages").arg(fileName));
    keepPageBuffersInTheHeap();
    return settings::writePrivateFile(fileName, [&documents](QFile &file) {
        QPdfWriter writer(&file);
        writer.setResolution(int(pdfResolution));
        writer.setTitle(documents.front().title);
        writer.setCreator(QStringLiteral("zelta"));
        QPainter painter;
        bool started = false;
        std::optional<TextPainter> texts;
        for (const RenderedDocument &document : documents) {
            for (const RenderedPage &page : document.pages) {
                writer.setPageLayout(pageLayoutOf(document));
                if (!started) {
                    if (!painter.begin(&writer))
                        return QStringLiteral("the PDF cannot be started");
                    texts.emplace(painter, pdfResolution / 25.4);
                    started = true;
                } else {
                    writer.newPage();
                }
                paintPage(painter, page, pdfResolution / 25.4, *texts);
            }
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
    if (first > last)
        return false;
    keepPageBuffersInTheHeap(); // a printer's pages go through the same PDF engine
    if (!painter.begin(&printer))
        return false;
    const double k = printer.resolution() / 25.4;
    TextPainter texts(painter, k);
    for (int n = first; n <= last; ++n) {
        if (n > first)
            printer.newPage();
        paintPage(painter, document.pages[n - 1], k, texts);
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

namespace {

bool printOnDefaultPrinter(const RenderedDocument &document)
{
    QPrinter printer(QPrinter::HighResolution);
    return printDocument(document, printer);
}

PrintDestination &printDestination()
{
    static PrintDestination destination = printOnDefaultPrinter;
    return destination;
}

} // namespace

bool printOnPrinter(const RenderedDocument &document)
{
    return printDestination()(document);
}

PrintDestination setPrintDestination(PrintDestination destination)
{
    PrintDestination previous = std::move(printDestination());
    printDestination() = destination ? std::move(destination) : PrintDestination(printOnDefaultPrinter);
    return previous;
}

} // namespace zelta::reports
