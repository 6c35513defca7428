// The proforma link of an export order: the checks, the copy and its lock, the production companies of a
// new order written with its save, the production-order guard and the item rebuild after the save.
#include "platform/widgets/ChoiceControls.h"
#include "tests/exportorders/orders/HeaderTesting.h"

#include <QRadioButton>
#include <QToolButton>

namespace zelta::exportorders::test {
namespace {

// Drives the proforma number field of the order window. Typing a number and leaving the field runs
// the checks and copies the proforma's data into the order; items and production companies are
// written later, by the save. The tests therefore look at the fields right after the link and at
// the database after the window has closed.
class Proforma : public OrderHeaderTest
{
protected:
    // A new order of company 1, indirect from stock (no production tab), with a description.
    void startNewOrder(TF_OrdemVendaExportacaoDetalhe &detail)
    {
        set("DESCRICAO", "PEDIDO PROFORMA");
        set("TIPO", "IE");
        // TIPO is set through the field and not by a click on the radio group, so the click
        // handler is called by hand to let the window follow the new type.
        detail.rdgTipoClick();
    }

    // Returns true when the exit from the number field is refused. A test that expects a refusal
    // has to script the message first, since it appears during this call.
    bool linkProforma(TF_OrdemVendaExportacaoDetalhe &detail, const char *number)
    {
        set("NUMERO_PROFORMA", number);
        return refusedExit(detail.edtProforma);
    }

    // Both halves count: a read-only edit with an enabled button would still let the user pick
    // another value.
    static bool locked(widgets::Edit *edit, QToolButton *button) { return edit->isReadOnly() && !button->isEnabled(); }

    // Accepts the question that rebuilds the order's items from its new proforma.
    void acceptItemRebuild()
    {
        // Has to be called before the click that saves, as the question is asked in the middle of
        // the save.
        responder.answer(QStringLiteral("O número do proforma foi alterado, essa alteração irá alterar os produtos "
                                        "conforme a nova Proforma, deseja continuar? "),
                         widgets::ModalResult::Yes);
    }

    // Reads what is stored, not what the window holds, with one entry per company. An empty list
    // means that nothing has been written for the order.
    QStringList productionCompanies(int order)
    {
        return rows(QStringLiteral("SELECT CODIGO_EMPRESA FROM ZELTA_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE "
                                   "ID_ORDEM_VENDA = %1")
                        .arg(order));
    }
};

// All cases run in one unsaved order, one after the other. This works because a refusal empties
// the link fields, so the next number starts from the same state; a field left filled would show
// up under the case that left it.
TEST_F(Proforma, ChecksRefuseWithTheirMessageAndEmptyTheFields)
{
    struct Case
    {
        const char *number;
        const char *message;
    };
    // clang-format off
    const Case cases[] = {
        {"PF99/24", "Atenção! Proforma não localizada no Sistema ou relacionada a uma Ordem de Venda! Por favor, verifique!"},
        {"PF21/24", "Atenção! Proforma não localizada no Sistema ou relacionada a uma Ordem de Venda! Por favor, verifique!"},
        {"PF22/24", "Atenção! Proforma não localizada no Sistema ou relacionada a uma Ordem de Venda! Por favor, verifique!"},
        {"PF25/24", "Atenção! Código do Importador não informado na Proforma! Regularize o Cadastro da Proforma antes de prosseguir."},
        {"PF23/24", "Atenção! Não existem Itens Cadastrados na Proforma! Regularize o Cadastro da Proforma antes de prosseguir."},
        {"PF24/24", "Atenção! Existem Itens Cadastrados na Proforma com Código do Produto vazio ! Regularize o Cadastro da Proforma antes de prosseguir."},
        {"PF26/24", "Atenção! Deve ser informado a(s) empresa(s) produção na aba Produção! Regularize o Cadastro da Proforma antes de prosseguir."},
        {"PF27/24", "A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra Aprovada! Por favor, verifique!"},
        {"PF28/24", "A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra Regularizada! Por favor, verifique!"},
    };
    // clang-format on
    openList();
    newOrder([&](TF_OrdemVendaExportacaoDetalhe &detail) {
        startNewOrder(detail);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.number);
            // The first three numbers share one message, so SCOPED_TRACE is what tells them apart
            // in a failure.
            responder.answer(QString::fromUtf8(c.message), widgets::ModalResult::Ok);
            EXPECT_TRUE(linkProforma(detail, c.number));
            // The kind is read from the last question asked, which is the one of this case.
            EXPECT_EQ(responder.asked().last().kind, widgets::MessageKind::Warning);
            for (const char *name : {"NUMERO_PROFORMA", "ID_PROFORMA", "IMPORTADOR_PROFORMA"})
                EXPECT_TRUE(field(name).isNull()) << name;
            // The remembered number changes just with an accepted link; in a new order it has to
            // stay empty through every refusal.
            EXPECT_TRUE(detail.numeroProformaOld.isEmpty());
            EXPECT_TRUE(field("CODIGO_CLIENTE").isNull()); // nothing copied
        }
        leaveWithoutSaving(detail);
    });
}

