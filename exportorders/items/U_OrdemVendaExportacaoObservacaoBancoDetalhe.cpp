/*
 * Edits one bank observation text directly in the current row of the data source it is given,
 * keeping no copy of its own. The bank code can be typed or picked from the lookup, and both ways
 * lead to DBEdit16Exit, which derives NOME_BANCO from the code or sets it to null. B_GravaClick
 * runs that step once more and reads a null name as "bank not known", refusing the save before the
 * base class can store the row. Code that changes how the name is filled therefore also changes
 * which rows can be saved.
 */
#include "exportorders/items/U_OrdemVendaExportacaoObservacaoBancoDetalhe.h"

#include "exportorders/items/ItemStatements.h"
#include "exportorders/items/TextCatalogues.h"
#include "framework/session/U_ZELTA.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"

#include <QFrame>
#include <QToolButton>

namespace zelta::exportorders {

TF_OrdemVendaExportacaoObservacaoBancoDetalhe *F_OrdemVendaExportacaoObservacaoBancoDetalhe = nullptr;

namespace {
constexpr int Contendo = 3;
}

// The data source belongs to the caller and is only borrowed: the bound fields and texts() use it
// for as long as the editor lives, so it has to outlive this window.
TF_OrdemVendaExportacaoObservacaoBancoDetalhe::TF_OrdemVendaExportacaoObservacaoBancoDetalhe(QWidget *owner,
                                                                                             data::DataSource *texts)
    : TF_DetailGrid5(owner), m_texts(texts)
{
    using W = TF_OrdemVendaExportacaoObservacaoBancoDetalhe;
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoObservacaoBancoDetalhe"));
    setWindowTitle(QStringLiteral("Detalhes Observação Banco Exportação"));
    widgets::LayoutBuilder ui(this);
    QFrame *body = widgets::panel(this, QStringLiteral("pnlDados"), Qt::Vertical, 1);
    QFrame *bank = widgets::panel(body, QStringLiteral("pnlBanco"), Qt::Horizontal);
    DBEdit16 = widgets::labelled<widgets::Edit>(bank, QStringLiteral("DBEdit16"), QStringLiteral("Banco"), 70);
    DBEdit16->bind(texts, QStringLiteral("CODIGO_BANCO"));
    b_banco = widgets::lookupButton(bank, QStringLiteral("b_banco"), DBEdit16);
    DBText13 = widgets::labelled<widgets::DataLabel>(bank, QStringLiteral("DBText13"), QString(), 320);
    // The label only displays the NOME_BANCO field. Typing a code does not change it until
    // DBEdit16Exit writes the looked-up name into the row.
    DBText13->bind(texts, QStringLiteral("NOME_BANCO"));
    DBMemo1 = catalogueMemo(body, QStringLiteral("DBMemo1"), QStringLiteral("Observação"), texts,
                            QStringLiteral("OBSERVACAO"));
    ui.bind(b_banco, &W::b_bancoClick);
    // The name is resolved when the focus leaves the code field and not at each keystroke, so a
    // half-typed code is not looked up.
    DBEdit16->onExit = [this](QWidget *) { DBEdit16Exit(); };
    FirstTabField = DBEdit16;
    setActiveControl(DBEdit16);
}

// The data set is asked of the source at each call and dereferenced without a check, so the source
// must have one attached before any handler here runs.
data::DataSet &TF_OrdemVendaExportacaoObservacaoBancoDetalhe::texts() const
{
    return *m_texts->dataSet();
}

// Puts the chosen bank's code into the row and then takes the same path as a typed code, so that
// the name is derived in one place only.
void TF_OrdemVendaExportacaoObservacaoBancoDetalhe::b_bancoClick()
{
    DBEdit16->setFocus();
    const data::Variant chosen =
        windows::F_PesquisaGlobal5->Open(statements::items::PesquisaBanco, 1, 2, Contendo, windows::pgWordSearch, {});
    // Leaving the lookup without a choice keeps the code and the name that the row already had.
    if (chosen.isNullOrEmpty())
        return;
    texts().fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(chosen);
    // Setting the field from code does not move the focus, so the exit step is called directly.
    // Otherwise the old bank's name would stay beside the new code until the user left the field.
    DBEdit16Exit();
}

// Keeps NOME_BANCO in step with CODIGO_BANCO. An empty code or one such as "12A" gives a null name
// without a query, because only a numeric code can be converted for the search; "001" becomes 1
// and is looked up as bank 1. The null is not just for display: B_GravaClick takes it as the sign
// that the bank is missing or unknown.
void TF_OrdemVendaExportacaoObservacaoBancoDetalhe::DBEdit16Exit()
{
    const data::Variant code = texts().fieldByName(QStringLiteral("CODIGO_BANCO")).value();
    texts()
        .fieldByName(QStringLiteral("NOME_BANCO"))
        .setValue(code.isNullOrEmpty() || !code.isNumeric()
                      ? data::Variant::null()
                      : U_ZELTA::BuscaValor(QStringLiteral("zelta_fin.banco"), QStringLiteral("nome"),
                                            QStringLiteral("codigo_banco"), {}, code.toDouble()));
}

// A text of a bank the list cannot join (no bank, or an unknown code) would vanish from the list once
// saved: the save is refused until the bank is known.
void TF_OrdemVendaExportacaoObservacaoBancoDetalhe::B_GravaClick()
{
    // A save can be asked for while the focus is still in the code field, before its exit handler
    // has run. Running the handler first makes the test below judge the code just typed, and not
    // the name left from the previous one.
    ExecutaOnExit();
    if (texts().fieldByName(QStringLiteral("NOME_BANCO")).isNull()) {
        widgets::Dialogs::warning(QStringLiteral("Informe o Banco."), widgets::Titles::Warning);
        U_ZELTA::FocaControle(DBEdit16);
        // The abort leaves the method here, so the base save below is not reached. It is silent
        // because the user has already had the warning.
        data::silentAbort();
    }
    TF_DetailGrid5::B_GravaClick();
}

} // namespace zelta::exportorders
