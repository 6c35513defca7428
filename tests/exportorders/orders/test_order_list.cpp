// The export order list: what it shows for each filter, its statement texts, the columns and masks that
// follow the company, the weeks list, a new order's defaults and the jump after an advanced search.
#include "framework/windows/QueryMarkers.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/UpdateSql.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "tests/exportorders/orders/OrderFixture.h"
#include "tests/support/StatementFiles.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTreeView>

namespace zelta::exportorders::test {
namespace {

using OrderList = OrderTest;

// Reads the whole statement file on each call and returns the text of the first statement with
// that id. An unknown id marks the test as failed and gives an empty text. ADD_FAILURE is used
// because the ASSERT macros cannot return from a function that has a result.
QString corpusText(const std::string &id)
{
    std::vector<CorpusStatement> statements;
    readStatements(std::filesystem::path(ZELTA_TEST_DATA) / "statements" / "export_orders.sql", statements);
    for (const CorpusStatement &statement : statements)
        if (statement.id == id)
            return QString::fromStdString(statement.text);
    ADD_FAILURE() << "no statement " << id;
    return {};
}

TEST_F(OrderList, SendsTheStatementTextsOfTheSystem)
{
    TF_OrdemVendaExportacao &window = openList();
    // The list's statement is compared line by line, because the two marker lines for the filter
    // and the sort order follow the stored text. The statements below have no markers and are
    // compared whole.
    EXPECT_EQ(window.MainTable->sql().lines(), corpusText("export-order-list").split(u'\n')
                                                   << windows::ClausulaWhere << windows::ClausulaOrderBy);
    EXPECT_EQ(window.UPD_MainTable->insertSql(), corpusText("export-order-insert"));
    EXPECT_EQ(window.UPD_MainTable->modifySql(), corpusText("export-order-update"));
    EXPECT_EQ(window.UPD_MainTable->deleteSql(), corpusText("export-order-delete"));
    EXPECT_EQ(window.Q_Empresa->sql().text(), corpusText("export-order-companies"));
}

// Checks the first view before anything is clicked: company 1, open orders, with contract.
TEST_F(OrderList, StartsOnTheOpenOrdersWithContractOfTheSessionCompanyNewestFirst)
{
    TF_OrdemVendaExportacao &window = openList();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ordem Venda de Exportação"));
    EXPECT_TRUE(window.isMaximized());
    EXPECT_EQ(window.DBLookupComboBox1->keyValue(), QStringLiteral("1"));
    EXPECT_TRUE(window.RdBtnAbertas->isChecked());
    EXPECT_TRUE(window.RdBtnComContrato->isChecked());
    // Newest first means descending ids here, so 6 comes before 5 and 1.
    EXPECT_EQ(listedOrders(), (QStringList{"6", "5", "1"}));
    EXPECT_FALSE(window.B_Print->isVisibleTo(&window));
}

// Covers each mix of situation and category for two companies, including mixes that leave the list
// empty.
TEST_F(OrderList, FiltersBySituationCategoryAndCompany)
{
    struct Case
    {
        const char *company;
        // Pointers to members let the table name the buttons before the window exists; they are
        // applied to the window inside the loop.
        QRadioButton *TF_OrdemVendaExportacao::*situation;
        QRadioButton *TF_OrdemVendaExportacao::*category;
        QStringList orders;
    };
    using W = TF_OrdemVendaExportacao;
    // Within a company and category, "Ambas" must give the open and closed orders merged by
    // descending id. For company 2 with contract, the six open orders and closed order 3 make the
    // seven of the third row.
    const Case cases[] = {
        {"1", &W::RdBtnAbertas, &W::RdBtnComContrato, {"6", "5", "1"}},
        {"1", &W::RdBtnFechadas, &W::RdBtnComContrato, {"9"}},
        {"1", &W::RdBtnAmbas, &W::RdBtnComContrato, {"9", "6", "5", "1"}},
        {"1", &W::RdBtnAbertas, &W::RdBtnSemContrato, {"2"}},
        {"1", &W::RdBtnFechadas, &W::RdBtnSemContrato, {}},
        {"1", &W::RdBtnAmbas, &W::RdBtnSemContrato, {"2"}},
        {"2", &W::RdBtnAbertas, &W::RdBtnComContrato, {"14", "13", "12", "11", "10", "7"}},
        {"2", &W::RdBtnFechadas, &W::RdBtnComContrato, {"3"}},
        {"2", &W::RdBtnAmbas, &W::RdBtnComContrato, {"14", "13", "12", "11", "10", "7", "3"}},
        {"2", &W::RdBtnAbertas, &W::RdBtnSemContrato, {"8"}},
        {"2", &W::RdBtnFechadas, &W::RdBtnSemContrato, {}},
        {"2", &W::RdBtnAmbas, &W::RdBtnSemContrato, {"8"}},
    };
    TF_OrdemVendaExportacao &window = openList();
    // One window serves all the cases. Each case sets company, category and situation, so nothing
    // is carried over from the case before.
    for (const Case &c : cases) {
        // The trace shows the buttons' captions, so a failure names the filter and not just its
        // position in the table.
        SCOPED_TRACE(testing::Message() << c.company << ' ' << (window.*c.situation)->text().toStdString() << ' '
                                        << (window.*c.category)->text().toStdString());
        window.DBLookupComboBox1->setKeyValue(QLatin1String(c.company));
        emit window.DBLookupComboBox1->closedUp();
        (window.*c.category)->click();
        (window.*c.situation)->click();
        EXPECT_EQ(listedOrders(), c.orders);
    }
}

TEST_F(OrderList, ClosureTextAndProductNames)
{
    TF_OrdemVendaExportacao &window = openList();
    // Order 9 is closed and order 1 is open, so both are in the list only under "Ambas".
    window.RdBtnAmbas->click();
    data::Query &table = *window.MainTable;
    ASSERT_TRUE(table.locate(QStringLiteral("ID_ORDEM_VENDA"), data::Variant(9.0)));
    EXPECT_EQ(table.fieldByName(QStringLiteral("FECHAMENTO")).asString(),
              QStringLiteral("VENDAS - 28/02/2024 18:30:00"));
    ASSERT_TRUE(table.locate(QStringLiteral("ID_ORDEM_VENDA"), data::Variant(1.0)));
    // An open order has a null closure text, not a text with the user and date left blank.
    EXPECT_TRUE(table.fieldByName(QStringLiteral("FECHAMENTO")).isNull());
    EXPECT_EQ(table.fieldByName(QStringLiteral("QTD_INVOICE")).asString(), QStringLiteral("3"));

    // Accented names of six items cut at 500 characters, never inside a character.
    const QString longName = QString(92, QChar(u'É')) + QStringLiteral(" BOVINO");
    // There is no WHERE, so all products get the same name of 92 + 7 = 99 characters. Six of them
    // make 594 even without separators, which is well over the limit of 500.
    session->execute(QStringLiteral("UPDATE ZELTA_VEN.PRODUTO SET DESCRICAO = :d"), {{QStringLiteral("d"), longName}});
    // These four items join the two that order 1 already has. Their ids become 903 to 906.
    for (int product : {3, 4, 5, 6})
        session->execute(QStringLiteral("INSERT INTO ZELTA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
                                        "SEQUENCIAL_PRODUTO) VALUES (:id, 1, :produto)"),
                         {{QStringLiteral("id"), 900 + product}, {QStringLiteral("produto"), product}});
    // The open list still holds the rows it read earlier, so it has to be queried again before the
    // new names can appear.
    window.B_LocalizaClick();
    ASSERT_TRUE(table.locate(QStringLiteral("ID_ORDEM_VENDA"), data::Variant(1.0)));
    const QString products = table.fieldByName(QStringLiteral("DESCRICAO_PRODUTO")).asString();
    // The size is counted in characters. É takes two bytes in UTF-8, so a limit counted in bytes
    // would cut the text much earlier.
    EXPECT_EQ(products.size(), 500);
    EXPECT_TRUE(products.startsWith(longName));
}

// Walks the list from company 1 to company 3 and then to an empty list, looking at the same column
// object each time.
TEST_F(OrderList, IntegrationColumnAndMasksFollowTheCompanyOfTheList)
{
    TF_OrdemVendaExportacao &window = openList();
    widgets::GridColumn *integration = window.grdOVDBTableView1->columnByField(QStringLiteral("STATUS_INTEGRACAO"));
    data::Query &table = *window.MainTable;
    EXPECT_FALSE(integration->isVisible());
    EXPECT_EQ(table.fieldByName(QStringLiteral("NUMERO_REFERENCIA_FRIGORIFICO")).editMask(),
              QStringLiteral(">LL-0000/00;1;_"));
    EXPECT_EQ(table.fieldByName(QStringLiteral("NUMERO_CONTRATO_PREFERENCIA")).editMask(),
              QStringLiteral("000000000;0"));
    EXPECT_EQ(table.fieldByName(QStringLiteral("PERCENTUAL_COMISSAO")).displayFormat(), QStringLiteral(",0.00"));

    window.DBLookupComboBox1->setKeyValue(QStringLiteral("3"));
    emit window.DBLookupComboBox1->closedUp();
    EXPECT_EQ(listedOrders(), QStringList{"4"});
    EXPECT_TRUE(integration->isVisible());
    EXPECT_EQ(table.fieldByName(QStringLiteral("STATUS_INTEGRACAO")).asString(), QStringLiteral("REALIZADA"));

    // Company 3 is still chosen but has no closed order. The column hides and the mask is cleared
    // all the same, so an empty list does not keep the look of the company's rows.
    window.RdBtnFechadas->click();
    EXPECT_TRUE(table.isEmpty());
    EXPECT_FALSE(integration->isVisible());
    EXPECT_TRUE(table.fieldByName(QStringLiteral("NUMERO_REFERENCIA_FRIGORIFICO")).editMask().isEmpty());
}

TEST_F(OrderList, WeeksListRunsFromWeek01ToWeek52)
{
    TF_OrdemVendaExportacao &window = openList();
    window.CarregaSemanas(); // again, as every show does: still 52 rows
    data::ClientDataSet &weeks = *window.cdsSemanas;
    QStringList names;
    QList<double> numbers;
    // Reads the rows in the dataset's own order, since the names and their order are what the test
    // is about.
    for (weeks.first(); !weeks.eof(); weeks.next()) {
        names << weeks.fieldByName(QStringLiteral("SEMANA")).asString();
        numbers << weeks.fieldByName(QStringLiteral("NUMERO_SEMANA")).asFloat();
    }
    // An ASSERT, because first(), last() and the index below need a filled list.
    ASSERT_EQ(names.size(), 52);
    EXPECT_EQ(names.first(), QStringLiteral("Week 01"));
    EXPECT_EQ(names.last(), QStringLiteral("Week 52"));
    // Index 9 is the tenth row, so the number must follow the week and not the index from zero.
    EXPECT_EQ(numbers[9], 10.0);
}

// The detail window (with its satellites and the order print's template) is built by the first action that
// needs it: opening the list and walking it with the keys build none; Change then opens it on the current order.
TEST_F(OrderList, DetailWindowIsBuiltOnlyWhenAnActionNeedsIt)
{
    // topLevelWidgets also returns hidden windows, so a detail window that was built but not shown
    // would be counted.
    const auto detailWindows = [] {
        qsizetype count = 0;
        for (const QWidget *window : QApplication::topLevelWidgets())
            count += window->objectName() == QLatin1String("F_OrdemVendaExportacaoDetalhe");
        return count;
    };
    TF_OrdemVendaExportacao &window = openList();
    QWidget *rows = window.grdOV->tree();
    // The key presses need the tree to have the focus. From order 6 at the top, two steps down
    // pass order 5 and reach order 1.
    widgets::user::focus(rows);
    widgets::user::pressKey(rows, Qt::Key_Down);
    widgets::user::pressKey(rows, Qt::Key_Down);
    EXPECT_EQ(window.MainTable->fieldByName(QStringLiteral("ID_ORDEM_VENDA")).asString(), QStringLiteral("1"));
    EXPECT_EQ(detailWindows(), 0);
    // Filled while the detail window is open and compared after it has closed, when the click has
    // returned.
    QString shown;
    onDetail([&shown](TF_OrdemVendaExportacaoDetalhe &detail) {
        shown = detail.findChild<QLabel *>(QStringLiteral("dbOrdemVenda"))->text();
        detail.B_Sair->click();
    });
    window.B_Altera->click();
    EXPECT_EQ(shown, QStringLiteral("1"));
    // The count is still 1 after leaving, so closing hides the window and keeps it for the next
    // order.
    EXPECT_EQ(detailWindows(), 1);
}

// Reads the defaults as soon as the window opens, then leaves without saving and checks the table
// and the sequence.
TEST_F(OrderList, NewOrderGetsItsIdAndDefaultsBeforeTheWindowShowsAndACancelLeavesAGap)
{
    openList();
    onDetail([](TF_OrdemVendaExportacaoDetalhe &detail) {
        data::Query &order = *detail.MainTable;
        const auto field = [&order](const char *name) { return order.fieldByName(QLatin1String(name)).asString(); };
        // The id is already taken from the sequence when the window opens, not at the first save.
        EXPECT_EQ(field("ID_ORDEM_VENDA"), QStringLiteral("1000"));
        EXPECT_EQ(field("CODIGO_EMPRESA"), QStringLiteral("1"));
        EXPECT_EQ(field("USUARIO_CRIACAO"), QStringLiteral("ZELTA"));
        // Five defaults are joined and compared at once, so a missing one would shorten the text.
        // They make six letters, so one of the fields holds two.
        EXPECT_EQ(field("TIPO_CONSIGNATARIO") + field("TIPO_COMISSAO") + field("PRE_PAGAMENTO") + field("CATEGORIA") +
                      field("TIPO"),
                  QStringLiteral("NGPCED"));
        // Company 1 has no integration, so its type stays null, while company 3 starts with "01".
        EXPECT_TRUE(order.fieldByName(QStringLiteral("TIPO_EXPORTACAO_DUZA")).isNull());
        EXPECT_EQ(field("CIFRA_MOEDA_NACIONAL"), QStringLiteral("R$"));
        detail.B_Sair->click();
    });
    responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), widgets::ModalResult::No);
    list->B_Novo->click();
    // New ids start at 1000, so a count of 0 means that the cancelled order never reached the
    // table.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA >= 1000")),
              QStringList{"0"});
    // An Oracle sequence does not take a number back: 1000 went to the cancelled order, so the
    // next value is 1001 and the gap stays.
    EXPECT_EQ(rows(QStringLiteral("SELECT ZELTA_VEN.SQ_ORDEM_VENDA.NEXTVAL FROM DUAL")), QStringList{"1001"});
}

