#include "exportorders/U_OrdemVendaImpressao.h"

#include "exportorders/U_OrdemVendaExportacao.h"
#include "exportorders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/session/U_ZELTA.h"
#include "framework/windows/U_Preview.h"
#include "platform/data/Query.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPainter.h"

#include <QPrinter>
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

reports::Report &TF_OrdemVendaImpressao::layout() const
{
    const bool layoutA = U_ZELTA::LeConfiguracao(QStringLiteral("Layout_Ordem_Venda")).toText() == QLatin1String("A");
    return layoutA ? *m_detail.RB_Relatorio : *m_detail.ppRep_LayoutB;
}

// Both buttons print the order: the sender tells the screen from the printer.
void TF_OrdemVendaImpressao::B_ImprimeClick(QObject *Sender)
{
    B_VisualizaClick(Sender);
}

void TF_OrdemVendaImpressao::B_VisualizaClick(QObject *Sender)
{
    TF_Print_Form5::B_VisualizaClick(Sender);
    data::Query &report = *m_detail.Q_Relatorio;
    report.close();
    report.paramByName(QStringLiteral("ID_ORDEM_VENDA"))
        .setValue(m_detail.listWindow().MainTable->fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
    report.open();
    reports::Report &chosen = layout();
    if (Sender == B_Visualiza) {
        const std::unique_ptr<windows::TF_Preview> preview(windows::createForm<windows::TF_Preview>(this));
        preview->Execute(&chosen);
        return;
    }
    QPrinter printer;
    if (!reports::printDocument(chosen.generate(), printer))
        throw std::runtime_error("A impressão não pôde ser concluída.");
}

} // namespace zelta::exportorders
