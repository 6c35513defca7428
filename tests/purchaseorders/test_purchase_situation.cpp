// The situation rule of the purchase order view: one demo order per situation, an order that no rule
// covers, and items never received that count as nothing received.
#include "appdb/FinancePackages.h"
#include "tests/purchaseorders/PurchaseFixture.h"

namespace zelta::purchaseorders::test {
namespace {

using PurchaseSituation = PurchaseTest;

TEST_F(PurchaseSituation, EachDemoOrderShowsItsSituation)
{
    // Order 11: handed to the workflow and approved there, but its sending flag was never set: no rule holds.
    session->execute(QStringLiteral(
        "INSERT INTO ZELTA_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
        "CODIGO_EMPRESA, CODIGO_FORNECEDOR, CODIGO_INDICE, WORKFLOW, APROVADO, ENVIADA) "
        "VALUES (11, 2024, 11, 1, 321, 1, 1, 'S', NULL)"));
    // Order 12: pending, no supplier nor currency yet; it is listed all the same.
    session->execute(QStringLiteral("INSERT INTO ZELTA_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
                                    "NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA, WORKFLOW) VALUES (12, 2024, 12, 1, 0)"));
    EXPECT_EQ(
        rows(QStringLiteral(
            "SELECT NUMERO_ORDEM_COMPRA, SITUACAO_COMPRA FROM ZELTA_MAT.V_ORDEM_COMPRA_DIRETA WHERE ANO_ORDEM_COMPRA = 2024 "
            "ORDER BY NUMERO_ORDEM_COMPRA")),
        (QStringList{
            "1|Pendente",
            "2|Liberado Aprovação",
            "3|Aprovado",
            "4|Reprovado",
            "5|Aguardando Recebimento", // items never received (Null) are not fully received
            "6|Recebimento em Atraso",
            "7|Recebimento Parcial",
            "8|Recebimento Integral",
            "9|Baixadas",
            "10|Pendente",
            "11|Baixadas",
            "12|Pendente",
            "13|Pendente",
        }));
}

TEST(PurchaseDueDates, MoveOffWeekendsAndNationalHolidays)
{
    struct Case
    {
        QDate date;
        QDate due;
    };
    const Case cases[] = {
        {QDate(2024, 7, 10), QDate(2024, 7, 10)},   // Wednesday
        {QDate(2024, 9, 8), QDate(2024, 9, 9)},     // Sunday
        {QDate(2024, 9, 7), QDate(2024, 9, 9)},     // Saturday and holiday
        {QDate(2025, 4, 21), QDate(2025, 4, 22)},   // Monday, holiday
        {QDate(2026, 12, 25), QDate(2026, 12, 28)}, // Friday, holiday, then the weekend
        {QDate(2027, 1, 1), QDate(2027, 1, 4)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(appdb::nextWorkingDay(c.date), c.due) << c.date.toString(Qt::ISODate).toStdString();
}

} // namespace
} // namespace zelta::purchaseorders::test
