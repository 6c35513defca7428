// The purchase order list: its login, what it lists for each origin, a new order's defaults and the checks
// before a post, the ticks of sendable orders with the key lists they fill, the send button's checks, its
// size and its printed listing.
#include "platform/data/Abort.h"
#include "platform/data/Field.h"
#include "platform/reports/ReportPreview.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/UserInput.h"
#include "platform/widgets/ValueEdits.h"
#include "purchaseorders/PurchaseStatements.h"
#include "tests/platform/widgets/GridTesting.h"
#include "tests/platform/widgets/WidgetTesting.h"
#include "tests/purchaseorders/PurchaseFixture.h"
#include "tests/support/StatementFiles.h"

#include <QApplication>

namespace zelta::purchaseorders::test {
namespace {

using PurchaseList = PurchaseTest;

// A plain TEST without the fixture: it opens no window and compares the statement constants with
// the texts filed under the given ids.
TEST(PurchaseStatements, AreTheTextsOfTheSystem)
{
    std::vector<CorpusStatement> corpus;
    readStatements(std::filesystem::path(ZELTA_TEST_DATA) / "statements" / "purchase_orders.sql", corpus);
    const auto text = [&corpus](const char *id) {
        for (const CorpusStatement &statement : corpus)
            if (statement.id == id)
                return QString::fromStdString(statement.text);
        // A missing id is reported and yields an empty text, so the remaining statements are still
        // compared.
        ADD_FAILURE() << "no statement " << id;
        return QString();
    };
    namespace s = statements;
    // clang-format off
    const std::pair<const char *, QStringList> cases[] = {
        {"direct-purchase-orders",              s::ListaOrdensCompra},
        {"purchase-companies",                  s::Empresas},
        {"materials-parameters",                s::Parametros},
        {"purchase-order-has-items",            s::PossuiItens},
        {"purchase-order-exists",               {s::ExisteOrdemCompra}},
        {"purchase-items",                      s::ItensCompra},
        {"payment-conditions",                  s::ListaCondicaoPagamento},
        {"payment-instalments",                 s::CondicaoPagamento},
        {"surcharge-discount-kinds",            s::TipoAcrescimoDesconto},
        {"supplier-traceability-homologations", s::FornecedorHomologBRC},
        {"purchase-order-close",                s::AprovaOrdem},
        {"purchase-order-reopen",               s::ReabreOrdem},
        {"special-approval-limit",              s::AlcadaEspecialMaterial},
        {"special-approval-limit-of-user",      s::AlcadaEspecialUsuario},
        {"approval-limit-of-user",              s::AlcadaUsuario},
        {"approval-workflow-member",            s::MembroWorkflow},
    };
    // clang-format on
    // The corpus keeps no blank at the end of a line; the blocks send one after each of their lines.
    const auto trimmedLines = [](const QStringList &lines) {
        // Both sides go through this function. Blanks at line ends are dropped, while line breaks,
        // indentation and blanks inside a line still count as differences.
        QStringList trimmed;
        for (const QString &line : lines) {
            QString copy = line;
            while (copy.endsWith(u' '))
                copy.chop(1);
            trimmed << copy;
        }
        return trimmed.join(u'\n');
    };
    for (const auto &[id, lines] : cases)
        EXPECT_EQ(trimmedLines(lines), trimmedLines(text(id).split(u'\n'))) << id;
}

// Ownership of the shared Global_Library follows who created it. A window that finds none creates
// one, sets destroyGlobalLibrary and takes the module down with itself; a window that finds one
// uses it and leaves it, connection included, to its owner.
TEST_F(PurchaseList, LoginRunsTheConnectTimeStatementsAndTheWindowFreesOnlyAModuleItCreated)
{
    TF_OrdemCompraDireta &window = openList();
    EXPECT_TRUE(window.destroyGlobalLibrary);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Compra Direta"));
    db::Session &connection = Global_Library->DBXConnection->session();
    // Role and company are session state set by statements that run at login, so finding both
    // shows that those statements were executed on this connection.
    EXPECT_EQ(connection.state().role, QStringLiteral("ZELTA_USER"));
    EXPECT_EQ(connection.selectValue(QStringLiteral("SELECT ZELTA.PKG_ZELTA.GET_EMPRESA FROM DUAL")).toText(), "1");
    list.reset();
    EXPECT_EQ(Global_Library, nullptr);

    // A module that exists already (logged in as the same user) is kept and survives the window.
    Global_Library = new TGlobal_Library();
    // The parameters have to be filled in before open(), which logs in with them.
    db::ConnectionParams &params = Global_Library->DBXConnection->params();
    params.setValue(QStringLiteral("Database"), database());
    params.setValue(QStringLiteral("User_Name"), QStringLiteral("ZELTA"));
    params.setValue(QStringLiteral("Password"), DemoPassword);
    Global_Library->DBXConnection->open();
    // The address is remembered so that the check after the window is gone can tell the same
    // module from a newly created one.
    TGlobal_Library *existing = Global_Library;
    openList();
    EXPECT_FALSE(list->destroyGlobalLibrary);
    list.reset();
    EXPECT_EQ(Global_Library, existing);
    EXPECT_TRUE(existing->DBXConnection->connected());
}

// The first half checks that a failed Create() leaves both globals null and reports an error
// without the password. The second half logs in properly and searches the statements logged on
// that connection.
TEST_F(PurchaseList, RefusedLoginLeavesNoWindowNorModuleAndNeverShowsThePassword)
{
    const QString wrong = QStringLiteral("Wrong-Secret-91");
    QString message;
    try {
        TF_OrdemCompraDireta::Create(nullptr, database(), QStringLiteral("ZELTA"), wrong, QStringLiteral("1"));
        // Reached only if Create() returned. The failure is recorded without ending the test, and
        // the empty message then fails the ORA-01017 check too.
        ADD_FAILURE() << "the login was not refused";
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
    }
    // ORA-01017 is Oracle's error for an invalid user name or password.
    EXPECT_TRUE(message.startsWith(QLatin1String("ORA-01017"))) << message.toStdString();
    EXPECT_FALSE(message.contains(wrong));
    EXPECT_EQ(Global_Library, nullptr);
    EXPECT_EQ(F_OrdemCompraDireta, nullptr);

    openList();
    // The log keeps each statement in its Oracle and its SQLite form, and the password could turn
    // up in either, so both are searched.
    for (const db::LoggedStatement &statement : Global_Library->DBXConnection->session().log().entries()) {
        EXPECT_FALSE(statement.oracleText.contains(DemoPassword)) << statement.oracleText.toStdString();
        EXPECT_FALSE(statement.sqliteText.contains(DemoPassword)) << statement.sqliteText.toStdString();
    }
}

TEST_F(PurchaseList, ListsByExportOrderOrByCompanyAndPeriodNewestFirst)
{
    // Origin "O" lists by export order and "C" by company and period. `orders` is compared in
    // sequence, so it checks the newest-first sorting as well as the selection.
    struct Case
    {
        const char *origin;
        double exportOrder;
        int company;
        QStringList orders;
    };
    // Order 2024/7 has no export order: it is absent from the first two lists and present in the
    // company's. Order 2024/13 has one, but not the one under test, so it shows up only where the
    // export order is 0. An export order without purchases gives an empty list, not an error.
    const Case cases[] = {
        // every company and date of the export order
        {"O", ExportOrder, 1, {"2024/9", "2024/8", "2024/6", "2024/5", "2024/4", "2024/3", "2024/2", "2024/1"}},
        // 0: every order that has an export order
        {"O", 0, 1, {"2024/13", "2024/9", "2024/8", "2024/6", "2024/5", "2024/4", "2024/3", "2024/2", "2024/1"}},
        {"O", 1, 1, {}},
        // the company's orders of the last 30 days, linked or not
        {"C", 0, 1, {"2024/9", "2024/8", "2024/7", "2024/6", "2024/5", "2024/4", "2024/3", "2024/2", "2024/1"}},
        {"C", 0, 3, {"2024/10"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.origin << ' ' << c.exportOrder << ' ' << c.company);
        openList(QLatin1String(c.origin), c.exportOrder, QStringLiteral("ZELTA"), c.company);
        // The company filter belongs to origin "C"; for "O" the combo is left as it opened.
        if (QLatin1String(c.origin) == QLatin1String("C"))
            list->cmbEmpresa->setKeyValue(QString::number(c.company));
        list->B_LocalizaClick();
        EXPECT_EQ(listedOrders(), c.orders);
        // The next case needs a window opened with another origin, so this one is released first.
        list.reset();
    }
}

TEST_F(PurchaseList, StartsOnTheLastThirtyDaysOfTheSessionCompany)
{
    TF_OrdemCompraDireta &window = openList(QStringLiteral("C"), 0);
    EXPECT_EQ(window.edtDateFinal->date(), QDate(2024, 5, 15));
    // April has 30 days, so 15 April is exactly 30 days before the fixture's 15 May.
    EXPECT_EQ(window.edtDateInicial->date(), QDate(2024, 4, 15));
    EXPECT_EQ(window.cmbEmpresa->keyValue(), QStringLiteral("1"));
    EXPECT_EQ(window.cmbEmpresa->currentText(), QStringLiteral("( 01) FRIGORÍFICO ZELTA S.A."));
    window.edtDateInicial->setDate(QDate(2024, 5, 9));
    window.edtDateFinal->setDate(QDate(2024, 5, 10));
    // The new dates take effect through this search; setting them in the edits is not relied on to
    // refresh the list.
    window.B_LocalizaClick();
    EXPECT_EQ(listedOrders(), (QStringList{"2024/7", "2024/6"}));
}

struct DefaultsCase
{
    const char *origin;
    double exportOrder;
    const char *expected; // ORIGEM|ORIGEM_DESCRICAO|ID_ORDEM_VENDA
};

// insert() alone fills the defaults. The row is cancelled without being posted, so the values read
// are those a user sees on a fresh order.
TEST_F(PurchaseList, NewOrderTakesItsDefaults)
{
    // `expected` joins three fields with bars. A registration order has no sales order, which is
    // why its text ends in a bar with nothing after it.
    const DefaultsCase cases[] = {{"O", ExportOrder, "O|Ordem Venda|6"}, {"C", 0, "C|Cadastro|"}};
    for (const DefaultsCase &c : cases) {
        SCOPED_TRACE(c.origin);
        openList(QLatin1String(c.origin), c.exportOrder);
        data::Query &table = *list->MainTable;
        table.insert();
        const auto text = [&table](const char *field) { return table.fieldByName(QLatin1String(field)).asString(); };
        EXPECT_EQ(text("ORIGEM") + "|" + text("ORIGEM_DESCRICAO") + "|" + text("ID_ORDEM_VENDA"),
                  QLatin1String(c.expected));
        // The number is drawn when the row is inserted, and the document number is built from it:
        // number 14 would give "2024/14".
        EXPECT_EQ(text("NUMERO_ORDEM_COMPRA"), text("SEQUENCIAL_ORDEM_COMPRA"));
        EXPECT_EQ(text("NUMERO_ORDEM"), "2024/" + text("NUMERO_ORDEM_COMPRA"));
        EXPECT_EQ(text("ANO_ORDEM_COMPRA"), "2024");
        // The issue date is the day at midnight, since a QDateTime made from a valid date and an
        // empty time starts at 00:00. The creation date keeps the time of day.
        EXPECT_EQ(table.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime(), QDateTime(QDate(2024, 5, 15), {}));
        EXPECT_EQ(table.fieldByName(QStringLiteral("DATA_CRIACAO")).asDateTime(), FixtureNow);
        EXPECT_EQ(text("USUARIO_CRIACAO"), "ZELTA");
        EXPECT_EQ(text("SITUACAO_COMPRA"), "Pendente");
        EXPECT_EQ(text("ID_CATEGORIA_COMPRA_DIRETA") + "|" + text("CODIGO_CATEGORIA") + "|" +
                      text("DESCRICAO_CATEGORIA"),
                  "2|01|COMPRA DIRETA");
        EXPECT_EQ(text("SEQUENCIAL_LOCAL_ENTREGA") + "|" + text("LOCAL_ENTREGA"), "1|ALMOXARIFADO CENTRAL");
        EXPECT_EQ(text("CODIGO_INDICE") + "|" + text("DESCRICAO_MOEDA_CIFRA"), "2|(US$) DÓLAR AMERICANO");
        EXPECT_EQ(text("TIPO_FRETE") + text("TIPO_DESCONTO") + text("TIPO_ACRESCIMO"), "CPP");
        // Four flags read as one text, in the order written here: of these, DIRETA alone starts as
        // 1.
        EXPECT_EQ(text("WORKFLOW") + text("ENVIADA") + text("DIRETA") + text("REDESPACHO"), "0010");
        table.cancel();
        list.reset();
    }
}

// The number drawn at insert() is only provisional, because another user can save it first. The
// post has to detect that, take a free number and carry it into both the sequential and the
// document number.
TEST_F(PurchaseList, PostRenumbersWhileThePairIsTakenAndTheDocumentNumberFollows)
{
    openList();
    data::Query &table = *list->MainTable;
    table.insert();
    const QString taken = table.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asString();
    // Another user saved orders with this number and the next one meanwhile.
    for (int offset : {0, 1})
        session->execute(QStringLiteral("INSERT INTO ZELTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
                                        "CODIGO_EMPRESA) VALUES (2024, %1, 1)")
                             .arg(taken.toInt() + offset));
    // Uses up one more sequence value, as the other user's second order would have. If 14 was
    // drawn at insert, 14 and 15 are now stored and 15 is spent, so the post must end above 15.
    session->execute(QStringLiteral("SELECT ZELTA_MAT.SQ_NUMERO_ORDEM_COMPRA.NEXTVAL FROM DUAL"));
    table.fieldByName(QStringLiteral("PREVISAO_ENTREGA")).setValue(QDate(2024, 6, 14));
    table.post();
    const int number = table.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asInteger();
    // The exact number is left open; what counts is that it lies beyond both stored orders and
    // that the other two fields agree with it.
    EXPECT_GT(number, taken.toInt() + 1);
    EXPECT_EQ(table.fieldByName(QStringLiteral("SEQUENCIAL_ORDEM_COMPRA")).asInteger(), number);
    EXPECT_EQ(table.fieldByName(QStringLiteral("NUMERO_ORDEM")).asString(), QStringLiteral("2024/%1").arg(number));
    // 14/06 00:00 is 29 days and 14 hours after the server's date and time.
    EXPECT_EQ(table.fieldByName(QStringLiteral("PRAZO_ENTREGA")).asInteger(), 29);
    table.cancelUpdates();
}

// One change to a freshly inserted order and the message its post must raise. A refused post
// leaves the row in edit state, an accepted one does not.
struct PostCase
{
    const char *id;
    std::function<void(data::DataSet &)> change;
    const char *message; // empty: the post goes through
};

TEST_F(PurchaseList, PostChecksRefuseOnlyTheOperationAtHand)
{
    const auto set = [](const char *field, const data::Variant &value) {
        // The returned function runs later, when its case comes up, so it holds its own copy of
        // the value. The field name is a string literal and outlives it as a plain pointer.
        return [field, value](data::DataSet &table) { table.fieldByName(QLatin1String(field)).setValue(value); };
    };
    // The new order's issue date is 15 May, so the two forecast cases lie on either side of the
    // limit: the 14th is refused, the 15th is accepted.
    const PostCase cases[] = {
        {"no category", set("ID_CATEGORIA_COMPRA_DIRETA", data::Variant::null()),
         "ATENÇÃO! É obrigatório informar a Categoria da Compra Direta. Por favor verifique."},
        {"no issue date", set("DATA_EMISSAO", data::Variant::null()),
         "ATENÇÃO! Data de Emissão precisa estar preenchida. Por favor verifique."},
        {"forecast before the issue date", set("PREVISAO_ENTREGA", QDate(2024, 5, 14)),
         "ATENÇÃO! Data de Previsão de Entrega precisa ser maior ou igual a Data de Emissão. Por favor verifique."},
        {"forecast on the issue date", set("PREVISAO_ENTREGA", QDate(2024, 5, 15)), ""},
        {"unknown delivery place", set("SEQUENCIAL_LOCAL_ENTREGA", 99),
         "ATENÇÃO! Local de Entrega não localizado. Por favor verifique."},
        {"handed to the workflow: nothing is checked",
         [](data::DataSet &table) {
             // Both the empty category and delivery place 99 are refused in the cases above. With
             // WORKFLOW at 1 the same values go through.
             table.fieldByName(QStringLiteral("WORKFLOW")).setValue(1);
             table.fieldByName(QStringLiteral("ID_CATEGORIA_COMPRA_DIRETA")).clear();
             table.fieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).setValue(99);
         },
         ""},
    };
    openList();
    data::Query &table = *list->MainTable;
    for (const PostCase &c : cases) {
        SCOPED_TRACE(c.id);
        table.insert();
        c.change(table);
        const QString message = QString::fromUtf8(c.message);
        if (!message.isEmpty())
            responder.answer(message, Ok);
        // A refused post ends in Abort after its message. It is swallowed here because the row's
        // state, checked next, tells the two outcomes apart.
        try {
            table.post();
        } catch (const data::Abort &) {
        }
        EXPECT_EQ(table.isEditing(), !message.isEmpty());
        if (message.isEmpty()) {
            // A delivery term is required only when a forecast was given; both may be empty
            // together.
            EXPECT_FALSE(table.fieldByName(QStringLiteral("PRAZO_ENTREGA")).isNull() &&
                         !table.fieldByName(QStringLiteral("PREVISAO_ENTREGA")).isNull());
        } else {
            // A refused row is still being edited and has to be cancelled before the next insert.
            // A posted one is dropped by cancelUpdates() below, so no case leaves an order behind
            // for the next.
            table.cancel();
        }
        table.cancelUpdates();
    }
    // The forecast on the issue date: whole days from the server's date and time, either way.
    table.insert();
    // Midnight of 15 May is ten hours before the fixture's 10:00, less than a whole day, so the
    // term is 0 and not -1.
    table.fieldByName(QStringLiteral("PREVISAO_ENTREGA")).setValue(QDate(2024, 5, 15));
    table.post();
    EXPECT_EQ(table.fieldByName(QStringLiteral("PRAZO_ENTREGA")).asInteger(), 0);
    table.cancelUpdates();
}

struct TickCase
{
    int order;
    const char *refusal; // empty: ticked
};

// Space on a tick (or a click on it), as a user ticks: an order that may not be sent is refused with the last
// failing check's text and its box stays clear; a sendable order is ticked and posted at once.
TEST_F(PurchaseList, TickingRefusesOrdersThatMayNotBeSentWithTheLastFailingText)
{
    // Two orders are altered before the list is opened: order 1 loses its forecast and order 5 its
    // items, so that each fails a check other than the one for its situation.
    session->execute(
        QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET PREVISAO_ENTREGA = NULL WHERE NUMERO_ORDEM_COMPRA = 1"));
    session->execute(QStringLiteral("DELETE FROM ZELTA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 5"));
    const TickCase cases[] = {
        {2, "OPERAÇÃO NÃO PERMITIDA! Não é permitido selecionar uma Ordem de Compra com a situação Liberado "
            "Aprovação. Por favor verifique!"},
        {4, "OPERAÇÃO NÃO PERMITIDA! Não é permitido selecionar uma Ordem de Compra com a situação Reprovado. Por "
            "favor verifique!"},
        // pending and without forecast: the forecast's text replaces the situation's
        {1, "OPERAÇÃO NÃO PERMITIDA! É obrigatório preencher a Previsão de Entrega da Ordem de Compra. Por favor "
            "verifique."},
        {5, "OPERAÇÃO NÃO PERMITIDA! É obrigatório informar o(s) Iten(s) da Ordem de Compra. Por favor verifique."},
        {3, ""},
        {6, ""},
    };
    openList();
    for (const TickCase &c : cases) {
        SCOPED_TRACE(c.order);
        locate(c.order);
        // A reply is queued only for orders that must be refused. allAnswered() then proves that
        // the message appeared, and an order meant to be ticked has no reply waiting.
        if (*c.refusal)
            responder.answer(QString::fromUtf8(c.refusal), Ok);
        pressSpaceOnTick();
        EXPECT_TRUE(responder.allAnswered());
        EXPECT_EQ(list->MainTable->fieldByName(QStringLiteral("SELECIONADO")).asString(), *c.refusal ? "0" : "1");
        // The tick has been posted already, so the user can move on without an edit left open.
        EXPECT_FALSE(list->MainTable->isEditing());
    }
    // Orders 3 and 6, the two cases without a refusal.
    EXPECT_EQ(list->quantidadeSelecionados(), 2);
    // A click on a refused order's box is refused alike.
    locate(2);
    responder.answer(QString::fromUtf8(cases[0].refusal), Ok);
    widgets::GridView &view = *list->cxGridPrincipalDBTV;
    // locate() has focused the row of order 2, so the focused row and the tick's column give the
    // rectangle of the box to click.
    const QRect tick =
        list->cxGridPrincipal->cellRect(view.focusedRow(), view.columnByField(QStringLiteral("SELECIONADO")));
    // Qt item views receive mouse events on their viewport, so the click is sent there and not to
    // the grid itself.
    widgets::test::mouseClick(list->cxGridPrincipal->tree()->viewport(), tick.center());
    EXPECT_TRUE(responder.allAnswered());
    EXPECT_EQ(list->quantidadeSelecionados(), 2);
}

// Starts from order 8 so that the walk over the list can be seen to return to the order that was
// current. Orders that may not be sent stay clear through selecting all and through inverting.
TEST_F(PurchaseList, SelectAllAndInvertChangeOnlySendableOrdersAndFillTheKeyLists)
{
    openList();
    locate(8);
    list->SelecionaTodos(1);
    // Sendable: approved (3), awaiting (5), late (6), received (8) and written off (9).
    const auto ticked = [this] {
        // Collects the ticked numbers by walking the table to its end, which moves the current
        // record. A step that needs a particular order has to call locate() again afterwards, and
        // the check for order 8 stands before the first use.
        QStringList numbers;
        for (list->MainTable->first(); !list->MainTable->eof(); list->MainTable->next())
            if (list->MainTable->fieldByName(QStringLiteral("SELECIONADO")).asString() == QLatin1String("1"))
                numbers << list->MainTable->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asString();
        return numbers;
    };
    EXPECT_EQ(list->MainTable->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asString(), QStringLiteral("8"));
    EXPECT_EQ(ticked(), (QStringList{"9", "8", "6", "5", "3"}));
    EXPECT_EQ(list->quantidadeSelecionados(), 5);
    locate(5);
    list->SelecionaTodos(0);
    EXPECT_EQ(ticked(), QStringList{});
    // ticked() has left the table at its end, so order 5 is located again before the key press.
    locate(5);
    pressSpaceOnTick();
    // Order 5 was the one ticked, so inverting clears it and ticks the other four sendable orders.
    list->InverterSelecao();
    EXPECT_EQ(ticked(), (QStringList{"9", "8", "6", "3"}));

    // Writes the ticked orders to ZELTA.CLAUSULA_IN as two parallel lists: key 20 receives the
    // order numbers and key 21 their years.
    list->gravaSelecionados();
    db::Session &connection = Global_Library->DBXConnection->session();
    const auto keyList = [&connection](int key) {
        QStringList values;
        db::Cursor cursor =
            connection.select(QStringLiteral("SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = %1").arg(key));
        while (cursor.next())
            values << cursor.value(0).toText();
        return values;
    };
    QStringList pairs;
    const QStringList numbers = keyList(20);
    const QStringList years = keyList(21);
    // The lists are joined by position below, so unequal sizes must end the test before an index
    // runs past the shorter one.
    ASSERT_EQ(numbers.size(), years.size());
    for (int i = 0; i < numbers.size(); ++i)
        pairs << numbers[i] + u'/' + years[i];
    EXPECT_EQ(pairs, (QStringList{"9/2024", "8/2024", "6/2024", "3/2024"}));
}

TEST_F(PurchaseList, DeletingAnOrderWithItemsOrInstallmentsIsRefusedByTheDatabase)
{
    openList();
    // The user confirms the deletion, but the order still has an item. ORA-02292 is Oracle's error
    // for deleting a row that child rows still refer to.
    locate(4); // refused: one item
    responder.answer(QStringLiteral("Deseja excluir registro?"), Yes);
    list->btnExclui->click();
    // Ends the test unless there is exactly one error, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QLatin1String("ORA-02292"))) << errors[0].toStdString();
    // Emptied so that the check after the second deletion sees that deletion's errors alone.
    errors.clear();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(1) FROM ZELTA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 4")), "1");

    // Once the item is gone the same steps succeed, which shows that the item was what held the
    // order back.
    session->execute(QStringLiteral("DELETE FROM ZELTA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 4"));
    locate(4);
    responder.answer(QStringLiteral("Deseja excluir registro?"), Yes);
    list->btnExclui->click();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(1) FROM ZELTA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 4")), "0");
}

// Each step gets past the check before it and meets the next one: first that something is ticked,
// then the current order's forecast, then its items.
TEST_F(PurchaseList, SendButtonChecksInOrder)
{
    openList();
    locate(3); // sendable, but nothing is ticked
    responder.answer(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É obrigatório é necessário Selecionar uma Ordem de "
                                    "Compra. Por favor verifique."),
                     Ok);
    list->btnEnviarOrdemCompra->click();
    list->SelecionaTodos(1);
    session->execute(
        QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET PREVISAO_ENTREGA = NULL WHERE NUMERO_ORDEM_COMPRA = 1"));
    // The search brings the cleared forecast into the list. The orders are ticked afterwards, so
    // the first check is met on the reloaded rows.
    list->B_LocalizaClick();
    list->SelecionaTodos(1);
    // Order 1 is pending and so not among the ticked ones; the forecast message therefore concerns
    // the order the list stands on.
    locate(1);
    responder.answer(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É obrigatório preencher a Previsão de Entrega da Ordem "
                                    "de Compra. Por favor verifique."),
                     Ok);
    list->btnEnviarOrdemCompra->click();
    // No new search follows this deletion: the button has to find the missing items without one.
    session->execute(QStringLiteral("DELETE FROM ZELTA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 2"));
    locate(2);
    responder.answer(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É obrigatório informar o(s) Iten(s) da Ordem de Compra. "
                                    "Por favor verifique."),
                     Ok);
    list->btnEnviarOrdemCompra->click();
    EXPECT_TRUE(responder.allAnswered());
}

} // namespace
} // namespace zelta::purchaseorders::test

