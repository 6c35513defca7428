/*
 * Produces the confirmation of an export order, either from the print window or through free
 * functions that take an order id. Both ways load the order into the detail window's report query
 * and then choose one of its two layouts, since the layouts live in that window. The free
 * functions build a hidden list and detail window for the duration of one call, while the print
 * window borrows the detail window it was given. Technical sheets, where wanted, come after the
 * confirmation and go to the same target, screen or printer.
 */
#include "exportorders/orders/U_OrdemVendaImpressao.h"

#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/session/U_ZELTA.h"
#include "framework/windows/U_Preview.h"
#include "platform/data/Abort.h"
#include "platform/data/Query.h"
#include "platform/reports/RenderedDocument.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPainter.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"

#include <QCheckBox>
#include <QToolButton>

#include <memory>

namespace zelta::exportorders {

// Reuses the buttons of the base print form, hiding export and send. `detail` is kept by
// reference, so the detail window must outlive this one.
TF_OrdemVendaImpressao::TF_OrdemVendaImpressao(QWidget *owner, TF_OrdemVendaExportacaoDetalhe &detail)
    : TF_Print_Form5(owner), m_detail(detail)
{
    setObjectName(QStringLiteral("F_OrdemVendaImpressao"));
    setWindowTitle(QStringLiteral("Impressão Ordem Venda Exportação"));
    B_Visualiza->setText(QStringLiteral("&Visualiza"));
    B_Visualiza->setToolTip(QStringLiteral("Exibir o relatório em vídeo"));
    B_Imprime->setText(QStringLiteral("&Imprime"));
    B_Imprime->setToolTip(QStringLiteral("Imprimir o relatório"));
    B_Exportar->hide();
    B_Envia->hide();
    chkImpressaoFichaTecnica = widgets::make<QCheckBox>(this, QStringLiteral("chkImpressaoFichaTecnica"),
                                                        QStringLiteral("Imprimir Ficha Técnica dos Produtos"));
}

namespace {

// Anything other than exactly "A", including an empty or lower-case setting, falls to layout B.
// The report returned belongs to the detail window.
reports::Report &chooseLayout(TF_OrdemVendaExportacaoDetalhe &detail, const QString &layout)
{
    return layout == QLatin1String("A") ? *detail.RB_Relatorio : *detail.ppRep_LayoutB;
}

void openReportData(TF_OrdemVendaExportacaoDetalhe &detail, const data::Variant &order)
{
    data::Query &report = *detail.Q_Relatorio;
    // Closed first so that the query runs again for the new order instead of keeping the rows of
    // the last one.
    report.close();
    report.paramByName(QStringLiteral("ID_ORDEM_VENDA")).setValue(order);
    report.open();
}

QString configuredLayout()
{
    return U_ZELTA::LeConfiguracao(QStringLiteral("Layout_Ordem_Venda")).toText();
}

// While it lives, what is sent to the printer is kept here instead.
class PrintCollector
{
public:
    // Installs itself as the print destination and keeps the former one for the destructor. The
    // callback answers true, so a sender takes the document as printed. `documents` is declared
    // before m_previous and is therefore already built when the callback goes live.
    PrintCollector()
        : m_previous(reports::setPrintDestination([this](const reports::RenderedDocument &document) {
              documents.push_back(document);
              return true;
          }))
    {}
    ~PrintCollector() { reports::setPrintDestination(std::move(m_previous)); }
    // The installed callback holds `this`; a copy would also restore the former destination a
    // second time.
    PrintCollector(const PrintCollector &) = delete;
    PrintCollector &operator=(const PrintCollector &) = delete;

