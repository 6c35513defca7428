#include "platform/reports/ListingBuilder.h"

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
    Element e = Element::label(name, QString(), left, top, width, height);
    e.kind = ElementKind::SystemField;
    e.system = value;
    return e;
}

Element horizontalLine(const QString &name, double top, double width)
{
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
    band.elements.push_back(
        withFont(Element::label(QStringLiteral("QRLabel6"), QStringLiteral("Página:"), width - 26, 1, 13, 4.5), small));
    band.elements.push_back(
        withFont(systemField(QStringLiteral("QRSysData2"), SystemValue::PageNumber, width - 13, 1, 13, 4.5), small,
                 HAlign::Right));
    return band;
}

HAlign alignmentOf(const ListingColumn &column)
{
    if (column.align)
        return *column.align;
    return column.kind == FieldKind::Integer || column.kind == FieldKind::Float ? HAlign::Right : HAlign::Left;
}

// Places the columns; the first one that overflows portrait turns the page, later ones are dropped.
class ColumnPlacer
{
public:
    ColumnPlacer(ReportDefinition &report, QList<int> &dropped) : m_report(report), m_dropped(dropped) {}

    void add(int index, const ListingColumn &column)
    {
        const int left = m_rightmost < 0 ? firstColumnPixels : m_rightmost + columnGapPixels;
        if (!fits(left, column.width) && !m_report.page.landscape)
            turnToLandscape();
        if (!fits(left, column.width)) {
            m_dropped.append(index);
            return;
        }
        m_rightmost = left + column.width;
        const HAlign align = alignmentOf(column);
        const QString number = QString::number(index + 1);
        Element caption = Element::label(QStringLiteral("ColumnLabel") + number, column.caption, left * mmPerPixel, 1,
                                         column.width * mmPerPixel, 4.5);
        m_report.body.columnHeader->elements.push_back(withFont(caption, font(8, true), align));
        Element field = Element::dataField(QStringLiteral("ColumnField") + number, column.field, left * mmPerPixel, 0.5,
                                           column.width * mmPerPixel, 4);
        field.format = column.format;
        m_report.body.detail->elements.push_back(withFont(field, font(8), align));
    }

private:
    bool fits(int left, int width) const { return m_report.page.contentWidth() / mmPerPixel >= left + width; }

    // The bands take the new width; the date and page texts move right by as much, the title stays
    // at the right edge.
    void turnToLandscape()
    {
        const double before = m_report.page.contentWidth();
        m_report.page.landscape = true;
        const double gained = m_report.page.contentWidth() - before;
        for (const char *name : {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"})
            findElement(m_report, QLatin1String(name))->left += gained;
        findElement(m_report, QStringLiteral("QRLabel1"))->width += gained;
        for (const char *name : {"QRShape2", "ShapeRodape"})
            findElement(m_report, QLatin1String(name))->width += gained;
    }

    ReportDefinition &m_report;
    QList<int> &m_dropped;
    int m_rightmost = -1;
};

} // namespace

Listing buildListing(const QList<ListingColumn> &columns, const ListingOptions &options)
{
    Listing listing;
    ReportDefinition &report = listing.definition;
    report.name = QStringLiteral("Visualização");
    const double width = report.page.contentWidth();
    report.pageHeader = pageHeader(options, width);
    report.pageFooter = pageFooter(width);
    report.body.pipeline = options.pipeline;
    report.body.columnHeader = Band{QStringLiteral("ColumnHeaderBand1"), 6.5, false, true, silver};
    report.body.detail = Band{QStringLiteral("DetailBand1"), 4.8, false, true, Qt::white};

    ColumnPlacer placer(report, listing.droppedColumns);
    for (int i = 0; i < columns.size(); ++i)
        placer.add(i, columns[i]);
    return listing;
}

} // namespace zelta::reports
