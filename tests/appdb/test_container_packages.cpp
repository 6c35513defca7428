// The server's container stand-ins on the demo data: release for shipping or billing and its undo with
// their refusals, the copy of a container, the note numbers of a sales order and the value paid of a title;
// the container keys that refuse deleting a container with dependent rows; the container list and the
// repair of lines without id as the windows send them.
#include "TestServer.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Session.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/StatementFiles.h"

#include <functional>
#include <map>

using namespace zelta;
using appdb::testing::AppDbTest;

namespace {

// Looks up one statement by its id in the shared SQL file under ZELTA_TEST_DATA, so a test runs
// the stored text instead of a second copy that could drift from it.
QString corpusText(const char *id)
{
    return QString::fromStdString(statementText(ZELTA_TEST_DATA "/statements/export_invoices_containers.sql", id));
}

} // namespace

// Each test works on a database of its own, named after suite and test, so it may insert, release
// or delete without cleaning up. The ids, counts and texts in the expectations are those of the
// demo data, so a change to that data can break tests here.
class ContainerPackagesTest : public AppDbTest
{
protected:
    void SetUp() override
    {
        // The session comes first because the demo data is loaded through it.
        session = freshSession();
        appdb::loadDemoData(*session);
    }

    // Bind names are given without the colon that the statement text puts before them.
    db::Value value(const QString &text, const db::Binds &binds = {}) { return session->selectValue(text, binds); }

    double number(const QString &text, const db::Binds &binds = {}) { return value(text, binds).toDouble(); }

    // A column name cannot be a bind variable, so it is put into the text itself: pass only
    // literals here. The container id is bound. The value comes back unconverted so that callers
    // can test it for null.
    db::Value containerColumn(int container, const char *column)
    {
        return value(
            QStringLiteral("SELECT %1 FROM ZELTA_VEN.CONTAINER WHERE ID_CONTAINER = :C").arg(QLatin1String(column)),
            {{QStringLiteral("C"), container}});
    }

    // Returns nothing: a refusal arrives as a db::DatabaseError. Call it directly where the
    // release must succeed, and through errorOf where a refusal is expected.
    void release(int invoice, int container, int kind)
    {
        session->execute(
            QStringLiteral("BEGIN zelta_ven.pkg_container.liberar_expedicao_faturamento(:i, :c, :k); END;"),
            {{QStringLiteral("i"), invoice}, {QStringLiteral("c"), container}, {QStringLiteral("k"), kind}});
    }

    void undo(int container)
    {
        session->execute(QStringLiteral("BEGIN zelta_ven.pkg_container.desfazer_liberar_exped_fat(:c); END;"),
                         {{QStringLiteral("c"), container}});
    }

    // The ORA code of what `action` raises; 0 when it raises nothing.
    template<typename Action> int errorOf(Action action)
    {
        // Only database errors are turned into a code. Any other exception passes through and
        // fails the test, so it cannot be mistaken for a refusal.
        try {
            action();
        } catch (const db::DatabaseError &error) {
            return error.oraCode();
        }
        // No expected code is 0, so an action that wrongly succeeds shows up as a mismatch.
        return 0;
    }

    std::unique_ptr<db::Session> session;
};

