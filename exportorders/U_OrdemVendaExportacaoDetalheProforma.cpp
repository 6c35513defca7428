// The proforma link of an export order: the lookup of free proformas, the checks that a proforma is
// complete, approved and regularized, the copy of its commercial header into the order, the production
// companies it brings and the lock of the fields that come from it.
#include "exportorders/OrderHeaderStatements.h"
#include "exportorders/OrderParties.h"
#include "exportorders/U_OrdemVendaExportacao.h"
#include "exportorders/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/data/Query.h"

namespace zelta::exportorders {

using W = TF_OrdemVendaExportacaoDetalhe;

bool W::permiteAlterarProforma()
{
    Q_VerificaOrdemProducao->close();
    Q_VerificaOrdemProducao->paramByName(QStringLiteral("id_ordem_venda"))
        .setValue(order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
    Q_VerificaOrdemProducao->open();
    return Q_VerificaOrdemProducao->isEmpty();
}

} // namespace zelta::exportorders
