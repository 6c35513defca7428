// The classic sanitary certificates through their exports. Expected pages are written from the
// layouts' tables (see ClassicFixture.h for the items and the header).
#include "ClassicFixture.h"
#include "library/PrintExports.h"
#include "prints/classic/ReportStatements.h"
#include "tests/support/StatementFiles.h"

#include <QRegularExpression>

#include <map>

namespace zelta::prints {
namespace {

using namespace testing;

// Runs the exported certificate prints against a window filled with known rows and compares the
// printer's call log with entries built from page, line, column, style and text. A test loads its
// data with reportRows, or with shipment followed by prepareShipment, sets the observation, and
// then calls the print, which returns the log. Whole pages are compared through sortedLog, single
// lines through linesAt. Window, printer and database state lasts for the whole test, so a test
// that prints more than once opens the printer again before the next print. Page breaks, the
// totals on each page and the pieces of the observation are the main subjects.
const QString Asterisks73 = QString(73, u'*');

// An item row of the lumeira plants' certificates (description 9, weight 76, quantity 97, package 110).
QStringList item(int page, int line, int i)
{
    // Log entries are compared as whole strings, so the padding to 15 and 10 characters is part of
    // what is expected.
    return {at(page, line, 9, produto(i)), at(page, line, 76, padded(pesoDe(i), 15)),
            at(page, line, 97, padded(quantidadeDe(i), 10)), at(page, line, 110, QStringLiteral("CAIXAS"))};
}

// The statements are the texts the prints send, as the statement corpus holds them: line by line for
// the invoice statements; blank for blank but for runs of blanks in the one-line product statement.
TEST(ReportStatement, MatchesTheCorpus)
{
    // Read below with at(), which throws for an unknown id, so a renamed statement fails the test
    // instead of being compared with an empty text.
    std::map<std::string, QString> corpus;
    for (const CorpusStatement &statement : loadStatements(ZELTA_TEST_DATA "/statements"))
        corpus[statement.id] = QString::fromStdString(statement.text).trimmed();
    // Runs of blanks must shrink to one before the blank in front of a comma or a bracket is
    // removed. "A   ,B )" becomes "A ,B )" and then "A,B)"; in the other order a blank would
    // remain before the comma.
    const auto singleBlanks = [](QString text) {
        return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "))
            .replace(QStringLiteral(" ,"), QStringLiteral(","))
            .replace(QStringLiteral(" )"), QStringLiteral(")"))
            .trimmed();
    };
    // The two forms of the invoice statement differ by three lines. A line added to either one
    // must be counted here and entered in the corpus.
    EXPECT_EQ(classic::invoiceStatement(true).size(), 78);
    EXPECT_EQ(classic::invoiceStatement(false).size(), 75);
    // Only the two ends are trimmed, so indentation and line breaks inside the invoice statements
    // must match the corpus exactly.
    EXPECT_EQ(classic::invoiceStatement(true).join(u'\n').trimmed(), corpus.at("quintara-certificate-report"));
    EXPECT_EQ(classic::invoiceStatement(false).join(u'\n').trimmed(), corpus.at("quintara-guide-report"));
    EXPECT_EQ(singleBlanks(classic::productStatement()), singleBlanks(corpus.at("lumeira-guide-report")));
}

// ---- lumeira: the family's reference -------------------------------------------------------------

class LumeiraCertificateTest : public ClassicTest
{
protected:
    QStringList printIt() { return print(ex_impressao_certificado_sanitario_lumeira, window.RDprint2); }

    // Weight and quantity are the totals of the page, not of the whole print, so each page of a
    // test passes its own. The other values are the same on both pages.
    static QStringList footer(int page, const QString &weight, const QString &quantity,
                              const QString &consignee = QStringLiteral("CLIENTE UM"),
                              const QString &destination = QStringLiteral("SHANGHAI - SH"))
    {
        return {at(page, 24, 22, QStringLiteral("15880")),
                at(page, 24, 52, QStringLiteral("1")),
                at(page, 24, 76, padded(weight, 15)),
                at(page, 24, 97, padded(quantity, 10)),
                at(page, 24, 116, QStringLiteral("-18 GRAUS")),
                at(page, 26, 86, QStringLiteral("FRIGORIFICO ZELTA")),
                at(page, 27, 86, consignee),
                at(page, 28, 86, QStringLiteral("ZELTA EMBARCADOR")),
                at(page, 29, 29, QStringLiteral("CAMINHAO PLACA: ABC-1234")),
                at(page, 29, 86, destination),
                at(page, 30, 30, QStringLiteral("18:30:00")),
                at(page, 30, 86, QStringLiteral("LACRE77")),
                at(page, 31, 61, QStringLiteral("03")),
                at(page, 34, 76, QStringLiteral("20"), 16),
                at(page, 34, 86, QStringLiteral("Março"), 16),
                at(page, 34, 126, QStringLiteral("24"), 16)};
    }

