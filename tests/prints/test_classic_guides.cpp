// The classic transit guides through their exports. Expected pages are written from the layouts'
// tables (see ClassicFixture.h for the items and the header). No guide leaves the memo the user typed
// changed, whatever it printed from it.
#include "ClassicFixture.h"
#include "appdb/PrintPackages.h"
#include "library/ExportBoundary.h"
#include "library/PrintExports.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Server.h"
#include "platform/textprinter/TextPrinter.h"

namespace zelta::prints {
namespace {

using namespace testing;

// Each test seeds invoices or report rows, optionally types a memo, runs one guide's export on
// RDprint2 and compares the print log with entries built by at() for a page, line, column, text
// and style. Layouts are checked where they change: the last row of a full page, the row that
// closes the items, the observation rows and the footer. Comparing a whole line with a list also
// fixes the order of its calls and rules out extra ones, while contains() and first() check one
// entry and leave the rest open. Window values and seeded rows must be in place before the export
// runs, and several tests read the window again afterwards for what the print left behind.
const QString Xs = QString(126, u'X');

// ---- lumeira: the observation kept at the bottom of every page ----------------------------------------

class LumeiraGuideTest : public ClassicTest
{
protected:
    QStringList printIt() { return print(ex_impressao_guia_transito_lumeira, window.RDprint2); }