    std::vector<reports::RenderedDocument> documents;

private:
    reports::PrintDestination m_previous;
};

} // namespace

namespace {

// Runs `use` on the chosen layout of the order's confirmation, with its data open in a list and detail window
// of the session's company that are never shown.
template<typename Use> auto withOrderReport(qint64 idOrdemVenda, const QString &layout, Use use)
{
    // Owns the windows until `use` has returned, also when something throws. The report and query
    // belong to them, so `use` must hand back values and not references into the windows.
    const std::unique_ptr<TF_OrdemVendaExportacao> list(windows::createForm<TF_OrdemVendaExportacao>());
    TF_OrdemVendaExportacaoDetalhe &detail = *list->detalhe();
    openReportData(detail, data::Variant(double(idOrdemVenda)));
    // An order that is not there would print an empty confirmation.
    if (detail.Q_Relatorio->isEmpty())
        throw std::runtime_error(QStringLiteral("Ordem de venda %1 não encontrada.").arg(idOrdemVenda).toStdString());
    return use(chooseLayout(detail, layout.isEmpty() ? configuredLayout() : layout), *list);
}

} // namespace

reports::RenderedDocument ImprimeOrdemVenda(qint64 idOrdemVenda, const QString &layout)
{
    return withOrderReport(idOrdemVenda, layout,
                           [](reports::Report &report, TF_OrdemVendaExportacao &) { return report.generate(); });
}

std::vector<reports::RenderedDocument> ImprimeOrdemVendaComFichas(qint64 idOrdemVenda, const QString &layout)
{
    return withOrderReport(idOrdemVenda, layout,
                           [idOrdemVenda](reports::Report &report, TF_OrdemVendaExportacao &list) {
                               // Must exist before FichasTecnicasOrdem runs: with preview false
                               // the sheets go to the printer destination, which is what the
                               // collector catches. The confirmation is put in by hand first, so
                               // it is element 0.
                               PrintCollector printed;
                               printed.documents.push_back(report.generate());
                               try {
                                   FichasTecnicasOrdem(*list.detalhe(), data::Variant(double(idOrdemVenda)), false);
                               } catch (const data::Abort &) {
                                   // An order without items: the sheet said so; the order stands alone.
                               }
                               // A member is not moved implicitly on return, so the move spares a
                               // copy of the documents. The collector's destructor then restores
                               // the destination.
                               return std::move(printed.documents);
                           });
}

void VisualizaOrdemVendaComFichas(qint64 idOrdemVenda, const QString &layout)
{
    withOrderReport(idOrdemVenda, layout, [idOrdemVenda](reports::Report &report, TF_OrdemVendaExportacao &list) {
        {
            // The inner block destroys the preview before the sheets open theirs.
            const std::unique_ptr<windows::TF_Preview> preview(windows::createForm<windows::TF_Preview>(&list));
            preview->Execute(&report);
        }
        try {
            FichasTecnicasOrdem(*list.detalhe(), data::Variant(double(idOrdemVenda)), true);
        } catch (const data::Abort &) {
            // An order without items: the sheet said so.
        }
    });
}

void VisualizaOrdemVenda(qint64 idOrdemVenda, const QString &layout)
{
    withOrderReport(idOrdemVenda, layout, [](reports::Report &report, TF_OrdemVendaExportacao &owner) {
        const std::unique_ptr<windows::TF_Preview> preview(windows::createForm<windows::TF_Preview>(&owner));
        preview->Execute(&report);
    });
}

reports::Report &TF_OrdemVendaImpressao::layout() const
{
    return chooseLayout(m_detail, configuredLayout());
}

// Both buttons print the order: the sender tells the screen from the printer.
void TF_OrdemVendaImpressao::B_ImprimeClick(QObject *Sender)
{
    // Passes its own Sender on unchanged, since B_VisualizaClick decides by it.
    B_VisualizaClick(Sender);
}

void TF_OrdemVendaImpressao::B_VisualizaClick(QObject *Sender)
{
    TF_Print_Form5::B_VisualizaClick(Sender);
    const data::Variant order = m_detail.listWindow().MainTable->fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value();
    openReportData(m_detail, order);
    reports::Report &chosen = layout();
    // Any sender other than B_Visualiza means the printer. The same flag is handed to the
    // technical sheets, so they follow the confirmation to the same place.
    const bool preview = Sender == B_Visualiza;
    if (preview) {
        const std::unique_ptr<windows::TF_Preview> window(windows::createForm<windows::TF_Preview>(this));
        window->Execute(&chosen);
    } else if (!reports::printOnPrinter(chosen.generate())) {
        throw std::runtime_error("A impressão não pôde ser concluída.");
    }
    if (chkImpressaoFichaTecnica->isChecked())
        FichasTecnicasOrdem(m_detail, order, preview);
}

} // namespace zelta::exportorders
