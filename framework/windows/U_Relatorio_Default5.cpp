/*
 * Wraps one report object in a listing page whose layout and dataset can be replaced separately.
 * The constructor installs a bare layout through setLayout, which carries the title over and binds
 * the dataset again. Generating the report raises two events that both lead to CarregaLogotipo,
 * where a flag lets the first one load the picture. Preview generates the pages and hands them to
 * a modal window.
 */
#include "framework/windows/U_Relatorio_Default5.h"

#include "framework/session/U_ZELTA.h"
#include "platform/data/DataSet.h"
#include "platform/reports/DataSetRowSource.h"
#include "platform/reports/ListingBuilder.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPreview.h"

#include <QBuffer>
#include <QImage>

namespace zelta::windows {
namespace {

// Joins the rows to the report's body: setDataSet registers the row source under this name and
// writes the same name into the definition.
const QString listingPipeline = QStringLiteral("main");

// The logo of the session's company as an encoded picture; empty when there is none or it cannot be read.
QByteArray companyLogo()
{
    const std::optional<QImage> logo = U_ZELTA::LogotipoEmpresa();
    if (!logo)
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo->save(&buffer, "PNG");
    return png;
}

} // namespace

TF_Relatorio_Default5::TF_Relatorio_Default5(QObject *owner)
    : QObject(owner), m_report(std::make_unique<reports::Report>())
{
    setObjectName(QStringLiteral("F_Relatorio_Default5"));
    // A listing without columns supplies the page header and footer; its column header and detail
    // are dropped, so the base layout prints no rows.
    reports::ReportDefinition layout = reports::buildListing({}).definition;
    layout.body.columnHeader.reset();
    layout.body.detail.reset();
    setLayout(std::move(layout));
    QRShape2()->visible = true;
    ShapeRodape()->visible = true;
    bindEvents();
}

TF_Relatorio_Default5::~TF_Relatorio_Default5() = default;

void TF_Relatorio_Default5::bindEvents()
{
    m_report->setBeforeGenerate([this](reports::Report &) { QuickRepBeforePrint(); });
    // The handlers are bound once, in the constructor; setLayout does not bind them again.
    m_report->setBeforePrint(QStringLiteral("QRBand2"), [this](reports::BandEvent &) { QRBand2BeforePrint(); });
}

// The report gets a plain pointer to the row source, which m_rows owns. With nullptr there is no
// row source and the body names no pipeline.
void TF_Relatorio_Default5::setDataSet(data::DataSet *dataSet)
{
    m_dataSet = dataSet;
    m_rows = dataSet ? std::make_unique<reports::DataSetRowSource>(*dataSet) : nullptr;
    m_report->setPipeline(listingPipeline, m_rows.get());
    m_report->definition().body.pipeline = dataSet ? listingPipeline : QString();
}

void TF_Relatorio_Default5::setLayout(reports::ReportDefinition definition)
{
    // Copies the title's text before the old definition is replaced below. When there is a title,
    // the new definition must have a QRLabel1 too, because the lookup's result is used directly.
    const reports::Element *title = m_report->element(QStringLiteral("QRLabel1"));
    if (title)
        findElement(definition, QStringLiteral("QRLabel1"))->text = title->text;
    definition.name = QStringLiteral("Visualização");
    definition.printWhenEmpty = true;
    m_report->definition() = std::move(definition);
    // The new definition brings its own body, so the pipeline name has to be written into it
    // again.
    setDataSet(m_dataSet);
}

// This and the following accessors look their part up by name at each call. Ask again after
// setLayout instead of keeping a pointer, since it replaces the whole definition.
reports::Band *TF_Relatorio_Default5::QRBand2()
{
    return m_report->band(QStringLiteral("QRBand2"));
}
reports::Band *TF_Relatorio_Default5::QRBand4()
{
    return m_report->band(QStringLiteral("QRBand4"));
}
reports::Element *TF_Relatorio_Default5::QRLabel1()
{
    return m_report->element(QStringLiteral("QRLabel1"));
}
reports::Element *TF_Relatorio_Default5::QRImage1()
{
    return m_report->element(QStringLiteral("QRImage1"));
}
reports::Element *TF_Relatorio_Default5::QRLabel4()
{
    return m_report->element(QStringLiteral("QRLabel4"));
}
reports::Element *TF_Relatorio_Default5::QRLabel5()
{
    return m_report->element(QStringLiteral("QRLabel5"));
}
reports::Element *TF_Relatorio_Default5::QRSysData1()
{
    return m_report->element(QStringLiteral("QRSysData1"));
}
reports::Element *TF_Relatorio_Default5::QRLabel6()
{
    return m_report->element(QStringLiteral("QRLabel6"));
}
reports::Element *TF_Relatorio_Default5::QRSysData2()
{
    return m_report->element(QStringLiteral("QRSysData2"));
}
reports::Element *TF_Relatorio_Default5::QRShape2()
{
    return m_report->element(QStringLiteral("QRShape2"));
}
reports::Element *TF_Relatorio_Default5::ShapeRodape()
{
    return m_report->element(QStringLiteral("ShapeRodape"));
}

reports::RenderedDocument TF_Relatorio_Default5::generate()
{
    return m_report->generate();
}

void TF_Relatorio_Default5::Preview()
{
    const std::unique_ptr<reports::ReportPreview> preview(listingPreview(generate()));
    preview->execute();
}

void TF_Relatorio_Default5::QuickRepBeforePrint()
{
    CarregaLogotipo();
}

void TF_Relatorio_Default5::QRBand2BeforePrint()
{
    CarregaLogotipo();
}

// Loads the logo once per report; a logo that cannot be read leaves the image empty.
void TF_Relatorio_Default5::CarregaLogotipo()
{
    reports::Element *image = QRImage1();
    // A missing or hidden image leaves the flag unset, so a later event can still load the logo.
    // Once set, it also stops a second lookup for a company without one.
    if (!image || !image->visible || m_logoTag)
        return;
    m_logoTag = true;
    image->image = companyLogo();
}

// The caller owns the window returned; Preview holds it in a unique_ptr until execute returns.
reports::ReportPreview *listingPreview(reports::RenderedDocument document)
{
    auto *preview = new reports::ReportPreview(std::move(document));
    preview->setWindowState(Qt::WindowMaximized);
    preview->applyZoomChoice(reports::ReportPreview::zoomChoices().at(1)); // "Página Inteira"
    return preview;
}

} // namespace zelta::windows
