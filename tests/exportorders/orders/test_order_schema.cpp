// The order tables' schema and the demo order sets: defaults, integrity between an order and its
// children, and the generator of realistic orders.
#include "appdb/OrderSetGenerator.h"
#include "platform/db/DatabaseError.h"
#include "tests/exportorders/orders/OrderFixture.h"

#include <QRadioButton>

namespace zelta::exportorders::test {
namespace {

using OrderSchema = OrderTest;

// The insert names only the order's key and company, so DATA_CRIACAO can only come from the
// database. The expected value is exact to the second, which needs a test session whose clock
// stands at this moment.
TEST_F(OrderSchema, NewOrderGetsItsCreationMomentFromTheDatabase)
{
    session->execute(
        QStringLiteral("INSERT INTO ZELTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA) VALUES (900, 1)"));
    EXPECT_EQ(rows(QStringLiteral("SELECT DATA_CRIACAO FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 900")),
              QStringList{QStringLiteral("2024-05-15 10:00:00")});
}

// Each statement has to fail. ORA-02292 means that a row still has children, ORA-02291 that the
// parent named by a new row doesn't exist. The inserts use 900 as their own new key and 999 as the
// missing parent.
TEST_F(OrderSchema, OrderWithChildrenCannotBeDeletedAndChildrenNeedTheirParent)
{
    struct Case
    {
        const char *sql;
        const char *error;
    };
    const Case cases[] = {
        {"DELETE FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1", "ORA-02292"},
        {"DELETE FROM ZELTA_VEN.INVOICE WHERE ID_INVOICE = 1", "ORA-02292"},
        {"DELETE FROM ZELTA_VEN.CONTAINER WHERE ID_CONTAINER = 1", "ORA-02292"},
        // Order item 1 is in counter-mark SFI-A.
        {"DELETE FROM ZELTA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA_ITEM = 1", "ORA-02292"},
        {"INSERT INTO ZELTA_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM (ID_OV_CONTRA_MARCA_ITEM, ID_ORDEM_VENDA_CONTRA_MARCA, "
         "ID_ORDEM_VENDA_ITEM) VALUES (900, 1, 999)",
         "ORA-02291"},
        {"INSERT INTO ZELTA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA) VALUES (900, 999)", "ORA-02291"},
        {"INSERT INTO ZELTA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA) VALUES (900, 999)", "ORA-02291"},
        {"INSERT INTO ZELTA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER) VALUES (900, 999)", "ORA-02291"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sql);
        // A statement that succeeds reaches ADD_FAILURE, and the loop goes on with the next case.
        // Only DatabaseError is caught; another exception would end the test.
        try {
            session->execute(QString::fromUtf8(c.sql));
            ADD_FAILURE() << "accepted";
        } catch (const db::DatabaseError &error) {
            // Only the start is compared, because the message carries more text after the code.
            EXPECT_TRUE(error.message().startsWith(QLatin1String(c.error))) << error.message().toStdString();
        }
    }
    // Order 1 still has its three invoices, so the refused deletes left nothing half done.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.INVOICE WHERE ID_ORDEM_VENDA = 1")),
              QStringList{QStringLiteral("3")});
    // No counter-mark item of the demo points at nothing.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM C WHERE NOT EXISTS "
                                  "(SELECT 1 FROM ZELTA_VEN.ORDEM_VENDA_ITEM I WHERE I.ID_ORDEM_VENDA_ITEM = "
                                  "C.ID_ORDEM_VENDA_ITEM)")),
              QStringList{QStringLiteral("0")});
}

// Pins down facts of the demo data, so that a change to it shows up here first.
TEST_F(OrderSchema, HandWrittenOrdersShowTheirCases)
{
    // One order carries three transport modes; sorting by invoice key makes M, A, R a fixed
    // sequence.
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT MODO_TRANSPORTE FROM ZELTA_VEN.INVOICE WHERE ID_ORDEM_VENDA = 1 ORDER BY ID_INVOICE")),
              (QStringList{QStringLiteral("M"), QStringLiteral("A"), QStringLiteral("R")}));
    // Exactly these two orders are closed. ORDER BY 1 sorts by the order's number, so
    // OrderClosedBranch has to be the lower of the two.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_ORDEM_VENDA FROM ZELTA_VEN.ORDEM_VENDA"
                                  " WHERE DATA_CONCLUSAO_EXPEDICAO IS NOT NULL ORDER BY 1")),
              (QStringList{QString::number(OrderClosedBranch), QString::number(OrderClosedHeadOffice)}));
    EXPECT_EQ(rows(QStringLiteral("SELECT STATUS_INTEGRACAO || TIPO_TRANSACAO FROM ZELTA_VEN.INTEGRACAO_DUZA "
                                  "WHERE CHAVE = :id"),
                   {{QStringLiteral("id"), int(OrderDuzaDone)}}),
              QStringList{QStringLiteral("II")});
    EXPECT_EQ(rows(QStringLiteral("SELECT P.NUMERO_PROFORMA FROM ZELTA_VEN.ORDEM_VENDA O, ZELTA_VEN.PROFORMA P"
                                  " WHERE P.ID_PROFORMA = O.ID_PROFORMA AND O.ID_ORDEM_VENDA = 1")),
              QStringList{QStringLiteral("PF12/24")});
}

