// Band layout. Texts are measured on a 1200 dpi reference device, so that memo lines break the same
// way whatever device later paints them; each measured line is then drawn on its own.
#include "platform/reports/BandLayout.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <optional>

namespace zelta::reports {

namespace {

constexpr double referenceDpi = 1200;
constexpr double epsilon = 1e-6;

double pxToMm(double px)
{
    return px * 25.4 / referenceDpi;
}
double mmToPx(double mm)
{
    return mm * referenceDpi / 25.4;
}

const QImage &referenceDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = int(referenceDpi / 0.0254 + 0.5);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

// The text broken into lines that fit `width` mm, at word boundaries where possible.
QStringList wrapText(const QString &text, const QFont &font, double width)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines;
    for (const QString &paragraph : text.split(lineBreak)) {
        if (paragraph.isEmpty()) {
            lines.append(QString());
            continue;
        }
        QTextLayout layout(paragraph, font, &referenceDevice());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(mmToPx(width));
            QString piece = paragraph.mid(line.textStart(), line.textLength());
            while (!piece.isEmpty() && piece.back().isSpace())
                piece.chop(1);
            lines.append(piece);
        }
        layout.endLayout();
    }
    return lines;
}

// A text as its box shows it: its lines and the font they take.
struct FittedText
{
    QStringList lines;
    FontSpec font;
    double lineHeight = 0;
};

// How every text of a band fits its box (one rule for labels, fields, calculations and memos):
//   F1  a text that its box holds, one line or a memo's wrapped lines, is shown as it is;
//   F2  a one-line text too wide for its box wraps at word boundaries when the box is tall enough for
//       more lines (a memo always wraps);
//   F3  when its lines still do not fit the box, the font shrinks in steps of a quarter point, down to
//       `minimumScale` of its size, until they do;
//   F4  what the box cannot hold even then is cut after the last whole line that fits, that line ending
//       in an ellipsis, so that nothing crosses the box's edges.
// A memo that grows its band has no bottom to fit, only its width (F2).
class TextFitter
{
public:
    static constexpr double minimumScale = 0.6;
    static constexpr double step = 0.25; // points

    // `height`: none for a memo that grows with its text.
    static FittedText fit(const QString &text, const FontSpec &font, double width, std::optional<double> height,
                          bool alwaysWraps)
    {
        const double smallest = font.pointSize * minimumScale;
        FittedText fitted;
        for (double size = font.pointSize;; size = std::max(smallest, size - step)) {
            fitted.font = font;
            fitted.font.pointSize = size;
            const QFont qfont = toQFont(fitted.font);
            const QFontMetricsF metrics(qfont, &referenceDevice());
            fitted.lineHeight = pxToMm(metrics.lineSpacing());
            const int room = height ? std::max(1, int((*height + epsilon) / fitted.lineHeight)) : INT_MAX;
            if (!alwaysWraps && isOneLine(text) && fitsWidth(text, metrics, width)) { // F1
                fitted.lines = QStringList{text};
                return fitted;
            }
            if (alwaysWraps || room > 1 || !isOneLine(text)) { // F2
                fitted.lines = wrapText(text, qfont, width);
                if (fitted.lines.size() <= room)
                    return fitted;
            }
            if (size <= smallest + epsilon) { // F4
                if (fitted.lines.isEmpty())
                    fitted.lines = QStringList{text};
                cut(fitted.lines, room, metrics, width);
                return fitted;
            }
        }
    }

private:
    static bool isOneLine(const QString &text) { return !text.contains(u'\n') && !text.contains(u'\r'); }

    // Most texts are plainly narrower than their box: shaped only when they might not be.
    static bool fitsWidth(const QString &text, const QFontMetricsF &metrics, double width)
    {
        const double room = mmToPx(width) + epsilon;
        return text.size() * metrics.maxWidth() <= room || metrics.horizontalAdvance(text) <= room;
    }

    static void cut(QStringList &lines, int room, const QFontMetricsF &metrics, double width)
    {
        const bool more = lines.size() > room;
        lines = lines.mid(0, room);
        QString &last = lines.last();
        const QString ellipsis(QChar(0x2026));
        if (!more && fitsWidth(last, metrics, width))
            return;
        last = metrics.elidedText(more ? last + ellipsis : last, Qt::ElideRight, mmToPx(width));
    }
};

// One visible element with what it shows and where, before memos push it down.
struct Placed
{
    const Element *element = nullptr;
    QRectF rect;
    QString text;
    FittedText fitted; // texts
    double growth = 0; // how much taller than designed
    bool checked = false;
};

class BandLayouter
{
public:
    BandLayouter(const Band &band, const QString &pipeline, const BandData &data, ImageCache &images)
        : m_band(band), m_pipeline(pipeline), m_data(data), m_images(images)
    {}

