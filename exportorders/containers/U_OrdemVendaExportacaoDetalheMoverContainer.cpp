/*
 * Changes the invoice of the detail window's current container by editing that row in the window's
 * own dataset, not by a separate statement. The base dialog supplies the destination; executa
 * turns down a missing or unchanged one, posts the row and then has the window reload its lists.
 */
#include "exportorders/containers/U_OrdemVendaExportacaoDetalheMoverContainer.h"

#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/data/Query.h"
#include "platform/widgets/Dialogs.h"

namespace zelta::exportorders {

// Fourth satellite of the detail window.
const TF_OrdemVendaExportacaoDetalhe::SatelliteRegistration
    moveContainerSatellite({4, QStringLiteral("F_OrdemVendaExportacaoDetalheMoverContainer"),
                            [](TF_OrdemVendaExportacaoDetalhe &detail) -> QWidget * {
                                return windows::createForm<TF_OrdemVendaExportacaoDetalheMoverContainer>(detail);
                            }});

TF_OrdemVendaExportacaoDetalheMoverContainer::TF_OrdemVendaExportacaoDetalheMoverContainer(
    TF_OrdemVendaExportacaoDetalhe &detail)
    : ContainerDestinationDialog(detail, QStringLiteral("F_OrdemVendaExportacaoDetalheMoverContainer"),
                                 QStringLiteral("Mover Container..."))
{}

// The container's invoice changes through its checks and writing (which recompute the invoice's totals);
// a refused store gives the row back and keeps the dialog open.
bool TF_OrdemVendaExportacaoDetalheMoverContainer::executa()
{
    const std::optional<double> destination = invoiceDestino();
    if (!destination)
        return false;
    data::Query &containers = *m_detail.Q_Container;
    // A container in invoice 12 with destination 12 stops here before the row enters editing;
    // destination 15 goes on.
    if (containers.fieldByName(QStringLiteral("ID_INVOICE")).asFloat() == *destination) {
        widgets::Dialogs::error(QStringLiteral("Este container já pertence a esta invoice !"));
        return false;
    }
    containers.edit();
    containers.fieldByName(QStringLiteral("ID_INVOICE")).setAsFloat(*destination);
    try {
        containers.post();
    } catch (...) {
        // Without the cancel the shared dataset would stay in editing with the new invoice in the
        // row. Rethrowing skips the reload and the success message.
        containers.cancel();
        throw;
    }
    m_detail.reabreListasInvoice();
    widgets::Dialogs::information(QStringLiteral("Container movido de invoice com sucesso !"));
    return true;
}

} // namespace zelta::exportorders
