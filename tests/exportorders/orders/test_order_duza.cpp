// The DUZA integration queue and the shipping closure of an export order.
#include "appdb/AppDb.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "tests/exportorders/orders/HeaderTesting.h"

#include <QAction>
#include <QRadioButton>
#include <QToolButton>

namespace zelta::exportorders::test {
namespace {

// Drives orders through the list and the detail window and reads the queue table back with SQL, so
// the tests compare what was really stored and not what the window shows.
class Duza : public OrderHeaderTest
{
protected:
    // The key is the company number as text. The list is filtered again on the closedUp signal,
    // which has to follow the new key.
    void showCompany(int company)
    {
        list->DBLookupComboBox1->setKeyValue(QString::number(company));
        emit list->DBLookupComboBox1->closedUp();
    }

    // Gives one text per queue row with the columns joined by "|", such as "I|P|ZELTA" for a
    // pending inclusion by ZELTA. Sorting by id puts the newest row last, which the callers rely
    // on when they look at last().
    QStringList queue(int order)
    {
        return rows(QStringLiteral("SELECT TIPO_TRANSACAO, STATUS_INTEGRACAO, USUARIO FROM ZELTA_VEN.INTEGRACAO_DUZA "
                                   "WHERE CHAVE = %1 ORDER BY ID_INTEGRACAO_DUZA")
                        .arg(order));
    }

    // Edits the order, types its brand and saves it.
    void editAndSave(int order, const QString &brand)
    {
        // Goes through the edit and the button as a user would. Callers pass a different brand
        // each time, so each save has a real change to store.
        editOrder(order, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
            typeAndLeave(brandEdit(detail), brand);
            widgets::user::click(detail.B_Grava);
        });
    }

    // The edit is found by its object name, and findChild gives null if that name changes. What is
    // typed here ends up in the MARCA column.
    static widgets::Edit *brandEdit(TF_OrdemVendaExportacaoDetalhe &detail)
    {
        return detail.findChild<widgets::Edit *>(QStringLiteral("DBEdit9"));
    }
};

// Also after an order of company 3, whose invoices the outside system keeps: the invoice commands and
// their menu items are all enabled again.
TEST_F(Duza, ControlsHiddenWithoutTheIntegration)
{
    openList();
    showCompany(3);
    // The order of company 3 comes first on purpose: it disables the commands in the detail
    // window, and that same window must enable them again for the order of company 1.
    editOrder(OrderDuzaDone, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        EXPECT_FALSE(detail.Adiciona1->isEnabled());
        detail.B_Sair->click();
    });
    showCompany(1);
    editOrder(OrderMaskedReference, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        // isVisibleTo asks whether the control itself is hidden inside the window, whatever the
        // state of the window on screen.
        EXPECT_FALSE(detail.B_Integrar_DUZA->isVisibleTo(&detail));
        EXPECT_FALSE(detail.dbTipoExportacao->isVisibleTo(&detail));
        EXPECT_FALSE(detail.dbIntegracao->isVisibleTo(&detail));
        for (QAction *item : {detail.Adiciona1, detail.Exclui1})
            EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
        EXPECT_TRUE(detail.b_adiciona->isEnabled());
        EXPECT_TRUE(detail.b_exclui->isEnabled());
        EXPECT_EQ(detail.SpeedButton15->text(), QStringLiteral("&Encerrar Expedição"));
        detail.B_Sair->click();
    });
}

TEST_F(Duza, NewOrderOfAnIntegratedCompanyShowsTypeOneAndEmptyTexts)
{
    openList();
    showCompany(3);
    newOrder([&](TF_OrdemVendaExportacaoDetalhe &detail) {
        EXPECT_TRUE(detail.B_Integrar_DUZA->isVisibleTo(&detail));
        EXPECT_TRUE(detail.B_Integrar_DUZA->isEnabled());
        // The type is preset only for a company with the integration: a new order of company 1
        // starts with this field null.
        EXPECT_EQ(field("TIPO_EXPORTACAO_DUZA").asString(), QStringLiteral("01"));
        EXPECT_TRUE(detail.dbIntegracao->text().isEmpty());
        EXPECT_FALSE(detail.Adiciona1->isEnabled()); // company 3 keeps its invoices to the outside system
        // A new order counts as changed even though nothing was typed, so leaving it asks the
        // question. "No" drops the order.
        responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), widgets::ModalResult::No);
        detail.B_Sair->click();
    });
}