// The jump looks for the order under the list's current filter and does not change the filter to
// find it.
TEST_F(OrderList, SearchJumpOpensOnlyAnOrderTheListCanShow)
{
    TF_OrdemVendaExportacao &window = openList();
    int opened = 0;
    onDetail([&](TF_OrdemVendaExportacaoDetalhe &detail) {
        ++opened;
        EXPECT_EQ(detail.MainTable->fieldByName(QStringLiteral("ID_ORDEM_VENDA")).asString(), QStringLiteral("5"));
        detail.B_Sair->click();
    });
    // The values are the company and the order id, here order 5 of company 1, which is open and
    // therefore listed.
    window.AbreResultadoPesquisa(QStringLiteral("ORDEM VENDA"), {1, 5});
    EXPECT_EQ(opened, 1);
    // Another company's order and a closed order are not in the list: nothing opens.
    window.AbreResultadoPesquisa(QStringLiteral("ORDEM VENDA"), {2, OrderBranch});
    // The list still shows company 1's open orders, so neither the order of company 2 nor the
    // closed one is found, and the counter stays at 1.
    window.AbreResultadoPesquisa(QStringLiteral("ORDEM VENDA"), {1, OrderClosedHeadOffice});
    EXPECT_EQ(opened, 1);
}

// Order 1 is chosen because it has three invoices, which makes the database refuse to delete it.
TEST_F(OrderList, DeleteRefusedByTheDatabaseKeepsTheOrderAndItsInvoices)
{
    TF_OrdemVendaExportacao &window = openList();
    ASSERT_TRUE(window.MainTable->locate(QStringLiteral("ID_ORDEM_VENDA"), data::Variant(1.0)));
    responder.answer(QStringLiteral("Deseja excluir registro?"), widgets::ModalResult::Yes);
    window.B_Exclui->click();
    // Exactly one error is required before first() is read, which needs a filled list.
    ASSERT_EQ(errors.size(), 1);
    // ORA-02292 is Oracle's refusal to delete a row that other rows still refer to.
    EXPECT_TRUE(errors.first().contains(QLatin1String("ORA-02292"))) << errors.first().toStdString();
    // Taken out once it is checked, since this error was expected.
    errors.clear();
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.INVOICE WHERE ID_ORDEM_VENDA = 1")),
              QStringList{"3"});
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1")),
              QStringList{"1"});
    // The refused delete must not drop the row from the list either, or the screen would differ
    // from the database.
    EXPECT_TRUE(listedOrders().contains(QStringLiteral("1")));
}

