// The standard texts of the "Venda" tab: the requirement observation and the beneficiary and co-responsible
// bank memos filled from their catalogues, and the two catalogues' list windows.
#include "exportorders/items/ItemStatements.h"
#include "exportorders/items/U_OrdemVendaDetalheExigencia.h"
#include "exportorders/items/U_OrdemVendaExportacaoObservacaoBanco.h"
#include "exportorders/orders/OrderParties.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/session/U_ZELTA.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/data/Abort.h"
#include "platform/data/Query.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"

#include <memory>

namespace zelta::exportorders {

using W = TF_OrdemVendaExportacaoDetalhe;

namespace {

constexpr int Contendo = 3;

// Shows a catalogue's list window modally with the detail window as owner, and releases it however it ends.
template<typename List> void showCatalogue(W *detail)
{
    std::unique_ptr<List> list(windows::createForm<List>(detail));
    widgets::Dialogs::runModal(list.get());
}

// The order's memo field receives `text` in place of what it held.
void replaceText(data::Query &order, const char *field, const data::Variant &text)
{
    if (!order.isEditing())
        order.edit();
    data::Field &memo = order.fieldByName(QLatin1String(field));
    memo.clear();
    memo.setValue(text);
}

} // namespace

void W::btnObservacaoExigenciaClick()
{
    DBMemoObsExigencia->setFocus();
    const data::Variant chosen = windows::F_PesquisaGlobal5->Open(statements::items::PesquisaExigencia, 1, 1, Contendo,
                                                                  windows::pgWordSearch, {});
    if (chosen.isNullOrEmpty())
        return;
    // The lookup shows the first 250 characters; the order takes the whole text.
    replaceText(order(), "OBSERVACAO_EXIGENCIA",
                U_ZELTA::BuscaValor(QStringLiteral("ZELTA_VEN.ORDEM_VENDA_EXIGENCIA"), QStringLiteral("OBSERVACAO"),
                                    QStringLiteral("id_ORDEM_VENDA_EXIGENCIA"), {}, chosen));
}

void W::btnAddObservacaoExigenciaClick()
{
    showCatalogue<TF_OrdemVendaDetalheExigencia>(this);
}

void W::SpeedButton12Click()
{
    showCatalogue<TF_OrdemVendaExportacaoObservacaoBanco>(this);
}

void W::SpeedButton13Click()
{
    DBMemo6->setFocus();
    const data::Variant bank = order().fieldByName(QStringLiteral("CODIGO_BANCO")).value();
    if (bank.isNullOrEmpty()) {
        widgets::Dialogs::warning(QStringLiteral("Informe o Banco."), widgets::Titles::Warning);
        data::silentAbort();
    }
    // The chosen row's id (a last column) picks the text, so that a bank with several texts gives the one
    // the user chose.
    const data::Variant chosen = windows::F_PesquisaGlobal5->Open(
        statements::items::PesquisaObservacaoBeneficiarioPorId + sqlInteger(bank, QStringLiteral("Banco")), 3, 1,
        Contendo, windows::pgWordSearch, {});
    if (chosen.isNullOrEmpty())
        return;
    replaceText(order(), "BANCO_BRASIL",
                U_ZELTA::BuscaValor(QStringLiteral("zelta_ven.ordem_venda_obs_banco"), QStringLiteral("observacao"),
                                    QStringLiteral("id_ordem_venda_obs_banco"), {}, chosen));
}

void W::SpeedButton14Click()
{
    DBMemo4->setFocus();
    const data::Variant chosen = windows::F_PesquisaGlobal5->Open(statements::items::PesquisaBancoCoResponsavel, 1, 1,
                                                                  Contendo, windows::pgWordSearch, {});
    if (!chosen.isNullOrEmpty())
        replaceText(order(), "BANCO_CO_RESPONSAVEL", chosen);
}

} // namespace zelta::exportorders