    static QStringList item(int page, int line, int i)
    {
        return {at(page, line, 5, produto(i)), at(page, line, 76, padded(pesoDe(i), 15)),
                at(page, line, 96, padded(quantidadeDe(i), 9)), at(page, line, 115, QStringLiteral("CAIXAS"))};
    }
};

TEST_F(LumeiraGuideTest, TenCharacterObservationTakesTheLastTwoLinesOfEveryPage)
{
    shipment({15});
    prepareShipment();
    setMemo(QStringLiteral("OBSERVACAO"));
    const QStringList log = printIt();
    ASSERT_EQ(window.RDprint2->pageCount(), 2);
    // The observation is filled with X to the full 126 characters: 4 for the label, 10 for the
    // memo and 112 for the filling.
    const QString obs = QStringLiteral("Obs:OBSERVACAO") + QString(112, u'X');
    EXPECT_EQ(linesAt(log, 1, 24), item(1, 24, 13));
    EXPECT_EQ(linesAt(log, 1, 25), QStringList{at(1, 25, 5, QString(126, u'*'))});
    EXPECT_EQ(linesAt(log, 1, 26), QStringList{at(1, 26, 5, obs)});
    EXPECT_EQ(linesAt(log, 2, 13), item(2, 13, 15));
    EXPECT_EQ(linesAt(log, 2, 14), QStringList{at(2, 14, 5, QString(126, u'*'))});
    EXPECT_EQ(linesAt(log, 2, 15), QStringList{at(2, 15, 5, obs)});
    for (int line = 16; line <= 26; ++line)
        EXPECT_EQ(linesAt(log, 2, line), QStringList{at(2, line, 5, Xs)}) << line;
    EXPECT_EQ(linesAt(log, 1, 27).first(), at(1, 27, 18, QStringLiteral("16001")));
    EXPECT_EQ(linesAt(log, 1, 31), (QStringList{at(1, 31, 28, QStringLiteral("CARIMBO OFICIAL")),
                                                at(1, 31, 84, QStringLiteral("CLIENTE UM"))}));
    EXPECT_EQ(linesAt(log, 1, 32), (QStringList{at(1, 32, 35, QStringLiteral("S.I.F 4321")),
                                                at(1, 32, 86, QStringLiteral("FRIGORIFICO TESTE"))}));
}

TEST_F(LumeiraGuideTest, EmptyMemoClosesTheItemsWithAsterisksAndTypedValuesWin)
{
    shipment({3});
    prepareShipment();
    window.edVias->setValue(0);
    window.edit_data_emissao->setDate(QDate(2024, 4, 2));
    window.edit_consignatario->setText(QStringLiteral("CONSIGNATARIO DIGITADO"));
    const QStringList log = printIt();
    EXPECT_EQ(linesAt(log, 1, 15), QStringList{at(1, 15, 5, QString(74, u'*'), 16)});
    EXPECT_TRUE(linesAt(log, 1, 16).isEmpty());
    EXPECT_TRUE(linesAt(log, 1, 37).isEmpty());
    EXPECT_TRUE(linesAt(log, 1, 31).contains(at(1, 31, 84, QStringLiteral("CONSIGNATARIO DIGITADO"))));
    EXPECT_EQ(linesAt(log, 1, 39),
              (QStringList{at(1, 39, 72, QStringLiteral("CAMPO GRANDE")), at(1, 39, 98, QStringLiteral("02"), 16),
                           at(1, 39, 110, QStringLiteral("Abril"), 16), at(1, 39, 128, QStringLiteral("2024"), 16)}));
}

// ---- lumeiranorte: eight memo rows filled with " X" --------------------------------------------------

class LumeiraNorteGuideTest : public ClassicTest
{
protected:
    QStringList printIt() { return print(ex_impressao_guia_transito_lumeiranorte, window.RDprint2); }
};

TEST_F(LumeiraNorteGuideTest, ObservationRowsBreakThePageAndTheMemoStaysAsTyped)
{
    reportRows(10);
    const QString typed = QStringLiteral("A B");
    setMemo(typed);
    const QStringList log = printIt();
    ASSERT_EQ(window.RDprint2->pageCount(), 2);
    EXPECT_EQ(linesAt(log, 1, 21), QStringList{at(1, 21, 9, QString(74, u'*'), 16)});
    // "A B" and 34 " X" wrap at 71 characters; three blanks widen it to 74.
    const QString first = QStringLiteral(" A  B  X  X") + QStringLiteral(" X").repeated(32);
    // The label and the memo row are two calls at the same column 9, label first, so neither one's
    // text tells where the other starts.
    EXPECT_EQ(linesAt(log, 1, 22), (QStringList{at(1, 22, 9, QStringLiteral("OBS:"), 16), at(1, 22, 9, first, 16)}));
    EXPECT_EQ(linesAt(log, 2, 11).first(), at(2, 11, 9, QStringLiteral("OBS:"), 16));
    int rows = 0;
    for (int line = 11; line <= 22; ++line)
        rows += linesAt(log, 2, line).isEmpty() ? 0 : 1;
    EXPECT_EQ(rows, 7); // eight memo rows in all
    // The filling and widening happen for the print only; the memo must still hold the three
    // characters typed.
    EXPECT_EQ(memoText(*window.Memo1), typed);
}

TEST_F(LumeiraNorteGuideTest, OriginGoesToColumn24OnlyInTheItemLoopsFooter)
{
    reportRows(13);
    const QStringList log = printIt();
    EXPECT_EQ(linesAt(log, 1, 28), (QStringList{at(1, 28, 24, QStringLiteral("ESTAB. ORIGEM")),
                                                at(1, 28, 86, QStringLiteral("ZELTA EMBARCADOR"))}));
    EXPECT_EQ(linesAt(log, 2, 28), (QStringList{at(2, 28, 30, QStringLiteral("ESTAB. ORIGEM")),
                                                at(2, 28, 86, QStringLiteral("ZELTA EMBARCADOR"))}));
    EXPECT_EQ(linesAt(log, 1, 30), (QStringList{at(1, 30, 30, QStringLiteral("18:30:00")),
                                                at(1, 30, 86, QStringLiteral("LACRE77 / S.I.F 1234"))}));
}

// ---- quintaracarne: key list, one document per invoice, ten memo lines --------------------------------

class QuintaraGuideTest : public ClassicTest
{
protected:
    QStringList printIt() { return print(ex_impressao_guia_transito_quintaracarne, window.RDprint2); }
};

TEST_F(QuintaraGuideTest, EmptyMemoClosesTheItemsAndPrintsNoObs)
{
    // Two invoices with two and three items give one page each, although all five items would fit
    // on a single page.
    shipment({2, 3});
    prepareShipment({531, 532, 533});
    // Key list 0 is emptied first, so the count of three after the print can come only from the
    // export writing the orders into it again.
    execute(QStringLiteral("DELETE ZELTA.CLAUSULA_IN WHERE CHAVE = 0"));
    const QStringList log = printIt();
    EXPECT_EQ(session
                  ->selectValue(QStringLiteral("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0 "
                                               "AND NUMERO IN (531, 532, 533)"))
                  .toInteger(),
              3);
    ASSERT_EQ(window.RDprint2->pageCount(), 2);
    EXPECT_EQ(linesAt(log, 1, 27).first(), at(1, 27, 18, QStringLiteral("16001")));
    // The total is for this invoice's items alone: weights of 1.000,250 and 2.000,250 give
    // 3.000,500.
    EXPECT_TRUE(linesAt(log, 1, 27).contains(at(1, 27, 76, padded(QStringLiteral("3.000,500"), 15))));
    EXPECT_EQ(linesAt(log, 2, 15), QStringList{at(2, 15, 5, QString(74, u'*'), 16)});
    EXPECT_EQ(linesAt(log, 2, 27).first(), at(2, 27, 18, QStringLiteral("16002")));
    EXPECT_FALSE(log.join(u'\n').contains(QLatin1String("OBS:")));
    // Three orders of two parties: "DIVERSOS" takes the destination's place two columns further.
    EXPECT_EQ(linesAt(log, 2, 34),
              (QStringList{at(2, 34, 33, QStringLiteral("CAMINHAO FRIGORIFICO 11 PLACA: ABC-1234")),
                           at(2, 34, 86, QStringLiteral("DIVERSOS"))}));
}

TEST_F(QuintaraGuideTest, MemoRowsCarryTheTextIn126CharacterPiecesOfItsTenLines)
{
    shipment({15});
    prepareShipment();
    const QString typed = QString(60, u'm');
    setMemo(typed);
    const QStringList log = printIt();
    ASSERT_EQ(window.RDprint2->pageCount(), 2);
    // The full page breaks before the closing row; the new page starts with the observation.
    EXPECT_EQ(linesAt(log, 2, 12).first(), at(2, 12, 5, QStringLiteral("OBS:")));
    // The memo's first line: the 60 letters and six " X" (72); the pieces run over the line breaks.
    const QString firstLine = typed + QStringLiteral(" X").repeated(6);
    EXPECT_EQ(linesAt(log, 2, 12)[1], at(2, 12, 9,
                                         firstLine + QStringLiteral("  ") +
                                             QStringLiteral("X X X X X X X X X X X X X X X X X X X X X X X X X X"),
                                         16));
    for (int line = 13; line <= 16; ++line)
        EXPECT_EQ(linesAt(log, 2, line).size(), 1) << line;
    for (int line = 17; line <= 21; ++line)
        EXPECT_TRUE(linesAt(log, 2, line).isEmpty()) << line;
    EXPECT_EQ(memoText(*window.Memo1), typed);
}

// ---- pradelha: 19 items a page, volumes, the large footer -----------------------------------------------

class PradelhaGuideTest : public ClassicTest
{
protected:
    QStringList printIt() { return print(ex_impressao_guia_transito_pradelha, window.RDprint2); }
};

TEST_F(PradelhaGuideTest, NineteenRowsAndAOneLineMemo)
{
    reportRows(19, {}, {{"NUMERO_LACRE", "NULL"}});
    setMemo(QStringLiteral("CARGA_LACRADA"));
    // With both flags set, the print takes the decision as already made and puts DIVERSOS in the
    // footer. It must clear both before it ends, or the next print from this window would reuse a
    // decision made for other data.
    window.ImprimeDiversos = true; // decided before the print
    window.DiversosVerificado = true;
    const QStringList log = printIt();
    ASSERT_EQ(window.RDprint2->pageCount(), 2);
    EXPECT_EQ(linesAt(log, 1, 19),
              (QStringList{at(1, 19, 4, produto(1)), at(1, 19, 73, padded(pesoDe(1), 15)),
                           at(1, 19, 95, padded(quantidadeDe(1), 9)), at(1, 19, 115, QStringLiteral("CX"))}));
    // The totals cover the 19 rows of page 1. Page 2 carries the observation and no items, so its
    // weight total is 0,000, which shows that totals start again on each page.
    EXPECT_EQ(linesAt(log, 1, 39),
              (QStringList{at(1, 39, 19, QStringLiteral("15880")), at(1, 39, 56, QStringLiteral("1")),
                           at(1, 39, 73, padded(QStringLiteral("190.004,750"), 15)),
                           at(1, 39, 95, padded(QStringLiteral("1.900,00"), 10))}));
    // The memo is a single word, so there is no gap to widen and it is printed at its own length
    // after the leading blank.
    EXPECT_EQ(linesAt(log, 2, 19),
              (QStringList{at(2, 19, 4, QStringLiteral("OBS:")), at(2, 19, 8, QStringLiteral(" CARGA_LACRADA"))}));
    EXPECT_TRUE(linesAt(log, 2, 39).contains(at(2, 39, 73, padded(QStringLiteral("0,000"), 15))));
    EXPECT_EQ(linesAt(log, 2, 44), (QStringList{at(2, 44, 23, QStringLiteral("PRADELHA"), 128),
                                                at(2, 44, 88, QStringLiteral("DIVERSOS"), 128)}));
    EXPECT_EQ(linesAt(log, 2, 46).first(), at(2, 46, 33, QStringLiteral("S.I.F.: 7316"), 128));
    EXPECT_EQ(linesAt(log, 2, 50), QStringList{at(2, 50, 23, QStringLiteral("18:30:00"), 128)});
    EXPECT_EQ(linesAt(log, 2, 54),
              (QStringList{at(2, 54, 66, QStringLiteral("CAMPO GRANDE")), at(2, 54, 97, QStringLiteral("20")),
                           at(2, 54, 107, QStringLiteral("Março")), at(2, 54, 127, QStringLiteral("2024"))}));
    EXPECT_FALSE(window.ImprimeDiversos);
    EXPECT_FALSE(window.DiversosVerificado);
    EXPECT_EQ(memoText(*window.Memo1), QStringLiteral("CARGA_LACRADA"));
    // The page length and line spacing set for this guide are still on the printer after the
    // print.
    EXPECT_EQ(window.RDprint2->linesPerPage(), 68);
    EXPECT_EQ(window.RDprint2->linesPerInch(), textprinter::LinesPerInch::Oito);
}

TEST_F(PradelhaGuideTest, FirstRowsOrderObservationIsPrintedAfterTheMemo)
{
    reportRows(1, QStringLiteral("PRODUCAO_MARCO"));
    setMemo(QStringLiteral("CARGA"));
    const QStringList log = printIt();
    // Memo and observation are joined into one line and justified to 74. CARGA, one blank and
    // PRODUCAO_MARCO make 20 characters, and the 54 missing blanks all go into the only gap; the
    // underscore keeps the observation a single word.
    EXPECT_EQ(
        linesAt(log, 1, 21),
        (QStringList{at(1, 21, 4, QStringLiteral("OBS:")),
                     at(1, 21, 8, QStringLiteral(" CARGA") + QString(54, u' ') + QStringLiteral(" PRODUCAO_MARCO"))}));
    EXPECT_EQ(memoText(*window.Memo1), QStringLiteral("CARGA"));
}

// ---- brastel and brastel_leste: the memo line by line, justified to 72 --------------------------------

class BrastelGuideTest : public ClassicTest
{
};

TEST_F(BrastelGuideTest, TenRowsAndAThreeLineMemoPutTheMemoOnASecondPage)
{
    reportRows(10, QStringLiteral("  PEDIDO_531  "));
    setMemo(QStringLiteral("PRIMEIRA\r\nSEGUNDA\r\nTERCEIRA"));
    const QStringList log = print(ex_impressao_guia_transito_brastel, window.RDprint2);
    ASSERT_EQ(window.RDprint2->pageCount(), 2);
    EXPECT_TRUE(linesAt(log, 1, 25).contains(at(1, 25, 110, QStringLiteral("Temp.: -18 GRAUS"))));
    EXPECT_EQ(linesAt(log, 2, 15),
              (QStringList{at(2, 15, 6, QStringLiteral("OBS:")), at(2, 15, 12, QStringLiteral(" PRIMEIRA"))}));
    EXPECT_EQ(linesAt(log, 2, 16), QStringList{at(2, 16, 12, QStringLiteral(" SEGUNDA"))});
    // The order's observation joins the memo's last line.
    EXPECT_EQ(
        linesAt(log, 2, 17),
        QStringList{at(2, 17, 12, QStringLiteral(" TERCEIRA") + QString(53, u' ') + QStringLiteral(" PEDIDO_531"))});
    EXPECT_TRUE(linesAt(log, 2, 25).contains(at(2, 25, 70, padded(QStringLiteral("0,000"), 15))));
    EXPECT_TRUE(linesAt(log, 2, 27).contains(at(2, 27, 90, QStringLiteral("4321 - FRIGORIFICO ZELTA"))));
    EXPECT_EQ(memoText(*window.Memo1), QStringLiteral("PRIMEIRA\r\nSEGUNDA\r\nTERCEIRA"));
}

TEST_F(BrastelGuideTest, BrastelLesteMovesInvoicesAndSeriesInTheObservationBreak)
{
    reportRows(13);
    setMemo(QStringLiteral("UMA\r\nDUAS"));
    const QStringList log = print(ex_impressao_guia_transito_brastel_leste, window.RDprint2);
    ASSERT_EQ(window.RDprint2->pageCount(), 2);
    EXPECT_EQ(linesAt(log, 1, 28), QStringList{at(1, 28, 4, QString(74, u'*'), 16)});
    EXPECT_EQ(linesAt(log, 1, 30).mid(0, 2),
              (QStringList{at(1, 30, 27, QStringLiteral("15880")), at(1, 30, 50, QStringLiteral("1"))}));
    EXPECT_EQ(linesAt(log, 2, 15),
              (QStringList{at(2, 15, 4, QStringLiteral("OBS:"), 16), at(2, 15, 10, QStringLiteral(" UMA"), 16)}));
    EXPECT_EQ(linesAt(log, 2, 16), QStringList{at(2, 16, 10, QStringLiteral(" DUAS"), 16)});
    EXPECT_EQ(linesAt(log, 2, 30).mid(0, 2),
              (QStringList{at(2, 30, 23, QStringLiteral("15880")), at(2, 30, 53, QStringLiteral("1"))}));
    EXPECT_TRUE(linesAt(log, 2, 34).contains(at(2, 34, 90, QStringLiteral("4321 - ZELTA EMBARCADOR"))));
    EXPECT_TRUE(linesAt(log, 2, 40).contains(at(2, 40, 125, QStringLiteral("2024"), 16)));
}

// ---- talvane: the billing date, the plant's brand ------------------------------------------------------

class TalvaneGuideTest : public ClassicTest
{
protected:
    QStringList printIt() { return print(ex_impressao_guia_transito_talvane, window.RDprint2); }