    LaidOutBand run(double width)
    {
        for (const Element &e : m_band.elements) {
            if (e.visible)
                m_placed.push_back(place(e));
        }
        shiftBelowGrowth();
        LaidOutBand out;
        out.height = bandHeight();
        if (m_band.background.isValid())
            out.items.push_back(
                ShapeItem{QRectF(0, 0, width, out.height), ShapeKind::Rectangle, 0, Qt::black, m_band.background});
        for (Placed &p : m_placed)
            addItems(p, out);
        return out;
    }

private:
    QString pipelineOf(const Element &e) const { return e.pipeline.isEmpty() ? m_pipeline : e.pipeline; }

    Placed place(const Element &e)
    {
        Placed p{&e, QRectF(e.left, e.top, e.width, e.height)};
        switch (e.kind) {
        case ElementKind::Label: p.text = e.text; break;
        case ElementKind::DataField: p.text = m_data.text(pipelineOf(e), e.field, e.format); break;
        case ElementKind::Memo: {
            const QString text = e.field.isEmpty() ? e.text : m_data.text(pipelineOf(e), e.field, e.format);
            const bool grows = e.stretch && m_band.autoHeight;
            if (!text.isEmpty())
                p.fitted = TextFitter::fit(text, e.font, e.width, grows ? std::nullopt : std::optional(e.height), true);
            const double needed = p.fitted.lines.size() * p.fitted.lineHeight;
            if (grows && needed > e.height) {
                p.growth = needed - e.height;
                p.rect.setHeight(needed);
            }
            break;
        }
        case ElementKind::Calc: p.text = m_data.calcText(e); break;
        case ElementKind::CheckBox: p.checked = m_data.value(pipelineOf(e), e.field).toText() == e.checkedValue; break;
        case ElementKind::SystemField:
        case ElementKind::Image:
        case ElementKind::Line:
        case ElementKind::Shape: break;
        }
        if (!p.text.isEmpty())
            p.fitted = TextFitter::fit(p.text, e.font, e.width, e.height, false);
        return p;
    }

    // An element whose top lies at or below the designed bottom of a grown memo moves down by that
    // memo's growth, plus whatever moved the memo itself.
    void shiftBelowGrowth()
    {
        std::vector<Placed *> byTop;
        for (Placed &p : m_placed)
            byTop.push_back(&p);
        std::stable_sort(byTop.begin(), byTop.end(),
                         [](const Placed *a, const Placed *b) { return a->element->top < b->element->top; });
        std::vector<std::pair<double, double>> pushes; // (designed bottom, total push below it)
        for (Placed *p : byTop) {
            double shift = 0;
            for (const auto &[bottom, push] : pushes) {
                if (p->element->top >= bottom - epsilon)
                    shift = std::max(shift, push);
            }
            p->rect.translate(0, shift);
            if (p->growth > 0)
                pushes.emplace_back(p->element->top + p->element->height, shift + p->growth);
        }
        growFramesAroundMemos();
    }

    // A frame drawn around a memo grows with it, keeping the room it had under the memo, so that the
    // grown text stays inside.
    void growFramesAroundMemos()
    {
        for (Placed &frame : m_placed) {
            const Element &f = *frame.element;
            if (f.kind != ElementKind::Shape)
                continue;
            const QRectF designed(f.left, f.top, f.width, f.height);
            for (const Placed &memo : m_placed) {
                const Element &m = *memo.element;
                if (memo.growth <= 0 || !designed.adjusted(-epsilon, -epsilon, epsilon, epsilon)
                                             .contains(QRectF(m.left, m.top, m.width, m.height)))
                    continue;
                const double room = (f.top + f.height) - (m.top + m.height);
                frame.rect.setBottom(std::max(frame.rect.bottom(), memo.rect.bottom() + room));
            }
        }
    }

    double bandHeight() const
    {
        if (!m_band.autoHeight || m_band.elements.empty())
            return m_band.height;
        double designedBottom = 0;
        for (const Element &e : m_band.elements)
            designedBottom = std::max(designedBottom, e.top + e.height);
        double bottom = 0;
        for (const Placed &p : m_placed)
            bottom = std::max(bottom, p.element->stretchToBand ? p.rect.top() : p.rect.bottom());
        return bottom + std::max(0.0, m_band.height - designedBottom);
    }

    void addItems(Placed &p, LaidOutBand &out)
    {
        const Element &e = *p.element;
        if (e.stretchToBand)
            p.rect.setBottom(std::max(p.rect.top(), out.height));
        if (e.background.isValid() && e.kind != ElementKind::Shape)
            out.items.push_back(ShapeItem{p.rect, ShapeKind::Rectangle, 0, Qt::black, e.background});
        switch (e.kind) {
        case ElementKind::Label:
        case ElementKind::DataField:
        case ElementKind::Calc:
            if (p.fitted.lines.size() <= 1 && p.fitted.font == e.font) // as designed: one line at its size
                out.items.push_back(TextItem{p.rect, p.text, e.font, e.align});
            else
                addLines(p, out);
            break;
        case ElementKind::SystemField:
            out.systemFields.push_back({out.items.size(), e.system, e.format});
            out.items.push_back(TextItem{p.rect, QString(), e.font, e.align});
            break;
        case ElementKind::Memo: addLines(p, out); break;
        case ElementKind::Image: {
            const QByteArray encoded = e.field.isEmpty() ? e.image : m_data.value(pipelineOf(e), e.field).toBlob();
            const QImage image = m_images.image(encoded);
            if (!image.isNull())
                out.items.push_back(ImageItem{p.rect, image, e.fit});
            break;
        }
        case ElementKind::Line:
            out.items.push_back(LineItem{QLineF(p.rect.topLeft(), p.rect.bottomRight()), e.penWidth, e.penColor});
            break;
        case ElementKind::Shape:
            out.items.push_back(
                ShapeItem{p.rect, e.shape, e.penWidth, e.penColor, e.fill.isValid() ? e.fill : e.background});
            break;
        case ElementKind::CheckBox: emitCheckBox(p, out); break;
        }
    }

