// The exports of the export sales order window and of the exchange-contract movement list.
#include "exportorders/U_MovimentoContratoCambio.h"
#include "exportorders/U_OrdemVendaExportacao.h"
#include "exportorders/U_OrdemVendaImpressao.h"
#include "framework/windows/Form.h"
#include "library/ExportBoundary.h"
#include "library/Exports.h"
#include "library/U_Library.h"
#include "platform/reports/RenderedDocument.h"
#include "platform/reports/ReportPainter.h"

#include <stdexcept>

using zelta::exportorders::F_OrdemVendaExportacao;
using zelta::exportorders::TF_OrdemVendaExportacao;
using zelta::library::atExportBoundary;

// The first argument is not used; a non-zero second argument shows the list modally.
ZELTA_EXPORT void Ex_F_OrdemVendaExportacao(void * /*unused*/, int modal)
{
    atExportBoundary("Ex_F_OrdemVendaExportacao", [modal] {
        F_OrdemVendaExportacao = zelta::windows::createForm<TF_OrdemVendaExportacao>();
        zelta::library::AbreOrdemVendaExportacao(F_OrdemVendaExportacao, modal != 0);
    });
}

ZELTA_EXPORT int ZeltaOrderPrint(long long order, const char *layout, const char *pdfPath)
{
    int pages = -1;
    atExportBoundary("ZeltaOrderPrint", [order, layout, pdfPath, &pages] {
        const QString chosen = layout ? QString::fromUtf8(layout) : QString();
        if (!chosen.isEmpty() && chosen != QLatin1String("A") && chosen != QLatin1String("B"))
            throw std::invalid_argument("the layout is A or B");
        if (!pdfPath) {
            zelta::exportorders::VisualizaOrdemVenda(order, chosen);
            pages = 0;
            return;
        }
        const zelta::reports::RenderedDocument document = zelta::exportorders::ImprimeOrdemVenda(order, chosen);
        if (const zelta::settings::WriteResult written = zelta::reports::writePdf(document, QString::fromUtf8(pdfPath));
            !written)
            throw std::runtime_error(written.error().toStdString());
        pages = document.pageCount();
    });
    return pages;
}

ZELTA_EXPORT void *ZeltaMovimentoContratoCambio()
{
    zelta::exportorders::TF_MovimentoContratoCambio *list = nullptr;
    atExportBoundary("ZeltaMovimentoContratoCambio",
                     [&list] { list = zelta::windows::createForm<zelta::exportorders::TF_MovimentoContratoCambio>(); });
    return static_cast<QWidget *>(list);
}