    // Adds an invoice of company 1 issued on the given day, which the billing-date lookup can
    // find. The date is bound as text and converted with an explicit format, so the session's own
    // date format does not matter.
    void billedOn(const QString &date)
    {
        execute(QStringLiteral("INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, "
                               "NOTA_SAIDA, DATA_EMISSAO, SITUACAO) "
                               "VALUES (1, 1, 99, TO_DATE(:D, 'DD/MM/YYYY'), 'G')"),
                {{QStringLiteral("D"), date}});
    }

    // Builds the whole date line of page 1. The year is passed as two digits, unlike the four
    // digits of the other guides.
    static QStringList dateLine(const QString &day, const QString &month, const QString &year)
    {
        return {at(1, 35, 33, padded(QStringLiteral("CAMPO GRANDE - MS"), 30), 16), at(1, 35, 88, day, 16),
                at(1, 35, 99, month, 16), at(1, 35, 126, year, 16)};
    }
};

TEST_F(TalvaneGuideTest, DatedWithTheBillingDateNotTheTypedIssueDate)
{
    // The billing date and the typed date differ in day, month and year, so whichever one is
    // printed can be told from any part of the line.
    billedOn(QStringLiteral("05/01/2025"));
    reportRows(1);
    window.edit_data_emissao->setDate(QDate(2024, 4, 2));
    EXPECT_EQ(linesAt(printIt(), 1, 35),
              dateLine(QStringLiteral("05"), QStringLiteral("Janeiro"), QStringLiteral("25")));
}

// A company code that is not a number is never spliced into the statement: the guide is dated today.
TEST_F(TalvaneGuideTest, BillingDateFallsBackToTodayWithoutAMessage)
{
    billedOn(QStringLiteral("05/01/2025"));
    // The only invoice belongs to company 1. Code 2 is a valid number without an invoice and the
    // other code is not a number; both must end in the same date, 20 Março 24, without a dialog.
    for (const char *company : {"2", "'1) Data_Faturamento FROM dual --'"}) {
        SCOPED_TRACE(company);
        // Both passes print from the same window, so the printer is opened again before each one.
        window.RDprint2->open();
        reportRows(1, {}, {{"CODIGO_EMPRESA", QString::fromLatin1(company)}});
        EXPECT_EQ(linesAt(printIt(), 1, 35),
                  dateLine(QStringLiteral("20"), QStringLiteral("Março"), QStringLiteral("24")));
    }
    EXPECT_TRUE(responder.asked().isEmpty());
}

// A failing billing-date function is not shown: the guide is dated today and the failure is logged.
TEST_F(TalvaneGuideTest, FailingBillingDateIsLoggedNotShown)
{
    // The registry belongs to the installed server and not to this test, so the failing function
    // stays in place for later tests until the packages are registered again below.
    db::RoutineRegistry &routines = db::installedServer()->routines();
    routines.addFunction(QStringLiteral("ZELTA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO"), sql::TypeHint::Date,
                         [](db::Session &, const QList<db::Value> &) -> db::Value {
                             throw db::DatabaseError(20001, QStringLiteral("faturamento fechado"));
                         });
    // The handler is a plain function pointer, so its lambda cannot capture a local list and the
    // list has to be static. A static list keeps its content between runs in one process, hence
    // the clear.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { logged << message; });
    reportRows(1);
    const QStringList log = printIt();
    // The handler and the packages are put back before the first check, because a failing ASSERT
    // leaves the test at once and would skip any cleanup placed after it.
    qInstallMessageHandler(previous);
    appdb::registerPrintPackages(routines);

    EXPECT_EQ(linesAt(log, 1, 35), dateLine(QStringLiteral("20"), QStringLiteral("Março"), QStringLiteral("24")));
    EXPECT_TRUE(responder.asked().isEmpty());
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged.first().contains(QLatin1String("faturamento fechado"))) << logged.first().toStdString();
}

TEST_F(TalvaneGuideTest, ElevenRowsAndALongMemoLine)
{
    reportRows(11);
    const QString typed = QString(80, u'a') + QStringLiteral("\r\nSEGUNDA  ");
    setMemo(typed);
    window.CheckBox2->setChecked(true);
    const QStringList log = printIt();
    ASSERT_EQ(window.RDprint2->pageCount(), 2);
    EXPECT_TRUE(linesAt(log, 1, 24).contains(at(1, 24, 70, padded(QStringLiteral("55.002,500"), 15))));
    EXPECT_EQ(linesAt(log, 2, 14).first(), at(2, 14, 6, produto(11)));
    EXPECT_EQ(linesAt(log, 2, 15), QStringList{at(2, 15, 6, QString(74, u'*'), 16)});
    // A memo line is cut at 72 characters, so the 80 letters become rows of 72 and 8. Each row
    // gets a leading blank, and the trailing blanks of SEGUNDA are kept.
    EXPECT_EQ(linesAt(log, 2, 16),
              (QStringList{at(2, 16, 6, QStringLiteral("OBS:")), at(2, 16, 12, u' ' + QString(72, u'a'))}));
    EXPECT_EQ(linesAt(log, 2, 17), QStringList{at(2, 17, 12, u' ' + QString(8, u'a'))});
    EXPECT_EQ(linesAt(log, 2, 18), QStringList{at(2, 18, 12, QStringLiteral(" SEGUNDA  "))});
    // The transfer is checked but its brand edit is empty: the plant's own brand.
    EXPECT_TRUE(linesAt(log, 2, 28).contains(at(2, 28, 25, QStringLiteral("TALVANE - S.I.F.: 4816"))));
    EXPECT_EQ(memoText(*window.Memo1), typed);
}

// A print that fails half-way (here a report without the footer's columns) stops at the export's
// boundary with its error, and the memo still holds what the user typed.
TEST_F(TalvaneGuideTest, FailureLeavesTheMemoAsTyped)
{
    reportRows(1, QStringLiteral("PEDIDO"), {});
    // The report is reopened over a query that has the item and memo columns but no NOTAS, so the
    // error comes only when the print asks for that column.
    window.Q_Relatorio->close();
    window.Q_Relatorio->sql().setText(
        QStringLiteral("SELECT 'X' DESCRICAO, 1 PESO, 1 QUANTIDADE, 'CX' NATUREZA_VOLUME, "
                       "'A' CONSIGNATARIO, 'PEDIDO' OBSERVACAO_CERTIFICADO, 1 CODIGO_EMPRESA, "
                       "'B' DESTINO FROM DUAL"));
    window.Q_Relatorio->open();
    setMemo(QStringLiteral("DIGITADO  "));
    // The export takes the address of a window pointer, so the pointer needs a variable of its
    // own. The export is called directly and returns normally; its failure is read from
    // lastExportError.
    TF_CertificadoInspecao *variable = &window;
    ex_impressao_guia_transito_talvane(&variable);
    EXPECT_TRUE(QString::fromUtf8(library::lastExportError()).contains(QLatin1String("NOTAS")));
    EXPECT_EQ(memoText(*window.Memo1), QStringLiteral("DIGITADO  "));
}

} // namespace
} // namespace zelta::prints