// Follows one link through its whole life: the copy into the fields, the lock on what was copied,
// the save that writes items and companies, and the release once the number is cleared.
TEST_F(Proforma, LinkCopiesLocksAndTheSaveRebuildsItemsAndProductionCompanies)
{
    openList();
    qint64 id = 0;
    newOrder([&](TF_OrdemVendaExportacaoDetalhe &detail) {
        startNewOrder(detail);
        // A new order has its number before it is saved. It is kept here because the queries below
        // need it when the window is gone.
        id = field("ID_ORDEM_VENDA").asInteger();
        EXPECT_FALSE(linkProforma(detail, "PF20/24"));
        // PF20/24 is the proforma with ID 10; the same 10 must be in the stored order after the
        // save.
        EXPECT_EQ(field("ID_PROFORMA").asInteger(), 10);
        EXPECT_EQ(field("IMPORTADOR_PROFORMA").asString(), QStringLiteral("SHANGHAI FOOD IMPORT CO., LTD."));
        // The client's code is copied from the proforma, and the descriptions below come from
        // looking up the copied codes, so they also show that the lookups ran.
        EXPECT_EQ(field("CODIGO_CLIENTE").asInteger(), 101);
        EXPECT_EQ(field("RAZAO_SOCIAL_CLIENTE").asString(), QStringLiteral("SHANGHAI FOOD IMPORT CO., LTD."));
        EXPECT_EQ(field("DESCRICAO_PAIS").asString(), QStringLiteral("CHINA"));
        EXPECT_EQ(field("DESCRICAO_PORTO").asString(), QStringLiteral("SHANGHAI"));
        EXPECT_EQ(field("DESCRICAO_MOEDA").asString(), QStringLiteral("DÓLAR AMERICANO"));
        EXPECT_EQ(field("DESCRICAO_FORMA_PAGAMENTO").asString(), QStringLiteral("30% ADVANCE, 70% AGAINST DOCUMENTS"));
        EXPECT_EQ(field("DESCRICAO_INCOTERMS").asString(), QStringLiteral("COST, INSURANCE AND FREIGHT"));
        EXPECT_EQ(field("PRE_PAGAMENTO").asString(), QStringLiteral("F"));
        // The prepayment choice has no edit and button pair, so its lock is checked on the group
        // itself.
        EXPECT_FALSE(detail.rgPrePagamento->isEnabled());
        EXPECT_TRUE(locked(detail.DBEdit11, detail.b_moeda));
        EXPECT_TRUE(locked(detail.DBEdit6, detail.b_pais));
        EXPECT_TRUE(locked(detail.edtPortoDestino, detail.btnPortoDestino));
        EXPECT_TRUE(locked(detail.DBEdit10, detail.b_FormaPagamento));
        EXPECT_TRUE(locked(detail.DBEdit8, detail.b_incoterms));
        EXPECT_TRUE(locked(detail.DBEdit4, detail.b_cliente));
        EXPECT_FALSE(detail.SpeedButton9->isEnabled());
        // The order does not exist yet: its production companies wait for its save.
        EXPECT_TRUE(productionCompanies(int(id)).isEmpty());
        responder.answer(QStringLiteral("O número do proforma foi alterado, essa alteração irá alterar os produtos "
                                        "conforme a nova Proforma, deseja continuar? "),
                         widgets::ModalResult::Yes);
        // The save asks for the rebuild because the number differs from the remembered one, which
        // is empty in this new order.
        detail.B_Grava->click();
        EXPECT_TRUE(responder.allAnswered());
    });
    // The company that was missing before the save is now stored: company 2, taken from the
    // proforma.
    EXPECT_EQ(productionCompanies(int(id)), QStringList{"2"});
    // Columns are joined by "|". The first row reads: product 1, unit P, quantity 26000, price
    // 8.3, the same 8.3 as FOB price, freight 0, RESUMIDO 0 and the name. With no freight the two
    // prices are equal.
    EXPECT_EQ(rows(QStringLiteral("SELECT SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, VALOR_UNITARIO, "
                                  "VALOR_UNITARIO_FOB, VALOR_FRETE, RESUMIDO, NOME FROM ZELTA_VEN.ORDEM_VENDA_ITEM "
                                  "WHERE ID_ORDEM_VENDA = %1 ORDER BY SEQUENCIAL_PRODUTO")
                       .arg(id)),
              (QStringList{"1|P|26000|8.3|8.3|0|0|FROZEN BONELESS BEEF STRIPLOIN",
                           "3|P|21000|2.5|2.5|0|0|FROZEN BEEF LIVER"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_PROFORMA FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = %1").arg(id)),
              QStringList{"10"});
    // Reopened and the number cleared: everything is open again.
    list->RdBtnAmbas->click();
    editOrder(id, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        // The lock comes back from the stored link alone; the number field has not been left in
        // this window yet.
        EXPECT_TRUE(locked(detail.DBEdit6, detail.b_pais));
        set("NUMERO_PROFORMA", data::Variant::null());
        // An empty number is accepted without a message and takes the link away, which ends the
        // lock.
        EXPECT_FALSE(refusedExit(detail.edtProforma));
        // Tests each pair for being fully open. Negating locked() would not do, since it is also
        // false when just one of the two is released.
        for (auto [edit, button] :
             {std::pair{detail.DBEdit11, detail.b_moeda}, std::pair{detail.DBEdit6, detail.b_pais},
              std::pair{detail.edtPortoDestino, detail.btnPortoDestino},
              std::pair{detail.DBEdit10, detail.b_FormaPagamento}, std::pair{detail.DBEdit8, detail.b_incoterms},
              std::pair{detail.DBEdit4, detail.b_cliente}})
            EXPECT_FALSE(edit->isReadOnly() || !button->isEnabled()) << edit->objectName().toStdString();
        EXPECT_TRUE(field("ID_PROFORMA").isNull());
        leaveWithoutSaving(detail);
    });
}

// A proforma change whose item rebuild would delete an item that a counter-mark holds: the save is refused
// before the rebuild, naming the counter-mark; nothing of it is stored and the typed number stays on screen.
TEST_F(Proforma, ARebuildThatWouldDeleteACounterMarksItemRefusesTheSave)
{
    // PF90/24: a second linkable proforma, a copy of PF20/24.
    session->execute(QStringLiteral(
        "INSERT INTO ZELTA_VEN.PROFORMA (ID_PROFORMA, CODIGO_EMPRESA, CODIGO_IMPORTADOR, CODIGO_MOEDA, DATA_EMISSAO, "
        "ID_FORMA_PAGAMENTO_EXPORTACAO, ID_INCOTERMS, IMPORTADOR, NUMERO_PROFORMA, PAIS_DESTINO, PORTO_DESTINO, "
        "PORTO_ORIGEM, PRE_PAGAMENTO, REGULARIZADO, SITUACAO, SITUACAO_APROVACAO) SELECT 90, CODIGO_EMPRESA, "
        "CODIGO_IMPORTADOR, CODIGO_MOEDA, DATA_EMISSAO, ID_FORMA_PAGAMENTO_EXPORTACAO, ID_INCOTERMS, IMPORTADOR, "
        "'PF90/24', PAIS_DESTINO, PORTO_DESTINO, PORTO_ORIGEM, PRE_PAGAMENTO, REGULARIZADO, SITUACAO, "
        "SITUACAO_APROVACAO FROM ZELTA_VEN.PROFORMA WHERE ID_PROFORMA = 10"));
    // The copy needs items and, below, a production company, or the checks on leaving the number
    // field would refuse it. The item keys are raised by 900 to keep them apart from those of the
    // originals.
    session->execute(QStringLiteral("INSERT INTO ZELTA_VEN.PROFORMA_ITEM (ID_PROFORMA_ITEM, ID_PROFORMA, "
                                    "SEQUENCIAL_PRODUTO, DESCRICAO_PRODUTO, PESO_LIQUIDO, VALOR) SELECT "
                                    "ID_PROFORMA_ITEM + 900, 90, SEQUENCIAL_PRODUTO, DESCRICAO_PRODUTO, PESO_LIQUIDO, "
                                    "VALOR FROM ZELTA_VEN.PROFORMA_ITEM WHERE ID_PROFORMA = 10"));
    session->execute(QStringLiteral("INSERT INTO ZELTA_VEN.PROFORMA_LINHA_PRODUCAO (ID_PROFORMA, CODIGO_EMPRESA) "
                                    "SELECT 90, CODIGO_EMPRESA FROM ZELTA_VEN.PROFORMA_LINHA_PRODUCAO WHERE "
                                    "ID_PROFORMA = 10"));
    openList();
    qint64 id = 0;
    newOrder([&](TF_OrdemVendaExportacaoDetalhe &detail) {
        startNewOrder(detail);
        id = field("ID_ORDEM_VENDA").asInteger();
        EXPECT_FALSE(linkProforma(detail, "PF20/24"));
        acceptItemRebuild();
        // First save: gives the order its items from PF20/24, one of which is then put into the
        // counter-mark.
        detail.B_Grava->click();
    });
    // The striploin item of PF20/24 goes into a counter-mark.
    session->execute(QStringLiteral("INSERT INTO ZELTA_VEN.ORDEM_VENDA_CONTRA_MARCA (ID_ORDEM_VENDA_CONTRA_MARCA, "
                                    "ID_ORDEM_VENDA, CONTRA_MARCA) VALUES (91, %1, 'CM-PF')")
                         .arg(id));
    // Points at the item row of product 1 by its own key, so deleting that row in a rebuild would
    // take away what the counter-mark refers to.
    session->execute(QStringLiteral("INSERT INTO ZELTA_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM (ID_OV_CONTRA_MARCA_ITEM, "
                                    "ID_ORDEM_VENDA_CONTRA_MARCA, ID_ORDEM_VENDA_ITEM, QUANTIDADE) SELECT 91, 91, "
                                    "ID_ORDEM_VENDA_ITEM, 1000 FROM ZELTA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = "
                                    "%1 AND SEQUENCIAL_PRODUTO = 1")
                         .arg(id));
    // Includes the item's key and not just the product. A rebuild that deleted the rows and
    // inserted the same products again would give new keys and be noticed.
    const QString items = QStringLiteral("SELECT ID_ORDEM_VENDA_ITEM || '|' || SEQUENCIAL_PRODUTO FROM "
                                         "ZELTA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = %1 ORDER BY 1")
                              .arg(id);
    const QStringList itemsBefore = rows(items);
    // Both items must be there at the start, or the comparison at the end could match two empty
    // lists.
    ASSERT_EQ(itemsBefore.size(), 2);
    list->RdBtnAmbas->click();
    editOrder(id, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        // The link itself is accepted, since the counter-mark is not looked at on leaving the
        // field; the refusal comes with the save.
        EXPECT_FALSE(linkProforma(detail, "PF90/24"));
        // Two dialogs follow each other in this save: the question, answered with Yes, and then
        // the warning about the item. The user's consent does not override the counter-mark.
        acceptItemRebuild();
        responder.answer(QStringLiteral("Atenção! O item do produto 10101 - CONTRAFILÉ BOVINO CONGELADO está na Contra "
                                        "Marca 91 - CM-PF e não pode ser excluído! Retire-o da Contra Marca primeiro."),
                         widgets::ModalResult::Ok);
        detail.B_Grava->click();
        EXPECT_TRUE(responder.allAnswered());
        // A refused save keeps the window open, unlike a successful one, so the user can correct
        // the number.
        EXPECT_TRUE(detail.isVisible());
        EXPECT_EQ(field("NUMERO_PROFORMA").asString(), QStringLiteral("PF90/24"));
        leaveWithoutSaving(detail);
    });
    // The stored order still points to proforma 10, that is PF20/24, and its item rows are the
    // same ones as before.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_PROFORMA FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = %1").arg(id)),
              QStringList{"10"});
    EXPECT_EQ(rows(items), itemsBefore);
}

