/*
 * Sets up the order's detail window over the list window's data: the description edit is bound to
 * the list's MainTable, while the integration queue has its own query. The list is kept by
 * reference and must outlive this window. The tab flags record what has been loaded for the
 * current order and are cleared together.
 */
#include "exportorders/U_OrdemVendaExportacaoDetalhe.h"

#include "exportorders/OrderStatements.h"
#include "exportorders/U_OrdemVendaExportacao.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QFrame>

namespace zelta::exportorders {

TF_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe(QWidget *owner, TF_OrdemVendaExportacao &list)
    : TF_DetailGrid5(owner), m_list(list)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalhe"));
    setWindowTitle(QStringLiteral("Detalhes Ordem Venda de Exportação"));
    widgets::LayoutBuilder ui(this);

    Q_Integracao_DUZA = ui.component<data::Query>("Q_Integracao_DUZA", data::Generation::First);
    Q_Integracao_DUZA->setDatabaseName(QStringLiteral("data_base"));
    Q_Integracao_DUZA->setCachedUpdates(true);
    Q_Integracao_DUZA->sql().setText(statements::FilaIntegracao);
    DS_Integracao_DUZA = ui.component<data::DataSource>("DS_Integracao_DUZA");
    DS_Integracao_DUZA->setDataSet(Q_Integracao_DUZA);

    QFrame *header = widgets::panel(this, "pnlCabecalho", Qt::Horizontal);
    DBEdit1 = widgets::labelled<widgets::Edit>(header, "DBEdit1", "Descrição", 420);
    DBEdit1->bind(list.DS_MainTable, QStringLiteral("DESCRICAO"));
    FirstTabField = DBEdit1;
    setActiveControl(DBEdit1);
}

void TF_OrdemVendaExportacaoDetalhe::FormCreate()
{
    TF_DetailGrid5::FormCreate();
    OnCommit = [](bool) {};
    OnCancel = [] {};
}

void TF_OrdemVendaExportacaoDetalhe::reiniciaControlesTela()
{
    // Looping over addresses makes the assignment reach the members; a list of plain bools would
    // only change copies. A tab flag left out of this list would stay true, and its tab could keep
    // the previous order's rows.
    for (bool *flag : {&abriuProdutosInvoice, &abriuProducao, &abriuInvoice, &abriuFinanceiro,
                       &abriuRemessaArmazem, &abriuDocumentos, &abriuDocsAnexos})
        *flag = false;
}

} // namespace zelta::exportorders