TEST_F(OrderList, FailedSaveLeavesTheDetailWindowOpenWithWhatTheUserTyped)
{
    openList();
    // 101 characters are more than the DESCRICAO column takes, so the database refuses the save
    // and not the window's own checks.
    const QString tooLong = QString(101, QLatin1Char('X'));
    editOrder(OrderMaskedReference, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        // Written straight to the field, so no length limit of an edit control can shorten the
        // text first.
        detail.MainTable->fieldByName(QStringLiteral("DESCRICAO")).setAsString(tooLong);
        detail.B_Grava->click();
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.first().contains(QLatin1String("ORA-12899"))) << errors.first().toStdString();
        errors.clear();
        EXPECT_TRUE(detail.isVisible());
        // Still in edit mode, so the text is kept and the user can shorten it and save again.
        EXPECT_TRUE(detail.MainTable->isEditing());
        EXPECT_EQ(detail.MainTable->fieldByName(QStringLiteral("DESCRICAO")).asString(), tooLong);
        // The unsaved text still counts as a change, so leaving asks the question; "No" drops it.
        responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), widgets::ModalResult::No);
        detail.B_Sair->click();
    });
    // The stored description is the old one, so neither the failed save nor leaving the window
    // wrote anything.
    EXPECT_EQ(rows(QStringLiteral("SELECT DESCRICAO FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 5")),
              QStringList{QStringLiteral("FÍGADO PARA HONG KONG")});
}

} // namespace
} // namespace zelta::exportorders::test