// A fingerprint of the generated orders: one line per order with its items' value and invoice count.
QStringList generatedOrders(db::Session &session)
{
    QStringList result;
    // Generated orders have numbers from 1000 up, which keeps the hand-written ones out.
    // Everything is joined into one text per order, so comparing two lists compares all these
    // values at once. In Oracle a null adds nothing to such a text, so an order without a closing
    // date still gives a line. The sorting is needed because the lists are compared position by
    // position.
    db::Cursor cursor = session.select(QStringLiteral(
        "SELECT O.ID_ORDEM_VENDA || ' ' || O.CODIGO_EMPRESA || O.CATEGORIA || O.TIPO || ' ' || O.DESCRICAO"
        " || ' ' || O.NUMERO_REFERENCIA_FRIGORIFICO || ' ' || O.DATA_CRIACAO || ' ' || "
        "O.DATA_CONCLUSAO_EXPEDICAO"
        " || ' ' || (SELECT SUM(I.QUANTIDADE * I.VALOR_UNITARIO) FROM ZELTA_VEN.ORDEM_VENDA_ITEM I"
        "            WHERE I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA)"
        " || ' ' || (SELECT COUNT(*) FROM ZELTA_VEN.INVOICE V WHERE V.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA)"
        " FROM ZELTA_VEN.ORDEM_VENDA O WHERE O.ID_ORDEM_VENDA >= 1000 ORDER BY O.ID_ORDEM_VENDA"));
    while (cursor.next())
        result << cursor.value(0).toText();
    return result;
}

// Runs the generator with the same options in two separate sessions and expects identical
// fingerprints. The size is asserted first, since two empty lists would be equal too.
TEST_F(OrderSchema, GeneratorIsDeterministicForASeedAndFillsTheOrder)
{
    appdb::OrderSetOptions options;
    options.count = 40;
    options.seed = 7;
    options.from = QDate(2023, 1, 1);
    options.to = QDate(2024, 5, 15);
    appdb::addOrderSet(*session, options);
    const QStringList first = generatedOrders(*session);
    ASSERT_EQ(first.size(), 40);

    // The second session has its own name and gets the demo data before the generator runs, so
    // both runs start from the same state.
    auto other = appdb::openTestSession(QStringLiteral("orders.generator.second"));
    appdb::loadDemoData(*other);
    appdb::addOrderSet(*other, options);
    EXPECT_EQ(generatedOrders(*other), first);

    // Every order has one to four items, a believable reference, and old orders are mostly closed.
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT COUNT(*) FROM ZELTA_VEN.ORDEM_VENDA O WHERE O.ID_ORDEM_VENDA >= 1000 AND"
                  " (SELECT COUNT(*) FROM ZELTA_VEN.ORDEM_VENDA_ITEM I WHERE I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA)"
                  " NOT BETWEEN 1 AND 4")),
              QStringList{QStringLiteral("0")});
    // Counts the rows that break the rule, so 0 is the good result. In LIKE an underscore stands
    // for exactly one character: ZA-0001/24 would fit, while ZA-001/24 would be counted.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA >= 1000"
                                  " AND NUMERO_REFERENCIA_FRIGORIFICO NOT LIKE 'Z_-____/__'")),
              QStringList{QStringLiteral("0")});
    // Integration records may exist only for orders of company 3. There is no lower limit on the
    // number here, so the hand-written orders are checked as well.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.INTEGRACAO_DUZA D, ZELTA_VEN.ORDEM_VENDA O"
                                  " WHERE O.ID_ORDEM_VENDA = D.CHAVE AND O.CODIGO_EMPRESA <> 3")),
              QStringList{QStringLiteral("0")});
}