// An order gets a new queue row only while none of its rows is pending. Save A finds the inclusion
// pending and adds nothing, B adds the first update, C finds that update pending, and D adds the
// third row, with the queue marked as processed before B and before D.
TEST_F(Duza, InclusionThenOneUpdatePerSeriesOfSaves)
{
    openList();
    showCompany(3);
    // The fixture's order 4 is included and done: integrate a new order of company 3 from scratch.
    session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.INTEGRACAO_DUZA"));
    editOrder(OrderDuzaDone, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        set("TIPO_EXPORTACAO_DUZA", data::Variant::null());
        // With the type null the button must ask for it and stop.
        responder.answer(QStringLiteral("Informe o tipo exportação!"), widgets::ModalResult::Ok);
        detail.B_Integrar_DUZA->click();
        // Checked before the type is filled in, so the message can only have come from the first
        // click.
        EXPECT_TRUE(responder.allAnswered());
        set("TIPO_EXPORTACAO_DUZA", "01");
        detail.B_Integrar_DUZA->click();
        EXPECT_EQ(detail.dbIntegracao->text(), QStringLiteral("PENDENTE"));
        // A pending row is shown in navy; the header test below covers green for a done row and
        // red for a failed one.
        EXPECT_EQ(detail.dbIntegracao->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        EXPECT_EQ(detail.dbOperacao->text(), QStringLiteral("INCLUSÃO"));
        // Once the inclusion waits in the queue the button is disabled, so a second click cannot
        // queue it twice.
        EXPECT_FALSE(detail.B_Integrar_DUZA->isEnabled());
        // No answer to the save question is prepared, because integrating has already stored the
        // order.
        detail.B_Sair->click();
    });
    EXPECT_EQ(queue(OrderDuzaDone), QStringList{"I|P|ZELTA"});
    editAndSave(OrderDuzaDone, QStringLiteral("A")); // the inclusion is still pending: no update
    EXPECT_EQ(queue(OrderDuzaDone).size(), 1);
    // Turns the pending row's status from P into I, as the next look at the queue shows, which
    // clears the way for the next save to add an update.
    appdb::markDuzaQueue(*session, OrderDuzaDone, false);
    editAndSave(OrderDuzaDone, QStringLiteral("B"));
    // The processed inclusion stays in the table as history, and the update is a second row behind
    // it.
    EXPECT_EQ(queue(OrderDuzaDone), (QStringList{"I|I|ZELTA", "U|P|ZELTA"}));
    editAndSave(OrderDuzaDone, QStringLiteral("C")); // an update pending: none more
    EXPECT_EQ(queue(OrderDuzaDone).size(), 2);
    appdb::markDuzaQueue(*session, OrderDuzaDone, false);
    editAndSave(OrderDuzaDone, QStringLiteral("D"));
    EXPECT_EQ(queue(OrderDuzaDone).size(), 3);
    // A save the validation refuses queues nothing.
    appdb::markDuzaQueue(*session, OrderDuzaDone, false);
    // Nothing is pending at this point, so a save that slipped past the validation would add a
    // fourth row. The count staying at 3 therefore proves the refusal.
    editOrder(OrderDuzaDone, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        set("DESCRICAO", data::Variant::null());
        responder.answer(QStringLiteral("ATENÇÃO: É necessário informar o Descrição da Ordem de Venda."),
                         widgets::ModalResult::Ok);
        detail.B_Grava->click();
        leaveWithoutSaving(detail);
    });
    EXPECT_EQ(queue(OrderDuzaDone).size(), 3);
}

