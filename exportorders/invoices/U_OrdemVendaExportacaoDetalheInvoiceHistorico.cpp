/*
 * Edits one row of the history source it is given and keeps the situation code and its description
 * in step. The constructor binds the controls to the row's fields and publishes the window through
 * the global pointer. A code enters by typing or through the lookup button, and both ways end in
 * dbSituacaoExit, which fetches the description and writes it to the same row. somenteConsulta
 * turns the editor into a viewer, and nothing here turns it back.
 */
#include "exportorders/invoices/U_OrdemVendaExportacaoDetalheInvoiceHistorico.h"

#include "exportorders/invoices/InvoiceStatements.h"
#include "framework/session/U_ZELTA.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QToolButton>

namespace zelta::exportorders {

TF_OrdemVendaExportacaoDetalheInvoiceHistorico *F_OrdemVendaExportacaoDetalheInvoiceHistorico = nullptr;

namespace {
constexpr int Contendo = 3;
constexpr int DescricaoMaxima = 256; // the width of the history's DESCRICAO column
} // namespace

TF_OrdemVendaExportacaoDetalheInvoiceHistorico::TF_OrdemVendaExportacaoDetalheInvoiceHistorico(
    QWidget *owner, data::DataSource *history)
    : TF_DetailGrid5(owner)
{
    using W = TF_OrdemVendaExportacaoDetalheInvoiceHistorico;
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheInvoiceHistorico"));
    setWindowTitle(QStringLiteral("Histórico"));
    widgets::LayoutBuilder ui(this);
    QFrame *row = widgets::panel(this, "pnlHistorico", Qt::Horizontal);
    edtData = widgets::labelled<widgets::DateEdit>(row, "edtData", "Data", 100);
    edtData->bind(history, QStringLiteral("DATA"));
    dbSituacao = widgets::labelled<widgets::Edit>(row, "dbSituacao", "Situação", 60);
    dbSituacao->bind(history, QStringLiteral("ID_SITUACAO_INVOICE"));
    btnSituacao = widgets::lookupButton(row, QStringLiteral("btnSituacao"), dbSituacao);
    widgets::labelled<widgets::DataLabel>(row, "dbDescricaoSituacao", {}, 200)
        ->bind(history, QStringLiteral("DESCRICAO_SITUACAO"));
    mmDescricao = widgets::labelled<widgets::Memo>(this, "mmDescricao", "Descrição");
    mmDescricao->bind(history, QStringLiteral("DESCRICAO"));
    mmDescricao->setMaxLength(DescricaoMaxima);
    ui.bind(btnSituacao, &W::btnSituacaoClick);
    dbSituacao->onExit = [this](QWidget *) { dbSituacaoExit(); };
    FirstTabField = edtData;
    setActiveControl(edtData);
    F_OrdemVendaExportacaoDetalheInvoiceHistorico = this;
}

void TF_OrdemVendaExportacaoDetalheInvoiceHistorico::dbSituacaoExit()
{
    // Focus can also leave the field while the row is merely being looked at; without an edit in
    // progress nothing is written.
    if (!MainTable || !MainTable->isEditing())
        return;
    // Whatever the lookup returns replaces the old text, so the description of a former code does
    // not stay beside a new one.
    MainTable->fieldByName(QStringLiteral("DESCRICAO_SITUACAO"))
        .setValue(U_ZELTA::BuscaValor(QStringLiteral("zelta_ven.situacao_invoice"), QStringLiteral("descricao"),
                                      QStringLiteral("id_situacao_invoice"), {},
                                      MainTable->fieldByName(QStringLiteral("ID_SITUACAO_INVOICE")).value()));
}

void TF_OrdemVendaExportacaoDetalheInvoiceHistorico::btnSituacaoClick()
{
    dbSituacao->setFocus(Qt::OtherFocusReason);
    const data::Variant chosen = windows::F_PesquisaGlobal5->Open(statements::invoices::PesquisaSituacao, 1, 2,
                                                                  Contendo, windows::pgWordSearch, {});
    // A null result means nothing was chosen, and the row keeps its code and description.
    if (chosen.isNull() || !MainTable)
        return;
    // Setting the field from code is not a focus exit, so the description is refreshed by an
    // explicit call.
    MainTable->fieldByName(QStringLiteral("ID_SITUACAO_INVOICE")).setValue(chosen);
    dbSituacaoExit();
}

void TF_OrdemVendaExportacaoDetalheInvoiceHistorico::somenteConsulta()
{
    for (QWidget *control :
         std::initializer_list<QWidget *>{edtData, dbSituacao, btnSituacao, mmDescricao, B_Novo, B_Grava})
        control->setEnabled(false);
    for (QMenu *menu : {PopupMenu1, PopupMenu2}) {
        menu->setEnabled(false);
        // An action has an enabled state of its own, apart from the menu's, so the items are
        // switched off one by one as well.
        for (QAction *item : menu->actions())
            item->setEnabled(false);
    }
}

} // namespace zelta::exportorders
