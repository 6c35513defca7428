// The order editor: its totals, the installments it generates, the checks before a save, the code checks,
// the traceability rules of the items and the read-only opening of a closed order.
#include "platform/data/Abort.h"
#include "platform/data/Field.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/ValueEdits.h"
#include "tests/platform/widgets/WidgetTesting.h"
#include "tests/purchaseorders/PurchaseFixture.h"

#include <QLabel>
#include <QTabWidget>

namespace zelta::purchaseorders::test {
namespace {

using PurchaseDetail = PurchaseTest;

// One row of the totals table: the header values put into the order, then the discount and the
// total expected back.
struct TotalsCase
{
    const char *id;
    double items; // 0: no item
    // Read according to tipoDesconto: 5 on items of 200.00 takes off 10.00 with "P" and 5.00 with
    // "V".
    double desconto;
    const char *tipoDesconto;
    // A percentage with no type of its own, taken from what the first discount leaves: on 100.00,
    // 10 % leaves 90.00, and 2 % of that is 1.80, so the discount is 11.80 and not 12.00.
    double desconto2;
    double acrescimos;
    const char *tipoAcrescimo;
    double frete;
    // Expected TOTAL_DISCONTO of the item, compared only in the cases that have one.
    double discount;
    double total;
};

// Runs each row on a freshly prepared order inside one opening of the list. Amounts are rounded to
// cents with halves going up: 2.5 % of 5.00 is 0.125, which must give a discount of 0.13 and a
// total of 4.87.
TEST_F(PurchaseDetail, TotalsApplyTheCommercialDiscountAndSurcharge)
{
    // clang-format off
    const TotalsCase cases[] = {
        {"5 % of 200.00",                 200, 5,  "P", 0, 0, "P", 0,  10.00, 190.00},
        {"value discount of 5",           200, 5,  "V", 0, 0, "P", 0,  5.00,  195.00},
        {"10 % then 2 % on 100.00",       100, 10, "P", 2, 0, "P", 0,  11.80, 88.20},
        {"payment-term discount alone",   100, 0,  "P", 2, 0, "P", 0,  2.00,  98.00},
        {"halves away from zero",         5, 2.5, "P", 0, 0, "P", 0, 0.13, 4.87},
        {"surcharge and freight",         100, 0,  "P", 0, 3, "P", 12, 0,     115.00},
        {"no items: value parts only",    0,   5,  "V", 0, 2, "V", 50, 0,     47.00},
        {"no items: percentages of nothing", 0, 5, "P", 2, 3, "P", 50, 0,     50.00},
    };
    // clang-format on
    openList();
    for (const TotalsCase &c : cases) {
        SCOPED_TRACE(c.id);
        // Each pair is a material and the worth of its item. The last argument is the value of the
        // installments, and 0 leaves the order without any.
        prepareOrder(*session,
                     c.items > 0 ? QList<std::pair<int, double>>{{503, c.items}} : QList<std::pair<int, double>>{}, 0);
        // The list was opened before this case changed the order, so it searches again before the
        // editor is opened from it.
        list->B_LocalizaClick();
        editOrder(1, [&](TF_OrdemCompraDiretaDetalhe &window) {
            const auto set = [&](const char *field, const data::Variant &value) {
                window.MainTable->fieldByName(QLatin1String(field)).setValue(value);
            };
            set("DESCONTO", c.desconto);
            set("TIPO_DESCONTO", c.tipoDesconto);
            set("DESCONTO2", c.desconto2);
            set("ACRESCIMOS", c.acrescimos);
            set("TIPO_ACRESCIMO", c.tipoAcrescimo);
            set("FRETE", c.frete);
            // The values went straight into the fields, so the recalculation is asked for
            // explicitly before anything is read back.
            window.atualizaTotais();
            // An order without items has no item row to carry a discount, so there only the total
            // can be checked.
            if (c.items > 0) {
                EXPECT_DOUBLE_EQ(window.Q_ItemCompra->fieldByName(QStringLiteral("TOTAL_DESCONTO")).asFloat(),
                                 c.discount);
            }
            // With no items the fixed amounts still count: 0 - 5 + 2 + 50 gives 47.00, while
            // percentages of nothing add nothing and leave the freight of 50.00.
            EXPECT_DOUBLE_EQ(window.MainTable->fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat(), c.total);
            window.B_Sair->click(); // saves nothing
        });
    }
}

// Generates the installments of an order that has none and reads them back from the database. The
// window is left through B_Sair without a save, so the rows found there were written by the
// generation itself.
TEST_F(PurchaseDetail, InstallmentsSplitTheTotalInThirdsDueOnWorkingDays)
{
    prepareOrder(*session, {{503, 100}}, 0);
    openList();
    editOrder(1, [&](TF_OrdemCompraDiretaDetalhe &window) {
        // The total is already there on opening, without a recalculation asked for by the test;
        // the label shows the same amount with a decimal comma.
        EXPECT_DOUBLE_EQ(window.MainTable->fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat(), 100);
        EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("lblTOTAL_GERAL"))->text(), QStringLiteral("100,00"));
        window.btnGeraParcelasClick(); // no installments: no question
        EXPECT_EQ(window.Q_CondicaoPagamento->recordCount(), 3);
        window.B_Sair->click();
    });
    // 100.00 in three parts is 33.33 twice, and the last installment takes the odd cent as 33.34,
    // while its percentage stays 33.33. The dates fit steps of 30 days from 10/06/2024; the third
    // step falls on 08/09/2024, a Sunday, and so moves to Monday 09/09/2024.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY'), VALOR_PARCELA, CODIGO_FORMA_PAGAMENTO, "
                            "PERCENTUAL_PAGAMENTO FROM ZELTA_MAT.PAGAMENTO_ORDEM WHERE NUMERO_ORDEM_COMPRA = 1 "
                            "ORDER BY DATA_VENCIMENTO")),
        (QStringList{"10/07/2024|33.33|1|33.33", "09/08/2024|33.33|2|33.33", "09/09/2024|33.34|3|33.33"}));
    EXPECT_EQ(value(QStringLiteral("SELECT VALOR_TOTAL || '|' || DESCONTO2 FROM ZELTA_MAT.ORDEM_COMPRA WHERE "
                                   "NUMERO_ORDEM_COMPRA = 1")),
              QStringLiteral("100|0"));
}

