// The stand-alone certificate and guide through their exports. Expected pages are written from the
// layouts: product i weighs i x 1000 + 0,25 and counts i x 10; the edits hold the values below; today
// is 20/03/2024.
#include "PrintFixture.h"
#include "contract/U_CertificadoInspecaoAvulsa.h"
#include "library/PrintExports.h"
#include "platform/widgets/Edits.h"
#include "prints/contract/CertificateWindow.h"

namespace zelta::prints {
namespace {

using host::TF_CertificadoInspecaoAvulsa;
using testing::linesAt;
using testing::PrintTest;

// Right-aligns the text by padding blanks on the left, as the prints do with their number columns.
// weightOf(1) is "1.000,250", 9 characters, so a width of 15 puts 6 blanks before it. A text
// longer than the width is kept whole.
QString padded(const QString &text, int width)
{
    return QStringLiteral("%1").arg(text, width);
}

// The expected weight as text, built without the print's own number formatting so that a mistake
// there cannot hide in both. Product 13 gives "13.000,250", which is 13 x 1000 + 0,25. Good for
// products 1 to 999; from 1000 on the text would need a second thousands point.
QString weightOf(int product)
{
    return QStringLiteral("%1.000,250").arg(product);
}

// Product 13 gives "130,00". Product 100 would need a thousands point, so this form holds for
// products 1 to 99.
QString quantityOf(int product)
{
    return QStringLiteral("%1,00").arg(product * 10);
}

// One entry in the form the call log uses, for example P1 L22 C124 S64 "CONTINUA...". The text
// goes in with the last arg(), so a percent sign in it cannot be taken for a placeholder. Style 64
// is the one the rows and most footer fields carry; the asterisk rows and the date pass 16.
QString line(int page, int lineNumber, int column, const QString &text, int style = 64)
{
    return QStringLiteral("P%1 L%2 C%3 S%4 \"%5\"").arg(page).arg(lineNumber).arg(column).arg(style).arg(text);
}

// A filler row: 126 characters is the full width of an observation row in both layouts, and a row
// with no text left is printed as X from end to end.
const QString Xs = QString(126, u'X');

// Each test types its products, sets the memo, runs one of the two exports and compares the calls
// logged by RDprint1 with rows built by the static helpers. Some tests compare the whole log,
// which also proves the order of the calls and that nothing extra was printed; the others pick
// single lines with linesAt().
class StandAloneTest : public PrintTest
{
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        execute(QStringLiteral("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE, UF) "
                               "VALUES (1, 'FRIGORIFICO TESTE', 'CAMPO GRANDE', 'MS')"));
        // Every edit gets a different text, so a footer field fed from the wrong edit fails the
        // comparison. Two footer fields join a pair of edits: Edit10 and Edit11 give "-18 GRAUS",
        // Edit6 and Edit14 give "LACRE 77 / S.I.F. 1234".
        const std::pair<widgets::Edit *, const char *> edits[] = {
            {window.Edit2, "CLIENTE CONSIGNATARIO"},
            {window.Edit3, "PLACA: ABC-1234"},
            {window.Edit4, "SANTOS - SP"},
            {window.Edit5, "18:30:00"},
            {window.Edit6, "LACRE 77"},
            {window.Edit7, "03"},
            {window.Edit8, "15880"},
            {window.Edit9, "1"},
            {window.Edit10, "-18"},
            {window.Edit11, "GRAUS"},
            {window.Edit12, "CAMPO GRANDE - MS"},
            {window.Edit13, "FRIGORIFICO REMETENTE"},
            {window.Edit14, "S.I.F. 1234"},
            {window.Edit15, "EMBARCADOR LTDA"},
        };
        for (const auto &[edit, text] : edits)
            edit->setText(QString::fromUtf8(text));
    }

    // Stores the description in PRODUTO and the weight and quantity in the temporary table, joined
    // by SEQUENCIAL_PRODUTO. Numbering starts at 1 on each call, so a second print in the same
    // test needs both tables emptied first. The quarter in each weight is exact in binary, so the
    // sums carry no rounding error: 12 products weigh 78000 + 12 x 0,25 = 78003.
    void typeProducts(int count)
    {
        for (int i = 1; i <= count; ++i) {
            execute(QStringLiteral(
                        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, DESCRICAO_CERTIFICADO) VALUES (:P, :D)"),
                    {{QStringLiteral("P"), i},
                     {QStringLiteral("D"), QStringLiteral("PRODUTO %1").arg(i, 2, 10, QLatin1Char('0'))}});
            execute(QStringLiteral(
                        "INSERT INTO ZELTA_VEN.TEMP_CERTIFICADO_AVULSA (SEQUENCIAL_PRODUTO, PESO, VOLUME, NATUREZA) "
                        "VALUES (:P, :W, :Q, 'CAIXAS')"),
                    {{QStringLiteral("P"), i}, {QStringLiteral("W"), i * 1000 + 0.25}, {QStringLiteral("Q"), i * 10}});
        }
    }

