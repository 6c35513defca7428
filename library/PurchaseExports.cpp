// The export of the direct purchase order list for the host.
#include "framework/session/U_Datamodule_Library.h"
#include "library/ExportBoundary.h"
#include "library/Exports.h"
#include "platform/db/Database.h"
#include "purchaseorders/U_OrdemCompraDireta.h"

#include <stdexcept>

using zelta::library::atExportBoundary;
using zelta::purchaseorders::TF_OrdemCompraDireta;

ZELTA_EXPORT void *ZeltaPurchaseOrderList(double exportOrder, int company)
{
    QWidget *made = nullptr;
    atExportBoundary("ZeltaPurchaseOrderList", [&made, exportOrder, company] {
        // The variable is null until start-up has created the data module and again after LibExit,
        // so this guards the dereference below.
        if (!zelta::DataModule_Library)
            throw std::runtime_error("the library holds no session (DBSync was not called)");
        const zelta::db::ConnectionParams &params = zelta::DataModule_Library->Database1->params();
        TF_OrdemCompraDireta *list = TF_OrdemCompraDireta::Create(
            nullptr, params.value(QStringLiteral("SERVER NAME")), params.value(QStringLiteral("USER NAME")),
            params.value(QStringLiteral("PASSWORD")), params.value(QStringLiteral("DEFAULT COMPANY")));
        // An id of 0 or below gives origin 'C'. These fields are set after Create has returned, so
        // the login constructor runs without them.
        list->OrigemOrdemCompra = exportOrder > 0 ? QStringLiteral("O") : QStringLiteral("C");
        list->IdOrdemVenda = exportOrder;
        list->vCodEmpresa = company;
        // Assigned last, so a throw in any earlier step returns null to the host.
        made = list;
    });
    return made;
}