// Takes the change of payment condition through its three outcomes: answered No, answered Yes, and
// answered Yes but refused for want of a delivery forecast. In the first and the last the former
// condition must return to the field.
TEST_F(PurchaseDetail, ChangingTheConditionRegeneratesOrPutsTheOldOneBack)
{
    prepareOrder(*session, {{503, 100}}, 0);
    openList();
    editOrder(1, [&](TF_OrdemCompraDiretaDetalhe &window) {
        data::Field &condition = window.MainTable->fieldByName(QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"));
        // The handlers are called by hand in the order a user would raise them: entering the
        // combo, changing its value, closing it up.
        window.cmbPrazoPagamentoEnter();
        condition.setValue(2);
        // The answer is registered before the call, because the question comes up while the
        // handler is still running.
        responder.answer(QStringLiteral("Esta mudança irá regerar as parcelas! Deseja prosseguir?"), No);
        window.cmbPrazoPagamentoCloseUp();
        EXPECT_EQ(condition.asString(), QStringLiteral("1"));

        // Yes: "À VISTA" with its 2 % discount; the total follows before the installment is made.
        condition.setValue(2);
        responder.answer(QStringLiteral("Esta mudança irá regerar as parcelas! Deseja prosseguir?"), Yes);
        window.cmbPrazoPagamentoCloseUp();
        // The accepted condition becomes the one to fall back on, which is why the refusal further
        // down returns to 2 and not to 1.
        EXPECT_DOUBLE_EQ(window.condicaoPagamentoCompraOld, 2);
        window.B_Sair->click();
    });
    // The three-part split is replaced by a single installment, worth the discounted total: 100.00
    // less 2 % is 98.
    EXPECT_EQ(rows(QStringLiteral("SELECT TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY'), VALOR_PARCELA FROM "
                                  "ZELTA_MAT.PAGAMENTO_ORDEM WHERE NUMERO_ORDEM_COMPRA = 1")),
              QStringList{"10/06/2024|98"});
    // B_Grava was not clicked, yet the header is stored too: condition, discount and total have to
    // agree with the installment already written.
    EXPECT_EQ(value(QStringLiteral("SELECT ID_CONDICAO_PAGAMENTO_COMPRA || '|' || DESCONTO2 || '|' || VALOR_TOTAL FROM "
                                   "ZELTA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 1")),
              QStringLiteral("2|2|98"));

    // Without a forecast the regeneration is refused and the old condition comes back.
    session->execute(
        QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET PREVISAO_ENTREGA = NULL WHERE NUMERO_ORDEM_COMPRA = 1"));
    // The forecast was removed directly in the database, so the list searches again before the
    // order is reopened.
    list->B_LocalizaClick();
    editOrder(1, [&](TF_OrdemCompraDiretaDetalhe &window) {
        data::Field &condition = window.MainTable->fieldByName(QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"));
        condition.setValue(1);
        // Two dialogs follow each other in one call: the question, answered Yes, and then the
        // refusal.
        responder.answer(QStringLiteral("Esta mudança irá regerar as parcelas! Deseja prosseguir?"), Yes);
        responder.answer(QStringLiteral("ATENÇÃO! É necessário informar o Prazo de Entrega na aba Entrega antes de "
                                        "Gerar as Parcelas Pagamento. Por favor verifique."),
                         Ok);
        // The handler is called directly, so its Abort reaches the test. The condition must
        // already be back in the field by the time the exception leaves the handler.
        EXPECT_THROW(window.cmbPrazoPagamentoCloseUp(), data::Abort);
        EXPECT_EQ(condition.asString(), QStringLiteral("2"));
        EXPECT_DOUBLE_EQ(window.condicaoPagamentoCompraOld, 2);
        // The refusal comes without loss of the existing installment: the one made earlier is
        // still there.
        EXPECT_EQ(window.Q_CondicaoPagamento->recordCount(), 1);
        window.B_Sair->click();
    });
}

// Changes one installment through its dataset and expects it in the database although the order
// itself is never saved.
TEST_F(PurchaseDetail, AnInstallmentChangedInTheGridIsWrittenAtOnce)
{
    // The order is used as the fixture supplies it, without prepareOrder: its installments are
    // 133.33, 133.33 and 133.34, together 400.00.
    openList();
    editOrder(1, [&](TF_OrdemCompraDiretaDetalhe &window) {
        window.PageControl1->setCurrentWidget(window.tsCondicoes);
        window.btnAlteraParcelaClick();
        EXPECT_TRUE(window.Q_CondicaoPagamento->isEditing());
        window.Q_CondicaoPagamento->fieldByName(QStringLiteral("VALOR_PARCELA")).setValue(100.0);
        window.Q_CondicaoPagamento->post();
        // Posting the row leaves nothing waiting in the dataset, so the change does not depend on
        // a later save of the order.
        EXPECT_FALSE(window.Q_CondicaoPagamento->updatesPending());
        window.B_Sair->click(); // the order saves nothing; the installment is written already
    });
    // Only the first installment changes and the others are not rebalanced. The sum is now 366.67,
    // which raises no message here because the check belongs to saving the order.
    EXPECT_EQ(rows(QStringLiteral("SELECT VALOR_PARCELA FROM ZELTA_MAT.PAGAMENTO_ORDEM WHERE NUMERO_ORDEM_COMPRA = 1 "
                                  "ORDER BY DATA_VENCIMENTO")),
              (QStringList{"100", "133.33", "133.34"}));
}

// Saving the order with an installment still being typed keeps what was typed: the installment is stored
// and then checked against the order's total.
TEST_F(PurchaseDetail, AnInstallmentStillBeingTypedIsKeptWhenTheOrderIsSaved)
{
    // Starts from the fixture's own installments, which add up to 400.00, so the typed 100 is the
    // only cause of a divergence.
    openList();
    editOrder(1, [&](TF_OrdemCompraDiretaDetalhe &window) {
        window.PageControl1->setCurrentWidget(window.tsCondicoes);
        widgets::user::click(window.btnAlteraParcela);
        ASSERT_TRUE(widgets::test::typeIntoCell(*window.grdParcelas,
                                                window.grdParcelasDBTV->columnByField(QStringLiteral("VALOR_PARCELA")),
                                                QStringLiteral("100"), false));
        // 100 + 133.33 + 133.34 makes the 366,67 of the message. Had the typed value been dropped,
        // the sum would still be 400,00 and no message would come up, so the text itself shows
        // that the cell was taken in before the check.
        responder.answer(QStringLiteral("ATENÇÃO! O Valor Total das Parcelas das Condições Comerciais(R$ 366,67) está "
                                        "divergente do Valor Total da Compra(R$ 400,00). Por favor verifique."),
                         Ok);
        widgets::user::click(window.B_Grava);
        // Proves that the divergence message really appeared, and did not merely stay registered.
        EXPECT_TRUE(responder.allAnswered());
        EXPECT_TRUE(window.isVisible());
        window.B_Sair->click();
    });
    // The installment stays stored even though the check that followed kept the order open.
    EXPECT_EQ(rows(QStringLiteral("SELECT VALOR_PARCELA FROM ZELTA_MAT.PAGAMENTO_ORDEM WHERE NUMERO_ORDEM_COMPRA = 1 "
                                  "ORDER BY DATA_VENCIMENTO")),
              (QStringList{"100", "133.33", "133.34"}));
}

// A divergence between installments and total does not undo the header: it is stored, the user is
// told, and the editor stays open for the installments to be corrected.
TEST_F(PurchaseDetail, DivergentInstallmentsSaveTheHeaderAndKeepTheWindowOpen)
{
    // Installments of 99.99 against items of 100.00: a difference of one cent is enough to count
    // as divergent.
    prepareOrder(*session, {{503, 100}}, 99.99);
    openList();
    editOrder(1, [&](TF_OrdemCompraDiretaDetalhe &window) {
        window.MainTable->fieldByName(QStringLiteral("OBSERVACAO")).setValue(QStringLiteral("NOVA JUSTIFICATIVA"));
        window.DBCkB_Redespacho->click(); // the redispatch tick is stored with the header
        // isVisibleTo asks whether the label would show if the window did, so the check does not
        // depend on the window being on screen.
        EXPECT_TRUE(window.lblDestino->isVisibleTo(&window));
        responder.answer(QStringLiteral("ATENÇÃO! O Valor Total das Parcelas das Condições Comerciais(R$ 99,99) está "
                                        "divergente do Valor Total da Compra(R$ 100,00). Por favor verifique."),
                         Ok);
        window.B_GravaClick();
        EXPECT_TRUE(window.isVisible());
        // The header is back in edit mode after being stored, so the user can go on in the same
        // window.
        EXPECT_TRUE(window.MainTable->isEditing());
        window.B_Sair->click();
    });
    // Leaving through B_Sair stores nothing more, so both values come from the save that raised
    // the message.
    EXPECT_EQ(value(QStringLiteral("SELECT OBSERVACAO || '|' || REDESPACHO FROM ZELTA_MAT.ORDEM_COMPRA WHERE "
                                   "NUMERO_ORDEM_COMPRA = 1")),
              QStringLiteral("NOVA JUSTIFICATIVA|1"));
}

// Tries both sides of the limit for category 02: nine characters are refused and ten are accepted.
TEST_F(PurchaseDetail, CategoryAskingForAJustificationTakesTenCharacters)
{
    // Installments equal to the total keep the divergence check quiet, so only the justification
    // decides whether the save goes through.
    prepareOrder(*session, {{503, 100}}, 100);
    openList();
    // The refused text has to come first: the accepted one is saved, and the query after the loop
    // reads what that last pass stored.
    for (const auto &[text, accepted] : {std::pair{"123456789", false}, std::pair{"1234567890", true}}) {
        SCOPED_TRACE(text);
        editOrder(1, [&](TF_OrdemCompraDiretaDetalhe &window) {
            window.MainTable->fieldByName(QStringLiteral("CODIGO_CATEGORIA")).setValue(QStringLiteral("02"));
            // Leaving the field looks the typed code up; code 02 ends up stored as category id 3,
            // as the last query shows.
            window.edtCategoriaExit(window.edtCategoria);
            window.MainTable->fieldByName(QStringLiteral("OBSERVACAO")).setValue(QString::fromUtf8(text));
            if (!accepted)
                responder.answer(QStringLiteral("ATENÇÃO! A Categoria da Compra solicita que seja informado uma "
                                                "justificativa com mais de 10 caracteres. Por favor verifique."),
                                 Ok);
            window.B_GravaClick();
            // An accepted save closes the editor by itself, so B_Sair is needed only after a
            // refusal.
            EXPECT_EQ(window.isVisible(), !accepted);
            if (!accepted) {
                window.B_Sair->click();
            }
        });
    }
    EXPECT_EQ(value(QStringLiteral("SELECT ID_CATEGORIA_COMPRA_DIRETA || '|' || OBSERVACAO FROM ZELTA_MAT.ORDEM_COMPRA "
                                   "WHERE NUMERO_ORDEM_COMPRA = 1")),
              QStringLiteral("3|1234567890"));
}

// One code check: the edit to leave, the code placed in its field, and the message and description
// expected afterwards.
struct CodeCase
{
    // Object name of the edit, by which findChild locates it in the window.
    const char *edit;
    const char *field;
    const char *code;
    const char *message; // empty: accepted
    // Expected text beside the code once the edit is left. It is empty after a refusal, and also
    // for carrier 0, which is accepted and has no description.
    const char *description;
    const char *descriptionField;
};

// Leaves each edit with a known, an unknown or a forbidden code and compares the outcome with the
// table.
TEST_F(PurchaseDetail, CodeChecksRefuseUnknownCodesAndTheForbiddenCategory)
{
    // clang-format off
    const CodeCase cases[] = {
        {"edtFornecedor", "CODIGO_FORNECEDOR", "322", "", "QUÍMICA LIMPEZA SUL LTDA.", "RAZAO_SOCIAL_FORNECEDOR"},
        {"edtFornecedor", "CODIGO_FORNECEDOR", "999", "ATENÇÃO! Fornecedor não localizado. Por favor verifique.", "", "RAZAO_SOCIAL_FORNECEDOR"},
        {"edtCategoria", "CODIGO_CATEGORIA", "00", "ATENÇÃO! Categoria (00 - BLOQUEADA) não permitida. Por favor verifique.", "", "DESCRICAO_CATEGORIA"},
        {"edtCategoria", "CODIGO_CATEGORIA", "77", "ATENÇÃO! Categoria não localizada. Por favor verifique.", "", "DESCRICAO_CATEGORIA"},
        {"edtCategoria", "CODIGO_CATEGORIA", "03", "", "REPOSIÇÃO DE ESTOQUE", "DESCRICAO_CATEGORIA"},
        {"edtMoeda", "CODIGO_INDICE", "3", "", "(€) EURO", "DESCRICAO_MOEDA_CIFRA"},
        {"edtMoeda", "CODIGO_INDICE", "9", "ATENÇÃO! Moeda não localizada. Por favor verifique.", "", "DESCRICAO_MOEDA_CIFRA"},
        {"edtLocalEntrega", "SEQUENCIAL_LOCAL_ENTREGA", "7", "ATENÇÃO! Local de Entrega não localizado. Por favor verifique.", "", "LOCAL_ENTREGA"},
        {"edtTransportadora", "SEQUENCIAL_TRANSPORTADORA", "399", "ATENÇÃO! Transportadora não localizada. Por favor verifique.", "", "RAZAO_SOCIAL_TRANSPORTADORA"},
        {"edtTransportadora", "SEQUENCIAL_TRANSPORTADORA", "0", "", "", "RAZAO_SOCIAL_TRANSPORTADORA"},
    };
    // clang-format on
    openList();
    // All cases share one opening, so each starts from what the one before left. Their order
    // matters: supplier 999 follows 322, and the name found for 322 must be gone after the
    // refusal.
    editOrder(1, [&](TF_OrdemCompraDiretaDetalhe &window) {
        for (const CodeCase &c : cases) {
            SCOPED_TRACE(testing::Message() << c.edit << ' ' << c.code);
            auto *edit = window.findChild<widgets::Edit *>(QLatin1String(c.edit));
            ASSERT_NE(edit, nullptr);
            window.MainTable->fieldByName(QLatin1String(c.field)).setValue(QString::fromUtf8(c.code));
            const QString message = QString::fromUtf8(c.message);
            if (!message.isEmpty())
                responder.answer(message, Ok);
            bool refused = false;
            try {
                // Calls the handler attached to the edit with the edit itself as sender. A refusal
                // arrives as Abort, which is caught here so that the remaining cases still run.
                edit->onExit(edit);
            } catch (const data::Abort &) {
                refused = true;
            }
            EXPECT_EQ(refused, !message.isEmpty());
            EXPECT_EQ(window.MainTable->fieldByName(QLatin1String(c.descriptionField)).asString(),
                      QString::fromUtf8(c.description));
        }
        window.B_Sair->click();
    });
}

// One situation of an order's items: what it already holds, which supplier it has, what is added,
// and how the last addition ends.
struct TraceCase
{
    const char *id;
    QList<int> existing; // materials already in the order
    int supplier;
    QList<int> added; // added one after the other in one opening of the editor; the last is checked
    // Empty when the last item is accepted. "traced" and "untraced" stand for the two long texts
    // built in the test and name the kind of item being refused; anything else is the message
    // itself.
    const char *message;
};

// Material 501 is the traced one and 503 the untraced one. An order may hold one kind only,
// whichever came first; the remaining cases cover the supplier's homologation and a repeated
// material.
TEST_F(PurchaseDetail, TraceabilityKeepsTracedAndUntracedItemsApart)
{
    const QString tracedAfterUntraced = QStringLiteral(
        "ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item rastreado. Por favor verifique.");
    const QString untracedAfterTraced = QStringLiteral(
        "ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. Por favor verifique.");
    // clang-format off
    const TraceCase cases[] = {
        {"first item traced",               {},    321, {501},      ""},
        {"first item untraced",             {},    322, {503},      ""},
        {"untraced after traced",           {501}, 321, {503},      "untraced"},
        {"traced after untraced",           {503}, 321, {501},      "traced"},
        {"untraced after a traced item added in this opening", {}, 321, {501, 503}, "untraced"},
        {"expired homologation",            {},    322, {501},      "ATENÇÃO! O Fornecedor informado não está com homologação vigente. Por favor verifique."},
        {"type not covered",                {},    321, {502},      "ATENÇÃO! O Tipo de Material 2 - EMBALAGEM SECUNDÁRIA não está homologado para o fornecedor informado. Por favor verifique."},
        {"the same material twice",         {503}, 322, {503},      "ATENÇÃO! O Material 503 - DETERGENTE ALCALINO CLORADO já foi informado nesta Ordem de Compra. Por favor verifique."},
    };
    // clang-format on
    openList();
    for (const TraceCase &c : cases) {
        SCOPED_TRACE(c.id);
        QList<std::pair<int, double>> existing;
        for (int material : c.existing)
            existing << std::pair{material, 10.0};
        // Rebuilds the order for each case, so items added by one case cannot influence the next.
        prepareOrder(*session, existing, 0);
        // prepareOrder is given no supplier, so the case's supplier is written straight into the
        // order before the list searches again.
        session->execute(
            QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET CODIGO_FORNECEDOR = %1 WHERE NUMERO_ORDEM_COMPRA = 1")
                .arg(c.supplier));
        list->B_LocalizaClick();
        editOrder(1, [&](TF_OrdemCompraDiretaDetalhe &window) {
            QString message = QString::fromUtf8(c.message);
            if (message == QLatin1String("traced"))
                message = tracedAfterUntraced;
            else if (message == QLatin1String("untraced"))
                message = untracedAfterTraced;
            data::Query &items = *window.Q_ItemCompra;
            for (int i = 0; i < c.added.size(); ++i) {
                // The earlier additions only set the scene and must succeed; a refusal is expected
                // from the last one alone.
                const bool last = i == c.added.size() - 1;
                items.insert();
                items.fieldByName(QStringLiteral("CODIGO_MATERIAL")).setValue(c.added[i]);
                items.fieldByName(QStringLiteral("QUANTIDADE")).setValue(2);
                if (last && !message.isEmpty())
                    responder.answer(message, Ok);
                bool refused = false;
                try {
                    // Any of the three steps may raise the refusal. An accepted item is applied
                    // and committed before the next is inserted, so in the case adding 501 and
                    // then 503 the second is judged against a row already written.
                    items.post();
                    items.applyUpdates();
                    items.commitUpdates();
                } catch (const data::Abort &) {
                    refused = true;
                    // Drops the refused row, so that no half-entered item is left in the dataset
                    // when the editor is closed.
                    items.cancel();
                }
                EXPECT_EQ(refused, last && !message.isEmpty());
            }
            window.B_Sair->click();
        });
    }
}

// Opens two orders that may not be changed: order 5, which is closed and can be reopened, and
// order 8, which offers neither closing nor reopening.
TEST_F(PurchaseDetail, ClosedOrderOpensReadOnlyButItsItemsCanBeShown)
{
    openList();
    editOrder(5, [&](TF_OrdemCompraDiretaDetalhe &window) {
        EXPECT_FALSE(window.permiteAlteracao);
        EXPECT_EQ(window.B_FecharReabrir->text(), QStringLiteral("&Reabrir"));
        EXPECT_TRUE(window.B_FecharReabrir->isEnabled());
        EXPECT_TRUE(window.edtFornecedor->isReadOnly());
        EXPECT_TRUE(window.edtPrevisaoEntrega->isReadOnly());
        EXPECT_FALSE(window.btnFornecedor->isEnabled());
        EXPECT_FALSE(window.B_Adiciona->isEnabled());
        EXPECT_FALSE(window.B_Exclui->isEnabled());
        EXPECT_FALSE(window.DBCkB_Redespacho->isEnabled());
        // Unlike adding and removing, this button stays enabled, because it is also the way to
        // look at an item.
        EXPECT_TRUE(window.B_Altera->isEnabled());
        EXPECT_TRUE(window.pnlOrdemVenda->isVisibleTo(&window));
        EXPECT_TRUE(widgets::isTabPageVisible(window.tsDivergencias));
        window.B_Sair->click();
    });
    editOrder(8, [&](TF_OrdemCompraDiretaDetalhe &window) {
        EXPECT_FALSE(window.B_FecharReabrir->isEnabled()); // fully received: neither closed nor reopened here
        window.PageControl1->setCurrentWidget(window.tsDivergencias);
        // The two occurrences and the history text come from the data of order 8, so this also
        // shows that the divergences tab is filled for an order that is only read.
        EXPECT_EQ(window.Q_ItensOcorencias->recordCount(), 2);
        EXPECT_EQ(window.Q_Historico->fieldByName(QStringLiteral("DESCRICAO")).asString(),
                  QStringLiteral("OCORRÊNCIA APROVADA"));
        window.B_Sair->click();
    });
}

} // namespace
} // namespace zelta::purchaseorders::test
