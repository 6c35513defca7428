/*
 * Shows the recorded accounting inconsistencies in a read-only grid and prints them as a report.
 * Both draw on one query, Q_Inconsistencia: the grid through a data source, the report through a
 * row source registered under a pipeline name. The constructor wires everything while the query is
 * still closed; FormCreate reads the company and period texts and opens it. Printing generates the
 * report, which first calls back to put those texts in its header. Fields, columns and report
 * elements are tied together by name, so a name has to change everywhere at once.
 */
#include "framework/windows/U_ProcessarContabilizacaoInconsistencia.h"

#include "framework/session/U_ZELTA.h"
#include "framework/windows/ToolPanel.h"
#include "platform/data/DataSource.h"
#include "platform/data/Formats.h"
#include "platform/data/Query.h"
#include "platform/reports/DataSetRowSource.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPainter.h"
#include "platform/widgets/DataSetGridSource.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QToolButton>

namespace zelta {

// The constructor does not set it, so it stays null until other code assigns the window.
TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

struct ColumnDef
{
    const char *field;
    const char *caption;
    int width;
};

// The field name is also the end of the grid column's name, by which the constructor finds
// CODIGO_EMPRESA for the footer. The widths add up to 830, within the grid's minimum width of 860.
constexpr ColumnDef Columns[] = {
    {"CODIGO_EMPRESA", "Empresa", 70},
    {"DATA", "Data", 90},
    {"CHAVE", "Chave", 80},
    {"ESPECIE", "Espécie", 70},
    {"DOCUMENTO", "Documento", 100},
    {"DESCRICAO", "Descrição", 420},
};

using reports::Element;
using reports::HAlign;

// Works on its own copy, so the element passed in keeps its alignment.
Element rightAligned(Element element)
{
    element.align = HAlign::Right;
    return element;
}

// The element carries no text: its content is the system value, such as the page number. The
// height matches the 4 mm of the detail fields.
Element withSystemValue(const QString &name, reports::SystemValue value, double left, double top, double width)
{
    Element element;
    element.kind = reports::ElementKind::SystemField;
    element.name = name;
    element.system = value;
    element.left = left;
    element.top = top;
    element.width = width;
    element.height = 4;
    return element;
}

// Column positions of the list, in millimetres from the left margin: title, field, left, width.
struct ReportColumn
{
    const char *title;
    const char *field;
    double left;
    double width;
    bool right;
};

constexpr ReportColumn ReportColumns[] = {
    {"Empresa", "CODIGO_EMPRESA", 0, 18, true}, {"Data", "DATA", 22, 20, false},
    {"Chave", "CHAVE", 44, 16, true},           {"Espécie", "ESPECIE", 63, 18, false},
    {"Documento", "DOCUMENTO", 83, 24, false},
};
// The description is kept out of the table above because its width depends on the page. The last
// fixed column ends at 83 + 24 = 107, which leaves a gap of 2 mm.
constexpr double DescriptionLeft = 109;

// A4, margins 6.35 mm and 19.05 mm at the bottom: the header with the company and the period, one detail
// line per inconsistency with its description wrapped, and a footer with the emission time and the page.
reports::ReportDefinition reportDefinition()
{
    reports::ReportDefinition definition;
    definition.name = QStringLiteral("Relatorio");
    definition.page.marginLeft = definition.page.marginRight = definition.page.marginTop = 6.35;
    definition.page.marginBottom = 19.05;
    // On A4 this is 210 - 2 x 6.35 = 197.3 mm, so the description gets 197.3 - 109 = 88.3 mm.
    // Elements placed from the right edge follow this value if the margins change.
    const double width = definition.page.contentWidth();

    reports::Band header{QStringLiteral("ppHeaderBand1"), 30};
    Element title = Element::label(QStringLiteral("ppLabel1"), QStringLiteral("Relação Inconsistências Contabilização"),
                                   0, 0, width, 7);
    title.font.pointSize = 14;
    title.font.bold = true;
    title.align = HAlign::Center;
    header.elements.push_back(title);
    header.elements.push_back(Element::label(QStringLiteral("ppLabel2"), QStringLiteral("Empresa:"), 0, 10, 18, 5));
    // Left empty here, like pplbPeriodo below; RelatorioBeforePrint finds both by name and fills
    // them.
    header.elements.push_back(Element::label(QStringLiteral("pplbEmpresa"), QString(), 19, 10, 120, 5));
    header.elements.push_back(Element::label(QStringLiteral("ppLabel3"), QStringLiteral("Período:"), 0, 16, 18, 5));
    header.elements.push_back(Element::label(QStringLiteral("pplbPeriodo"), QString(), 19, 16, 120, 5));
    for (const ReportColumn &column : ReportColumns) {
        // The titles contain accented letters and must be decoded as UTF-8; the field names are
        // plain ASCII.
        Element label = Element::label(QStringLiteral("ppTitulo") + QLatin1String(column.field),
                                       QString::fromUtf8(column.title), column.left, 24, column.width, 5);
        label.font.bold = true;
        header.elements.push_back(column.right ? rightAligned(label) : label);
    }
    Element descriptionTitle = Element::label(QStringLiteral("ppTituloDESCRICAO_ERRO"), QStringLiteral("Descrição"),
                                              DescriptionLeft, 24, width - DescriptionLeft, 5);
    descriptionTitle.font.bold = true;
    header.elements.push_back(descriptionTitle);
    Element rule;
    rule.kind = reports::ElementKind::Line;
    rule.name = QStringLiteral("ppLine1");
    // The titles end at 24 + 5 = 29 mm, so the line falls between them and the end of the 30 mm
    // band.
    rule.top = 29.5;
    rule.width = width;
    header.elements.push_back(rule);
    // The band is copied, so an element added to header after this point would not be printed.
    definition.pageHeader = header;

    reports::Band detail{QStringLiteral("ppDetailBand1"), 5};
    // Works together with stretch on the description: the memo grows with its text and the band
    // grows with it. With a fixed band a long description would not have the room it needs.
    detail.autoHeight = true;
    for (const ReportColumn &column : ReportColumns) {
        const Element field = Element::dataField(QStringLiteral("ppDB") + QLatin1String(column.field),
                                                 QLatin1String(column.field), column.left, 0.5, column.width, 4);
        detail.elements.push_back(column.right ? rightAligned(field) : field);
    }
    // Prints the whole DESCRICAO_ERRO, unlike the grid, which shows the shortened DESCRICAO.
    Element description = Element::dataField(QStringLiteral("ppDBMemo1"), QStringLiteral("DESCRICAO_ERRO"),
                                             DescriptionLeft, 0.5, width - DescriptionLeft, 4);
    description.kind = reports::ElementKind::Memo;
    description.stretch = true;
    detail.elements.push_back(description);
    // Must be the same name that the constructor gives to setPipeline, or the detail band has no
    // rows to print.
    definition.body.pipeline = QStringLiteral("Q_Relatorio");
    definition.body.detail = detail;

    reports::Band footer{QStringLiteral("ppFooterBand1"), 8};
    footer.elements.push_back(
        Element::label(QStringLiteral("ppLabel4"), QStringLiteral("Zelta - Sistemas Corporativos - RB"), 0, 2, 80, 4));
    footer.elements.push_back(Element::label(QStringLiteral("ppLabel5"), QStringLiteral("Emissão:"), 100, 2, 16, 4));
    footer.elements.push_back(
        withSystemValue(QStringLiteral("ppSystemVariable1"), reports::SystemValue::PrintDateTime, 118, 2, 40));
    footer.elements.push_back(
        Element::label(QStringLiteral("ppLabel6"), QStringLiteral("Pag.:"), width - 24, 2, 10, 4));
    footer.elements.push_back(
        withSystemValue(QStringLiteral("ppSystemVariable2"), reports::SystemValue::PageNumber, width - 14, 2, 14));
    definition.pageFooter = footer;
    return definition;
}

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *owner)
    : TF_Single_Form5(owner), Q_Inconsistencia(new data::Query(data::Generation::First, this)),
      DS_Inconsistencia(new data::DataSource(this))
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    widgets::LayoutBuilder ui(this);
    B_Imprime = ui.button(ToolBar1, "B_Imprime", {"&Imprime"}, {"Imprimir o relatório"}, widgets::Glyph::Print,
                          &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);
    // The print button was added after the buttons the base window had already made, so B_Sair is
    // moved behind it to stay last.
    windows::moveToEnd(B_Sair);

    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->setDatabaseName(QStringLiteral("Data_Base"));
    // The alias descricao, the first 250 characters of the error text, feeds the grid's DESCRICAO
    // column; i.* still brings the full text for the report. The order set here is the order of
    // the rows for both.
    Q_Inconsistencia->sql().setLines({QStringLiteral("select i.*,"),
                                      QStringLiteral("substr(i.descricao_erro, 1, 250) descricao"),
                                      QStringLiteral("from zelta_fis.inconsistencia_contabilizacao i"),
                                      QStringLiteral("order by i.data,"), QStringLiteral("i.especie")});
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));
    DS_Inconsistencia->setDataSet(Q_Inconsistencia);

    cxGrid1 = new widgets::Grid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setMinimumSize(860, 360);
    widgets::place(this, cxGrid1, 1);
    cxGrid1DBTableView1 = new widgets::GridView(this, QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setSource(new widgets::DataSetGridSource(DS_Inconsistencia, this));
    cxGrid1DBTableView1->setEditable(false);
    for (const ColumnDef &column : Columns)
        cxGrid1DBTableView1->addColumn(QStringLiteral("cxGrid1DBTableView1") + QLatin1String(column.field),
                                       QLatin1String(column.field), QString::fromUtf8(column.caption), column.width);
    // The summary counts rows, so it gives the number of inconsistencies, not of companies; the
    // column merely holds its place in the footer.
    cxGrid1DBTableView1->column(QStringLiteral("cxGrid1DBTableView1CODIGO_EMPRESA"))
        ->setFooterSummary({widgets::SummaryKind::Count, QStringLiteral("Total:,0")});
    cxGrid1DBTableView1->setShowFooter(true);
    cxGrid1->setRootView(cxGrid1DBTableView1);

    // Refers to the query without owning it. The query is a child of the window and is deleted
    // after the window's members, so it outlives this object.
    Q_Relatorio = std::make_unique<reports::DataSetRowSource>(*Q_Inconsistencia);
    Relatorio = std::make_unique<reports::Report>(reportDefinition());
    // The report gets a plain pointer; the window keeps ownership and must keep the row source for
    // as long as the report can be generated.
    Relatorio->setPipeline(QStringLiteral("Q_Relatorio"), Q_Relatorio.get());
    // Runs on each generation, so the header texts are set again for each print.
    Relatorio->setBeforeGenerate([this](reports::Report &) { RelatorioBeforePrint(); });
}

// Defined here because deleting the objects held by unique_ptr needs their complete types.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    TF_Single_Form5::FormCreate();
    // Read once and kept, so a print shows the company that was current when the window was
    // created, even if another has been chosen since.
    sEmpresaContabil = U_ZELTA::NomeEmpresa(U_ZELTA::EmpresaAtual().toDouble());
    const QString &format = data::formatSettings().shortDateFormat;
    sPeriodoContabil = data::formatDateTime(format, U_ZELTA::DataServidor()) + QStringLiteral(" a ") +
                       data::formatDateTime(format, U_ZELTA::DataServidor());
    // The list is read here, not in the constructor; rows recorded afterwards do not appear until
    // the query is opened again.
    Q_Inconsistencia->open();
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    // The report walks the same open query that feeds the grid, so it prints from the result
    // already opened and does not run a query of its own.
    reports::printWithDialog(Relatorio->generate(), this);
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    // The pointer is used without a test, so both names must exist in reportDefinition.
    Relatorio->element(QStringLiteral("pplbEmpresa"))->text = sEmpresaContabil;
    Relatorio->element(QStringLiteral("pplbPeriodo"))->text = sPeriodoContabil;
}

} // namespace zelta
