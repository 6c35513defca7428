// The texts of report pages on a painter, and their shaping: in the painter's thread, or in a thread of
// its own that runs ahead of a painter drawing many pages (a PDF file).
#pragma once

#include "platform/reports/RenderedDocument.h"

#include <QCache>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRawFont>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class QPainter;
class QPaintDevice;

namespace zelta::reports {

// A rectangle of the page (in millimetres) in device units.
QRectF toDevice(const QRectF &rect, double dotsPerMm);

// One line of text shaped in its font: its glyphs, and their places from the line's top-left corner, as
// Qt's full text layout puts them. Plain data, which any thread may read.
struct ShapedLine
{
    QList<quint32> glyphs;
    QList<QPointF> positions;
    qreal naturalWidth = 0;
    qreal advance = 0;
    qreal height = 0;
};

using ShapedLines = std::vector<std::shared_ptr<const ShapedLine>>; // the lines of a page's items, by item

// A report font bound to a device's resolution, and its primary font's own glyphs.
struct BoundFont
{
    FontSpec spec;
    QFont font;
    QRawFont raw;
};

// The fonts met so far on one device, in one thread.
class BoundFonts
{
public:
    explicit BoundFonts(const QPaintDevice *device) : m_device(device) {}
    // The font and its index in this list.
    std::pair<const BoundFont &, int> of(const FontSpec &spec);
    const BoundFont &at(int index) const { return m_fonts[index]; }

private:
    const QPaintDevice *m_device;
    QList<BoundFont> m_fonts;
};

// Whether a text is drawn as a shaped line: one left-to-right line, not empty, not underlined. The full layout
// breaks, aligns and decorates the others.
bool drawnAsShapedLine(const TextItem &item);

// Shapes single-line texts in the report's fonts at a resolution; a text repeated (captions, headers,
// repeated values) is shaped once. Qt's fonts belong to the thread that uses them: each thread shapes
// with a shaper of its own.
class LineShaper
{
public:
    LineShaper(int dpi, Qt::LayoutDirection direction);

    // Null when a glyph would come from another font than the text's own (a fallback font), or the
    // text runs right to left: the full layout draws those.
    std::shared_ptr<const ShapedLine> shape(const FontSpec &font, const QString &text);

private:
    struct Known
    {
        std::shared_ptr<const ShapedLine> line;
    };

    std::shared_ptr<const ShapedLine> layOut(const BoundFont &font, const QString &text) const;

    Qt::LayoutDirection m_direction;
    QImage m_device; // a device of the resolution, for the fonts' pixel sizes
    BoundFonts m_fonts;
    QCache<QString, Known> m_lines{1024}; // by font index and text; the most recently shaped kept
};

// Shapes the texts of pages in a thread of its own, page after page, while the painter's thread draws
// the pages already shaped. Stops and waits for its thread when destroyed.
class ShapingAhead
{
public:
    ShapingAhead(std::vector<const RenderedPage *> pages, int dpi, Qt::LayoutDirection direction);
    ~ShapingAhead();
    ShapingAhead(const ShapingAhead &) = delete;
    ShapingAhead &operator=(const ShapingAhead &) = delete;

    // The lines of page n (from 0, in the order given), waiting for them when they are not shaped yet.
    // Each page is taken once.
    ShapedLines take(std::size_t n);

private:
    // Shaped pages that the painter has not taken yet, at the most: what the texts of a long report
    // hold once shaped stays in step with the painter.
    static constexpr std::size_t pagesAhead = 8;

    void run(std::size_t ahead);

    const std::vector<const RenderedPage *> m_pages;
    const int m_dpi;
    const Qt::LayoutDirection m_direction;
    std::vector<ShapedLines> m_lines; // by page; page n written by the thread before it counts it
    std::atomic<std::size_t> m_shapedCount{0};
    std::atomic<std::size_t> m_takenCount{0};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Paints text items on one painter. A text of one line that fits its box (a cell or a caption, which
// the band layout placed) is drawn as its shaped glyphs at its baseline: the glyphs, at the places, that
// Qt's full text layout draws, without formatting, measuring and clipping it again for every cell. Such
// texts painted one after the other in the same font and colour (the cells of a row) are drawn together,
// as one run of glyphs. A text of several lines, a right-to-left or underlined text, and one that
// overflows a box that clips it keep the full layout.
class TextPainter
{
public:
    TextPainter(QPainter &painter, double dotsPerMm);

    // The lines of the next page's items, shaped ahead; without them the painter shapes its texts itself.
    void useShapedLines(ShapedLines lines) { m_shapedAhead = std::move(lines); }
    // Paints the text item at `index` in its page.
    void paint(const TextItem &item, std::size_t index);
    // Draws the texts still held for a run; before anything else is painted over them, and at the end of
    // a page.
    void flush();

private:
    // Shaped texts of one font and colour, at their places on the page, waiting to be drawn together.
    struct Run
    {
        int font = -1;
        QColor color;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };

    std::shared_ptr<const ShapedLine> lineOf(const TextItem &item, std::size_t index);
    void paintShaped(const TextItem &item, const QRectF &box, const ShapedLine &line);
    void paintWithFullLayout(const TextItem &item, const QRectF &box);

    QPainter &m_painter;
    double m_k;
    BoundFonts m_fonts; // bound to the painter's device
    LineShaper m_shaper;
    ShapedLines m_shapedAhead;
    Run m_run;
};

} // namespace zelta::reports