    static QStringList items(int page, int first, int last, int firstLine)
    {
        QStringList rows;
        for (int i = first; i <= last; ++i)
            rows << item(page, firstLine + i - first, i);
        return rows;
    }

    // The observation rows the print wrote (column 9, style 64) on the item lines of page 1.
    static QStringList observationRows(const QStringList &log)
    {
        // The rows of asterisks are left out because their style is 16. Product names share this
        // column and style, so the result holds observations alone only when the report has no
        // rows.
        QStringList rows;
        for (int line = 11; line <= 22; ++line)
            for (const QString &entry : linesAt(log, 1, line))
                if (entry.contains(QLatin1String(" C9 S64 ")))
                    rows << entry;
        return rows;
    }
};

TEST_F(LumeiraCertificateTest, TwelveRowsWithoutMemoFillOnePage)
{
    reportRows(12);
    // Row i weighs i thousand and a quarter and has a quantity of ten times i. Rows 1 to 12 add up
    // to 78 thousand plus twelve quarters, 78.003,000, and to 780,00.
    EXPECT_EQ(printIt(),
              sortedLog(items(1, 1, 12, 11) + footer(1, QStringLiteral("78.003,000"), QStringLiteral("780,00"))));
    EXPECT_EQ(window.RDprint2->pageCount(), 1);
}

TEST_F(LumeiraCertificateTest, TwelveRowsWithMemoPutTheObservationOnASecondPage)
{
    reportRows(12);
    setMemo(QStringLiteral("CARGA LACRADA"));
    const QStringList expected = items(1, 1, 12, 11) + QStringList{at(1, 22, 124, QStringLiteral("CONTINUA..."))} +
                                 footer(1, QStringLiteral("78.003,000"), QStringLiteral("780,00")) +
                                 QStringList{at(2, 11, 9, QStringLiteral("CARGA LACRADA"))} +
                                 footer(2, QStringLiteral("0,000"), QStringLiteral("0,00"));
    EXPECT_EQ(printIt(), sortedLog(expected));
}

TEST_F(LumeiraCertificateTest, ThirteenRowsCloseTheSecondPageUnderRowThirteen)
{
    reportRows(13);
    const QStringList expected = items(1, 1, 12, 11) + QStringList{at(1, 22, 124, QStringLiteral("CONTINUA..."))} +
                                 footer(1, QStringLiteral("78.003,000"), QStringLiteral("780,00")) +
                                 items(2, 13, 13, 11) + QStringList{at(2, 12, 9, Asterisks73, 16)} +
                                 footer(2, pesoDe(13), quantidadeDe(13));
    EXPECT_EQ(printIt(), sortedLog(expected));
}

TEST_F(LumeiraCertificateTest, ElevenRowsAndA200CharacterObservationBreakBeforeTheFirstPiece)
{
    reportRows(11);
    // Two letters make the cut visible: the first piece takes the 126 a's and the second the
    // remaining 74 b's.
    setMemo(QString(126, u'a') + QString(74, u'b'));
    const QStringList expected =
        items(1, 1, 11, 11) +
        QStringList{at(1, 22, 9, Asterisks73, 16), at(1, 21, 124, QStringLiteral("CONTINUA..."))} +
        footer(1, QStringLiteral("66.002,750"), QStringLiteral("660,00")) +
        QStringList{at(2, 11, 9, QString(126, u'a')), at(2, 12, 9, QString(74, u'b'))} +
        footer(2, QStringLiteral("0,000"), QStringLiteral("0,00"));
    EXPECT_EQ(printIt(), sortedLog(expected));
}

// The pieces start at 1, 127 and 253 of the memo for trimmed lengths above 1, 126 and 253; the 253rd
// character of a 253-character text is not printed.
TEST_F(LumeiraCertificateTest, ObservationLengthsGiveZeroToThreePieces)
{
    // At 253 characters two pieces of 126 cover 252 and the third is not yet due. At 254 the third
    // starts at character 253 and prints two characters.
    const struct
    {
        int length;
        QStringList pieces;
    } cases[] = {
        {1, {}},
        {2, {QString(2, u'o')}},
        {126, {QString(126, u'o')}},
        {127, {QString(126, u'o'), QStringLiteral("o")}},
        {253, {QString(126, u'o'), QString(126, u'o')}},
        {254, {QString(126, u'o'), QString(126, u'o'), QStringLiteral("oo")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.length);
        reportRows(0);
        // One printer serves all the lengths, so it is opened again before each print.
        window.RDprint2->open();
        setMemo(QString(c.length, u'o'));
        const QStringList log = printIt();
        QStringList expected;
        for (int i = 0; i < c.pieces.size(); ++i)
            expected << at(1, 11 + i, 9, c.pieces[i]);
        EXPECT_EQ(observationRows(log), expected);
    }
}

TEST_F(LumeiraCertificateTest, LineBreaksOfTheObservationPrintAsBlanks)
{
    reportRows(1);
    setMemo(QStringLiteral("  PRIMEIRA\r\nSEGUNDA  "));
    EXPECT_EQ(linesAt(printIt(), 1, 13), QStringList{at(1, 13, 9, QStringLiteral("PRIMEIRA  SEGUNDA"))});
}

TEST_F(LumeiraCertificateTest, CorvelhaSendsForCompanyThreeUnlessTheTransferEditsAreChecked)
{
    // The sender's name is expected to come from this company row, so the row must exist before
    // the print runs.
    execute(QStringLiteral("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, "
                           "'CORVELHA ALIMENTOS LTDA')"));
    // The replacement value is SQL text, hence the quotes inside the string.
    reportRows(1, {}, {{"REMETENTE", "'CORVELHA'"}});
    QStringList log = printIt();
    EXPECT_EQ(linesAt(log, 1, 26), QStringList{at(1, 26, 86, QStringLiteral("CORVELHA ALIMENTOS LTDA"))});
    EXPECT_EQ(linesAt(log, 1, 28), QStringList{at(1, 28, 86, QStringLiteral("FRIGORIFICO LUMEIRA LTDA"))});

    window.RDprint2->open();
    // With the box checked, both typed names replace the ones found before, although the report
    // rows still say CORVELHA.
    window.CheckBox2->setChecked(true);
    window.edtRemetente->setText(QStringLiteral("REMETENTE DA TRANSFERENCIA"));
    window.edtEmbarcador->setText(QStringLiteral("EMBARCADOR DA TRANSFERENCIA"));
    log = printIt();
    EXPECT_EQ(linesAt(log, 1, 26), QStringList{at(1, 26, 86, QStringLiteral("REMETENTE DA TRANSFERENCIA"))});
    EXPECT_EQ(linesAt(log, 1, 28), QStringList{at(1, 28, 86, QStringLiteral("EMBARCADOR DA TRANSFERENCIA"))});
}

TEST_F(LumeiraCertificateTest, SeveralConsigneesAndDestinationsPrintDiversosOnEveryPage)
{
    // A single order never gives DIVERSOS, so the count must be raised before the print.
    window.QuantidadePedidos = 2;
    reportRows(13);
    const QStringList log = printIt();
    for (int page : {1, 2}) {
        EXPECT_EQ(linesAt(log, page, 27), QStringList{at(page, 27, 86, QStringLiteral("DIVERSOS"))});
        EXPECT_TRUE(linesAt(log, page, 29).contains(at(page, 29, 86, QStringLiteral("DIVERSOS"))));
    }
}

// ---- lumeiranorte: one document per invoice --------------------------------------------------------

class LumeiraNorteCertificateTest : public ClassicTest
{
protected:
    static QStringList footer(int page, const QString &invoice, const QString &weight, const QString &quantity,
                              const QString &client, const QString &destination)
    {
        // The quantity stands in column 96 here, one to the left of its place on the lumeira
        // certificate. The order of this list does not matter because sortedLog arranges it.
        return {at(page, 24, 22, invoice),
                at(page, 24, 52, QStringLiteral("1")),
                at(page, 24, 116, QStringLiteral("-18 GRAUS")),
                at(page, 24, 76, padded(weight, 15)),
                at(page, 24, 96, padded(quantity, 10)),
                at(page, 26, 86, QStringLiteral("FRIGORIFICO TESTE")),
                at(page, 27, 86, client),
                at(page, 28, 86, QStringLiteral("FRIGORIFICO ZELTA S.A.")),
                at(page, 29, 29, QStringLiteral("CAMINHAO FRIGORIFICO 11 PLACA: ABC-1234")),
                at(page, 29, 86, destination),
                at(page, 30, 30, QStringLiteral("18:30:00")),
                at(page, 30, 86, QStringLiteral("LACRE77")),
                at(page, 31, 61, QStringLiteral("03")),
                at(page, 34, 76, QStringLiteral("20"), 16),
                at(page, 34, 86, QStringLiteral("Março"), 16),
                at(page, 34, 126, QStringLiteral("24"), 16)};
    }
};

// Each invoice's footer shows its own client and destination (the closing invoice's last row), not
// those of the invoice that follows.
TEST_F(LumeiraNorteCertificateTest, TwoInvoicesOfThreeAndFourteenItemsGiveThreePages)
{
    // The first number list gives the items of each invoice: three on the first, fourteen on the
    // second.
    shipment({3, 14}, {}, {101, 102});
    prepareShipment();
    setMemo(QStringLiteral("CARGA LACRADA"));
    QStringList expected;
    // The first invoice ends after three lines and the second starts on a new page. The memo and
    // its asterisks are not expected here, since they come once, after the last invoice.
    for (int i = 1; i <= 3; ++i)
        expected << item(1, 10 + i, i);
    expected << footer(1, QStringLiteral("16001"), QStringLiteral("6.000,750"), QStringLiteral("60,00"),
                       QStringLiteral("CLIENTE UM"), QStringLiteral("SHANGHAI - SH"));
    for (int i = 1; i <= 12; ++i)
        expected << item(2, 10 + i, i);
    expected << at(2, 22, 124, QStringLiteral("CONTINUA..."));
    expected << footer(2, QStringLiteral("16002"), QStringLiteral("78.003,000"), QStringLiteral("780,00"),
                       QStringLiteral("CLIENTE DOIS"), QStringLiteral("SANTIAGO - RM"));
    expected << item(3, 11, 13) << item(3, 12, 14);
    expected << at(3, 13, 9, Asterisks73, 16) << at(3, 14, 9, QStringLiteral("CARGA LACRADA"));
    expected << footer(3, QStringLiteral("16002"), QStringLiteral("27.000,500"), QStringLiteral("270,00"),
                       QStringLiteral("CLIENTE DOIS"), QStringLiteral("SANTIAGO - RM"));
    EXPECT_EQ(print(ex_impressao_certificado_sanitario_lumeiranorte, window.RDprint2), sortedLog(expected));
}

TEST_F(LumeiraNorteCertificateTest, KeyListHoldsTheOrdersMarkedInTheGrid)
{
    shipment({1});
    prepareShipment({531, 532, 533});
    // Clears the list after the orders were marked, so the numbers found afterwards must have been
    // written by the print.
    execute(QStringLiteral("DELETE ZELTA.CLAUSULA_IN WHERE CHAVE = 0"));
    print(ex_impressao_certificado_sanitario_lumeiranorte, window.RDprint2);
    // The inner query sorts the numbers first so that they are joined in a known order.
    EXPECT_EQ(session
                  ->selectValue(QStringLiteral("SELECT WM_CONCAT(NUMERO) FROM (SELECT NUMERO FROM ZELTA.CLAUSULA_IN "
                                               "WHERE CHAVE = 0 ORDER BY NUMERO)"))
                  .toText(),
              QStringLiteral("531,532,533"));
}

TEST_F(LumeiraNorteCertificateTest, NoOrderMarkedPrintsOnlyTheObservationAndAFooter)
{
    shipment({3});
    prepareShipment();
    // Must come after prepareShipment, which marks the orders in the grid.
    window.DBGrid2->SelectedRows.clear();
    setMemo(QStringLiteral("SEM PEDIDOS"));
    const QStringList log = print(ex_impressao_certificado_sanitario_lumeiranorte, window.RDprint2);
    EXPECT_EQ(window.RDprint2->pageCount(), 1);
    EXPECT_EQ(linesAt(log, 1, 11), QStringList{at(1, 11, 9, QStringLiteral("SEM PEDIDOS"))});
    // The invoice would stand in column 22, to the left of this entry. With column 52 first on the
    // line, no invoice number was printed.
    EXPECT_EQ(linesAt(log, 1, 24).first(), at(1, 24, 52, QStringLiteral("1"))); // no invoice
    EXPECT_EQ(
        session->selectValue(QStringLiteral("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0")).toInteger(), 0);
}

TEST_F(LumeiraNorteCertificateTest, FullPageBeforeTheClosingRowNamesTheCompanyTwice)
{
    // Twelve items fill the page before the invoice closes, and the memo still needs a line, so
    // the page is broken by a full item area and not by the end of the invoice.
    shipment({12});
    prepareShipment();
    setMemo(QStringLiteral("OBS"));
    const QStringList log = print(ex_impressao_certificado_sanitario_lumeiranorte, window.RDprint2);
    // A page broken this way has the company in column 30 as well as in column 86. The closing
    // page has it in column 86 only.
    EXPECT_EQ(linesAt(log, 1, 28), (QStringList{at(1, 28, 30, QStringLiteral("FRIGORIFICO ZELTA S.A.")),
                                                at(1, 28, 86, QStringLiteral("FRIGORIFICO ZELTA S.A."))}));
    EXPECT_EQ(linesAt(log, 2, 28), QStringList{at(2, 28, 86, QStringLiteral("FRIGORIFICO ZELTA S.A."))});
}

// ---- quintara: the observation block ---------------------------------------------------------------

class QuintaraCertificateTest : public ClassicTest
{
protected:
    QStringList printIt() { return print(ex_impressao_certificado_sanitario_quintara, window.RDprint2); }
};

TEST_F(QuintaraCertificateTest, HundredCharacterObservationFillsTheBottomAfterTheInvoicesLastItem)
{
    // The memo's 49 characters, a joining blank and the 50 from the shipment make the hundred
    // characters of the test's name.
    shipment({3}, QString(50, u'p'));
    prepareShipment();
    setMemo(QString(49, u'm'));
    const QStringList log = printIt();
    ASSERT_EQ(window.RDprint2->pageCount(), 1);
    EXPECT_EQ(linesAt(log, 1, 14), QStringList{at(1, 14, 9, QString(126, u'*'))});
    // "Obs:" and the hundred characters take 104 places, so 22 X's fill the row up to 126.
    EXPECT_EQ(linesAt(log, 1, 15), QStringList{at(1, 15, 9,
                                                  QStringLiteral("Obs:") + QString(49, u'm') + u' ' +
                                                      QString(50, u'p') + QString(22, u'X'))});
    for (int line = 16; line <= 22; ++line)
        EXPECT_EQ(linesAt(log, 1, line), QStringList{at(1, line, 9, QString(126, u'X'))}) << line;
    EXPECT_TRUE(linesAt(log, 1, 24).contains(at(1, 24, 22, QStringLiteral("16001"))));
}

TEST_F(QuintaraCertificateTest, ThirteenItemsWithoutObservationContinueBelowTheTwelfth)
{
    shipment({13});
    prepareShipment();
    const QStringList log = printIt();
    ASSERT_EQ(window.RDprint2->pageCount(), 2);
    // The mark has its own line under the twelfth item, unlike on the lumeira certificates, where
    // it shares the last item's line.
    EXPECT_EQ(linesAt(log, 1, 23), QStringList{at(1, 23, 124, QStringLiteral("CONTINUA..."))});
    EXPECT_EQ(linesAt(log, 2, 11).first(), at(2, 11, 9, produto(13)));
    // The row of asterisks is 126 wide here, the full width of the observation rows, not 73.
    EXPECT_EQ(linesAt(log, 2, 12), QStringList{at(2, 12, 9, QString(126, u'*'))});
    EXPECT_TRUE(linesAt(log, 2, 24).contains(at(2, 24, 76, padded(pesoDe(13), 15))));
}

TEST_F(QuintaraCertificateTest, TwelveItemsWithAnObservationKeepTheBlockOnEveryPage)
{
    // The observation fits one text row. With its asterisks the block needs two of the twelve item
    // lines, so ten items remain for the first page.
    shipment({12}, QStringLiteral("PRODUCAO MARCO"));
    prepareShipment();
    const QStringList log = printIt();
    ASSERT_EQ(window.RDprint2->pageCount(), 2);
    // Two block rows: items on lines 11 to 20, the block on 21 and 22.
    EXPECT_EQ(linesAt(log, 1, 20).first(), at(1, 20, 9, produto(10)));
    EXPECT_EQ(linesAt(log, 1, 21), QStringList{at(1, 21, 9, QString(126, u'*'))});
    EXPECT_TRUE(linesAt(log, 1, 22).first().contains(QLatin1String("Obs:PRODUCAO MARCO")));
    EXPECT_EQ(linesAt(log, 2, 11).first(), at(2, 11, 9, produto(11)));
    EXPECT_EQ(linesAt(log, 2, 13), QStringList{at(2, 13, 9, QString(126, u'*'))});
    EXPECT_EQ(linesAt(log, 2, 22), QStringList{at(2, 22, 9, QString(126, u'X'))});
}

// A block longer than the item area breaks the page instead of running over the footer.
TEST_F(QuintaraCertificateTest, ObservationLongerThanTheItemAreaGoesOnOnTheNextPage)
{
    shipment({2}, QString(126 * 12, u'p'));
    prepareShipment();
    const QStringList log = printIt();
    ASSERT_EQ(window.RDprint2->pageCount(), 2);
    EXPECT_EQ(linesAt(log, 1, 13), QStringList{at(1, 13, 9, QString(126, u'*'))});
    EXPECT_EQ(linesAt(log, 1, 14), QStringList{at(1, 14, 9, QStringLiteral("Obs:") + QString(122, u'p'))});
    EXPECT_EQ(linesAt(log, 1, 22), QStringList{at(1, 22, 9, QString(126, u'p'))});
    // No CONTINUA... is printed when the break falls inside the observation, and no text runs into
    // the line below the item area.
    EXPECT_TRUE(linesAt(log, 1, 23).isEmpty());
    EXPECT_EQ(linesAt(log, 2, 11), QStringList{at(2, 11, 9, QString(126, u'p'))});
    // Only the last row of the observation is filled up with X; the four characters left over need
    // 122 of them.
    EXPECT_EQ(linesAt(log, 2, 14), QStringList{at(2, 14, 9, QString(4, u'p') + QString(122, u'X'))});
    EXPECT_EQ(linesAt(log, 2, 22), QStringList{at(2, 22, 9, QString(126, u'X'))});
    EXPECT_FALSE(linesAt(log, 2, 24).isEmpty());
}

// ---- rubiane: RDprint1 at 10 cpi, no totals ---------------------------------------------------------

class RubianeCertificateTest : public ClassicTest
{
protected:
    void SetUp() override
    {
        // The base fixture must be set up first. The order then starts with an empty observation,
        // so a test gets one only where it sets it.
        ClassicTest::SetUp();
        orderObservation({});
    }

    QStringList printIt() { return print(ex_impressao_certificado_sanitario_rubiane, window.RDprint1); }
};

TEST_F(RubianeCertificateTest, TenRowsAndAnObservationContinueOnASecondPage)
{
    reportRows(10);
    orderObservation(QStringLiteral("PRODUCAO DE MARCO"));
    const QStringList log = printIt();
    ASSERT_EQ(window.RDprint1->pageCount(), 2);
    EXPECT_EQ(linesAt(log, 1, 12),
              (QStringList{at(1, 12, 4, produto(1)), at(1, 12, 55, padded(pesoDe(1), 10), 0),
                           at(1, 12, 66, padded(quantidadeDe(1), 7), 0), at(1, 12, 78, QStringLiteral("CAIXAS"), 0)}));
    EXPECT_EQ(linesAt(log, 1, 22), QStringList{at(1, 22, 4, QStringLiteral("CONTINUA..."), 0)});
    EXPECT_EQ(linesAt(log, 2, 12), QStringList{at(2, 12, 4, QStringLiteral("PRODUCAO DE MARCO"), 0)});
    // This footer line holds invoice, copies and temperature. It is compared as a whole, so a
    // weight or quantity total appearing on it would fail the test.
    const QStringList footer{at(2, 24, 12, QStringLiteral("15880"), 0), at(2, 24, 45, QStringLiteral("1"), 0),
                             at(2, 24, 75, QStringLiteral("-18 GRAUS"), 0)};
    EXPECT_EQ(linesAt(log, 2, 24), footer);
    EXPECT_EQ(linesAt(log, 2, 27), QStringList{at(2, 27, 17, QStringLiteral("RUBIANE - SIF 1234"), 0)});
    EXPECT_EQ(linesAt(log, 2, 28), (QStringList{at(2, 28, 23, QStringLiteral("RUBIANE"), 0),
                                                at(2, 28, 56, QStringLiteral("FRIGORIFICO ZELTA S.A."), 0)}));
    EXPECT_EQ(linesAt(log, 2, 34).first(), at(2, 34, 47, QStringLiteral("CAMPO GRANDE - MS")));
    // The page size and pitch are read after the print, because they must be the ones this
    // certificate works with on RDprint1.
    EXPECT_EQ(window.RDprint1->linesPerPage(), 44);
    EXPECT_EQ(window.RDprint1->columnsPerLine(), 94);
    EXPECT_EQ(window.RDprint1->defaultPitch(), textprinter::Pitch::S10cpp);
}

TEST_F(RubianeCertificateTest, ObservationLengthsGiveZeroToThreePiecesOf86)
{
    const struct
    {
        int length;
        // Two pieces of 86 cover 172 characters, yet 173 still gives two and the third appears
        // from 174 on. A single character gives none.
        int pieces;
    } cases[] = {{1, 0}, {2, 1}, {86, 1}, {87, 2}, {173, 2}, {174, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.length);
        reportRows(0);
        window.RDprint1->open();
        setMemo(QString(c.length, u'o'));
        const QStringList log = printIt();
        int rows = 0;
        for (int line = 12; line <= 21; ++line)
            rows += int(linesAt(log, 1, line).size());
        EXPECT_EQ(rows, c.pieces);
    }
}

TEST_F(RubianeCertificateTest, DatedWithTheBillingDateAndSilentOnZeroCopiesAndSealTime)
{
    // The date lies in another month and year than the one the other tests expect, so the dateline
    // can only have come from this invoice. The year is printed with two digits.
    execute(QStringLiteral("INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, "
                           "NOTA_SAIDA, DATA_EMISSAO, SITUACAO) "
                           "VALUES (1, 1, 99, TO_DATE('21/02/2023', 'DD/MM/YYYY'), 'G')"));
    reportRows(1);
    window.edVias->setValue(0);
    window.AdrockDateTimeEdit3->setTime(QTime(0, 0));
    const QStringList log = printIt();
    EXPECT_EQ(linesAt(log, 1, 34),
              (QStringList{at(1, 34, 47, QStringLiteral("CAMPO GRANDE - MS")), at(1, 34, 66, QStringLiteral("21"), 0),
                           at(1, 34, 71, QStringLiteral("Fevereiro"), 0), at(1, 34, 89, QStringLiteral("23"), 0)}));
    EXPECT_TRUE(linesAt(log, 1, 30).isEmpty());
    EXPECT_TRUE(linesAt(log, 1, 32).isEmpty());
}

// ---- brastel: totals only at the end, the transfer's boarding point on every page ----------------------

class BrastelCertificateTest : public ClassicTest
{
protected:
    void SetUp() override
    {
        // As for rubiane, the order's observation starts empty after the base setup, so the item
        // area holds just what the test puts there.
        ClassicTest::SetUp();
        orderObservation({});
    }

    QStringList printIt() { return print(ex_impressao_certificado_sanitario_brastel, window.RDprint1); }
};

TEST_F(BrastelCertificateTest, TenRowsPutTheTemperatureLineLeftOfTheInvoices)
{
    reportRows(10);
    const QStringList log = printIt();
    ASSERT_EQ(window.RDprint1->pageCount(), 1);
    EXPECT_EQ(linesAt(log, 1, 24).first(), at(1, 24, 6, produto(10)));
    EXPECT_EQ(linesAt(log, 1, 25),
              (QStringList{at(1, 25, 6, QStringLiteral("Temp.: -18 GRAUS")), at(1, 25, 22, QStringLiteral("15880")),
                           at(1, 25, 52, QStringLiteral("1")), at(1, 25, 68, padded(QStringLiteral("55.002,500"), 15)),
                           at(1, 25, 92, padded(QStringLiteral("550,00"), 10))}));
    EXPECT_EQ(linesAt(log, 1, 28), (QStringList{at(1, 28, 28, QStringLiteral("ZELTA - S.I.F.: 4321")),
                                                at(1, 28, 90, QStringLiteral("CLIENTE UM"))}));
    EXPECT_EQ(linesAt(log, 1, 27), QStringList{at(1, 27, 90, QStringLiteral("4321 - FRIGORIFICO ZELTA"))});
    // Without a typed shipper the certificate's shipper is the sender.
    EXPECT_TRUE(linesAt(log, 1, 29).contains(at(1, 29, 90, QStringLiteral("4321 - FRIGORIFICO ZELTA"))));
    EXPECT_EQ(linesAt(log, 1, 33), QStringList{at(1, 33, 71, QStringLiteral("03"), 0)});
    EXPECT_EQ(
        linesAt(log, 1, 35),
        (QStringList{at(1, 35, 54, QStringLiteral("CAMPO GRANDE - MS"), 16), at(1, 35, 92, QStringLiteral("15"), 16),
                     at(1, 35, 102, QStringLiteral("Março"), 16), at(1, 35, 132, QStringLiteral("24"), 16)}));
}

TEST_F(BrastelCertificateTest, ElevenRowsGiveAFirstFooterWithoutTotals)
{
    reportRows(11);
    const QStringList log = printIt();
    ASSERT_EQ(window.RDprint1->pageCount(), 2);
    EXPECT_TRUE(linesAt(log, 1, 24).contains(at(1, 24, 124, QStringLiteral("CONTINUA..."))));
    // The whole line is compared to show that the first page has neither totals nor temperature.
    EXPECT_EQ(linesAt(log, 1, 25),
              (QStringList{at(1, 25, 22, QStringLiteral("15880")), at(1, 25, 52, QStringLiteral("1"))}));
    EXPECT_EQ(linesAt(log, 2, 15).first(), at(2, 15, 6, produto(11)));
    EXPECT_EQ(linesAt(log, 2, 16), QStringList{at(2, 16, 6, Asterisks73, 16)});
    EXPECT_EQ(linesAt(log, 2, 17), QStringList{at(2, 17, 6, QStringLiteral("Temp.: -18 GRAUS"))});
    // The total on the last page is the weight of row 11 alone, so the ten rows of the page before
    // are not added to it.
    EXPECT_TRUE(linesAt(log, 2, 25).contains(at(2, 25, 68, padded(pesoDe(11), 15))));
}

TEST_F(BrastelCertificateTest, ObservationRowsOf126CharactersWithoutLimit)
{
    reportRows(0);
    // The memo comes first and the order's text follows after one blank: 180, 1 and 200 make 381
    // characters.
    orderObservation(QString(200, u'p'));
    setMemo(QString(180, u'm'));
    const QStringList log = printIt();
    EXPECT_EQ(linesAt(log, 1, 15), QStringList{at(1, 15, 6, QString(126, u'm'))});
    EXPECT_EQ(linesAt(log, 1, 16), QStringList{at(1, 16, 6, QString(54, u'm') + u' ' + QString(71, u'p'))});
    EXPECT_EQ(linesAt(log, 1, 17), QStringList{at(1, 17, 6, QString(126, u'p'))});
    EXPECT_EQ(linesAt(log, 1, 18), QStringList{at(1, 18, 6, QStringLiteral("ppp"))});
    // The temperature follows directly under the last observation row, so its line depends on how
    // many rows the text needed.
    EXPECT_EQ(linesAt(log, 1, 19), QStringList{at(1, 19, 6, QStringLiteral("Temp.: -18 GRAUS"))});
}

// Every footer, the last one too, shows the transfer's boarding point while the transfer is checked.
TEST_F(BrastelCertificateTest, TransferOverridesTheBoardingPointInEveryFooter)
{
    reportRows(11);
    window.CheckBox2->setChecked(true);
    // Longer than its place on the form on purpose: the footer is expected to show the first 21
    // characters, up to "CAMPINA".
    window.edtPontoEmbarque->setText(QStringLiteral("PORTO SECO DE CAMPINAS - SAO PAULO - SP"));
    window.edtMarca->setText(QStringLiteral("MARCA TRANSFERIDA"));
    const QStringList log = printIt();
    for (int page : {1, 2}) {
        EXPECT_TRUE(linesAt(log, page, 35).contains(at(page, 35, 54, QStringLiteral("PORTO SECO DE CAMPINA"), 16)));
        EXPECT_TRUE(linesAt(log, page, 28).contains(at(page, 28, 28, QStringLiteral("MARCA TRANSFERIDA"))));
    }
}

// ---- brastel_leste ------------------------------------------------------------------------------------

class BrastelLesteCertificateTest : public ClassicTest
{
protected:
    void SetUp() override
    {
        // The same start as for brastel, but this certificate prints on RDprint2.
        ClassicTest::SetUp();
        orderObservation({});
    }

    QStringList printIt() { return print(ex_impressao_certificado_sanitario_brastel_leste, window.RDprint2); }
};

TEST_F(BrastelLesteCertificateTest, FourteenAndFifteenRows)
{
    reportRows(14);
    QStringList log = printIt();
    ASSERT_EQ(window.RDprint2->pageCount(), 1);
    EXPECT_EQ(linesAt(log, 1, 29), QStringList{at(1, 29, 4, QStringLiteral("Temp.: -18 GRAUS"))});
    EXPECT_TRUE(linesAt(log, 1, 30).contains(at(1, 30, 66, padded(QStringLiteral("105.003,500"), 15))));
    EXPECT_TRUE(linesAt(log, 1, 40).contains(at(1, 40, 125, QStringLiteral("2024"), 16)));

    // The printer is opened again and the rows are replaced before the second print, so the log
    // checked next belongs to fifteen rows.
    window.RDprint2->open();
    reportRows(15);
    log = printIt();
    ASSERT_EQ(window.RDprint2->pageCount(), 2);
    EXPECT_TRUE(linesAt(log, 1, 28).contains(at(1, 28, 122, QStringLiteral("CONTINUA..."))));
    EXPECT_EQ(linesAt(log, 2, 15).first(), at(2, 15, 4, produto(15)));
    // The last page has room, so the asterisks and then the temperature follow the item. On the
    // full page of the first print there were no asterisks.
    EXPECT_EQ(linesAt(log, 2, 16), QStringList{at(2, 16, 4, Asterisks73, 16)});
    EXPECT_EQ(linesAt(log, 2, 17), QStringList{at(2, 17, 4, QStringLiteral("Temp.: -18 GRAUS"))});
}

TEST_F(BrastelLesteCertificateTest, ThirdPieceIsFollowedByTheBareTemperature)
{
    reportRows(0);
    setMemo(QString(254, u'o'));
    const QStringList log = printIt();
    EXPECT_EQ(linesAt(log, 1, 17), QStringList{at(1, 17, 4, QStringLiteral("oo"))});
    // The temperature appears twice after a third piece, first without its label and then with it.
    // Both lines are part of the expected layout.
    EXPECT_EQ(linesAt(log, 1, 18), QStringList{at(1, 18, 4, QStringLiteral("-18 GRAUS"))});
    EXPECT_EQ(linesAt(log, 1, 19), QStringList{at(1, 19, 4, QStringLiteral("Temp.: -18 GRAUS"))});
}

TEST_F(BrastelLesteCertificateTest, PageBrokenBeforeTheThirdPieceNamesTheCompanyAsShipper)
{
    reportRows(11);
    setMemo(QString(300, u'o'));
    const QStringList log = printIt();
    ASSERT_EQ(window.RDprint2->pageCount(), 2);
    EXPECT_EQ(linesAt(log, 1, 27), QStringList{at(1, 27, 4, QString(126, u'o'))});
    EXPECT_EQ(linesAt(log, 1, 28), QStringList{at(1, 28, 4, QString(126, u'o'))});
    // The page closed inside the observation names the company with "S.A." as shipper, while the
    // last page uses the sender's name without it. The two footers must not be expected to match.
    EXPECT_TRUE(linesAt(log, 1, 34).contains(at(1, 34, 88, QStringLiteral("4321 - FRIGORIFICO ZELTA S.A."))));
    // Two pieces take 252 of the 300 characters, which leaves 48 for the top of the second page.
    EXPECT_EQ(linesAt(log, 2, 15), QStringList{at(2, 15, 4, QString(48, u'o'))});
    EXPECT_TRUE(linesAt(log, 2, 34).contains(at(2, 34, 88, QStringLiteral("4321 - FRIGORIFICO ZELTA"))));
}

} // namespace
} // namespace zelta::prints