TEST_F(ContainerPackagesTest, ReleaseMakesASalesOrderOfTheBillingCompanyAndTheUndoTakesItBack)
{
    release(4, 6, 1); // container 6: company 1's product 1 and company 2's product 2
    // The order's key is kept now because the undo clears it from the container, and the check
    // that the order itself is gone still needs it.
    const db::Value order = containerColumn(6, "SEQUENCIAL_PEDIDO");
    // An assertion that stops the test: with a null key every later "= :P" would match no row, and
    // the counts would fail without showing the real cause.
    ASSERT_FALSE(order.isNull());
    const db::Binds byOrder{{QStringLiteral("P"), order}};
    EXPECT_EQ(
        number(QStringLiteral("SELECT CODIGO_EMPRESA FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"), byOrder), 1);
    // The container holds two products, so the order must have two items, and both container lines
    // must point to it. Company 2's product is therefore on company 1's order as well.
    EXPECT_EQ(
        number(QStringLiteral("SELECT COUNT(1) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"), byOrder), 2);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(1) FROM ZELTA_VEN.CONTAINER_PRODUTO "
                                    " WHERE ID_CONTAINER = 6 AND SEQUENCIAL_PEDIDO = :P"),
                     byOrder),
              2);
    EXPECT_FALSE(containerColumn(6, "DATA_LIBERACAO_EXPEDICAO").isNull());
    EXPECT_EQ(containerColumn(6, "USUARIO_LIBERACAO_EXPEDICAO").toText(), QStringLiteral("ZELTA"));

    undo(6);
    EXPECT_TRUE(containerColumn(6, "SEQUENCIAL_PEDIDO").isNull());
    EXPECT_TRUE(containerColumn(6, "USUARIO_LIBERACAO_EXPEDICAO").isNull());
    // Zero rows under the remembered key show that the order was deleted and not just unlinked
    // from the container.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(1) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"), byOrder), 0);
    // Tests for any order at all, not only the one just removed, so a line left pointing to a
    // different order would be caught too.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(1) FROM ZELTA_VEN.CONTAINER_PRODUTO "
                                    " WHERE ID_CONTAINER = 6 AND SEQUENCIAL_PEDIDO IS NOT NULL")),
              0);
    // There is no expectation here because an error would leave the call as an exception and fail
    // the test.
    undo(6); // not released: nothing to do
}

TEST_F(ContainerPackagesTest, RefusalsCarryTheirApplicationErrorAndChangeNothing)
{
    // The cases run in sequence on one database, so each relies on the earlier ones having changed
    // nothing. The actions are std::function because every lambda has a type of its own.
    const struct
    {
        const char *what;
        std::function<void()> action;
        // The code without its minus sign, as oraCode() gives it: 20001 stands for ORA-20001.
        int code;
    } cases[] = {
        {"already released", [&] { release(1, 1, 1); }, 20001},
        {"other invoice", [&] { release(1, 6, 1); }, 20002},
        {"unknown container", [&] { release(4, 999, 0); }, 20002},
        {"no products", [&] { release(2, 5, 0); }, 20003},
        {"batch picked", [&] { undo(1); }, 20004},
        {"order invoiced", [&] { undo(3); }, 20005},
        {"copy of nothing",
         [&] { session->execute(QStringLiteral("BEGIN zelta_ven.pkg_container.copiar(999, 2, 1); END;")); }, 20006},
        {"copy to no invoice",
         [&] { session->execute(QStringLiteral("BEGIN zelta_ven.pkg_container.copiar(1, 999, 1); END;")); }, 20006},
        {"copy none", [&] { session->execute(QStringLiteral("BEGIN zelta_ven.pkg_container.copiar(1, 2, 0); END;")); },
         20006},
    };
    // Counted before the loop so that a refused copy that still left a container behind shows as a
    // difference afterwards.
    const double containers = number(QStringLiteral("SELECT COUNT(1) FROM ZELTA_VEN.CONTAINER"));
    for (const auto &c : cases)
        EXPECT_EQ(errorOf(c.action), c.code) << c.what;
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(1) FROM ZELTA_VEN.CONTAINER")), containers);
    // Container 1 was refused both a second release and an undo, so it must still hold order 501.
    // Container 5, refused for having no products, must still have no order.
    EXPECT_EQ(containerColumn(1, "SEQUENCIAL_PEDIDO").toDouble(), 501);
    EXPECT_TRUE(containerColumn(5, "SEQUENCIAL_PEDIDO").isNull());
}

