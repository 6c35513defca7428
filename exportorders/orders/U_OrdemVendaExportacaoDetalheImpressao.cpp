// The order's own print: the report data of the order, its pipeline and the two order-confirmation
// layouts (A4 and letter, templates beside this file), whose header shows a party's free-text address in
// place of its structured lines when the order has one.
#include "exportorders/orders/OrderHeaderStatements.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "exportorders/orders/U_OrdemVendaImpressao.h"
#include "framework/session/U_ZELTA.h"
#include "platform/data/Query.h"
#include "platform/reports/DataSetRowSource.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportTemplate.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QBuffer>
#include <QFile>
#include <QToolButton>

#include <stdexcept>

// The layouts' resources live in a static library: registering them by name links them in.
static void registerOrderReports()
{
    // Q_INIT_RESOURCE has to be used outside any namespace, which is why this function stands
    // before the namespace opens.
    Q_INIT_RESOURCE(OrderReports);
}

namespace zelta::exportorders {

using W = TF_OrdemVendaExportacaoDetalhe;

namespace {

// Returns a usable layout or throws with the layout's name, so buildOrderPrint can dereference the
// result without a test.
std::unique_ptr<reports::Report> loadLayout(const QString &name)
{
    // The resource path below cannot be found until the resources are registered, so this comes
    // before the open.
    registerOrderReports();
    QFile file(QStringLiteral(":/exportorders/%1.json").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Layout %1 não encontrado.").arg(name).toStdString());
    reports::TemplateResult parsed = reports::parseTemplate(file.readAll());
    if (!parsed)
        throw std::runtime_error(QStringLiteral("Layout %1: %2").arg(name, parsed.error).toStdString());
    return std::make_unique<reports::Report>(std::move(*parsed.definition));
}

// The parties whose free-text address replaces their structured lines: element prefix, address field.
constexpr std::pair<const char *, const char *> AddressedParties[] = {
    {"buyer", "ENDERECO_CLIENTE"}, {"consignee", "ENDERECO_CONSIGNATARIO"}, {"notify", "ENDERECO_NOTIFICADO"}};

// Switches each party between two sets of elements for the row being printed: with
// ENDERECO_CLIENTE filled, buyerMemo shows and the elements starting with "buyer_" hide; with it
// null, the reverse.
void showAddresses(reports::BandEvent &event)
{
    for (const auto &[prefix, field] : AddressedParties) {
        const bool freeText = !event.value(QLatin1String(field)).isNull();
        // The underscore keeps the memo out of the prefix test, since "buyerMemo" does not start
        // with "buyer_".
        const QString lines = QLatin1String(prefix) + QLatin1Char('_');
        for (reports::Element &element : event.band().elements) {
            if (element.name == QLatin1String(prefix) + QStringLiteral("Memo"))
                element.visible = freeText;
            else if (element.name.startsWith(lines))
                element.visible = !freeText;
        }
    }
}

// The layout keeps the address of the pipeline, so the pipeline must outlive it; image and header
// must be string literals, because the callback keeps a QLatin1String, which does not copy its
// text.
void prepareLayout(reports::Report &layout, reports::DataSetRowSource &pipeline, const char *image, const char *header)
{
    layout.setPipeline(QStringLiteral("DBEPrincipal"), &pipeline);
    layout.setBeforeGenerate([image = QLatin1String(image)](reports::Report &report) {
        reports::Element *logo = report.element(image);
        if (!logo)
            return;
        // Cleared first, so that a company without a logo prints none instead of an earlier
        // picture.
        logo->image.clear();
        if (const std::optional<QImage> picture = U_ZELTA::LogotipoEmpresa()) {
            // The buffer writes straight into the element's byte array, which then holds the
            // picture as PNG.
            QBuffer bytes(&logo->image);
            bytes.open(QIODevice::WriteOnly);
            picture->save(&bytes, "PNG");
        }
    });
    layout.setBeforePrint(QLatin1String(header), showAddresses);
}

} // namespace

void W::buildOrderPrint()
{
    Q_Relatorio = new data::Query(data::Generation::First, this);
    Q_Relatorio->setObjectName(QStringLiteral("Q_Relatorio"));
    Q_Relatorio->setDatabaseName(QStringLiteral("Data_Base"));
    Q_Relatorio->sql().setText(statements::Relatorio);
    // One row source over one query feeds both layouts, so it has to exist before they are
    // prepared.
    ppDBEPrincipal = std::make_unique<reports::DataSetRowSource>(*Q_Relatorio);
    RB_Relatorio = loadLayout(QStringLiteral("RB_Relatorio"));
    ppRep_LayoutB = loadLayout(QStringLiteral("ppRep_LayoutB"));
    prepareLayout(*RB_Relatorio, *ppDBEPrincipal, "ppImage1", "ppHeaderBand1");
    prepareLayout(*ppRep_LayoutB, *ppDBEPrincipal, "ppImage3", "ppHeaderBand3");
    widgets::onClick(B_Imprimir, this, [this] { B_ImprimirClick(); });
}

void W::B_ImprimirClick()
{
    // Grid edits are posted first so that the save takes them in, and the print window opens on an
    // order already saved.
    postGridEdits();
    saveOrderAndKeepEditing();
    // The window belongs to this pointer and is destroyed when the modal run ends.
    const std::unique_ptr<TF_OrdemVendaImpressao> window(windows::createForm<TF_OrdemVendaImpressao>(nullptr, *this));
    widgets::Dialogs::runModal(window.get());
}

} // namespace zelta::exportorders
