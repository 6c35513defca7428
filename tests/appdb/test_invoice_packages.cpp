// The server's invoice stand-ins on the demo data: the allocation of an incoming note's cost among its
// invoices, whether an account has children, and the invoice situation that follows the history.
#include "TestServer.h"
#include "platform/db/Session.h"

#include <cmath>

using namespace zelta;
using appdb::testing::AppDbTest;

// Checks server functions and the upkeep of an invoice's situation by calling them in SQL and
// comparing the results with known demo rows. Each test loads the demo data into a new session
// first, because the tests change invoices, accounts and history entries. The helpers only read,
// so every change stands in the test that needs it.
class InvoicePackagesTest : public AppDbTest
{
protected:
    void SetUp() override
    {
        session = freshSession();
        appdb::loadDemoData(*session);
    }

    // Returns the database value itself, since a null share means something other than a share of
    // zero.
    db::Value allocated(int invoice, int account, int note)
    {
        return session->selectValue(
            QStringLiteral("SELECT ZELTA_VEN.PKG_INVOICE.RATEIO_DESPESAS_INVOICE(:I, :C, :N) FROM DUAL"),
            {{QStringLiteral("I"), invoice}, {QStringLiteral("C"), account}, {QStringLiteral("N"), note}});
    }

    // Reads the situation stored on the invoice row, so the history test sees what its writes to
    // another table did to it.
    int situation(int invoice)
    {
        return int(
            session
                ->selectValue(QStringLiteral("SELECT ID_SITUACAO_INVOICE FROM ZELTA_VEN.INVOICE WHERE ID_INVOICE = :I"),
                              {{QStringLiteral("I"), invoice}})
                .toDouble());
    }

    std::unique_ptr<db::Session> session;
};

TEST_F(InvoicePackagesTest, NoteCostIsSharedByPlannedValueOrEquallyAndNullWhenNotLinked)
{
    // Note 801 (freight 5000 on account 101) is linked to invoices 1 (planned 196250) and 2 (137700).
    EXPECT_NEAR(allocated(1, 101, 801).toDouble(), 5000 * 196250.0 / 333950.0, 1e-6);
    // The weights are the planned values over their sum, 196250 + 137700 = 333950, giving about
    // 2938.31 and 2061.69 of the 5000. The tolerance of 1e-6 means a share rounded to cents would
    // fail.
    EXPECT_NEAR(allocated(2, 101, 801).toDouble(), 5000 * 137700.0 / 333950.0, 1e-6);
    EXPECT_TRUE(allocated(2, 102, 802).isNull()) << "note not linked to the invoice";
    EXPECT_TRUE(allocated(1, 102, 801).isNull()) << "no cost of that account on the note";
    // With no planned value on either invoice there is nothing to weigh by, so the 5000 is halved.
    session->execute(QStringLiteral("UPDATE ZELTA_VEN.INVOICE SET VALOR_PREVISTO = NULL WHERE ID_INVOICE IN (1, 2)"));
    EXPECT_DOUBLE_EQ(allocated(2, 101, 801).toDouble(), 2500);
}

TEST_F(InvoicePackagesTest, AccountHasChildrenOnlyWithinItsCompany)
{
    // Classification 3.2 is a prefix of 3.2.01, but the new account is in company 1, so matching
    // by prefix alone would wrongly give it a child.
    session->execute(
        QStringLiteral("INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, ATIVA, CLASSIFICACAO, "
                       "CODIGO_EMPRESA, CONTA, DESCRICAO) VALUES (290, 1, '3.2', 1, '3200', 'OUTRAS')"));
    const struct
    {
        int account;
        int children;
    } cases[] = {{100, 1}, {101, 0}, {290, 0} /* "3.2.01" belongs to company 2 */, {9999, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(session
                      ->selectValue(QStringLiteral("SELECT ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(:C) FROM DUAL"),
                                    {{QStringLiteral("C"), c.account}})
                      .toDouble(),
                  c.children)
            << c.account;
}

TEST_F(InvoicePackagesTest, InvoiceTakesTheSituationOfItsLatestHistoryEntry)
{
    // The ids are chosen by the caller because they decide between entries of the same date.
    // TO_DATE with an explicit format keeps the dates independent of the session's date format.
    const auto add = [this](int id, const char *date, int state) {
        session->execute(QStringLiteral("INSERT INTO ZELTA_VEN.ORDEM_VENDA_HISTORICO (ID_ORDEM_VENDA_HISTORICO, "
                                        "ID_INVOICE, ID_SITUACAO_INVOICE, DATA) VALUES (:ID, 2, :S, TO_DATE(:D, "
                                        "'DD/MM/YYYY'))"),
                         {{QStringLiteral("ID"), id}, {QStringLiteral("S"), state}, {QStringLiteral("D"), date}});
    };
    // The start must differ from 2, or the first entry would prove nothing.
    ASSERT_EQ(situation(2), 1);
    add(50, "10/04/2024", 2);
    EXPECT_EQ(situation(2), 2);
    add(51, "01/04/2024", 3);
    EXPECT_EQ(situation(2), 2) << "an older entry changes nothing";
    add(52, "10/04/2024", 3);
    EXPECT_EQ(situation(2), 3) << "the highest id among equal dates";
    // Entry 52 is the one that counts at this point, so changing its state must reach the invoice
    // just as an insert does.
    session->execute(QStringLiteral("UPDATE ZELTA_VEN.ORDEM_VENDA_HISTORICO SET ID_SITUACAO_INVOICE = 1 WHERE "
                                    "ID_ORDEM_VENDA_HISTORICO = 52"));
    EXPECT_EQ(situation(2), 1);
    // Entry 50 of 10/04 takes over again with state 2, ahead of entry 51 of 01/04.
    session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.ORDEM_VENDA_HISTORICO WHERE ID_ORDEM_VENDA_HISTORICO = 52"));
    EXPECT_EQ(situation(2), 2);
    // Entry 51, passed over when it was added, now supplies state 3.
    session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.ORDEM_VENDA_HISTORICO WHERE ID_ORDEM_VENDA_HISTORICO = 50"));
    EXPECT_EQ(situation(2), 3);
    session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.ORDEM_VENDA_HISTORICO WHERE ID_INVOICE = 2"));
    // The 3 is left from the last entry; the invoice does not go back to the 1 it started with.
    EXPECT_EQ(situation(2), 3) << "without entries the invoice keeps its situation";
}