TEST_F(ContainerPackagesTest, CopyMakesTheRequestedContainersWithLinesAndMarksButNoReleaseOrCertificate)
{
    session->execute(QStringLiteral("BEGIN zelta_ven.pkg_container.copiar(:c, :i, :q); END;"),
                     {{QStringLiteral("c"), 1}, {QStringLiteral("i"), 2}, {QStringLiteral("q"), 3}});
    // Ids from 1000 up are taken as the copies, which holds only while the demo containers stay
    // below 1000. The first subquery counts only lines with quantity 25000 and neither order nor
    // shipped weight, so its result of 1 checks the copied quantity and the cleared fields
    // together.
    db::Cursor copies = session->select(QStringLiteral(
        "SELECT C.ID_CONTAINER, C.NUMERO_CONTAINER, C.LACRE, C.SEQUENCIAL_PEDIDO, C.TIPO_ESTUFAGEM, C.CAMBIO, "
        "       (SELECT COUNT(1) FROM ZELTA_VEN.CONTAINER_PRODUTO P WHERE P.ID_CONTAINER = C.ID_CONTAINER "
        "           AND P.SEQUENCIAL_PEDIDO IS NULL AND P.PESO_EXPEDIDO IS NULL AND P.QUANTIDADE = 25000), "
        "       (SELECT COUNT(1) FROM ZELTA_VEN.CONTAINER_SHIPING S WHERE S.ID_CONTAINER = C.ID_CONTAINER), "
        "       (SELECT COUNT(1) FROM ZELTA_VEN.CONTAINER_CERTIFICADO X WHERE X.ID_CONTAINER = C.ID_CONTAINER) "
        "  FROM ZELTA_VEN.CONTAINER C WHERE C.ID_CONTAINER >= 1000 ORDER BY C.ID_CONTAINER"));
    int count = 0;
    while (copies.next()) {
        ++count;
        // Columns count from 0: these are the container number, the seal and the sales order,
        // which belong to the original alone.
        EXPECT_TRUE(copies.value(1).isNull() && copies.value(2).isNull() && copies.value(3).isNull());
        EXPECT_EQ(copies.value(4).toText(), QStringLiteral("L"));
        EXPECT_EQ(copies.value(5).toText(), QStringLiteral("N"));
        EXPECT_EQ(copies.value(6).toDouble(), 1);
        EXPECT_EQ(copies.value(7).toDouble(), 2);
        EXPECT_EQ(copies.value(8).toDouble(), 0);
    }
    // Without this count the test would pass if no copy had been made, because the checks in the
    // loop would never run.
    EXPECT_EQ(count, 3);
}