// Shipments as the windows read them: released containers billed with their note, labels only for open
// orders, and every order's importer named in the list (generated importers included).
TEST_F(OrderSchema, GeneratedOrdersCarryTheirBillingLabelsAndImporters)
{
    appdb::OrderSetOptions options;
    options.count = 60;
    options.seed = 3;
    options.from = QDate(2023, 1, 1);
    options.to = QDate(2024, 5, 15);
    options.importers = 4;
    appdb::addOrderSet(*session, options);
    // An aggregate without grouping returns one row, so the first value is the count.
    const auto count = [this](const char *sql) { return rows(QLatin1String(sql)).value(0).toInt(); };
    // Guards the next check, which would pass without testing anything if no container had been
    // released.
    EXPECT_GT(count("SELECT COUNT(*) FROM ZELTA_VEN.CONTAINER WHERE ID_CONTAINER >= 1000 AND SITUACAO = 'F'"), 0);
    // Follows the chain from container to PEDIDO to outgoing note and counts released containers
    // where it breaks. A container with an empty SEQUENCIAL_PEDIDO matches nothing and is counted
    // too, as is one whose note has no positive total.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZELTA_VEN.CONTAINER C WHERE C.ID_CONTAINER >= 1000 AND C.SITUACAO = 'F'"
                    " AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.PEDIDO P, ZELTA_MAT.NOTA_SAIDA N"
                    " WHERE P.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO AND N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
                    " AND N.VALOR_TOTAL > 0)"),
              0);
    // The reverse rule: a container in situation A must not be linked to a PEDIDO yet.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZELTA_VEN.CONTAINER WHERE ID_CONTAINER >= 1000 AND SITUACAO = 'A'"
                    " AND SEQUENCIAL_PEDIDO IS NOT NULL"),
              0);
    // This and the next check belong together: no closed order may have a label lot, and each open
    // one needs at least one.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZELTA_PCP.LOTE_ENTRADA L, ZELTA_VEN.ORDEM_VENDA O"
                    " WHERE O.ID_ORDEM_VENDA = L.ID_ORDEM_VENDA AND O.DATA_CONCLUSAO_EXPEDICAO IS NOT NULL"
                    " AND O.ID_ORDEM_VENDA >= 1000"),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZELTA_VEN.ORDEM_VENDA O WHERE O.ID_ORDEM_VENDA >= 1000"
                    " AND O.DATA_CONCLUSAO_EXPEDICAO IS NULL AND NOT EXISTS"
                    " (SELECT 1 FROM ZELTA_PCP.LOTE_ENTRADA L WHERE L.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA)"),
              0);
    // Codes above 105 are taken as the generated importers, so the 4 asked for in the options must
    // be there, each with its entity.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZELTA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE > 105"
                    " AND EXISTS (SELECT 1 FROM ZELTA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = C.ID_ENTIDADE)"),
              4);
    // Every generated invoice has its history, ending in the invoice's own situation; shipped ones a sending.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZELTA_VEN.INVOICE I WHERE I.ID_INVOICE >= 1000 AND NOT EXISTS"
                    " (SELECT 1 FROM ZELTA_VEN.ORDEM_VENDA_HISTORICO H WHERE H.ID_INVOICE = I.ID_INVOICE"
                    " AND H.ID_SITUACAO_INVOICE = I.ID_SITUACAO_INVOICE)"),
              0);
    // An invoice beyond situation 1 must have been sent to the bank at least once; one in
    // situation 1 is not looked at.
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM ZELTA_VEN.INVOICE I WHERE I.ID_INVOICE >= 1000 AND I.ID_SITUACAO_INVOICE > 1"
              " AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.INVOICE_ENVIO_BANCO E WHERE E.ID_INVOICE = I.ID_INVOICE)"),
        0);
    // Only some forecast of expenses is required, not one for each invoice.
    EXPECT_GT(count("SELECT COUNT(*) FROM ZELTA_VEN.INVOICE_DESPESA_PREVISAO WHERE ID_INVOICE >= 1000"), 0);

    TF_OrdemVendaExportacao &window = openList();
    window.RdBtnAmbas->click();
    // Reads the list's own query rather than the tables, so the importer's name is checked as the
    // window gets it.
    data::Query &table = *window.MainTable;
    int generated = 0;
    for (table.first(); !table.eof(); table.next()) {
        // The hand-written orders appear in the same list and are skipped by their number.
        if (table.fieldByName(QStringLiteral("ID_ORDEM_VENDA")).asFloat() < 1000)
            continue;
        ++generated;
        EXPECT_FALSE(table.fieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE")).asString().isEmpty());
    }
    // Without this, a list showing no generated order would pass the loop unnoticed. The exact
    // number is left open.
    EXPECT_GT(generated, 0);
}

} // namespace
} // namespace zelta::exportorders::test