// A new order of direct export demands production companies on its save: the proforma's count, although
// they are written only with that save.
TEST_F(Proforma, NewDirectExportOrderSavesWithTheProformasProductionCompanies)
{
    openList();
    qint64 id = 0;
    newOrder([&](TF_OrdemVendaExportacaoDetalhe &detail) {
        set("DESCRICAO", "PEDIDO PROFORMA");
        // Precondition of the test: without startNewOrder the order keeps its initial type, for
        // which the production tab is shown and companies are demanded. If the tab were hidden,
        // the save would pass without testing that demand.
        ASSERT_TRUE(widgets::isTabPageVisible(detail.TabLinhaProducao));
        id = field("ID_ORDEM_VENDA").asInteger();
        EXPECT_FALSE(linkProforma(detail, "PF20/24"));
        acceptItemRebuild();
        detail.B_Grava->click();
        EXPECT_TRUE(responder.allAnswered());
        // The window closes on a successful save, so this shows that the demand for companies was
        // met.
        EXPECT_FALSE(detail.isVisible());
    });
    EXPECT_EQ(productionCompanies(int(id)), QStringList{"2"});
}

// Printing stores a new order: with the production companies of its proforma, also when the window is then
// left without another change.
TEST_F(Proforma, PrintedNewOrderIsStoredWithItsProformasProductionCompanies)
{
    openList();
    qint64 id = 0;
    newOrder([&](TF_OrdemVendaExportacaoDetalhe &detail) {
        startNewOrder(detail);
        id = field("ID_ORDEM_VENDA").asInteger();
        EXPECT_FALSE(linkProforma(detail, "PF20/24"));
        // The question belongs to the save that B_Imprimir runs, so it is scripted even though
        // B_Grava is never clicked here.
        acceptItemRebuild();
        // Opens after that save has succeeded; it is closed at once because printing itself is not
        // of interest here.
        responder.onModal(QStringLiteral("F_OrdemVendaImpressao"),
                          [](QWidget *window) { widgets::closeModal(window, widgets::ModalResult::Ok); });
        detail.B_Imprimir->click();
        EXPECT_TRUE(responder.allAnswered());
        // Leaves by the plain exit, so the companies must have been written by the save before
        // printing and not wait for another one.
        detail.B_Sair->click();
    });
    EXPECT_EQ(productionCompanies(int(id)), QStringList{"2"});
}

