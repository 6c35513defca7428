// The template text: what is written, that reading it back gives the same report, and the errors.
#include "ReportFixtures.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportTemplate.h"

#include <gtest/gtest.h>

using namespace zelta::reports;
using namespace zelta::reports::testing;

namespace {

// A definition that uses every kind of element, a group, a sub-report and non-default settings.
ReportDefinition richDefinition()
{
    ReportDefinition d;
    d.name = QStringLiteral("Vendas");
    d.page.landscape = true;
    d.page.marginTop = 6.35;
    d.pageFooterOnLastPage = false;
    Band header{QStringLiteral("PageHeader"), 20};
    Element logo = Element::label(QStringLiteral("Logo"), {}, 0, 0, 40, 15);
    // Elements of other kinds start as a label or data field, which sets name and place, and then
    // have their kind changed.
    logo.kind = ElementKind::Image;
    logo.image = logoPng();
    logo.fit = ImageFit::KeepAspect;
    Element title = Element::label(QStringLiteral("Title"), QStringLiteral("Vendas por região"), 50, 2, 100, 8);
    title.font.pointSize = 14;
    title.font.bold = true;
    title.font.color = QColor(0x20, 0x20, 0x80);
    title.align = HAlign::Center;
    Element page = Element::label(QStringLiteral("Page"), {}, 200, 2, 30, 5);
    page.kind = ElementKind::SystemField;
    page.system = SystemValue::PageOfPages;
    header.elements = {logo, title, page};
    // This stores a copy, so the header's elements must be complete by now; the groups and the
    // detail band below follow the same order.
    d.pageHeader = header;
    d.body.pipeline = QStringLiteral("sales");
    Group region{QStringLiteral("Region"), QStringLiteral("REGIAO"), true};
    Band regionHeader{QStringLiteral("RegionHeader"), 7, false, true, QColor(Qt::lightGray)};
    regionHeader.elements = {Element::dataField(QStringLiteral("RegionName"), QStringLiteral("REGIAO"), 0, 1, 50, 5)};
    region.header = regionHeader;
    Band regionFooter{QStringLiteral("RegionFooter"), 7};
    Element total = Element::dataField(QStringLiteral("RegionTotal"), QStringLiteral("VALOR"), 60, 1, 30, 5);
    // Starting from dataField leaves VALOR as the field the calculation works on.
    total.kind = ElementKind::Calc;
    total.format = QStringLiteral(",0.00");
    total.align = HAlign::Right;
    // With a height of 0 the line is horizontal; its thickness comes from penWidth.
    Element rule = Element::label(QStringLiteral("Rule"), {}, 0, 0, 100, 0);
    rule.kind = ElementKind::Line;
    rule.penWidth = 0.5;
    regionFooter.elements = {rule, total};
    region.footer = regionFooter;
    d.body.groups = {region};
    Band detail{QStringLiteral("Detail"), 5, true};
    Element memo = Element::dataField(QStringLiteral("Client"), QStringLiteral("CLIENTE"), 0, 0, 50, 5);
    memo.kind = ElementKind::Memo;
    memo.stretch = true;
    Element box = Element::label(QStringLiteral("Box"), {}, 55, 0, 4, 4);
    box.kind = ElementKind::CheckBox;
    box.field = QStringLiteral("CIDADE");
    // The accented value also takes non-ASCII text through the template and back.
    box.checkedValue = QStringLiteral("Belém");
    Element frame = Element::label(QStringLiteral("Frame"), {}, 0, 0, 120, 5);
    frame.kind = ElementKind::Shape;
    frame.shape = ShapeKind::RoundedRectangle;
    frame.stretchToBand = true;
    detail.elements = {memo, box, frame,
                       Element::dataField(QStringLiteral("Value"), QStringLiteral("VALOR"), 60, 0, 30, 5)};
    // back() is the Value field only while it stays last in the list above; an element added after
    // it would get this format instead.
    detail.elements.back().format = QStringLiteral("#,0.00;-#,0.00");
    SubReport sub{QStringLiteral("Dates"), 70};
    sub.body.pipeline = QStringLiteral("dates");
    sub.body.detail = Band{QStringLiteral("DateDetail"), 4};
    d.body.detail = detail;
    // The detail band must be assigned before it is reached through ->, so the sub-report is added
    // to the stored copy and not to the local `detail`.
    d.body.detail->subReports = {sub};
    d.body.summary = Band{QStringLiteral("Summary"), 6};
    return d;
}

TEST(ReportTemplate, ReadingBackGivesTheSameReport)
{
    const ReportDefinition definition = richDefinition();
    const QByteArray text = serializeTemplate(definition);
    const TemplateResult parsed = parseTemplate(text);
    ASSERT_TRUE(parsed) << parsed.error.toStdString();
    // Writing the parsed report again must give the same bytes, which catches a setting that
    // parsing loses or changes. A setting the serializer itself leaves out would be missing from
    // both texts, so the two reports are also generated and compared below.
    EXPECT_EQ(serializeTemplate(*parsed.definition), text);

    TableRowSource sales = salesRows();
    TableRowSource dates({{QStringLiteral("D")}});
    dates.addRow({"x"});
    // Takes the definition by value, so the original stays as it was. Both runs read the same two
    // sources, which must therefore give their rows again the second time. The pipeline names have
    // to match those set in richDefinition.
    const auto generate = [&](ReportDefinition copy) {
        Report report(std::move(copy));
        report.setPipeline(QStringLiteral("sales"), &sales);
        report.setPipeline(QStringLiteral("dates"), &dates);
        // A fixed time keeps the clock from making the two runs differ.
        report.setPrintTime(QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
        return report.generate();
    };
    const RenderedDocument fromCode = generate(definition);
    const RenderedDocument fromText = generate(*parsed.definition);
    // Must stop the test on a mismatch, because the loop indexes both documents by the page count
    // of the first.
    ASSERT_EQ(fromText.pageCount(), fromCode.pageCount());
    for (int n = 1; n <= fromCode.pageCount(); ++n) {
        EXPECT_EQ(fromText.pageTexts(n), fromCode.pageTexts(n));
        // Page texts leave out pictures, lines and shapes, so the number of items is compared as
        // well; their positions are not. pageTexts counts pages from 1, the pages list from 0.
        EXPECT_EQ(fromText.pages[n - 1].items.size(), fromCode.pages[n - 1].items.size());
    }
}

TEST(ReportTemplate, DefaultsAreLeftOutAndAHandWrittenTemplateRuns)
{
    ReportDefinition d;
    d.body.detail = Band{QStringLiteral("Detail"), 5};
    // The empty name and the zero left and top are defaults, so the expected text has no keys for
    // them, while width and height stay.
    d.body.detail->elements = {Element::label({}, QStringLiteral("Olá"), 0, 0, 20, 5)};
    // simplified() turns the line breaks and indentation of the JSON into single spaces, so the
    // layout does not matter but the order of the keys does. The body has no level of its own:
    // `detail` stands at the top.
    EXPECT_EQ(
        QString::fromUtf8(serializeTemplate(d)).simplified(),
        QStringLiteral(
            R"({ "detail": { "elements": [ { "height": 5, "text": "Olá", "type": "label", "width": 20 } ], "height": 5, "name": "Detail" } })"));

    // Keys left out here, such as the element names and `top`, take their defaults. The pipeline
    // name must be the one given to setPipeline below.
    const TemplateResult parsed = parseTemplate(R"({
        "name": "Clientes", "page": { "landscape": true }, "pipeline": "main",
        "pageFooter": { "height": 8, "elements": [
            { "type": "system", "system": "pageNumber", "format": "Página: %1", "left": 0, "width": 40, "height": 5 } ] },
        "detail": { "height": 5, "elements": [
            { "type": "dataField", "field": "VALOR", "format": ",0.00", "align": "right", "width": 30, "height": 5,
              "font": { "size": 8, "bold": true } } ] } })");
    ASSERT_TRUE(parsed) << parsed.error.toStdString();
    Report report(*parsed.definition);
    TableRowSource rows = numberedRows(1);
    report.setPipeline(QStringLiteral("main"), &rows);
    const RenderedDocument doc = report.generate();
    // A4 in millimetres, with the long side as the width because of `landscape`.
    EXPECT_EQ(doc.pageSize, QSizeF(297, 210));
    // Texts come in printing order: the detail row before the footer, though the template lists
    // the footer first. The %1 becomes the page number, and the amount gets two decimals after a
    // comma.
    EXPECT_EQ(doc.pageTexts(1), (QStringList{"10,50", "Página: 1"}));
}

TEST(ReportTemplate, ErrorsNameWhereTheyAre)
{
    // Each text is well-formed JSON with a single mistake, and the expected message is the whole
    // error. The path counts elements from 0: the unknown key sits in the second label, hence
    // elements[1]. The first case has no path because the top level itself is wrong.
    const std::pair<const char *, const char *> cases[] = {
        {"[1, 2]", "a report template is a JSON object"},
        {R"({ "page": { "landscape": "yes" } })", "page.landscape: must be true or false"},
        {R"({ "detail": { "elements": [ { "type": "label" }, { "type": "label", "colour": "red" } ] } })",
         "detail.elements[1].colour: unknown key"},
        {R"({ "detail": { "elements": [ { "type": "label", "align": "middle" } ] } })",
         "detail.elements[0].align: unknown value \"middle\""},
        {R"({ "groups": [ { "header": { "background": "not a colour" } } ] })",
         "groups[0].header.background: \"not a colour\" is not a color"},
        {R"({ "detail": { "elements": [ 3 ] } })", "detail.elements[0]: must be an object"},
        {R"({ "detail": { "elements": [ { "type": "image", "image": "***" } ] } })",
         "detail.elements[0].image: is not base64 text"},
    };
    const TemplateResult broken = parseTemplate("{\n \"name\": \"x\",\n \"page\": }");
    EXPECT_FALSE(broken);
    EXPECT_TRUE(broken.error.startsWith(QLatin1String("line 3: "))) << broken.error.toStdString();
    for (const auto &[text, error] : cases) {
        const TemplateResult result = parseTemplate(QByteArray(text));
        EXPECT_FALSE(result) << text;
        EXPECT_EQ(result.error, QString::fromUtf8(error)) << text;
    }
}

} // namespace
