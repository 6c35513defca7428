/*
 * Edits one forecast expense of an invoice: its date, account and value, bound directly to the
 * expense row of the caller's data source. The account is typed or picked from a search, and both
 * ways end in edtContaContabilExit(), which turns the account text into the code and description
 * stored in the row. Both handlers work on MainTable and do nothing while it is null.
 * somenteConsulta() turns the window into a display of the same row.
 */
#include "exportorders/invoices/U_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao.h"

#include "exportorders/invoices/InvoiceStatements.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"

#include <QAction>
#include <QFrame>
#include <QToolButton>

namespace zelta::exportorders {

// Points to the window created last, as the constructor overwrites it each time. It does not own
// the window.
TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao *F_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao = nullptr;

namespace {
constexpr int Contendo = 3;
}

TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao::TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao(
    QWidget *owner, data::DataSource *expenses, data::DataSource *companies)
    : TF_DetailGrid5(owner)
{
    using W = TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao;
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao"));
    setWindowTitle(QStringLiteral("Detalhe Invoice Despesas Previsão"));
    widgets::LayoutBuilder ui(this);
    // The company name appears twice, from different sources: here from the companies list, and
    // below from the expense row itself.
    widgets::labelled<widgets::DataLabel>(this, "dbEmpresaLista", "Empresa", 300)
        ->bind(companies, QStringLiteral("RAZAO_SOCIAL"));
    QFrame *row = widgets::panel(this, "pnlDespesa", Qt::Horizontal);
    widgets::labelled<widgets::DataLabel>(row, "dbEmpresa", "Empresa", 220)
        ->bind(expenses, QStringLiteral("RAZAO_SOCIAL"));
    edtDataPrevisao = widgets::labelled<widgets::DateEdit>(row, "edtDataPrevisao", "Data Prevista", 100);
    edtDataPrevisao->bind(expenses, QStringLiteral("DATA_PREVISAO"));
    edtContaContabil = widgets::labelled<widgets::Edit>(row, "edtContaContabil", "Conta Contabil", 90);
    edtContaContabil->bind(expenses, QStringLiteral("CONTA"));
    btnContaContabil = widgets::lookupButton(row, QStringLiteral("btnContaContabil"), edtContaContabil);
    lblDescricaoConta = widgets::labelled<widgets::DataLabel>(row, "lblDescricaoConta", {}, 220);
    lblDescricaoConta->bind(expenses, QStringLiteral("DESCRICAO_CONTA_CONTABIL"));
    edtValor = widgets::labelled<widgets::NumericEdit>(row, "edtValor", "Valor", 110);
    edtValor->bind(expenses, QStringLiteral("VALOR"));
    ui.bind(btnContaContabil, &W::btnContaContabilClick);
    // The account is resolved when the field is left, not at each key, so the database is read
    // once for the finished text.
    edtContaContabil->onExit = [this](QWidget *) { edtContaContabilExit(); };
    FirstTabField = edtDataPrevisao;
    setActiveControl(edtDataPrevisao);
    F_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao = this;
}

// An active account without children of the row's company or of its head office; anything else clears it.
void TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao::edtContaContabilExit()
{
    // Leaving the field while only browsing must not change the row, so the check runs only during
    // editing.
    if (!MainTable || !MainTable->isEditing())
        return;
    data::Query account(data::Generation::First);
    account.setDatabaseName(QStringLiteral("Data_Base"));
    account.sql().setText(statements::invoices::ContaDespesa);
    // The values come from the row, not from the edit box, so this also works after the search has
    // written CONTA directly.
    account.paramByName(QStringLiteral("conta")).setValue(MainTable->fieldByName(QStringLiteral("CONTA")).value());
    account.paramByName(QStringLiteral("codigo_empresa"))
        .setValue(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    account.open();
    data::Field &code = MainTable->fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"));
    data::Field &description = MainTable->fieldByName(QStringLiteral("DESCRICAO_CONTA_CONTABIL"));
    // Only the code and the description are cleared. The typed CONTA remains visible, so the user
    // can correct it.
    if (account.isEmpty()) {
        code.clear();
        description.clear();
        return;
    }
    code.setValue(account.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
    description.setValue(account.fieldByName(QStringLiteral("DESCRICAO")).value());
}

// The company enters the lookup's text as digits: a code read from the database, never typed text.
void TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao::btnContaContabilClick()
{
    if (!MainTable)
        return;
    edtContaContabil->setFocus(Qt::OtherFocusReason);
    // The company of the expense row limits the search, and the same company is used again when
    // the choice is resolved.
    const qint64 company = MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger();
    QString sql = statements::invoices::PesquisaContaDespesa;
    sql.replace(QStringLiteral(":codigo_empresa"), QString::number(company));
    const data::Variant chosen = windows::F_PesquisaGlobal5->Open(sql, 1, 3, Contendo, windows::pgWordSearch, {});
    if (chosen.isNull())
        return;
    // Writing the field from code does not make the user leave the edit box, so the exit handler
    // is called by hand. Without it, the row would keep the code and description of the former
    // account.
    MainTable->fieldByName(QStringLiteral("CONTA")).setValue(chosen);
    edtContaContabilExit();
}

void TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao::somenteConsulta()
{
    // The type of the list is spelled out because the pointers have different classes and the
    // compiler could not deduce a common one.
    for (QWidget *control : std::initializer_list<QWidget *>{B_Novo, B_Grava, edtDataPrevisao, edtContaContabil,
                                                             edtValor, btnContaContabil})
        control->setEnabled(false);
    // The menu actions are disabled as well as the buttons; otherwise the menu would still offer
    // what the buttons no longer allow.
    for (QAction *item : {Novo1, Grava1})
        item->setEnabled(false);
    // A Qt label does not paint a background by default, so filling is switched on for the grey
    // colour to show.
    lblDescricaoConta->setAutoFillBackground(true);
    widgets::setBackgroundColor(lblDescricaoConta, widgets::Colors::BtnFace);
}

} // namespace zelta::exportorders