    QStringList printCertificate(int products, const QString &memo = {})
    {
        return print(products, memo, ex_impressao_certificado_sanitario_avulso_quintara);
    }

    QStringList printGuide(int products, const QString &memo = {})
    {
        return print(products, memo, ex_impressao_guia_transito_avulso_quintara);
    }

    // The certificate's product row and footer.
    static QStringList certificateRow(int page, int lineNumber, int product)
    {
        // Four entries in the order the print makes its calls, since the full comparisons depend
        // on that order. The description's number has two digits, as typeProducts() stores it.
        return {line(page, lineNumber, 9, QStringLiteral("PRODUTO %1").arg(product, 2, 10, QLatin1Char('0'))),
                line(page, lineNumber, 76, padded(weightOf(product), 15)),
                line(page, lineNumber, 97, padded(quantityOf(product), 10)),
                line(page, lineNumber, 110, QStringLiteral("CAIXAS"))};
    }

    static QStringList certificateFooter(int page, const QString &weight, const QString &quantity)
    {
        return {line(page, 24, 22, QStringLiteral("15880")),
                line(page, 24, 52, QStringLiteral("1")),
                line(page, 24, 76, padded(weight, 15)),
                line(page, 24, 97, padded(quantity, 10)),
                line(page, 24, 116, QStringLiteral("-18 GRAUS")),
                line(page, 26, 86, QStringLiteral("FRIGORIFICO REMETENTE")),
                line(page, 27, 86, QStringLiteral("CLIENTE CONSIGNATARIO")),
                line(page, 28, 36, QStringLiteral("S.I.F. 1234")),
                line(page, 28, 86, QStringLiteral("EMBARCADOR LTDA")),
                line(page, 29, 29, QStringLiteral("PLACA: ABC-1234")),
                line(page, 29, 86, QStringLiteral("SANTOS - SP")),
                line(page, 30, 30, QStringLiteral("18:30:00")),
                line(page, 30, 86, QStringLiteral("LACRE 77 / S.I.F. 1234")),
                line(page, 31, 61, QStringLiteral("03")),
                line(page, 34, 76, QStringLiteral("20"), 16),
                line(page, 34, 86, QStringLiteral("Março"), 16),
                line(page, 34, 126, QStringLiteral("24"), 16)};
    }

    static QStringList guideRow(int page, int lineNumber, int product)
    {
        // The guide has its own columns, and its quantity is 9 wide where the certificate's is 10.
        return {line(page, lineNumber, 5, QStringLiteral("PRODUTO %1").arg(product, 2, 10, QLatin1Char('0'))),
                line(page, lineNumber, 76, padded(weightOf(product), 15)),
                line(page, lineNumber, 96, padded(quantityOf(product), 9)),
                line(page, lineNumber, 115, QStringLiteral("CAIXAS"))};
    }

    static QStringList guideFooter(int page, const QString &weight, const QString &quantity)
    {
        return {line(page, 27, 18, QStringLiteral("15880")),
                line(page, 27, 58, QStringLiteral("1")),
                line(page, 27, 76, padded(weight, 15)),
                line(page, 27, 96, padded(quantity, 9)),
                line(page, 27, 122, QStringLiteral("-18 GRAUS")),
                line(page, 29, 28, QStringLiteral("CAMPO GRANDE - MS")),
                line(page, 29, 84, QStringLiteral("FRIGORIFICO REMETENTE")),
                line(page, 31, 28, QStringLiteral("CARIMBO OFICIAL")),
                line(page, 31, 84, QStringLiteral("CLIENTE CONSIGNATARIO")),
                line(page, 32, 35, QStringLiteral("S.I.F. 1234")),
                line(page, 32, 86, QStringLiteral("EMBARCADOR LTDA")),
                line(page, 34, 33, QStringLiteral("PLACA: ABC-1234")),
                line(page, 34, 84, QStringLiteral("SANTOS - SP")),
                line(page, 35, 35, QStringLiteral("18:30:00")),
                line(page, 35, 84, QStringLiteral("LACRE 77 / S.I.F. 1234")),
                line(page, 37, 74, QStringLiteral("03")),
                line(page, 39, 72, QStringLiteral("CAMPO GRANDE - MS")),
                line(page, 39, 98, QStringLiteral("20"), 16),
                line(page, 39, 110, QStringLiteral("Março"), 16),
                line(page, 39, 128, QStringLiteral("2024"), 16)};
    }

