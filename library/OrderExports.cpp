// The exports of the export sales order window and of the exchange-contract movement list.
#include "exportorders/movements/U_MovimentoContratoCambio.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaImpressao.h"
#include "exportorders/techsheet/U_RFichaTecnica.h"
#include "framework/windows/Form.h"
#include "library/ExportBoundary.h"
#include "library/Exports.h"
#include "library/U_Library.h"
#include "platform/reports/RenderedDocument.h"
#include "platform/reports/ReportPainter.h"
#include "platform/settings/PrivateFile.h"
#include "platform/widgets/ValueEdits.h"

#include <QCheckBox>
#include <QFile>
#include <QToolButton>

#include <memory>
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

// Prints or previews one order. The result travels through pages, which starts at -1 and is
// changed only on success, so whatever throws inside the boundary leaves the failure value for the
// host.
ZELTA_EXPORT int ZeltaOrderPrint(long long order, const char *layout, const char *pdfPath)
{
    int pages = -1;
    atExportBoundary("ZeltaOrderPrint", [order, layout, pdfPath, &pages] {
        // A null layout becomes an empty string, which passes the check below and leaves the
        // choice to the configuration. The comparison is exact, so "a" or "AB" is refused.
        const QString chosen = layout ? QString::fromUtf8(layout) : QString();
        if (!chosen.isEmpty() && chosen != QLatin1String("A") && chosen != QLatin1String("B"))
            throw std::invalid_argument("the layout is A or B");
        // Only a null path selects the preview; an empty string still goes the PDF way.
        if (!pdfPath) {
            zelta::exportorders::VisualizaOrdemVenda(order, chosen);
            pages = 0;
            return;
        }
        const zelta::reports::RenderedDocument document = zelta::exportorders::ImprimeOrdemVenda(order, chosen);
        // A failed write throws here, before pages is set, so a document that was rendered but not
        // stored still returns -1.
        if (const zelta::settings::WriteResult written = zelta::reports::writePdf(document, QString::fromUtf8(pdfPath));
            !written)
            throw std::runtime_error(written.error().toStdString());
        pages = document.pageCount();
    });
    return pages;
}

namespace {

// Shared layout check for the print with technical sheets. It throws, so it must be called inside
// atExportBoundary.
QString orderLayout(const char *layout)
{
    const QString chosen = layout ? QString::fromUtf8(layout) : QString();
    if (!chosen.isEmpty() && chosen != QLatin1String("A") && chosen != QLatin1String("B"))
        throw std::invalid_argument("the layout is A or B");
    return chosen;
}

} // namespace

ZELTA_EXPORT int ZeltaOrderPrintWithTechSheets(long long order, const char *layout, const char *pdfPath)
{
    int pages = -1;
    atExportBoundary("ZeltaOrderPrintWithTechSheets", [order, layout, pdfPath, &pages] {
        const QString chosen = orderLayout(layout);
        if (!pdfPath) {
            zelta::exportorders::VisualizaOrdemVendaComFichas(order, chosen);
            pages = 0;
            return;
        }
        const std::vector<zelta::reports::RenderedDocument> documents =
            zelta::exportorders::ImprimeOrdemVendaComFichas(order, chosen);
        if (const zelta::settings::WriteResult written =
                zelta::reports::writePdf(documents, QString::fromUtf8(pdfPath));
            !written)
            throw std::runtime_error(written.error().toStdString());
        // Starts the sum from 0 because pages still holds the failure value; documents of 2 and 3
        // pages must give 5, not 4.
        pages = 0;
        for (const zelta::reports::RenderedDocument &document : documents)
            pages += document.pageCount();
    });
    return pages;
}

// Drives a technical sheet window that is never handed to the host: it is made, filled, used and
// destroyed within this call.
ZELTA_EXPORT int ZeltaTechSheet(long long productCode, const char *layout, const char *pdfPath)
{
    using zelta::exportorders::TF_RFichaTecnica;
    int result = -1;
    atExportBoundary("ZeltaTechSheet", [productCode, layout, pdfPath, &result] {
        // The position of a letter serves three uses: the index here, the check box in boxes and
        // the TLayoutType value. "F" gives 2, hence ckbLayoutFabrica and TLayoutType(2), so the
        // three orders must change together.
        const QString letters = QStringLiteral("CEFPI");
        const QString chosen = layout && *layout ? QString::fromUtf8(layout) : QStringLiteral("C");
        // The length test is needed because indexOf also finds longer pieces: "CE" would be found
        // at 0 and pass as "C".
        const qsizetype index = chosen.size() == 1 ? letters.indexOf(chosen) : -1;
        if (index < 0)
            throw std::invalid_argument("the layout is C, E, F, P or I");
        // The unique_ptr destroys the window on each way out, including a throw and the early
        // return of the preview.
        const std::unique_ptr<TF_RFichaTecnica> sheet(zelta::windows::createForm<TF_RFichaTecnica>(nullptr));
        sheet->edtProduto->setValue(double(productCode));
        // The exit handler is called by hand, as if the user had left the product field, before
        // the sheet is previewed or written.
        sheet->edtProdutoExit();
        if (!pdfPath) {
            const QList<QCheckBox *> boxes = {sheet->ckbLayoutComercial, sheet->ckbLayoutExportacao,
                                              sheet->ckbLayoutFabrica, sheet->ckbLayoutPD, sheet->ckbLayoutFiscal};
            // Sets each box, not just the chosen one, so that exactly one layout stays ticked
            // whatever the window started with.
            for (qsizetype i = 0; i < boxes.size(); ++i)
                boxes[i]->setChecked(i == index);
            sheet->B_VisualizaClick(sheet->B_Visualiza);
            result = 0;
            return;
        }
        const QString written = sheet->gerarPDF(sheet->vSequencialProduto, zelta::exportorders::TLayoutType(index));
        QFile temporary(written);
        if (!temporary.open(QIODevice::ReadOnly))
            throw std::runtime_error(QStringLiteral("cannot read %1").arg(written).toStdString());
        // The whole PDF is taken into memory so that the window's own file can be removed before
        // the copy is written; it is gone even when that write fails.
        const QByteArray pdf = temporary.readAll();
        temporary.close();
        temporary.remove();
        if (const zelta::settings::WriteResult copied =
                zelta::settings::writePrivateFile(QString::fromUtf8(pdfPath), pdf);
            !copied)
            throw std::runtime_error(copied.error().toStdString());
        result = 1;
    });
    return result;
}

ZELTA_EXPORT void *ZeltaMovimentoContratoCambio()
{
    zelta::exportorders::TF_MovimentoContratoCambio *list = nullptr;
    atExportBoundary("ZeltaMovimentoContratoCambio",
                     [&list] { list = zelta::windows::createForm<zelta::exportorders::TF_MovimentoContratoCambio>(); });
    // Converts to QWidget first, because a void pointer carries no type and the host must cast it
    // back to exactly the type it was made from. A null list stays null.
    return static_cast<QWidget *>(list);
}
