/*
 * Builds a printable report definition from a list of grid columns. The page header and footer are
 * first laid out for portrait; placeColumns then measures the columns, turns the page and shifts
 * those bands if needed, and adds one caption and one field per column. Column widths are kept in
 * screen pixels until an element is made, where they become millimetres. The fixed element names
 * link the steps, since the turn to landscape finds its elements by name.
 */
#include "platform/reports/ListingBuilder.h"

#include <algorithm>

namespace zelta::reports {

namespace {

constexpr double mmPerPixel = 25.4 / 96;
constexpr int columnGapPixels = 10;
constexpr int firstColumnPixels = 1;
const QColor silver(0xc0, 0xc0, 0xc0);

FontSpec font(double size, bool bold = false)
{
    FontSpec f;
    f.pointSize = size;
    f.bold = bold;
    return f;
}

Element withFont(Element e, const FontSpec &f, HAlign align = HAlign::Left)
{
    e.font = f;
    e.align = align;
    return e;
}

Element systemField(const QString &name, SystemValue value, double left, double top, double width, double height)
{
    // Starts as a label with empty text and only then changes kind, so position and size are set
    // in one place.
    Element e = Element::label(name, QString(), left, top, width, height);
    e.kind = ElementKind::SystemField;
    e.system = value;
    return e;
}

Element horizontalLine(const QString &name, double top, double width)
{
    // The height of 0 is what makes it horizontal, as a line runs from (left, top) to (left +
    // width, top + height).
    Element e = Element::label(name, QString(), 0, top, width, 0);
    e.kind = ElementKind::Line;
    e.visible = false; // the listing draws neither the header nor the footer line
    return e;
}

Band pageHeader(const ListingOptions &options, double width)
{
    Band band{QStringLiteral("QRBand2"), 24};
    Element logo = Element::label(QStringLiteral("QRImage1"), QString(), 0, 1, 45, 20);
    logo.kind = ElementKind::Image;
    logo.image = options.logo;
    logo.fit = ImageFit::KeepAspect;
    band.elements.push_back(logo);
    // The box starts at 50 mm, clear of the 45 mm logo, and ends at the right edge: 140 mm wide on
    // a portrait content width of 190.
    band.elements.push_back(withFont(Element::label(QStringLiteral("QRLabel1"), options.title, 50, 12, width - 50, 8),
                                     font(14, true), HAlign::Right));
    band.elements.push_back(horizontalLine(QStringLiteral("QRShape2"), 23, width));
    return band;
}

Band pageFooter(double width)
{
    const FontSpec small = font(8);
    Band band{QStringLiteral("QRBand4"), 7};
    band.elements.push_back(horizontalLine(QStringLiteral("ShapeRodape"), 0, width));
    band.elements.push_back(withFont(
        Element::label(QStringLiteral("QRLabel4"), QStringLiteral(" ZELTA - Sistemas Corporativos"), 0, 1, 70, 4.5),
        small));
    band.elements.push_back(
        withFont(Element::label(QStringLiteral("QRLabel5"), QStringLiteral("Emissão:"), 78, 1, 14, 4.5), small));
    band.elements.push_back(
        withFont(systemField(QStringLiteral("QRSysData1"), SystemValue::PrintDateTime, 92, 1, 35, 4.5), small));
    // This caption and the number after it share the last 26 mm, 13 each; in portrait they start
    // at 164 and 177 mm.
    band.elements.push_back(
        withFont(Element::label(QStringLiteral("QRLabel6"), QStringLiteral("Página:"), width - 26, 1, 13, 4.5), small));
    band.elements.push_back(
        withFont(systemField(QStringLiteral("QRSysData2"), SystemValue::PageNumber, width - 13, 1, 13, 4.5), small,
                 HAlign::Right));
    return band;
}

HAlign alignmentOf(const ListingColumn &column)
{
    // An alignment set on the column wins over the one its kind would give.
    if (column.align)
        return *column.align;
    return column.kind == FieldKind::Integer || column.kind == FieldKind::Float ? HAlign::Right : HAlign::Left;
}

// The bands take the landscape width; the date and page texts move right by as much, the title stays at
// the right edge.
void turnToLandscape(ReportDefinition &report)
{
    // Has to be read before the flag changes, because contentWidth() depends on it. With the
    // default A4 page it goes from 190 to 277 mm, so 87 are gained.
    const double before = report.page.contentWidth();
    report.page.landscape = true;
    const double gained = report.page.contentWidth() - before;
    // These names must stay in step with pageHeader and pageFooter: findElement gives nullptr for
    // an unknown name, and the result is used at once.
    for (const char *name : {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"})
        findElement(report, QLatin1String(name))->left += gained;
    // The title is aligned right in its box, so widening the box carries the text along while its
    // left edge stays beside the logo.
    findElement(report, QStringLiteral("QRLabel1"))->width += gained;
    for (const char *name : {"QRShape2", "ShapeRodape"})
        findElement(report, QLatin1String(name))->width += gained;
}

// From the left edge of the first column to the right edge of the last, in screen pixels.
int widthOf(const QList<ListingColumn> &columns)
{
    // Gaps lie only between columns: three columns of 100 pixels need 1 + 2 * 10 + 300 = 321. The
    // max keeps an empty list at 1 instead of subtracting a gap, so the division by this width in
    // placeColumns has a divisor.
    int width = firstColumnPixels + columnGapPixels * std::max(0, int(columns.size()) - 1);
    for (const ListingColumn &column : columns)
        width += column.width;
    return width;
}

// Places the columns left to right at their grid widths, 10 px apart. Columns wider than portrait turn
// the page to landscape; wider than landscape too, they are all narrowed in proportion, with their font,
// so that every column prints. Returns that proportion.
double placeColumns(ReportDefinition &report, const QList<ListingColumn> &columns)
{
    // Measures the page anew at each call, so the scale below sees the landscape width if the page
    // was turned in between: about 718 pixels in portrait, 1047 in landscape.
    const auto contentPixels = [&report] { return report.page.contentWidth() / mmPerPixel; };
    const int needed = widthOf(columns);
    if (needed > contentPixels())
        turnToLandscape(report);
    // The min keeps columns that fit at their own size, never enlarged. Columns needing 1400
    // pixels get 1047 / 1400, about 0.75, and their 8 point font becomes about 6.
    const double scale = std::min(1.0, contentPixels() / needed);
    double left = firstColumnPixels * scale;
    for (int i = 0; i < columns.size(); ++i) {
        const ListingColumn &column = columns[i];
        const double width = column.width * scale;
        const HAlign align = alignmentOf(column);
        const QString number = QString::number(i + 1);
        // Caption and field take the same left and width, which keeps each heading over its
        // values. Their names are numbered from 1: ColumnLabel1, ColumnField1.
        Element caption = Element::label(QStringLiteral("ColumnLabel") + number, column.caption, left * mmPerPixel, 1,
                                         width * mmPerPixel, 4.5);
        report.body.columnHeader->elements.push_back(withFont(caption, font(8 * scale, true), align));
        Element field = Element::dataField(QStringLiteral("ColumnField") + number, column.field, left * mmPerPixel, 0.5,
                                           width * mmPerPixel, 4);
        field.format = column.format;
        report.body.detail->elements.push_back(withFont(field, font(8 * scale), align));
        // The gap and the starting offset shrink with the columns; if they did not, the last
        // column would end beyond the content width.
        left += width + columnGapPixels * scale;
    }
    return scale;
}

} // namespace

Listing buildListing(const QList<ListingColumn> &columns, const ListingOptions &options)
{
    Listing listing;
    ReportDefinition &report = listing.definition;
    report.name = QStringLiteral("Visualização");
    // Still the portrait width here; placeColumns corrects the finished header and footer if it
    // turns the page.
    const double width = report.page.contentWidth();
    report.pageHeader = pageHeader(options, width);
    report.pageFooter = pageFooter(width);
    report.body.pipeline = options.pipeline;
    // Both bands must be set before placeColumns runs, as it adds elements through these optionals
    // without testing them.
    report.body.columnHeader = Band{QStringLiteral("ColumnHeaderBand1"), 6.5, false, true, silver};
    report.body.detail = Band{QStringLiteral("DetailBand1"), 4.8, false, true, Qt::white};

    listing.columnScale = placeColumns(report, columns);
    return listing;
}

} // namespace zelta::reports
