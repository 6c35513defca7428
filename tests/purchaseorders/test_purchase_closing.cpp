// Closing a purchase order within the user's approval limits or handing it to the workflow, and reopening
// it.
#include "platform/data/Field.h"
#include "platform/widgets/Edits.h"
#include "tests/purchaseorders/PurchaseFixture.h"

namespace zelta::purchaseorders::test {
namespace {

// The tests set up order 2024/1 with prepareOrder(), close or reopen it in the editor, and then
// check the same result in up to three places: the editor's own dataset, the database columns and
// the reloaded list.
class PurchaseClosing : public PurchaseTest
{
protected:
    // The order's approval columns: WORKFLOW|APROVADO|ENVIADA|approved and sent dates set.
    QString approval()
    {
        // NULL joins as an empty text, and DECODE matches NULL with NULL, so each date shows as
        // "-" or "D". An open order reads "0||0|--": not in the workflow, APROVADO NULL, not sent,
        // neither date set. An approved one reads "0|S|1|DD".
        return value(QStringLiteral("SELECT WORKFLOW || '|' || APROVADO || '|' || ENVIADA || '|' || "
                                    "DECODE(DATA_APROVADO, NULL, '-', 'D') || DECODE(DATA_ENVIO, NULL, '-', 'D') "
                                    "FROM ZELTA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 1"));
    }
};

// The responder is scripted with the exact text of each question, so a change of wording in the
// window has to be made here too.
const QString CloseQuestion = QStringLiteral("Confirma o Fechamento da Ordem de Compra Direta?");
const QString ReopenQuestion = QStringLiteral("Confirma a Reabertura da Ordem de Compra Direta?");

// One closing: who logs in, what the order holds and what must come of it. The login matters
// because the limits belong to the user; material and value decide which limit applies.
struct LimitCase
{
    const char *id;
    const char *user;
    QList<std::pair<int, double>> items;
    const char *approval;  // after closing
    const char *situation; // shown after closing
};

TEST_F(PurchaseClosing, ClosingApprovesWithinTheLimitsOrHandsToTheWorkflow)
{
    // Both outcomes close the order. An approval sets APROVADO, ENVIADA and the two dates; a
    // handover sets WORKFLOW alone and leaves the rest as it was.
    const char *approved = "0|S|1|DD";
    const char *handed = "1||0|--";
    // clang-format off
    const LimitCase cases[] = {
        {"within the ordinary limit",            "ZELTA",    {{501, 9999.99}},              approved, "Aguardando Recebimento"},
        {"above the ordinary limit",             "ZELTA",    {{501, 10000.01}},             handed,   "Liberado Aprovação"},
        {"special limit of its family",          "VENDAS",   {{503, 500}},                  approved, "Aguardando Recebimento"},
        {"special limit of another family",      "VENDAS",   {{501, 100}},                  handed,   "Liberado Aprovação"},
        {"ordinary limit under a special one",   "ZELTA",    {{503, 100}},                  handed,   "Liberado Aprovação"},
        {"a special family after the first item", "VENDAS", {{503, 100}, {501, 100}},      handed,   "Liberado Aprovação"},
        {"a special family not first",           "ZELTA",    {{501, 100}, {503, 100}},      handed,   "Liberado Aprovação"},
        {"workflow member, any total",           "COMPRAS", {{501, 250000}},               approved, "Aguardando Recebimento"},
    };
    // clang-format on
    for (const LimitCase &c : cases) {
        SCOPED_TRACE(c.id);
        double total = 0;
        for (const auto &item : c.items)
            total += item.second;
        // The installment equals the sum of the items; a difference would stop the closing before
        // any limit counts.
        prepareOrder(*session, c.items, total);
        // The case before left the order closed. It has to be open again before openList() reads
        // it, or the button would offer to reopen it.
        session->execute(QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET WORKFLOW = 0, APROVADO = NULL, ENVIADA = 0, "
                                        "DATA_APROVADO = NULL, DATA_ENVIO = NULL WHERE NUMERO_ORDEM_COMPRA = 1"));
        openList(QStringLiteral("O"), ExportOrder, QLatin1String(c.user));
        editOrder(1, [&](TF_OrdemCompraDiretaDetalhe &window) {
            // The answer is scripted before the click, because the question comes up while click()
            // is still running.
            responder.answer(CloseQuestion, Yes);
            window.B_FecharReabrir->click();
            // Approved or handed over, the order is locked at once in the open editor: the button
            // turns to reopening, the fields become read-only and the situation is already the new
            // one.
            EXPECT_EQ(window.B_FecharReabrir->text(), QStringLiteral("&Reabrir"));
            EXPECT_FALSE(window.permiteAlteracao);
            EXPECT_TRUE(window.edtFornecedor->isReadOnly());
            EXPECT_EQ(window.MainTable->fieldByName(QStringLiteral("SITUACAO_COMPRA")).asString(),
                      QString::fromUtf8(c.situation));
            window.B_Sair->click();
        });
        EXPECT_EQ(approval(), QLatin1String(c.approval));
        // Searches again so that the list shows the stored situation rather than the one it read
        // before the closing.
        list->B_LocalizaClick();
        locate(1);
        EXPECT_EQ(list->MainTable->fieldByName(QStringLiteral("SITUACAO_COMPRA")).asString(),
                  QString::fromUtf8(c.situation));
        // Dropped here because openList() creates the next window before its reset() destroys the
        // old one, which would leave two lists alive under different logins.
        list.reset();
    }
}

TEST_F(PurchaseClosing, ApprovalMarksTheItemsAndReopeningClearsIt)
{
    // prepareOrder() numbers the items from 900, so 901 is material 502. It gets quantity 0 to
    // show how the approval treats an item with nothing to buy.
    prepareOrder(*session, {{501, 300}, {502, 0}}, 300);
    session->execute(QStringLiteral("UPDATE ZELTA_MAT.ITEM_COMPRA SET QUANTIDADE = 0 WHERE ID_ITEM_COMPRA = 901"));
    openList();
    editOrder(1, [&](TF_OrdemCompraDiretaDetalhe &window) {
        responder.answer(CloseQuestion, Yes);
        window.B_FecharReabrir->click();
        window.B_Sair->click();
    });
    // Both items receive the user and the date, but only the one with a quantity is marked 1; the
    // other gets 0, not NULL.
    EXPECT_EQ(rows(QStringLiteral("SELECT CODIGO_MATERIAL, APROVADO, USUARIO, DECODE(DATA_APROVADO, NULL, '-', 'D') "
                                  "FROM ZELTA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 1 ORDER BY ID_ITEM_COMPRA")),
              (QStringList{"501|1|ZELTA|D", "502|0|ZELTA|D"}));
    EXPECT_EQ(approval(), QStringLiteral("0|S|1|DD"));

    list->B_LocalizaClick();
    editOrder(1, [&](TF_OrdemCompraDiretaDetalhe &window) {
        EXPECT_EQ(window.B_FecharReabrir->text(), QStringLiteral("&Reabrir"));
        responder.answer(ReopenQuestion, Yes);
        window.B_FecharReabrir->click();
        EXPECT_EQ(window.B_FecharReabrir->text(), QStringLiteral("&Fechar"));
        EXPECT_TRUE(window.permiteAlteracao);
        EXPECT_FALSE(window.edtFornecedor->isReadOnly());
        window.B_Sair->click();
    });
    // Reopening puts NULL back in all three columns, so 502 loses its 0 as well: "502|||" is the
    // material followed by three empty values.
    EXPECT_EQ(rows(QStringLiteral("SELECT CODIGO_MATERIAL, APROVADO, USUARIO, DATA_APROVADO FROM ZELTA_MAT.ITEM_COMPRA "
                                  "WHERE NUMERO_ORDEM_COMPRA = 1 ORDER BY ID_ITEM_COMPRA")),
              (QStringList{"501|||", "502|||"}));
    // The order's columns are cleared along with its items', workflow and sent flags at 0 and the
    // rest NULL, so it can be closed again from the start.
    EXPECT_EQ(approval(), QStringLiteral("0||0|--"));
    list->B_LocalizaClick();
    locate(1);
    EXPECT_EQ(list->MainTable->fieldByName(QStringLiteral("SITUACAO_COMPRA")).asString(), QStringLiteral("Pendente"));
}

TEST_F(PurchaseClosing, DivergentInstallmentsKeepTheOrderPendingWithOnlyTheirMessage)
{
    // One cent of difference, 299,99 against 300,00, is enough to refuse the closing.
    prepareOrder(*session, {{501, 300}}, 299.99);
    openList();
    editOrder(1, [&](TF_OrdemCompraDiretaDetalhe &window) {
        // Just the question and the divergence message are scripted, so another message would fail
        // the test through the responder.
        responder.answer(CloseQuestion, Yes);
        responder.answer(QStringLiteral("ATENÇÃO! O Valor Total das Parcelas das Condições Comerciais(R$ 299,99) está "
                                        "divergente do Valor Total da Compra(R$ 300,00). Por favor verifique."),
                         Ok);
        window.B_FecharReabrir->click();
        // The refusal leaves the editor as it was, still offering to close and open for changes.
        EXPECT_EQ(window.B_FecharReabrir->text(), QStringLiteral("&Fechar"));
        EXPECT_TRUE(window.permiteAlteracao);
        window.B_Sair->click();
    });
    EXPECT_EQ(approval(), QStringLiteral("0||0|--"));
}

TEST_F(PurchaseClosing, AnsweringNoStillSavesTheEditsAndClosingNeedsForecastAndItems)
{
    // No items, and with an amount of 0 no installment row is inserted either.
    prepareOrder(*session, {}, 0);
    openList();
    editOrder(1, [&](TF_OrdemCompraDiretaDetalhe &window) {
        window.MainTable->fieldByName(QStringLiteral("FRETE")).setValue(0);
        window.MainTable->fieldByName(QStringLiteral("OBSERVACAO")).setValue(QStringLiteral("SÓ O CABEÇALHO"));
        // Answering No gives up the closing, not the edits made above.
        responder.answer(CloseQuestion, No);
        window.B_FecharReabrir->click();
        // The second attempt is confirmed and then refused for lack of items; the order stays
        // editable.
        responder.answer(CloseQuestion, Yes);
        responder.answer(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É obrigatório informar o(s) Iten(s) da Ordem de "
                                        "Compra. Por favor verifique."),
                         Ok);
        window.B_FecharReabrir->click();
        EXPECT_TRUE(window.permiteAlteracao);
        window.B_Sair->click();
    });
    // Read after the window is gone: neither the No nor the refused closing lost the header's
    // text, while the approval columns stayed untouched.
    EXPECT_EQ(value(QStringLiteral("SELECT OBSERVACAO FROM ZELTA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 1")),
              QStringLiteral("SÓ O CABEÇALHO"));
    EXPECT_EQ(approval(), QStringLiteral("0||0|--"));
}

