/*
 * Lays out the editor of one requirement text, a code label above a memo, both bound to the data
 * source handed in by the list window. The window has no query of its own.
 */
#include "exportorders/items/U_OrdemVendaDetalheExigenciaDetalhe.h"

#include "exportorders/items/TextCatalogues.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"

#include <QFrame>

namespace zelta::exportorders {

TF_OrdemVendaDetalheExigenciaDetalhe::TF_OrdemVendaDetalheExigenciaDetalhe(QWidget *owner, data::DataSource *texts)
    : TF_DetailGrid5(owner)
{
    setObjectName(QStringLiteral("F_OrdemVendaDetalheExigenciaDetalhe"));
    setWindowTitle(QStringLiteral("Detalhes Exigência Ordem de Venda"));
    QFrame *body = widgets::panel(this, QStringLiteral("pnlDados"), Qt::Vertical, 1);
    dbtCodigo = widgets::labelled<widgets::DataLabel>(body, QStringLiteral("dbtCodigo"), QStringLiteral("Código"), 80);
    dbtCodigo->bind(texts, QStringLiteral("ID_ORDEM_VENDA_EXIGENCIA"));
    DBMemoObservacao = catalogueMemo(body, QStringLiteral("DBMemoObservacao"), QStringLiteral("Observação"), texts,
                                     QStringLiteral("OBSERVACAO"));
    // Typing starts in the text, since the code comes from the sequence and is shown in a label.
    FirstTabField = DBMemoObservacao;
    setActiveControl(DBMemoObservacao);
}

} // namespace zelta::exportorders
