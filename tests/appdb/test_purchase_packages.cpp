// The server's purchase stand-in on the demo data: a distribution table turned into an item's
// financial distribution, and the refusals that leave the item's lines untouched.
#include "TestServer.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Session.h"

using namespace zelta;
using appdb::testing::AppDbTest;

class PurchasePackagesTest : public AppDbTest
{
protected:
    void SetUp() override
    {
        session = freshSession();
        appdb::loadDemoData(*session);
        // Item 11 (order 2024/10) of 100.01, with one line of its own that a generation replaces.
        session->execute(
            QStringLiteral("UPDATE ZELTA_MAT.ITEM_COMPRA SET VALOR_TOTAL = 100.01 WHERE ID_ITEM_COMPRA = 11"));
        session->execute(
            QStringLiteral("INSERT INTO ZELTA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, "
                           "CODIGO_EMPENHO, VALOR) VALUES (1, 11, '4103', 100.01)"));
    }

    void generate(int table, int item)
    {
        session->execute(QStringLiteral("begin zelta_ger.pkg_tabela_rateio_item.incluir_distribuicao_compra(:t, :i); "
                                        "commit; end;"),
                         {{QStringLiteral("t"), table}, {QStringLiteral("i"), item}});
    }

    QStringList lines()
    {
        QStringList result;
        db::Cursor cursor = session->select(
            QStringLiteral("SELECT CODIGO_EMPENHO || '|' || CODIGO_OBJETO_CUSTO || '|' || TO_CHAR(VALOR) "
                           "FROM ZELTA_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = 11 ORDER BY CODIGO_EMPENHO"));
        while (cursor.next())
            result << cursor.value(0).toText();
        return result;
    }

    std::unique_ptr<db::Session> session;
};

TEST_F(PurchasePackagesTest, TableSplitsTheItemTotalInCentsAndTheLastLineTakesTheRest)
{
    generate(1, 11);
    EXPECT_EQ(lines(), (QStringList{"4101|10|60.01", "4102|11|40"}));
}

TEST_F(PurchasePackagesTest, RefusalsRaiseAnApplicationErrorAndKeepTheLines)
{
    const struct
    {
        int table, item;
        const char *message;
    } cases[] = {
        {2, 11, "somam 50"},         // percentages that do not add up to 100
        {99, 11, "sem itens"},       // a table without lines
        {1, 9999, "não encontrado"}, // no such item
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        try {
            generate(c.table, c.item);
            ADD_FAILURE() << "no error";
        } catch (const db::DatabaseError &error) {
            EXPECT_EQ(error.oraCode(), 20001);
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.message))) << error.message().toStdString();
        }
        EXPECT_EQ(lines(), QStringList{"4103||100.01"});
    }
}

TEST_F(PurchasePackagesTest, TextsOfThePurchaseOrderDocument)
{
    const struct
    {
        const char *sql;
        const char *expected;
    } cases[] = {
        {"SELECT ZELTA_MAT.NOME_MATERIAL(503, 322) FROM DUAL", "QS-ALC 500 DETERGENTE CLORADO"},
        {"SELECT ZELTA_MAT.NOME_MATERIAL(503, 321) FROM DUAL", ""},
        {"SELECT ZELTA_MAT.F_CONDICAO_PAGAMENTO(2024, 1) FROM DUAL", "30/60/90 DIAS"},
        {"SELECT ZELTA_MAT.F_CONDICAO_PAGAMENTO(2024, 999) FROM DUAL", ""},
        {"SELECT ZELTA.FORMATA_CNPJ('12345678000195') FROM DUAL", "12.345.678/0001-95"},
        {"SELECT ZELTA.FORMATA_CNPJ('1234567800019') FROM DUAL", "1234567800019"},
        {"SELECT ZELTA.FORMATA_CNPJ('12.345.678/0001-95') FROM DUAL", "12.345.678/0001-95"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(session->selectValue(QString::fromUtf8(c.sql)).toText(), QString::fromUtf8(c.expected)) << c.sql;
}
