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

// The order's stored IPI, discount and surcharge follow its items and terms with NUMBER's meaning: whole
// percentages of whole totals give cents, as the order editor shows them.
TEST_F(PurchasePackagesTest, OrderValuesFollowItsItemsInCents)
{
    session->execute(QStringLiteral("INSERT INTO ZELTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
                                    "CODIGO_EMPRESA) VALUES (2030, 1, 1)"));
    const auto item = [this](int id, int total, const char *ipi) {
        session->execute(QStringLiteral("INSERT INTO ZELTA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, "
                                        "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, VALOR_TOTAL, VALOR_IPI) "
                                        "VALUES (:ID, 2030, 1, :ID, :TOTAL, %1)")
                             .arg(QLatin1String(ipi)),
                         {{QStringLiteral("ID"), id}, {QStringLiteral("TOTAL"), total}});
    };
    const auto values = [this](const char *terms) {
        session->execute(QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET %1 WHERE ANO_ORDEM_COMPRA = 2030")
                             .arg(QLatin1String(terms)));
        return session
            ->selectValue(QStringLiteral("SELECT IPI || '|' || VALOR_DESCONTOS || '|' || VALOR_ACRESCIMOS "
                                         "FROM ZELTA_MAT.ORDEM_COMPRA WHERE ANO_ORDEM_COMPRA = 2030"))
            .toText();
    };
    item(9001, 125, "NULL");
    // clang-format off
    const struct { const char *terms, *expected; } cases[] = {
        {"DESCONTO = 5, TIPO_DESCONTO = 'P', ACRESCIMOS = 3, TIPO_ACRESCIMO = 'P'", "0|6.25|3.75"},
        // a value discount, then the payment term's 2 % of the 115.00 it leaves; a value surcharge as typed
        {"DESCONTO = 10, TIPO_DESCONTO = 'V', DESCONTO2 = 2, ACRESCIMOS = 1.5, TIPO_ACRESCIMO = 'V'", "0|12.3|1.5"},
        {"DESCONTO = 0, TIPO_DESCONTO = 'P', DESCONTO2 = 3, ACRESCIMOS = 0", "0|3.75|0"},
        {"DESCONTO = NULL, TIPO_DESCONTO = NULL, DESCONTO2 = NULL, ACRESCIMOS = NULL, TIPO_ACRESCIMO = NULL", "0|0|0"},
    };
    // clang-format on
    for (const auto &c : cases)
        EXPECT_EQ(values(c.terms), QLatin1String(c.expected)) << c.terms;

    // 5 % then 2 % of what is left, on 400.00 of items with IPI (2 x 0.125 rounds half away from zero).
    values("DESCONTO = 5, TIPO_DESCONTO = 'P', DESCONTO2 = 2");
    item(9002, 274, "0.125");
    session->execute(QStringLiteral("UPDATE ZELTA_MAT.ITEM_COMPRA SET VALOR_IPI = 0.125 WHERE ID_ITEM_COMPRA = 9001"));
    session->execute(
        QStringLiteral("UPDATE ZELTA_MAT.ITEM_COMPRA SET VALOR_TOTAL = 125.75 WHERE ID_ITEM_COMPRA = 9001"));
    EXPECT_EQ(values("ACRESCIMOS = 0"), QStringLiteral(".25|27.6|0")); // T = 125.75 + 274 + 0.25 = 400
    session->execute(QStringLiteral("DELETE FROM ZELTA_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = 9002"));
    EXPECT_EQ(values("ACRESCIMOS = 0"), QStringLiteral(".13|8.69|0")); // T = 125.875: 6.29375 + 2.391625
}