// The flag is the company's, not the list row's: a new order of company 3 needs its incoterms from its first
// save on, and neither "Integrar DUZA" nor "&Grava" stores it or queues it without them.
TEST_F(Duza, NewOrderOfAnIntegratedCompanyNeedsItsIncotermsFromTheFirstSave)
{
    openList();
    showCompany(3);
    const QString incoterms = QStringLiteral("ATENÇÃO: É necessário informar o código Incoterms.");
    newOrder([&](TF_OrdemVendaExportacaoDetalhe &detail) {
        // The description is filled in so that the incoterms check is the one that stops the save.
        // It also gives the query below a text to look for.
        typeAndLeave(detail.DBEdit1, QStringLiteral("CORTES PARA DUBAI"));
        // One answer is prepared for each click, so both buttons have to run the check; if either
        // skipped it, an answer would be left over.
        responder.answer(incoterms, widgets::ModalResult::Ok);
        widgets::user::click(detail.B_Integrar_DUZA);
        responder.answer(incoterms, widgets::ModalResult::Ok);
        widgets::user::click(detail.B_Grava);
        EXPECT_TRUE(responder.allAnswered());
        // A refused save keeps the window open with the button enabled, so the user can fill in
        // the code and try again.
        EXPECT_TRUE(detail.isVisible());
        EXPECT_TRUE(detail.B_Integrar_DUZA->isEnabled());
        leaveWithoutSaving(detail);
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.ORDEM_VENDA WHERE DESCRICAO = 'CORTES PARA DUBAI'")),
              QStringList{"0"});
    // New orders take their ids from 1000 on, so this condition leaves out the rows the fixture
    // brought along.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.INTEGRACAO_DUZA WHERE CHAVE >= 1000")),
              QStringList{"0"});
}

// The store before the print is a save like any other: an order the outside system included queues its update.
TEST_F(Duza, PrintStoresAChangeOfAnIncludedOrderWithItsUpdateRow)
{
    openList();
    showCompany(3);
    editOrder(OrderDuzaDone, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        typeAndLeave(brandEdit(detail), QStringLiteral("NOVA MARCA"));
        // The print window opens during the click below, so its handler has to be in place first.
        responder.onModal(QStringLiteral("F_OrdemVendaImpressao"),
                          [](QWidget *window) { widgets::closeModal(window, widgets::ModalResult::Ok); });
        widgets::user::click(detail.B_Imprimir);
        EXPECT_TRUE(responder.allAnswered());
        // After the store the order is back in edit mode, so the user can go on typing once the
        // print window has closed.
        EXPECT_TRUE(list->MainTable->isEditing());
        widgets::user::click(detail.B_Sair); // nothing left to save
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT MARCA FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 4")),
              QStringList{"NOVA MARCA"});
    // Sorted by id, the update comes after the inclusion the fixture brought. Two rows in all mean
    // that the print saved once and queued once.
    EXPECT_EQ(queue(OrderDuzaDone).last(), QStringLiteral("U|P|ZELTA"));
    EXPECT_EQ(queue(OrderDuzaDone).size(), 2);
}

TEST_F(Duza, HeaderShowsTheLatestRowInItsColour)
{
    struct Case
    {
        bool error;
        const char *status;
        QColor color;
    };
    openList();
    showCompany(3);
    // Order 4 has a done inclusion; a later update failed.
    session->execute(QStringLiteral(
        "INSERT INTO ZELTA_VEN.INTEGRACAO_DUZA (ID_INTEGRACAO_DUZA, CHAVE, CODIGO_EMPRESA, DATA_TRANSACAO, "
        "STATUS_INTEGRACAO, TABELA, TIPO_TRANSACAO, USUARIO) VALUES (50, 4, 3, TO_DATE('03/05/2024 09:00:00', "
        "'DD/MM/YYYY HH24:MI:SS'), 'E', 'ORDEM_VENDA', 'U', 'VENDAS')"));
    // The failed update hides the inclusion that succeeded before it: status E reads "ERRO" in red
    // and type U reads "ATUALIZAÇÃO".
    editOrder(OrderDuzaDone, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        EXPECT_EQ(detail.dbIntegracao->text(), QStringLiteral("ERRO"));
        EXPECT_EQ(detail.dbOperacao->text(), QStringLiteral("ATUALIZAÇÃO"));
        EXPECT_EQ(detail.dbIntegracao->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        detail.B_Sair->click();
    });
    // With the failed row gone the inclusion is the latest again. The header is filled when an
    // order is opened, so the order is opened a second time to see it.
    session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.INTEGRACAO_DUZA WHERE ID_INTEGRACAO_DUZA = 50"));
    editOrder(OrderDuzaDone, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        EXPECT_EQ(detail.dbIntegracao->text(), QStringLiteral("REALIZADA"));
        EXPECT_EQ(detail.dbIntegracao->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        detail.B_Sair->click();
    });
}