TEST_F(PurchaseClosing, ASaveFailingAfterTheApprovalBlockLeavesTheBlocksChangesForTheNextReading)
{
    prepareOrder(*session, {{501, 300}}, 300);
    openList();
    editOrder(1, [&](TF_OrdemCompraDiretaDetalhe &window) {
        // A justification longer than its column: the save after the block fails.
        window.MainTable->fieldByName(QStringLiteral("OBSERVACAO")).setValue(QString(4001, u'J'));
        responder.answer(CloseQuestion, Yes);
        window.B_FecharReabrir->click();
        // The error does not come out of click(); it reaches the application's exception handler,
        // which the fixture collects in errors. The size is asserted first because the next line
        // reads errors[0].
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].startsWith(QLatin1String("ORA-12899"))) << errors[0].toStdString();
        // The error was expected. Left in the list, it would fail the test in TearDown().
        errors.clear();
        // After the failed save the window stays open with its dataset still in edit, so the user
        // can correct the text.
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.MainTable->isEditing());
        window.B_Sair->click();
    });
    // The approval was already stored when the save failed and is not undone with it: the database
    // says approved although the editor never finished its save. The reloaded list then shows the
    // order as awaiting receipt.
    EXPECT_EQ(approval(), QStringLiteral("0|S|1|DD"));
    list->B_LocalizaClick();
    locate(1);
    EXPECT_EQ(list->MainTable->fieldByName(QStringLiteral("SITUACAO_COMPRA")).asString(),
              QStringLiteral("Aguardando Recebimento"));
}

} // namespace
} // namespace zelta::purchaseorders::test