    // Built together with the fixture object, so it exists before SetUp() fills its edits, and
    // each test gets a fresh one.
    TF_CertificadoInspecaoAvulsa window{testing::DatabaseName};

private:
    // Products and memo are in place before prepareForPrint() and the export run. The export takes
    // the address of the host's window variable, hence the extra pointer. Exceptions do not leave
    // an export, so a print that fails shows up here only as a log that does not match.
    QStringList print(int products, const QString &memo, void (*exported)(TF_CertificadoInspecaoAvulsa **))
    {
        typeProducts(products);
        setMemoText(*window.Memo1, memo);
        window.prepareForPrint(1);
        TF_CertificadoInspecaoAvulsa *variable = &window;
        exported(&variable);
        return testing::callLog(*window.RDprint1);
    }
};

TEST_F(StandAloneTest, CertificateWith13ProductsBreaksAfterTheTwelfth)
{
    QStringList expected;
    for (int i = 1; i <= 12; ++i)
        expected << certificateRow(1, 10 + i, i);
    expected << line(1, 22, 124, QStringLiteral("CONTINUA..."));
    expected << certificateFooter(1, QStringLiteral("78.003,000"), QStringLiteral("780,00"));
    expected << certificateRow(2, 11, 13);
    expected << line(2, 12, 9, QString(73, u'*'), 16);
    for (int l = 13; l <= 22; ++l)
        expected << line(2, l, 9, Xs);
    expected << certificateFooter(2, weightOf(13), quantityOf(13));

    EXPECT_EQ(printCertificate(13), expected);
    EXPECT_EQ(window.RDprint1->pageCount(), 2);
}

TEST_F(StandAloneTest, GuideWithAnObservationOf130CharactersAfterTwoProducts)
{
    QStringList expected = guideRow(1, 12, 1) + guideRow(1, 13, 2);
    expected << line(1, 14, 5, QString(74, u'*'), 16);
    expected << line(1, 15, 5, QStringLiteral("OBS:") + QString(122, u'a'));
    expected << line(1, 16, 5, QString(8, u'a') + QString(118, u'X'));
    for (int l = 17; l <= 25; ++l)
        expected << line(1, l, 5, Xs);
    expected << guideFooter(1, QStringLiteral("3.000,500"), QStringLiteral("30,00"));

    EXPECT_EQ(printGuide(2, QString(130, u'a')), expected);
    EXPECT_EQ(window.RDprint1->pageCount(), 1);
}

TEST_F(StandAloneTest, CertificateWithExactly12ProductsAndNoMemoFillsASecondPageWithX)
{
    const QStringList log = printCertificate(12);
    EXPECT_EQ(window.RDprint1->pageCount(), 2);
    EXPECT_TRUE(log.contains(line(1, 22, 124, QStringLiteral("CONTINUA..."))));
    EXPECT_TRUE(linesAt(log, 1, 23).isEmpty()); // no closing row on the full page
    // With no line left for the asterisks on page 1, the second page does not print them either:
    // it is filler from its first line.
    for (int l = 11; l <= 22; ++l)
        EXPECT_EQ(linesAt(log, 2, l), QStringList{line(2, l, 9, Xs)}) << l;
    // The second page's footer carries no products.
    EXPECT_EQ(linesAt(log, 2, 24)[2], line(2, 24, 76, padded(QStringLiteral("0,000"), 15)));
}

TEST_F(StandAloneTest, CertificateWith11ProductsAndNoMemoClosesOnOnePage)
{
    const QStringList log = printCertificate(11);
    EXPECT_EQ(window.RDprint1->pageCount(), 1);
    EXPECT_EQ(linesAt(log, 1, 22), QStringList{line(1, 22, 9, QString(73, u'*'), 16)});
    EXPECT_EQ(linesAt(log, 1, 24)[2], line(1, 24, 76, padded(QStringLiteral("66.002,750"), 15)));
}

// With 11 products the closing row fills the product area; the memo's observation then goes on a new
// page instead of being dropped.
TEST_F(StandAloneTest, CertificateWith11ProductsCarriesTheObservationToANewPage)
{
    // The blanks at the ends are trimmed, while CR and LF become one blank each, hence the two
    // blanks between the words. That makes 21 characters, completed by 105 X.
    const QStringList log = printCertificate(11, QStringLiteral("  PRODUTO SOB\r\nINSPEÇÃO  "));
    ASSERT_EQ(window.RDprint1->pageCount(), 2);
    EXPECT_EQ(linesAt(log, 1, 22), QStringList{line(1, 22, 9, QString(73, u'*'), 16)});
    EXPECT_TRUE(linesAt(log, 1, 21).contains(line(1, 21, 124, QStringLiteral("CONTINUA..."))));
    EXPECT_EQ(linesAt(log, 2, 11),
              QStringList{line(2, 11, 9, QStringLiteral("PRODUTO SOB  INSPEÇÃO") + QString(105, u'X'))});
    for (int l = 12; l <= 22; ++l)
        EXPECT_EQ(linesAt(log, 2, l), QStringList{line(2, l, 9, Xs)}) << l;
    EXPECT_EQ(linesAt(log, 2, 24)[2], line(2, 24, 76, padded(QStringLiteral("0,000"), 15)));
}

// The observation never loses its end: one character left when the area is full goes on a new page.
TEST_F(StandAloneTest, CertificateCarriesTheLastCharacterOfTheObservation)
{
    const QStringList log = printCertificate(10, QString(126, u'o') + QStringLiteral("Z"));
    ASSERT_EQ(window.RDprint1->pageCount(), 2);
    EXPECT_EQ(linesAt(log, 1, 21), QStringList{line(1, 21, 9, QString(73, u'*'), 16)});
    EXPECT_EQ(linesAt(log, 1, 22), QStringList{line(1, 22, 9, QString(126, u'o'))});
    EXPECT_EQ(linesAt(log, 2, 11), QStringList{line(2, 11, 9, QStringLiteral("Z") + QString(125, u'X'))});
}

TEST_F(StandAloneTest, GuideWith13ProductsCarriesTheObservationToANewPage)
{
    const QStringList log = printGuide(13, QStringLiteral("OBSERVAÇÃO"));
    ASSERT_EQ(window.RDprint1->pageCount(), 2);
    EXPECT_EQ(linesAt(log, 1, 25), QStringList{line(1, 25, 5, QString(74, u'*'), 16)});
    EXPECT_EQ(linesAt(log, 2, 12), QStringList{line(2, 12, 5, QStringLiteral("OBS:OBSERVAÇÃO") + QString(112, u'X'))});
    EXPECT_EQ(linesAt(log, 2, 25), QStringList{line(2, 25, 5, Xs)});
}

TEST_F(StandAloneTest, CertificateWithoutProductsStillPrintsItsPage)
{
    const QStringList log = printCertificate(0, QStringLiteral("SEM PRODUTOS"));
    EXPECT_EQ(window.RDprint1->pageCount(), 1);
    EXPECT_EQ(linesAt(log, 1, 11), QStringList{line(1, 11, 9, QStringLiteral("SEM PRODUTOS") + QString(114, u'X'))});
    EXPECT_EQ(linesAt(log, 1, 22), QStringList{line(1, 22, 9, Xs)});
    EXPECT_EQ(linesAt(log, 1, 24).size(), 5);
}

TEST_F(StandAloneTest, GuideWith15ProductsBreaksOnlyForAMemo)
{
    {
        const QStringList log = printGuide(15, QStringLiteral("OBSERVAÇÃO"));
        ASSERT_EQ(window.RDprint1->pageCount(), 2);
        EXPECT_EQ(linesAt(log, 1, 26), guideRow(1, 26, 15));
        EXPECT_TRUE(log.contains(line(1, 39, 72, QStringLiteral("CAMPO GRANDE - MS"))));
        EXPECT_EQ(linesAt(log, 2, 12),
                  QStringList{line(2, 12, 5, QStringLiteral("OBS:OBSERVAÇÃO") + QString(112, u'X'))});
        EXPECT_EQ(linesAt(log, 2, 25), QStringList{line(2, 25, 5, Xs)});
        EXPECT_TRUE(linesAt(log, 2, 26).isEmpty());
    }
    // The next print types products 1 to 15 again; without this they would be there twice.
    execute(QStringLiteral("DELETE ZELTA_VEN.TEMP_CERTIFICADO_AVULSA"));
    execute(QStringLiteral("DELETE ZELTA_VEN.PRODUTO"));
    {
        // Unlike the certificate with exactly 12 products, a full guide without a memo opens no
        // second page of filler. The total is 120 x 1000 + 15 x 0,25.
        const QStringList log = printGuide(15);
        EXPECT_EQ(window.RDprint1->pageCount(), 1);
        EXPECT_TRUE(linesAt(log, 1, 27).contains(line(1, 27, 76, padded(QStringLiteral("120.003,750"), 15))));
        for (int l = 12; l <= 26; ++l)
            EXPECT_EQ(linesAt(log, 1, l).size(), 4) << "only the product on line " << l;
    }
}

TEST_F(StandAloneTest, GuideWithoutMemoPrintsNoObsLabel)
{
    const QStringList log = printGuide(2);
    EXPECT_EQ(linesAt(log, 1, 15), QStringList{line(1, 15, 5, Xs)});
    EXPECT_FALSE(log.join(u'\n').contains(QLatin1String("OBS:")));
}

} // namespace
} // namespace zelta::prints