TEST_F(ContainerPackagesTest, NotesOfAnOrderAndValuePaidOfATitle)
{
    // Gives order 501 a second note beside the demo data's 15880. The expected text lists 15870
    // first although its row was added later.
    session->execute(QStringLiteral(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES (990, 15870, 501)"));
    // Takes a db::Value and not an int so that {} can pass a null order.
    const auto notes = [&](const db::Value &order) {
        return value(QStringLiteral("SELECT ZELTA_VEN.NOTAS_PEDIDO(:P) FROM DUAL"), {{QStringLiteral("P"), order}});
    };
    EXPECT_EQ(notes(501).toText(), QStringLiteral("15870, 15880"));
    EXPECT_EQ(notes(504).toText(), QStringLiteral("15901"));
    EXPECT_TRUE(notes(999).isNull());
    EXPECT_TRUE(notes({}).isNull());
    const auto paid = [&](const db::Value &title) {
        return value(QStringLiteral("SELECT ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(:T) FROM DUAL"),
                     {{QStringLiteral("T"), title}});
    };
    EXPECT_EQ(paid(722).toDouble(), 15000); // settled
    EXPECT_EQ(paid(721).toDouble(), 0);     // open
    // An unknown title gives null while an open one gives 0, so callers can tell "nothing paid"
    // from "no such title".
    EXPECT_TRUE(paid(999).isNull());
    EXPECT_TRUE(paid({}).isNull());
}

TEST_F(ContainerPackagesTest, AContainerWithDependentRowsCannotBeDeleted)
{
    // 2292 is Oracle's "child record found". The two containers have different kinds of dependent
    // rows, so more than one foreign key is exercised.
    for (int container : {1, 7}) // certificates and marks; a referenced incoming note
        EXPECT_EQ(errorOf([&] {
                      session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.CONTAINER WHERE ID_CONTAINER = :C"),
                                       {{QStringLiteral("C"), container}});
                  }),
                  2292)
            << container;
}

// Container 1: its paid advance, picked batch, sales note, shipment with carrier, driver and trailer, freight
// title and re-invoicing; container 2 of the warehouse, and the containers in invoice order.
TEST_F(ContainerPackagesTest, ContainerListReadsTheJoinedValuesOfEachContainer)
{
    db::Cursor list = session->select(corpusText("container-list"), {{QStringLiteral("id_ordem_venda"), 1}});
    // Columns are found by name, so the statement may reorder or gain columns without breaking the
    // test.
    std::map<QString, int> index;
    for (int column = 0; column < list.columnCount(); ++column)
        index[list.column(column).name.toUpper()] = column;
    const QStringList shown{"ID_CONTAINER",
                            "VALOR_FECHAMENTO",
                            "INICIOU_EXPEDICAO",
                            "NUMERO_NOTA",
                            "DESC_TIPO_ESTUFAGEM",
                            "DESCRICAO_ARMAZEM",
                            "RAZAO_SOCIAL_TRANSPORTADORA",
                            "PLACA_VEICULO_CONTAINER",
                            "RAZAO_TRANSPORTADORA_CONTAINER",
                            "MOTORISTA",
                            "PLACA_CARRETA",
                            "MODO_TRANSPORTE",
                            "NUMERO_TITULO",
                            "DESCRICAO_SITUACAO",
                            "RAZAO_FORNECEDOR_IND",
                            "PEDIDO_REFATURAMENTO",
                            "NOTA_REFATURAMENTO"};
    QStringList rows;
    while (list.next()) {
        QStringList row;
        for (const QString &name : shown) {
            // Checked before the lookup because operator[] adds a missing name with position 0,
            // and the row would then silently show the first column's text. For the same reason a
            // missing name is reported for the first row only.
            EXPECT_TRUE(index.count(name)) << name.toStdString();
            row << list.value(index[name]).toText();
        }
        rows << row.join(u'|');
    }
    // Comparing the whole list checks the number of rows and their order as well: 7 comes before
    // 6, so the rows are not sorted by id. Nothing between two bars means a value without text:
    // "2||0||Armazem" is container 2 with no closing value, picking not started and no note.
    EXPECT_EQ(rows, (QStringList{
                        "1|15000|1|15880|Local||TRANSPORTES FRIO SUL LTDA.|HRT-4B21|TRANSPORTES FRIO SUL LTDA.|"
                        "JOÃO CARLOS MENDES|HRT-4B22|M|FRT-240318|Faturado||503|15912",
                        "2||0||Armazem|ARMAZÉM FRIGORIFICADO SANTOS|TRANSPORTES FRIO SUL LTDA.|||||A||Aberto|||",
                        "5||0||Armazem|ARMAZÉM FRIGORIFICADO SANTOS|TRANSPORTES FRIO SUL LTDA.|||||A||Aberto|||",
                        "7||0||Local|||||||A||Aberto|COOPERATIVA PECUÁRIA DO PANTANAL||",
                        "6||0||Local|||||||R||Aberto|||",
                    }));
}

// Lines without id get one each, lines with one keep it, and the criteria of the line follow it.
TEST_F(ContainerPackagesTest, RepairOfLinesWithoutIdGivesEachItsOwnId)
{
    session->execute(
        QStringLiteral("INSERT INTO ZELTA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, "
                       "SEQUENCIAL_PRODUTO, QUANTIDADE, LOCAL_EXPEDICAO) VALUES (NULL, 4, 3, 4, 100, NULL)"));
    // The criterion names its line only by container, company and product, the same 4, 3 and 4 as
    // the line above, so the repair has to find the line's new id through them.
    session->execute(
        QStringLiteral("INSERT INTO ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER (ID_CRITERIO_EXP_CONTAINER, ID_CONTAINER, "
                       "CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (900, 4, 3, 4, 100)"));
    session->execute(corpusText("container-product-fix-ids-own"), {{QStringLiteral("ID_CONTAINER"), 4}});
    EXPECT_EQ(
        number(QStringLiteral("SELECT COUNT(1) FROM ZELTA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO IS NULL")),
        0);
    // COUNT(DISTINCT) skips nulls and merges equal ids, so 2 means that both lines of container 4
    // have an id and do not share it.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(DISTINCT ID_CONTAINER_PRODUTO) FROM ZELTA_VEN.CONTAINER_PRODUTO "
                                    " WHERE ID_CONTAINER = 4")),
              2);
    EXPECT_EQ(number(QStringLiteral(
                  "SELECT COUNT(1) FROM ZELTA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO IN (1, 2, 3, 4, 5)")),
              5);
    // The join finds criterion 900 only if it now holds the id of an existing line; left without
    // one, it would give 0.
    EXPECT_EQ(number(QStringLiteral(
                  "SELECT COUNT(1) FROM ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER C, ZELTA_VEN.CONTAINER_PRODUTO P "
                  " WHERE C.ID_CRITERIO_EXP_CONTAINER = 900 AND P.ID_CONTAINER_PRODUTO = C.ID_CONTAINER_PRODUTO")),
              1);
}
