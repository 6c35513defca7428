/*
 * Prints or previews the confirmation of one sales order, either from a window opened over an
 * order's detail form or from plain functions that need only an order id. Both routes reopen the
 * detail form's report query for the order, pick one of its two report layouts, then generate the
 * report or hand it to a preview. The query must be opened before the report is used. The window
 * borrows a detail form that already exists, while the functions build a temporary list form and
 * its detail.
 */
#include "exportorders/U_OrdemVendaImpressao.h"

#include "exportorders/U_OrdemVendaExportacao.h"
#include "exportorders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/session/U_ZELTA.h"
#include "framework/windows/U_Preview.h"
#include "platform/data/Query.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPainter.h"

#include <QToolButton>

#include <memory>

namespace zelta::exportorders {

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
}

namespace {

// Only the exact text "A" selects RB_Relatorio; "B", a lower-case "a" or an unset configuration
// all fall to ppRep_LayoutB. The returned reference belongs to the detail form and must not
// outlive it.
reports::Report &chooseLayout(TF_OrdemVendaExportacaoDetalhe &detail, const QString &layout)
{
    return layout == QLatin1String("A") ? *detail.RB_Relatorio : *detail.ppRep_LayoutB;
}

void openReportData(TF_OrdemVendaExportacaoDetalhe &detail, const data::Variant &order)
{
    data::Query &report = *detail.Q_Relatorio;
    // Closing first makes the query run again with the new id instead of keeping the rows of the
    // order printed before.
    report.close();
    report.paramByName(QStringLiteral("ID_ORDEM_VENDA")).setValue(order);
    report.open();
}

QString configuredLayout()
{
    return U_ZELTA::LeConfiguracao(QStringLiteral("Layout_Ordem_Venda")).toText();
}

} // namespace

namespace {

// Runs `use` on the chosen layout of the order's confirmation, with its data open in a list and detail window
// of the session's company that are never shown.
template<typename Use> auto withOrderReport(qint64 idOrdemVenda, const QString &layout, Use use)
{
    const std::unique_ptr<TF_OrdemVendaExportacao> list(windows::createForm<TF_OrdemVendaExportacao>());
    TF_OrdemVendaExportacaoDetalhe &detail = *list->detalhe();
    openReportData(detail, data::Variant(double(idOrdemVenda)));
    // An order that is not there would print an empty confirmation.
    if (detail.Q_Relatorio->isEmpty())
        throw std::runtime_error(QStringLiteral("Ordem de venda %1 não encontrada.").arg(idOrdemVenda).toStdString());
    // An explicit layout wins over the configured one. The result of `use` leaves by value,
    // because the forms holding the report are destroyed on return.
    return use(chooseLayout(detail, layout.isEmpty() ? configuredLayout() : layout), *list);
}

} // namespace

reports::RenderedDocument ImprimeOrdemVenda(qint64 idOrdemVenda, const QString &layout)
{
    return withOrderReport(idOrdemVenda, layout, [](reports::Report &report, QWidget &) { return report.generate(); });
}

void VisualizaOrdemVenda(qint64 idOrdemVenda, const QString &layout)
{
    withOrderReport(idOrdemVenda, layout, [](reports::Report &report, QWidget &owner) {
        // The preview is released before the hidden list form that is its parent, so neither
        // deletes it twice. Execute has to be done with the report when it returns, since the
        // report goes away right after.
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
    B_VisualizaClick(Sender);
}

void TF_OrdemVendaImpressao::B_VisualizaClick(QObject *Sender)
{
    TF_Print_Form5::B_VisualizaClick(Sender);
    // The order is read from the list's current row at each click, so the output follows the
    // selection.
    openReportData(m_detail, m_detail.listWindow().MainTable->fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
    reports::Report &chosen = layout();
    // Any sender other than B_Visualiza goes on to the printer.
    if (Sender == B_Visualiza) {
        const std::unique_ptr<windows::TF_Preview> preview(windows::createForm<windows::TF_Preview>(this));
        preview->Execute(&chosen);
        return;
    }
    if (!reports::printOnPrinter(chosen.generate()))
        throw std::runtime_error("A impressão não pôde ser concluída.");
}

} // namespace zelta::exportorders
