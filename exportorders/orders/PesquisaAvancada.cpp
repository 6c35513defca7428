/*
 * Reads two queries of the detail window again, the parameters first and the invoices second,
 * because the invoices need a value from the parameters row.
 */
#include "exportorders/orders/PesquisaAvancada.h"

#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/data/Query.h"

namespace zelta::exportorders {

void reabreOrdemPesquisada(TF_OrdemVendaExportacaoDetalhe &detail, double codigoEmpresaOV, double idOrdemVenda,
                           const data::Variant &idInvoice)
{
    data::Query &parameters = *detail.Q_ParametroExportacao;
    parameters.close();
    parameters.paramByName(QStringLiteral("codigo_empresa")).setValue(codigoEmpresaOV);
    parameters.open();
    data::Query &invoices = *detail.Q_Invoice;
    invoices.close();
    invoices.paramByName(QStringLiteral("id_ordem_venda")).setValue(idOrdemVenda);
    invoices.paramByName(QStringLiteral("id_invoice")).setValue(idInvoice);
    // Taken from the parameters row opened just above, so the two queries can't swap places.
    invoices.paramByName(QStringLiteral("utiliza_valor_base_fob"))
        .setValue(parameters.fieldByName(QStringLiteral("UTILIZA_VALOR_BASE_FOB")).value());
    invoices.open();
}

} // namespace zelta::exportorders
