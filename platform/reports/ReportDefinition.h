// The layout of a banded report as plain values: page setup, bands and their elements, groups and
// sub-reports. Lengths are millimetres; element positions are relative to the top-left corner of their
// band (of the sub-report's left edge inside a sub-report). A definition is built in code, by the
// listing builder, or read from a template text.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace zelta::reports {

enum class HAlign { Left, Center, Right };

enum class ElementKind {
    Label,       // fixed text
    DataField,   // a field of the current row, through a display format
    Memo,        // text or a field, wrapped at word boundaries; may grow its band
    SystemField, // page number and count, date and time of printing
    Calc,        // a sum, count, minimum, maximum or average over the rows printed
    Image,       // a picture, fixed or from a blob field
    Line,
    Shape,
    CheckBox, // ticked when a field holds the checked value
};

enum class SystemValue { PageNumber, PageCount, PageOfPages, PrintDate, PrintTime, PrintDateTime };
enum class CalcFunction { Sum, Count, Minimum, Maximum, Average };
enum class ShapeKind { Rectangle, RoundedRectangle, Ellipse };
enum class ImageFit { Stretch, KeepAspect };

struct FontSpec
{
    QString family = QStringLiteral("Arial");
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;

    bool operator==(const FontSpec &) const = default;
};

struct Element
{
    ElementKind kind = ElementKind::Label;
    QString name;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool visible = true;

    QString text;     // label caption; memo text when it has no field
    QString pipeline; // data elements: empty means the pipeline of the enclosing band's section
    QString field;
    // Display format of data fields and calculations (",0.00", "dd/mm/yyyy"); for system fields a
    // date/time format, or a text with %1 (page number) and %2 (page count) such as "%1 de %2".
    QString format;
    FontSpec font;
    HAlign align = HAlign::Left;
    QColor background;    // invalid: transparent
    bool stretch = false; // a memo grows to hold its text when its band has automatic height

    SystemValue system = SystemValue::PageNumber;
    CalcFunction calc = CalcFunction::Sum;
    QString resetGroup; // a calculation starts again with each row group of this name; empty: with its section

    QByteArray image; // an encoded picture (PNG, JPEG, BMP, GIF, ICO)
    ImageFit fit = ImageFit::Stretch;

    ShapeKind shape = ShapeKind::Rectangle;
    double penWidth = 0.2; // mm; 0 draws no outline
    QColor penColor = Qt::black;
    QColor fill; // invalid: no fill
    // A line is drawn from (left, top) to (left + width, top + height). With this flag a line or shape
    // reaches down to the bottom of its band, whatever height the band takes.
    bool stretchToBand = false;

    QString checkedValue = QStringLiteral("1");

    static Element label(const QString &name, const QString &text, double left, double top, double width,
                         double height);
    static Element dataField(const QString &name, const QString &field, double left, double top, double width,
                             double height);
};

struct SubReport;

struct Band
{
    QString name;
    double height = 0;
    bool autoHeight = false; // the band takes the height of its visible elements (memos grown)
    bool visible = true;
    QColor background;
    std::vector<Element> elements;
    std::vector<SubReport> subReports; // printed one after the other below the band
};

// Rows break into groups on the value of a field of the section's pipeline.
struct Group
{
    QString name;
    QString field;
    bool newPage = false;         // each group after the first starts on a new page
    bool resetPageNumber = false; // page numbers and page count run per group (implies newPage)
    bool reprintHeader = false;   // the header is printed again at the top of each page of the group
    std::optional<Band> header;
    std::optional<Band> footer;
};

// The bands that run over one pipeline: title once, column header at the start and on every page,
// group headers and footers, one detail per row, summary once. Without a pipeline the detail prints once.
struct Section
{
    QString pipeline;
    std::optional<Band> title;
    std::optional<Band> columnHeader;
    std::vector<Group> groups; // outermost first
    std::optional<Band> detail;
    std::optional<Band> summary;
};

// A section printed inside the page flow of its report, below the band that holds it.
struct SubReport
{
    QString name;
    double left = 0;
    bool visible = true;
    Section body;
};

struct PageSetup
{
    double paperWidth = 210; // A4, in portrait
    double paperHeight = 297;
    bool landscape = false;
    double marginLeft = 10;
    double marginTop = 10;
    double marginRight = 10;
    double marginBottom = 10;

    double width() const { return landscape ? paperHeight : paperWidth; }
    double height() const { return landscape ? paperWidth : paperHeight; }
    double contentWidth() const { return width() - marginLeft - marginRight; }
};

struct ReportDefinition
{
    QString name;
    PageSetup page;
    std::optional<Band> pageHeader;
    std::optional<Band> pageFooter;
    bool pageHeaderOnFirstPage = true;
    bool pageFooterOnLastPage = true;
    bool printWhenEmpty = true; // false: a report whose main pipeline has no row has no page
    Section body;
};

// Lookups by name through every band, group and sub-report; nullptr when absent.
Element *findElement(ReportDefinition &definition, const QString &name);
Band *findBand(ReportDefinition &definition, const QString &name);
SubReport *findSubReport(ReportDefinition &definition, const QString &name);

} // namespace zelta::reports