// The companies of a linked proforma are pending until the save. Leaving the order must drop them,
// or the next save from the same list could write rows for an order that was never stored.
TEST_F(Proforma, NewOrderLeftUnsavedWritesNoProductionCompanies)
{
    openList();
    qint64 id = 0;
    newOrder([&](TF_OrdemVendaExportacaoDetalhe &detail) {
        startNewOrder(detail);
        // The number of the abandoned order, needed to look for rows left under it.
        id = field("ID_ORDEM_VENDA").asInteger();
        EXPECT_FALSE(linkProforma(detail, "PF20/24"));
        leaveWithoutSaving(detail);
    });
    // The next save of another order does not write them either.
    editOrder(OrderMaskedReference, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        set("MARCA", "ZELTA");
        detail.B_Grava->click();
    });
    // Asked for the abandoned order, not for the one just saved.
    EXPECT_TRUE(productionCompanies(int(id)).isEmpty());
}

// The copy goes field by field and runs the exit step of what it fills. This shows where it stands
// when one of these steps refuses: earlier values stay, later ones are not reached.
TEST_F(Proforma, CopyStopsAtAnExitStepThatRefuses)
{
    // Proforma 10 is PF20/24. Client 105 is inactive, which the checks on the proforma let through
    // and the client's own exit step then refuses.
    session->execute(QStringLiteral("UPDATE ZELTA_VEN.PROFORMA SET CODIGO_IMPORTADOR = 105 WHERE ID_PROFORMA = 10"));
    openList();
    newOrder([&](TF_OrdemVendaExportacaoDetalhe &detail) {
        startNewOrder(detail);
        responder.answer(QStringLiteral("Atenção! Esse Importador encontra-se inativado no Sistema. Verificar o "
                                        "Cadastro de Entidades! "),
                         widgets::ModalResult::Ok);
        // The refusal of the inner step is passed on, so leaving the number field counts as
        // refused too.
        EXPECT_TRUE(linkProforma(detail, "PF20/24"));
        EXPECT_EQ(field("CODIGO_MOEDA").asInteger(), 2); // copied before the importer
        // The refused code stays in the field: the step that rejects it does not clear it.
        EXPECT_EQ(field("CODIGO_CLIENTE").asInteger(), 105);
        EXPECT_TRUE(field("CODIGO_PAIS").isNull()); // never reached
        leaveWithoutSaving(detail);
    });
}

