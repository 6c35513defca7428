// The colmeda certificate and guide: 22 rows a page from line 15 with a date row under each item, rows
// 150 wide, and a footer on fixed lines. Expected pages come from their layout table.
#include "CompactFixture.h"

namespace zelta::prints::testing {
namespace {

const QString Dates = QStringLiteral("PRODUCAO: 01/03/2024 VALIDADE: 01/03/2026");
// Pads the 41 characters of Dates with 109 asterisks to the row width of 150. Built from Dates, so
// it must stay defined after it.
const QString DateRow = Dates + QString(150 - Dates.size(), u'*');
const QString Stars = QString(150, u'*');

// The certificate prints quantities 12 wide and the guide 9; the other positions are shared. Even
// at 12 the quantity ends before the packing at column 130.
ItemColumns colmedaItems(int quantityWidth)
{
    return {.description = 7,
            .weight = 93,
            .weightWidth = 15,
            .quantity = 113,
            .quantityWidth = quantityWidth,
            .nature = 130};
}

// Only the page and its weight vary. The values show their source: 18:30:00 is the window's seal
// time, not the report's 18:00, and 20 Março is the workstation clock's day, not the report's
// issue date of the 15th. Three copies print as 03.
QStringList colmedaFooter(int page, const QString &weight)
{
    return {at(page, 38, 20, QStringLiteral("15880")),
            at(page, 38, 78, QStringLiteral("1")),
            at(page, 38, 93, padded(weight, 15)),
            at(page, 38, 130, QStringLiteral("-18 GRAUS")),
            at(page, 41, 29, QStringLiteral("CAMPO GRANDE - MS")),
            at(page, 41, 96, QStringLiteral("FRIGORIFICO ZELTA")),
            at(page, 42, 28, QStringLiteral("ZELTA")),
            at(page, 42, 98, QStringLiteral("CLIENTE UM")),
            at(page, 43, 35, QStringLiteral("ZELTA - S.I.F 1234")),
            at(page, 43, 95, QStringLiteral("ZELTA EMBARCADOR")),
            at(page, 44, 28, QStringLiteral("CAMINHAO PLACA: ABC-1234")),
            at(page, 44, 93, QStringLiteral("SHANGHAI - SH")),
            at(page, 45, 43, QStringLiteral("18:30:00")),
            at(page, 46, 25, QStringLiteral("OS1234567")),
            at(page, 47, 94, QStringLiteral("03")),
            at(page, 51, 67, QStringLiteral("            CAMPO GRANDE"), 16),
            at(page, 51, 115, QStringLiteral("20"), 16),
            at(page, 51, 124, QStringLiteral("Março"), 16),
            at(page, 51, 152, QStringLiteral("2024"), 16)};
}

class ColmedaTest : public CompactTest
{
protected:
    void SetUp() override
    {
        CompactTest::SetUp();
        // Needs the session opened by the base setup. The order is edible, and its lots are what
        // the certificate is expected to mark.
        shipOrder(701, 1);
    }
};

// 20 items with date rows: 11 items and their 11 date rows fill the first page.
TEST_F(ColmedaTest, CertificateWithDateRows)
{
    reportRows(20, Dates);
    QStringList expected;
    for (int i = 1; i <= 11; ++i)
        expected << itemRow(1, 13 + 2 * i, i, colmedaItems(12)) << at(1, 14 + 2 * i, 7, DateRow);
    expected << colmedaFooter(1, weightOf(1, 11));
    expected << at(1, 36, 135, QStringLiteral("CONTINUA..."));
    for (int i = 12; i <= 20; ++i)
        expected << itemRow(2, 2 * i - 9, i, colmedaItems(12)) << at(2, 2 * i - 8, 7, DateRow);
    for (int line = 33; line <= 36; ++line)
        expected << at(2, line, 7, Stars);
    // Weights are per page, not carried over: items 12 to 20 give 144002.25, without the 66002.75
    // of page 1.
    expected << colmedaFooter(2, weightOf(12, 20));
    EXPECT_EQ(print(ex_impressao_certificado_sanitario_colmeda), sortedLog(expected));
    // Lot 7013 is absent because its SIF is 9999, while the company's is 1234.
    EXPECT_EQ(markedLots(QStringLiteral("C"), 4711), (QStringList{"7011", "7012"}));
}

// The guide prints its item quantities 9 wide and "CONTINUA..." below the last row.
TEST_F(ColmedaTest, GuideBreaksBelowTheLastRow)
{
    reportRows(20, Dates);
    const QStringList log = print(ex_impressao_guia_transito_colmeda);
    ASSERT_EQ(window.RDprint1->pageCount(), 2);
    EXPECT_EQ(linesAt(log, 1, 37), QStringList{at(1, 37, 135, QStringLiteral("CONTINUA..."))});
    EXPECT_EQ(linesAt(log, 2, 15), itemRow(2, 15, 12, colmedaItems(9)));
}

// An item whose date row would not fit goes to the next page with it; nothing runs into the footer.
TEST_F(ColmedaTest, AnItemAndItsDateRowMoveTogetherToTheNextPage)
{
    reportRows(12, Dates, {}, 2);
    const QStringList log = print(ex_impressao_certificado_sanitario_colmeda);
    ASSERT_EQ(window.RDprint1->pageCount(), 2);
    EXPECT_EQ(linesAt(log, 1, 35),
              QStringList{at(1, 35, 7, DateRow)} + QStringList{at(1, 35, 135, QStringLiteral("CONTINUA..."))});
    EXPECT_TRUE(linesAt(log, 1, 36).isEmpty());
    EXPECT_TRUE(linesAt(log, 1, 37).isEmpty());
    EXPECT_TRUE(log.contains(at(1, 38, 93, padded(weightOf(1, 11), 15))));
    EXPECT_EQ(linesAt(log, 2, 15), itemRow(2, 15, 12, colmedaItems(12)));
    EXPECT_EQ(linesAt(log, 2, 16), QStringList{at(2, 16, 7, DateRow)});
    EXPECT_EQ(linesAt(log, 2, 36), QStringList{at(2, 36, 7, Stars)});
}

TEST_F(ColmedaTest, DateRowsFollowTheCheckBoxAndKeepLongTexts)
{
    // Ten characters over the row width: the text must come out whole, with no asterisks added.
    const QString longDates = QString(160, u'D');
    reportRows(2, longDates);
    QStringList log = print(ex_impressao_guia_transito_colmeda);
    EXPECT_EQ(linesAt(log, 1, 16), QStringList{at(1, 16, 7, longDates)});

    window.RDprint1->open();
    window.CheckBox1->setChecked(false);
    log = print(ex_impressao_guia_transito_colmeda);
    EXPECT_EQ(linesAt(log, 1, 16), itemRow(1, 16, 2, colmedaItems(9)));
    EXPECT_EQ(linesAt(log, 1, 17), QStringList{at(1, 17, 7, Stars)});
}

// The observation is Memo1 alone; a break among its rows prints "CONTINUA..." below the last row.
TEST_F(ColmedaTest, ObservationRowsBreakTheirPage)
{
    reportRows(21);
    window.edObsGeral->setText(QStringLiteral("NAO IMPRESSA"));
    setMemoText(*window.Memo1, QString(150, u'a'));
    const QStringList log = print(ex_impressao_certificado_sanitario_colmeda);
    ASSERT_EQ(window.RDprint1->pageCount(), 2);
    // The prefix takes 5 of the 150 columns, so 145 letters fit here and the other 5 open page 2,
    // padded with 145 asterisks.
    EXPECT_EQ(linesAt(log, 1, 36), QStringList{at(1, 36, 7, QStringLiteral("OBS: ") + QString(145, u'a'))});
    EXPECT_EQ(linesAt(log, 1, 37), QStringList{at(1, 37, 135, QStringLiteral("CONTINUA..."))});
    EXPECT_EQ(linesAt(log, 2, 15), QStringList{at(2, 15, 7, QString(5, u'a') + QString(145, u'*'))});
    // The page of observation rows alone shows no totals.
    EXPECT_TRUE(log.contains(at(2, 38, 93, padded(QStringLiteral("0,000"), 15))));
}

TEST_F(ColmedaTest, UnderMetodoCTheOriginStaysEmpty)
{
    reportRows(1);
    setBillingMethod(QStringLiteral("METODO_C"));
    EXPECT_TRUE(linesAt(print(ex_impressao_guia_transito_colmeda), 1, 43) ==
                QStringList{at(1, 43, 95, QStringLiteral("ZELTA EMBARCADOR"))});
}

TEST_F(ColmedaTest, IssueDateOfTheWindowWins)
{
    reportRows(1);
    // Differs from both the clock's day and the report's issue date, so the printed date can come
    // from neither. The day keeps two digits, 07.
    window.edit_data_emissao->setDate(QDate(2025, 1, 7));
    EXPECT_EQ(linesAt(print(ex_impressao_certificado_sanitario_colmeda), 1, 51),
              (QStringList{at(1, 51, 67, QStringLiteral("            CAMPO GRANDE"), 16),
                           at(1, 51, 115, QStringLiteral("07"), 16), at(1, 51, 124, QStringLiteral("Janeiro"), 16),
                           at(1, 51, 152, QStringLiteral("2025"), 16)}));
}

} // namespace
} // namespace zelta::prints::testing
