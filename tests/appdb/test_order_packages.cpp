// The server's order stand-in on the demo data: the items listed in the session's key list 1 copied into
// another order under new ids, label file included, and the refusals that leave nothing copied.
#include "TestServer.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Session.h"

using namespace zelta;
using appdb::testing::AppDbTest;

class OrderPackagesTest : public AppDbTest
{
protected:
    void SetUp() override
    {
        session = freshSession();
        appdb::loadDemoData(*session);
    }

    void list(const QList<int> &items)
    {
        for (int item : items)
            session->execute(QStringLiteral("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, :ITEM)"),
                             {{QStringLiteral("ITEM"), item}});
    }

    void copyInto(int order)
    {
        session->execute(QStringLiteral("begin\nzelta_ven.pkg_ordem_venda.copiar_itens_ordem_venda(:p_id_ordem_venda_"
                                        "destino);\nend;"),
                         {{QStringLiteral("p_id_ordem_venda_destino"), order}});
    }

    QStringList itemsOf(int order)
    {
        QStringList result;
        db::Cursor cursor = session->select(
            QStringLiteral("SELECT SEQUENCIAL_PRODUTO || '|' || QUANTIDADE || '|' || VALOR_UNITARIO || '|' || "
                           "NVL(EMBALAGEM_PRIMARIA, '-') || '|' || NVL(ID_FICHA_TECNICA, 0) || '|' || "
                           "NVL(LENGTH(ARQUIVO_ETIQUETA), 0) FROM ZELTA_VEN.ORDEM_VENDA_ITEM "
                           "WHERE ID_ORDEM_VENDA = :O ORDER BY SEQUENCIAL_PRODUTO"),
            {{QStringLiteral("O"), order}});
        while (cursor.next())
            result << cursor.value(0).toText();
        return result;
    }

    std::unique_ptr<db::Session> session;
};

TEST_F(OrderPackagesTest, ListedItemsAreCopiedWithEveryColumnUnderNewIds)
{
    session->execute(QStringLiteral("UPDATE ZELTA_VEN.ORDEM_VENDA_ITEM SET ARQUIVO_ETIQUETA = "
                                    "(SELECT ARQUIVO_ETIQUETA FROM ZELTA_VEN.PRODUTO_TEMPLATE_EXPORTACAO "
                                    "WHERE SEQUENCIAL_PRODUTO = 2) WHERE ID_ORDEM_VENDA_ITEM = 12"));
    const int fileLength =
        session
            ->selectValue(QStringLiteral("SELECT LENGTH(ARQUIVO_ETIQUETA) FROM "
                                         "ZELTA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA_ITEM = 12"))
            .toText()
            .toInt();
    ASSERT_GT(fileLength, 0);
    list({12, 13});
    copyInto(10);
    EXPECT_EQ(itemsOf(10),
              (QStringList{"1|2000|7.85|-|0|0", QStringLiteral("2|5400|5.1|SACO PLÁSTICO A VÁCUO|2|%1").arg(fileLength),
                           "3|4000|2.9|-|0|0"}));
    EXPECT_EQ(session
                  ->selectValue(QStringLiteral("SELECT COUNT(1) FROM ZELTA_VEN.ORDEM_VENDA_ITEM "
                                               "WHERE ID_ORDEM_VENDA = 10 AND ID_ORDEM_VENDA_ITEM >= 1000"))
                  .toText(),
              QStringLiteral("2"));
    EXPECT_EQ(itemsOf(11).size(), 3); // the origin keeps its items
}

TEST_F(OrderPackagesTest, RefusalsLeaveNothingCopied)
{
    const struct
    {
        QList<int> items;
        int destination, code;
        const char *message;
    } cases[] = {
        {{12}, 999, 20010, "Ordem de venda destino não encontrada."},
        {{}, 10, 20011, "Nenhum item informado para cópia."},
        {{12, 9999}, 10, 20012, "Item 9999 não encontrado."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        session->execute(QStringLiteral("DELETE FROM ZELTA.CLAUSULA_IN"));
        list(c.items);
        try {
            copyInto(c.destination);
            ADD_FAILURE() << "no error";
        } catch (const db::DatabaseError &error) {
            EXPECT_EQ(error.oraCode(), c.code);
            EXPECT_EQ(error.message(), QStringLiteral("ORA-%1: %2").arg(c.code).arg(QString::fromUtf8(c.message)));
        }
        EXPECT_EQ(itemsOf(10).size(), 1);
    }
}

// The pre-payment rule applies to an order of a company that validates it whose payment form asks for an
// advance: order 14 (company 2, 30 %), not order 12 (no advance), nor order 1 (company 1 does not validate),
// nor an unknown order.
TEST_F(OrderPackagesTest, PrePaymentRuleNeedsTheCompanysSwitchAndAnAdvance)
{
    const std::pair<int, const char *> cases[] = {{14, "1"}, {12, "0"}, {1, "0"}, {999, "0"}};
    for (const auto &[order, expected] : cases)
        EXPECT_EQ(session
                      ->selectValue(QStringLiteral("SELECT ZELTA_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO(:O) "
                                                   "FROM DUAL"),
                                    {{QStringLiteral("O"), order}})
                      .toText(),
                  QLatin1String(expected))
            << order;
}

// The gross weight of a box from its product's packaging, in exact decimals: net weight + box tare + pieces
// × tare per piece; a missing piece count or tare weighs nothing, a missing net weight gives null.
TEST_F(OrderPackagesTest, GrossWeightAddsThePackagingTares)
{
    session->execute(QStringLiteral("UPDATE ZELTA_VEN.EMBALAGEM SET TARA_PECA = 0.15 WHERE ID_EMBALAGEM = 1"));
    struct Case
    {
        const char *arguments;
        const char *expected;
    };
    const Case cases[] = {
        {"1, 25.02, 2", "26.22"}, {"1, 25, NULL", "25.9"}, {"1, NULL, 2", ""}, {"999, 20.1, 1", "20.1"}};
    for (const Case &c : cases)
        EXPECT_EQ(
            session
                ->selectValue(
                    QStringLiteral("SELECT ZELTA_VEN.PESO_BRUTO_PRODUTO(%1) FROM DUAL").arg(QLatin1String(c.arguments)))
                .toText(),
            QLatin1String(c.expected))
            << c.arguments;
}
