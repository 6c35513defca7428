#include "platform/reports/TextPainter.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include <system_error>

namespace zelta::reports {

namespace {

Qt::Alignment alignmentOf(HAlign align)
{
    switch (align) {
    case HAlign::Left: return Qt::AlignLeft;
    case HAlign::Center: return Qt::AlignHCenter;
    case HAlign::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// An image that only lends its resolution to the fonts bound to it.
QImage deviceOfResolution(int dpi)
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    return image;
}

// Where a line of the given width starts in its box.
qreal leftOf(const QRectF &box, HAlign align, qreal width)
{
    switch (align) {
    case HAlign::Left: break;
    case HAlign::Right: return box.right() - width;
    case HAlign::Center: return box.x() + (box.width() - width) / 2;
    }
    return box.x();
}

} // namespace

QRectF toDevice(const QRectF &rect, double dotsPerMm)
{
    const double k = dotsPerMm;
    return QRectF(rect.x() * k, rect.y() * k, rect.width() * k, rect.height() * k);
}

bool drawnAsShapedLine(const TextItem &item)
{
    if (item.text.isEmpty() || item.font.underline)
        return false;
    for (const QChar c : item.text)
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    return !item.text.isRightToLeft();
}

std::pair<const BoundFont &, int> BoundFonts::of(const FontSpec &spec)
{
    for (qsizetype i = 0; i < m_fonts.size(); ++i)
        if (m_fonts[i].spec == spec)
            return {m_fonts[i], int(i)};
    const QFont font(toQFont(spec), m_device);
    m_fonts.append({spec, font, QRawFont::fromFont(font)});
    return {m_fonts.back(), int(m_fonts.size() - 1)};
}

LineShaper::LineShaper(int dpi, Qt::LayoutDirection direction)
    : m_direction(direction), m_device(deviceOfResolution(dpi)), m_fonts(&m_device)
{}

std::shared_ptr<const ShapedLine> LineShaper::shape(const FontSpec &spec, const QString &text)
{
    const auto [font, index] = m_fonts.of(spec);
    const QString key = QString::number(index) + QChar(0x1f) + text;
    if (const Known *known = m_lines.object(key))
        return known->line;
    std::shared_ptr<const ShapedLine> line = layOut(font, text);
    m_lines.insert(key, new Known{line});
    return line;
}

// Lays the text out as the full layout does for a box that does not wrap, and keeps its glyphs.
std::shared_ptr<const ShapedLine> LineShaper::layOut(const BoundFont &font, const QString &text) const
{
    QTextLayout layout(text, font.font);
    layout.setCacheEnabled(true); // the glyphs are read after the layout
    QTextOption option;
    option.setTextDirection(m_direction);
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    textLine.setLineWidth(0x01000000);
    layout.endLayout();
    auto line = std::make_shared<ShapedLine>();
    line->naturalWidth = textLine.naturalTextWidth();
    line->advance = textLine.horizontalAdvance();
    line->height = textLine.height();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        if (run.rawFont() != font.raw || run.isRightToLeft())
            return nullptr;
        line->glyphs.append(run.glyphIndexes());
        line->positions.append(run.positions());
    }
    return line;
}

namespace {

// Waits until the count passes `value`, or until told to stop.
void waitPast(const std::atomic<std::size_t> &count, std::size_t value, const std::atomic<bool> &stop)
{
    for (std::size_t now = count.load(std::memory_order_acquire); now <= value && !stop;
         now = count.load(std::memory_order_acquire))
        count.wait(now, std::memory_order_acquire);
}

} // namespace

ShapingAhead::ShapingAhead(std::vector<const RenderedPage *> pages, int dpi, Qt::LayoutDirection direction)
    : m_pages(std::move(pages)), m_dpi(dpi), m_direction(direction), m_lines(m_pages.size())
{
    try {
        m_thread = std::thread([this] { run(pagesAhead); });
    } catch (const std::system_error &) {
        run(m_pages.size()); // no thread to be had: every page is shaped here, before the first is drawn
    }
}

ShapingAhead::~ShapingAhead()
{
    m_stop = true;
    m_takenCount.fetch_add(1, std::memory_order_release); // wakes the thread if it waits for the painter
    m_takenCount.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

ShapedLines ShapingAhead::take(std::size_t n)
{
    waitPast(m_shapedCount, n, m_stop);
    ShapedLines lines = std::move(m_lines[n]);
    m_takenCount.store(n + 1, std::memory_order_release);
    m_takenCount.notify_one();
    return lines;
}

// The shaper, and with it every font it uses, lives and dies in this thread.
void ShapingAhead::run(std::size_t ahead)
{
    LineShaper shaper(m_dpi, m_direction);
    for (std::size_t n = 0; n < m_pages.size() && !m_stop; ++n) {
        if (n >= ahead)
            waitPast(m_takenCount, n - ahead, m_stop); // the painter has taken page n - ahead
        if (m_stop)
            break;
        const std::vector<PageItem> &items = m_pages[n]->items;
        ShapedLines lines(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto *text = std::get_if<TextItem>(&items[i]);
            if (text && drawnAsShapedLine(*text))
                lines[i] = shaper.shape(text->font, text->text);
        }
        m_lines[n] = std::move(lines);
        m_shapedCount.store(n + 1, std::memory_order_release); // page n is the painter's from here on
        m_shapedCount.notify_one();
    }
}

TextPainter::TextPainter(QPainter &painter, double dotsPerMm)
    : m_painter(painter), m_k(dotsPerMm), m_fonts(painter.device()),
      m_shaper(painter.device()->logicalDpiY(), painter.layoutDirection())
{}

void TextPainter::paint(const TextItem &item, std::size_t index)
{
    if (item.text.isEmpty())
        return;
    const QRectF box = toDevice(item.rect, m_k);
    const std::shared_ptr<const ShapedLine> line = drawnAsShapedLine(item) ? lineOf(item, index) : nullptr;
    const auto overflows = [&] {
        return item.clip && !box.contains(QRectF(leftOf(box, item.align, line->naturalWidth), box.y(),
                                                 line->naturalWidth, line->height));
    };
    if (!line || overflows())
        paintWithFullLayout(item, box); // breaks, aligns and clips it to its box
    else
        paintShaped(item, box, *line);
}

std::shared_ptr<const ShapedLine> TextPainter::lineOf(const TextItem &item, std::size_t index)
{
    if (!m_shapedAhead.empty())
        return m_shapedAhead[index];
    return m_shaper.shape(item.font, item.text);
}

// Where the full layout puts a line: right-aligned by its advance, centred by half of it.
void TextPainter::paintShaped(const TextItem &item, const QRectF &box, const ShapedLine &line)
{
    const int font = m_fonts.of(item.font).second;
    if (font != m_run.font || item.font.color != m_run.color) {
        flush();
        m_run.font = font;
        m_run.color = item.font.color;
    }
    const QPointF origin(leftOf(box, item.align, line.advance), box.y());
    m_run.glyphs.append(line.glyphs);
    for (const QPointF &position : line.positions)
        m_run.positions.append(position + origin);
}

void TextPainter::flush()
{
    if (m_run.glyphs.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(m_fonts.at(m_run.font).raw);
    run.setGlyphIndexes(m_run.glyphs);
    run.setPositions(m_run.positions);
    m_painter.setPen(m_run.color);
    m_painter.drawGlyphRun(QPointF(0, 0), run);
    m_run.glyphs.clear();
    m_run.positions.clear();
}

void TextPainter::paintWithFullLayout(const TextItem &item, const QRectF &box)
{
    flush();
    m_painter.setFont(m_fonts.of(item.font).first.font);
    m_painter.setPen(item.font.color);
    const int flags = int(alignmentOf(item.align)) | Qt::AlignTop | (item.clip ? 0 : Qt::TextDontClip);
    m_painter.drawText(box, flags, item.text);
}

} // namespace zelta::reports