// The same number that a new order accepts is refused here because of the order's state, not
// because of the proforma.
TEST_F(Proforma, OrderInProductionKeepsItsProforma)
{
    openList();
    editOrder(OrderWithProformaAndThreeInvoices, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        responder.answer(QStringLiteral("Operação não Permitida! Não é possível alterar a Proforma, pois a Ordem de "
                                        "Venda já está relacionada a uma Ordem de Produção."),
                         widgets::ModalResult::Ok);
        EXPECT_TRUE(linkProforma(detail, "PF20/24"));
        // The typed number gives way to the linked one. In a new order a refusal empties the
        // field; here there is a former link to go back to, and the remembered number stays in
        // step with it.
        EXPECT_EQ(field("NUMERO_PROFORMA").asString(), QStringLiteral("PF12/24"));
        EXPECT_EQ(detail.numeroProformaOld, QStringLiteral("PF12/24"));
        set("MARCA", "X");
        leaveWithoutSaving(detail);
    });
}

// Answering No does not cancel the save: it goes through with the former proforma and leaves the
// items alone.
TEST_F(Proforma, DeclinedRebuildSavesTheOldNumber)
{
    openList();
    list->RdBtnAmbas->click();
    // Order 5 leaves its proforma for PF20/24, then the user declines the rebuild.
    editOrder(OrderMaskedReference, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        // On leaving the field the new number is accepted; the choice between the old and the new
        // one falls in the save.
        EXPECT_FALSE(linkProforma(detail, "PF20/24"));
        responder.answer(QStringLiteral("O número do proforma foi alterado, essa alteração irá alterar os produtos "
                                        "conforme a nova Proforma, deseja continuar? "),
                         widgets::ModalResult::No);
        detail.B_Grava->click();
        EXPECT_TRUE(responder.allAnswered());
    });
    // Order 5 keeps proforma 2. Had the new link been stored, this would be 10.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_PROFORMA FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 5")),
              QStringList{"2"});
    // A rebuild from PF20/24 would have left products 1 and 3, as in the link test above; the
    // single 3 shows that none took place.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT SEQUENCIAL_PRODUTO FROM ZELTA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 5")),
        QStringList{"3"});
}

} // namespace
} // namespace zelta::exportorders::test
