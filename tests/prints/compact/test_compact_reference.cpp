// The compact family's reference, the vendral certificate: both layouts, page breaks, observation and
// fill rows, the edibility check and the lot marking. Expected pages come from its layout tables.
#include "CompactFixture.h"
#include "library/ExportBoundary.h"

namespace zelta::prints::testing {
namespace {

const ItemColumns EdibleItems{
    .description = 4, .weight = 72, .weightWidth = 15, .quantity = 92, .quantityWidth = 9, .nature = 109};
// Against the edible layout, weight, quantity and nature stand four columns further right, and the
// description stays at 4. The footer's totals move with them.
const ItemColumns NonEdibleItems{
    .description = 4, .weight = 76, .weightWidth = 15, .quantity = 96, .quantityWidth = 9, .nature = 113};
// A fill row has the full width of an observation row, 132 characters.
const QString Stars = QString(132, u'*');

// The edible footer from line 25; the page quantity total has three decimals.
QStringList edibleFooter(int page, const QString &weight, const QString &quantity)
{
    // The totals come as plain text and are padded here to the widths of the item columns, 15 and
    // 9, at the same columns 72 and 92. The page goes into each entry because the whole footer is
    // repeated on every page.
    return {at(page, 25, 22, QStringLiteral("15880")),
            at(page, 25, 55, QStringLiteral("1")),
            at(page, 25, 72, padded(weight, 15)),
            at(page, 25, 92, padded(quantity, 9)),
            at(page, 25, 109, QStringLiteral("-18 GRAUS")),
            at(page, 27, 33, QStringLiteral("CAMPO GRANDE - MS")),
            at(page, 27, 89, QStringLiteral("FRIGORIFICO ZELTA")),
            at(page, 28, 33, QStringLiteral("ZELTA")),
            at(page, 28, 89, QStringLiteral("CLIENTE UM")),
            at(page, 29, 33, QStringLiteral("ZELTA - S.I.F 1234")),
            at(page, 29, 89, QStringLiteral("ZELTA EMBARCADOR")),
            at(page, 30, 33, QStringLiteral("RODOVIARIO - ABC-1234")),
            at(page, 30, 89, QStringLiteral("SHANGHAI - SH")),
            at(page, 31, 33, QStringLiteral("18:30:00")),
            at(page, 31, 89, QStringLiteral("OS1234567")),
            at(page, 33, 71, QStringLiteral("03")),
            at(page, 35, 62, QStringLiteral("            CAMPO GRANDE - MS,")),
            at(page, 35, 94, QStringLiteral("20"), 16),
            at(page, 35, 107, QStringLiteral("Março"), 16),
            at(page, 35, 130, QStringLiteral("24"), 16)};
}

class VendralCertificateTest : public CompactTest
{
protected:
    // Hides the base class's print(exported), so a test that prints another export has to write
    // CompactTest::print().
    QStringList print() { return CompactTest::print(ex_impressao_certificado_sanitario_vendral); }
};

TEST_F(VendralCertificateTest, OneItemMoreThanAPageBreaksWithContinua)
{
    shipOrder(701, 1);
    reportRows(11);
    QStringList expected;
    for (int i = 1; i <= 10; ++i)
        expected << itemRow(1, 14 + i, i, EdibleItems);
    // Each page's footer has the totals of its own rows only: items 1 to 10 here, item 11 alone on
    // page 2.
    expected << edibleFooter(1, weightOf(1, 10), quantityOf(1, 10, 3));
    expected << at(1, 25, 124, QStringLiteral("CONTINUA..."));
    expected << itemRow(2, 15, 11, EdibleItems);
    for (int line = 16; line <= 24; ++line)
        expected << at(2, line, 4, Stars);
    expected << edibleFooter(2, weightOf(11, 11), quantityOf(11, 11, 3));

    EXPECT_EQ(print(), sortedLog(expected));
    EXPECT_EQ(window.RDprint1->pageCount(), 2);
    // What the print leaves in the window: the first row's values and the last page's totals.
    EXPECT_EQ(window.PrimeiroConsignatario, QStringLiteral("CLIENTE UM"));
    EXPECT_EQ(window.PrimeiroDestino, QStringLiteral("SHANGHAI - SH"));
    // The weight and quantity of item 11 alone. The totals start again with each page, so the
    // window does not keep the sum of the whole print.
    EXPECT_DOUBLE_EQ(window.TotalPeso, 11000.25);
    EXPECT_DOUBLE_EQ(window.TotalQuantidade, 110);
}

TEST_F(VendralCertificateTest, AFullPageWithoutObservationHasNoFillAndNoSecondPage)
{
    shipOrder(701, 1);
    reportRows(10);
    QStringList expected;
    for (int i = 1; i <= 10; ++i)
        expected << itemRow(1, 14 + i, i, EdibleItems);
    expected << edibleFooter(1, weightOf(1, 10), quantityOf(1, 10, 3));
    // The full comparison is what proves that there is no fill row: a single row of asterisks
    // would make the logs differ.
    EXPECT_EQ(print(), sortedLog(expected));
    EXPECT_EQ(window.RDprint1->pageCount(), 1);
}

// 128 characters typed become 133 with "OBS: ": a full row and a row of one character and asterisks.
TEST_F(VendralCertificateTest, ObservationOf133CharactersTakesTwoRows)
{
    shipOrder(701, 1);
    reportRows(1);
    // The "Z" marks the cut: 5 + 127 = 132 characters fill the first row, and "Z" with 131
    // asterisks fills the second.
    setMemoText(*window.Memo1, QString(127, u'a') + QStringLiteral("Z"));
    QStringList expected = itemRow(1, 15, 1, EdibleItems);
    expected << at(1, 16, 4, QStringLiteral("OBS: ") + QString(127, u'a'));
    expected << at(1, 17, 4, QStringLiteral("Z") + QString(131, u'*'));
    for (int line = 18; line <= 24; ++line)
        expected << at(1, line, 4, Stars);
    expected << edibleFooter(1, itemWeight(1), quantityOf(1, 1, 3));
    EXPECT_EQ(print(), sortedLog(expected));
}

TEST_F(VendralCertificateTest, ObservationJoinsTheThreeTextsWithoutSeparator)
{
    shipOrder(701, 1);
    reportRows(1);
    // Both texts have blanks at their ends, which are trimmed before joining; that is why GERAL
    // and CORPO touch. Inside the memo, the line break and the two blanks after it become one
    // blank. The 27 characters of the result and 105 asterisks make up the 132 of a row.
    window.edObsGeral->setText(QStringLiteral("  GERAL "));
    setMemoText(*window.Memo1, QStringLiteral(" CORPO\r\n  DUAS LINHAS "));
    const QStringList log = print();
    EXPECT_EQ(linesAt(log, 1, 16),
              QStringList{at(1, 16, 4, QStringLiteral("OBS: GERALCORPO DUAS LINHAS") + QString(105, u'*'))});
}

TEST_F(VendralCertificateTest, BlankObservationPrintsOnlyFillRows)
{
    shipOrder(701, 1);
    reportRows(1);
    // Blanks and line breaks alone count as no text, so not even the "OBS: " label may be printed.
    setMemoText(*window.Memo1, QStringLiteral("   \r\n  "));
    window.edObsGeral->setText(QStringLiteral("   "));
    const QStringList log = print();
    for (int line = 16; line <= 24; ++line)
        EXPECT_EQ(linesAt(log, 1, line), QStringList{at(1, line, 4, Stars)}) << line;
    EXPECT_FALSE(log.join(u'\n').contains(QLatin1String("OBS")));
}

// Non-edible products: 12 rows from line 12, and a footer without boarding point, brand, origin,
// transport, copies or city that starts, one line lower, on line 25 as well.
TEST_F(VendralCertificateTest, NonEdibleLayoutAndFooter)
{
    shipOrder(701, 0);
    reportRows(1);
    QStringList expected = itemRow(1, 12, 1, NonEdibleItems);
    for (int line = 13; line <= 23; ++line)
        expected << at(1, line, 4, Stars);
    expected << at(1, 25, 22, QStringLiteral("15880")) << at(1, 25, 55, QStringLiteral("1"))
             << at(1, 25, 76, padded(itemWeight(1), 15)) << at(1, 25, 96, padded(quantityOf(1, 1, 3), 9))
             << at(1, 25, 113, QStringLiteral("-18 GRAUS")) << at(1, 27, 89, QStringLiteral("FRIGORIFICO ZELTA"))
             << at(1, 28, 89, QStringLiteral("CLIENTE UM")) << at(1, 29, 89, QStringLiteral("ZELTA EMBARCADOR"))
             << at(1, 30, 89, QStringLiteral("SHANGHAI - SH")) << at(1, 31, 33, QStringLiteral("18:30:00"))
             << at(1, 31, 89, QStringLiteral("OS1234567")) << at(1, 35, 75, QStringLiteral("20"), 16)
             << at(1, 35, 103, QStringLiteral("Março"), 16) << at(1, 35, 121, QStringLiteral("24"), 16);
    EXPECT_EQ(print(), sortedLog(expected));
}

TEST_F(VendralCertificateTest, NonEdibleSecondPageStartsWithContinuaOnLine25)
{
    shipOrder(701, 0);
    reportRows(13);
    const QStringList log = print();
    ASSERT_EQ(window.RDprint1->pageCount(), 2);
    EXPECT_TRUE(log.contains(at(1, 25, 124, QStringLiteral("CONTINUA..."))));
    EXPECT_EQ(linesAt(log, 2, 12), itemRow(2, 12, 13, NonEdibleItems));
}

// Every lot of the orders whose SIF is the order company's gets the kind and number, before any
// line is printed; lots of another plant stay as they were.
TEST_F(VendralCertificateTest, MarksTheLotsOfAllOrdersOfTheKeyList)
{
    shipOrder(701, 1);
    shipOrder(702, 1);
    reportRows(1);
    print();
    // The lists are exact: both lots of each order are marked and no others, although the report
    // has only one row. The marking follows the orders, not the printed items.
    EXPECT_EQ(markedLots(QStringLiteral("C"), 4711), (QStringList{"7011", "7012", "7021", "7022"}));
    EXPECT_TRUE(markedLots(QStringLiteral("G"), 4711).isEmpty());

    // A second print of the same orders with another kind and number shows that both are read from
    // the window at each print, and that lots already marked are marked again.
    window.AdrockRadioGroup1->setItemIndex(0);
    window.NumeroDocumento = 12;
    window.RDprint1->open();
    print();
    EXPECT_EQ(markedLots(QStringLiteral("G"), 12), (QStringList{"7011", "7012", "7021", "7022"}));
}

TEST_F(VendralCertificateTest, NoProductShowsTheMessageAndPrintsAndMarksNothing)
{
    // Puts an order number into the key list without shipping that order, so the check finds no
    // products for it. The report has a row all the same, which shows that the refusal does not
    // depend on the report.
    execute(QStringLiteral("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 999)"));
    reportRows(1);
    // The answer has to be prepared before the print, because the message is shown while the print
    // runs.
    responder.answer(QStringLiteral("Não há produtos para imprimir!"), widgets::ModalResult::Ok);
    EXPECT_TRUE(print().isEmpty());
    ASSERT_EQ(responder.asked().size(), 1);
    EXPECT_EQ(responder.asked()[0].kind, widgets::MessageKind::Error);
    // The refusal reaches the caller as the export's error: the export's name followed by the
    // abort text.
    EXPECT_EQ(QString::fromUtf8(library::lastExportError()),
              QStringLiteral("ex_impressao_certificado_sanitario_vendral: Operation aborted"));
    EXPECT_TRUE(markedLots(QStringLiteral("C"), 4711).isEmpty());
}

// The four prints that check edibility refuse orders without products; the others print anyway.
TEST_F(VendralCertificateTest, OnlyTheFourEdibilityChecksRefuseOrdersWithoutProducts)
{
    execute(QStringLiteral("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 999)"));
    reportRows(1);
    for (CompactExport exported :
         {ex_impressao_certificado_sanitario_vendral, ex_ImpressaoGuiaTransitoVendral,
          ex_impressao_certificado_sanitario_rxtcarnes, ex_impressao_certificado_sanitario_kdl_alimentos}) {
        window.RDprint1->open();
        // Every refusing print shows its own message, so each round prepares one answer.
        responder.answer(QStringLiteral("Não há produtos para imprimir!"), widgets::ModalResult::Ok);
        EXPECT_TRUE(CompactTest::print(exported).isEmpty());
        EXPECT_TRUE(QString::fromUtf8(library::lastExportError()).endsWith(QLatin1String(": Operation aborted")));
    }
    for (CompactExport exported : {ex_impressao_guia_transito_rxtcarnes, ex_impressao_guia_transito_kdl_alimentos,
                                   ex_impressao_certificado_sanitario_colmeda, ex_impressao_guia_transito_colmeda,
                                   ex_impressao_certificado_sanitario_quirano, ex_ImpressaoGuiaTransitoSermide,
                                   ex_impressao_guia_transito_quirano, ex_impressao_guia_transito_velmar,
                                   ex_impressao_guia_transito_sermide_lavrel}) {
        window.RDprint1->open();
        EXPECT_FALSE(CompactTest::print(exported).isEmpty());
        // The last print of the loop above left an error behind, so this also shows that a
        // successful export clears it.
        EXPECT_TRUE(QString::fromUtf8(library::lastExportError()).isEmpty());
    }
    // The count covers all thirteen prints: one message from each of the four that check, and none
    // from the other nine.
    EXPECT_EQ(responder.asked().size(), 4);
}

TEST_F(VendralCertificateTest, EmptyReportPrintsOnePageOfFillRowsAndMarksNothing)
{
    // The order is shipped so that the product check passes; only the report is empty. The ten
    // item lines, 15 to 24, are then all fill rows.
    shipOrder(701, 1);
    reportRows(0);
    window.edit_consignatario->setText(QStringLiteral("CONSIGNATARIO DIGITADO"));
    const QStringList log = print();
    EXPECT_EQ(window.RDprint1->pageCount(), 1);
    for (int line = 15; line <= 24; ++line)
        EXPECT_EQ(linesAt(log, 1, line), QStringList{at(1, line, 4, Stars)}) << line;
    // Without a row to take the consignee from, the footer prints the one typed in the window, at
    // the same place.
    EXPECT_TRUE(log.contains(at(1, 28, 89, QStringLiteral("CONSIGNATARIO DIGITADO"))));
    // The order has lots that a print with rows would mark, so it is the empty report that
    // prevents the marking.
    EXPECT_TRUE(markedLots(QStringLiteral("C"), 4711).isEmpty());
}

} // namespace
} // namespace zelta::prints::testing