    // The fitted lines, one below the other from the box's top, each measured to fit.
    static void addLines(const Placed &p, LaidOutBand &out)
    {
        for (qsizetype i = 0; i < p.fitted.lines.size(); ++i) {
            const QRectF line(p.rect.left(), p.rect.top() + double(i) * p.fitted.lineHeight, p.rect.width(),
                              p.fitted.lineHeight);
            out.items.push_back(TextItem{line, p.fitted.lines[i], p.fitted.font, p.element->align, false});
        }
    }

    static void emitCheckBox(const Placed &p, LaidOutBand &out)
    {
        const Element &e = *p.element;
        const double side = std::min(p.rect.width(), p.rect.height());
        const QRectF box(p.rect.topLeft(), QSizeF(side, side));
        out.items.push_back(ShapeItem{box, ShapeKind::Rectangle, e.penWidth, e.penColor, QColor()});
        if (!p.checked)
            return;
        const double w = std::max(e.penWidth * 2, 0.3);
        const QPointF a(box.left() + side * 0.2, box.top() + side * 0.55);
        const QPointF b(box.left() + side * 0.42, box.top() + side * 0.78);
        const QPointF c(box.left() + side * 0.82, box.top() + side * 0.22);
        out.items.push_back(LineItem{QLineF(a, b), w, e.penColor});
        out.items.push_back(LineItem{QLineF(b, c), w, e.penColor});
    }

    const Band &m_band;
    const QString &m_pipeline;
    const BandData &m_data;
    ImageCache &m_images;
    std::vector<Placed> m_placed;
};

} // namespace

QImage ImageCache::image(const QByteArray &encoded)
{
    if (encoded.isEmpty())
        return {};
    auto it = m_images.constFind(encoded);
    if (it == m_images.constEnd())
        it = m_images.insert(encoded, QImage::fromData(encoded));
    return *it;
}

LaidOutBand layoutBand(const Band &band, const QString &pipeline, double width, const BandData &data,
                       ImageCache &images)
{
    return BandLayouter(band, pipeline, data, images).run(width);
}

namespace {

// How far down an item reaches on its band: its top and bottom.
std::pair<double, double> verticalExtent(const PageItem &item)
{
    return std::visit(
        [](const auto &i) -> std::pair<double, double> {
            if constexpr (std::is_same_v<std::decay_t<decltype(i)>, LineItem>)
                return {std::min(i.line.y1(), i.line.y2()), std::max(i.line.y1(), i.line.y2())};
            else
                return {i.rect.top(), i.rect.bottom()};
        },
        item);
}

} // namespace

std::optional<LaidOutBand> splitBand(LaidOutBand &band, double room)
{
    double cut = room;
    double topmost = room; // where the first element starts, when it starts above the break
    for (const PageItem &item : band.items) {
        const auto [top, bottom] = verticalExtent(item);
        topmost = std::min(topmost, top);
        if (bottom > room + epsilon)
            cut = std::min(cut, top);
    }
    // A break at or above the first element would leave only blank space on this page.
    if (cut <= epsilon || (!band.items.empty() && cut <= topmost + epsilon))
        return std::nullopt;
    LaidOutBand kept{cut};
    LaidOutBand rest{std::max(0.0, band.height - cut)};
    // Where each item went, so that the system fields follow their items.
    std::vector<std::pair<LaidOutBand *, std::size_t>> moved;
    for (PageItem &item : band.items) {
        LaidOutBand &part = verticalExtent(item).first >= cut - epsilon ? rest : kept;
        if (&part == &rest)
            translateItem(item, 0, -cut);
        moved.emplace_back(&part, part.items.size());
        part.items.push_back(std::move(item));
    }
    for (PendingSystemField field : band.systemFields) {
        const auto [part, index] = moved[field.item];
        field.item = index;
        part->systemFields.push_back(std::move(field));
    }
    band = std::move(kept);
    return rest;
}

void translateItem(PageItem &item, double dx, double dy)
{
    std::visit(
        [&](auto &i) {
            if constexpr (std::is_same_v<std::decay_t<decltype(i)>, LineItem>)
                i.line.translate(dx, dy);
            else
                i.rect.translate(dx, dy);
        },
        item);
}

} // namespace zelta::reports
