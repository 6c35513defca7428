/*
 * Asks for a destination invoice and a number of copies, then has the database do all the copying
 * through one statement on a local query. The dialog is registered under its form name with a
 * factory that receives the detail window, so it reads the current container from that window's
 * queries and refreshes them once the copy is done. FormShow resets the count, and executa reports
 * whether the copy was made.
 */
#include "exportorders/containers/U_OrdemVendaExportacaoDetalheCopiarContainer.h"

#include "exportorders/containers/ContainerStatements.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/data/Query.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"

#include <QFrame>

namespace zelta::exportorders {

// Fifth satellite of the detail window.
const TF_OrdemVendaExportacaoDetalhe::SatelliteRegistration
    copyContainerSatellite({5, QStringLiteral("F_OrdemVendaExportacaoDetalheCopiarContainer"),
                            [](TF_OrdemVendaExportacaoDetalhe &detail) -> QWidget * {
                                return windows::createForm<TF_OrdemVendaExportacaoDetalheCopiarContainer>(detail);
                            }});

TF_OrdemVendaExportacaoDetalheCopiarContainer::TF_OrdemVendaExportacaoDetalheCopiarContainer(
    TF_OrdemVendaExportacaoDetalhe &detail)
    : ContainerDestinationDialog(detail, QStringLiteral("F_OrdemVendaExportacaoDetalheCopiarContainer"),
                                 QStringLiteral("Copiar Container..."))
{
    QFrame *row = widgets::panel(this, QStringLiteral("pnlQuantidade"), Qt::Horizontal);
    AdrockQuantidade = widgets::labelled<widgets::NumericEdit>(row, QStringLiteral("AdrockQuantidade"),
                                                               QStringLiteral("Quantidade Ocorrências"), 80);
    AdrockQuantidade->setDecimals(0);
    AdrockQuantidade->setRange(1, 9999);
}

void TF_OrdemVendaExportacaoDetalheCopiarContainer::FormShow()
{
    ContainerDestinationDialog::FormShow();
    AdrockQuantidade->setValue(1);
}

// One call of the package makes all the copies; the invoice grid then stands on the destination.
bool TF_OrdemVendaExportacaoDetalheCopiarContainer::executa()
{
    // Nothing has been sent to the database yet, so leaving without a destination changes nothing.
    const std::optional<double> destination = invoiceDestino();
    if (!destination)
        return false;
    data::Query copy(data::Generation::First);
    copy.setDatabaseName(QStringLiteral("Data_Base"));
    copy.sql().setText(statements::containers::CopiaContainer);
    copy.paramByName(QStringLiteral("id_container"))
        .setValue(m_detail.Q_Container->fieldByName(QStringLiteral("ID_CONTAINER")).value());
    copy.paramByName(QStringLiteral("id_invoice_destino")).setValue(*destination);
    // An empty edit counts as one copy. The cast drops any fraction before the number is bound as
    // a double, so 3 goes out as 3.0 and 2.7 would go out as 2.0.
    copy.paramByName(QStringLiteral("quantidade")).setValue(double(qint64(AdrockQuantidade->value().value_or(1))));
    copy.execSql();
    // The invoice cursor moves before the refreshes, so they already run with the destination as
    // the current invoice.
    m_detail.Q_Invoice->locate(QStringLiteral("ID_INVOICE"), data::Variant(*destination));
    m_detail.RecalculaTotalInvoice();
    m_detail.abreContainers();
    m_detail.abreProdutosContainers();
    widgets::Dialogs::information(QStringLiteral("Cópia efetuada com sucesso !"));
    return true;
}

} // namespace zelta::exportorders