// Closes order 5, finds it under the closed orders, then opens it again and undoes the closure.
// The database is read after each half.
TEST_F(Duza, ShippingClosureAndItsUndo)
{
    openList();
    // The date is turned into text in the query, so the comparison does not depend on how a date
    // would be converted. MARCA is read along to show that the pending change was stored too.
    const QString closure = QStringLiteral(
        "SELECT TO_CHAR(DATA_CONCLUSAO_EXPEDICAO, 'DD/MM/YYYY HH24:MI:SS'), USUARIO_CONCLUSAO_EXPEDICAO, "
        "SITUACAO_CONCLUSAO_EXPEDICAO, MARCA FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 5");
    editOrder(OrderMaskedReference, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        set("MARCA", "PENDING"); // unsaved changes are saved first
        detail.SpeedButton15->click();
        // The one button does both jobs, and its caption names the action the next click will
        // take.
        EXPECT_EQ(detail.SpeedButton15->text(), QStringLiteral("&Desfazer Encerramento Expedição"));
        // The closure text is the user and the time joined by " - ". Comparing it to the second
        // needs the tests' clock to stand at 15/05/2024 10:00:00.
        EXPECT_EQ(field("FECHAMENTO").asString(), QStringLiteral("ZELTA - 15/05/2024 10:00:00"));
        detail.B_Sair->click();
    });
    EXPECT_EQ(rows(closure), QStringList{"15/05/2024 10:00:00|ZELTA|1|PENDING"});
    // Order 5 has left the open orders, so the list must be switched to the closed ones before it
    // can be located.
    list->RdBtnFechadas->click();
    EXPECT_TRUE(listedOrders().contains(QStringLiteral("5")));
    ASSERT_TRUE(list->MainTable->locate(QStringLiteral("ID_ORDEM_VENDA"), data::Variant(5.0)));
    EXPECT_EQ(field("FECHAMENTO").asString(), QStringLiteral("ZELTA - 15/05/2024 10:00:00"));
    editOrder(OrderMaskedReference, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        // On a fresh opening the caption comes from the stored closure and not from the click made
        // earlier.
        EXPECT_EQ(detail.SpeedButton15->text(), QStringLiteral("&Desfazer Encerramento Expedição"));
        detail.SpeedButton15->click();
        EXPECT_EQ(detail.SpeedButton15->text(), QStringLiteral("&Encerrar Expedição"));
        detail.B_Sair->click();
    });
    // The undo empties the date and the user but writes 0 as the situation, unlike an order that
    // was never closed, where it is null. The brand saved with the closure stays.
    EXPECT_EQ(rows(closure), QStringList{"||0|PENDING"});
}

// The closure and its queue row must succeed or fail together, so the test makes the queue insert
// fail and looks for traces of either one.
TEST_F(Duza, FailedQueueRowUndoesTheClosureAndWritesNothing)
{
    openList();
    showCompany(3);
    // Queue ids come from this sequence; without it the insert of the update row fails while the
    // order itself could still be written.
    session->execute(QStringLiteral("DROP SEQUENCE ZELTA_VEN.SQ_INTEGRACAO_DUZA"));
    editOrder(OrderDuzaDone, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        list->MainTable->cancel(); // nothing pending: the closure's own save queues the update row, and fails
        responder.answer({}, widgets::ModalResult::Ok);
        detail.SpeedButton15->click();
        // The message has to name the sequence, which proves that the queue insert failed and not
        // some earlier step.
        EXPECT_TRUE(responder.asked().last().text.contains(QLatin1String("sq_integracao_duza")));
        // The caption still offers the closure, so the window has gone back along with the
        // database.
        EXPECT_EQ(detail.SpeedButton15->text(), QStringLiteral("&Encerrar Expedição"));
        leaveWithoutSaving(detail);
    });
    // Rows join their columns with "|" and show null as nothing, so a lone "|" means that
    // situation and user are both null.
    EXPECT_EQ(rows(QStringLiteral("SELECT SITUACAO_CONCLUSAO_EXPEDICAO, USUARIO_CONCLUSAO_EXPEDICAO FROM "
                                  "ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 4")),
              QStringList{"|"});
    // The one row is the inclusion the fixture brought.
    EXPECT_EQ(queue(OrderDuzaDone).size(), 1);
}

} // namespace
} // namespace zelta::exportorders::test