namespace zelta::purchaseorders::test {
namespace {

// At its default size the list shows every column, the values at the right end included.
TEST_F(PurchaseList, OpensShowingItsValueColumns)
{
    openList();
    // Pending layout and paint events are handled first, so that the columns are measured at the
    // size the window really has.
    QCoreApplication::processEvents();
    for (const char *field : {"FRETE", "VALOR_TOTAL"})
        EXPECT_TRUE(widgets::test::showsWholeColumn(*list->cxGridPrincipal,
                                                    list->cxGridPrincipalDBTV->columnByField(QLatin1String(field))))
            << field;
}

// "Imprime" prints every visible column: too wide for a portrait page, the listing turns the page and
// narrows the columns rather than leaving the freight and the total out.
TEST_F(PurchaseList, ImprimePrintsEveryVisibleColumn)
{
    openList();
    widgets::user::click(list->btnImprime);
    // The preview is a window of its own and the click returns with it open, so it is looked for
    // among the application's visible top-level windows.
    reports::ReportPreview *preview = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *shown = qobject_cast<reports::ReportPreview *>(window); shown && shown->isVisible())
            preview = shown;
    // Ends the test if no preview was found, as the pointer is dereferenced next.
    ASSERT_NE(preview, nullptr);
    const reports::RenderedDocument &listing = preview->viewer()->document();
    EXPECT_GT(listing.pageSize.width(), listing.pageSize.height()) << "landscape";
    // Texts of page 1, where the captions and the values of all the listed orders are expected to
    // be.
    const QStringList texts = listing.pageTexts(1);
    for (const char *caption : {"Ano", "Número", "Documento", "Redespacho", "Emissão", "Usuário", "Situação",
                                "Previsão Entrega", "Local Entrega", "Frete", "Valor Total"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(caption))) << caption;
    // Compared by displayText(), the formatted value, because the listing prints amounts as the
    // grid shows them and not as raw numbers.
    data::Query &orders = *list->MainTable;
    for (orders.first(); !orders.eof(); orders.next())
        for (const char *field : {"FRETE", "VALOR_TOTAL"})
            EXPECT_TRUE(texts.contains(orders.fieldByName(QLatin1String(field)).displayText()))
                << field << " of " << orders.fieldByName(QStringLiteral("NUMERO_ORDEM")).asString().toStdString();
    // The preview is closed here because the test opened it apart from the list window.
    preview->close();
}

} // namespace
} // namespace zelta::purchaseorders::test
