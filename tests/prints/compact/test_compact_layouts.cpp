// The vendral guide and the rxtcarnes and kdl_alimentos prints: the reference skeleton with their own
// positions, header values and guide models. Expected pages come from their layout tables.
#include "CompactFixture.h"

namespace zelta::prints::testing {
namespace {

QStringList fillRows(int page, int from, int to, int column, int width)
{
    QStringList rows;
    for (int line = from; line <= to; ++line)
        rows << at(page, line, column, QString(width, u'*'));
    return rows;
}

class CompactLayoutTest : public CompactTest
{
protected:
    void SetUp() override
    {
        CompactTest::SetUp();
        shipOrder(701, 1);
        // Two different words make the joining visible: UMDOIS where a layout runs the texts
        // together, UM DOIS where it puts a blank between them.
        window.edObsGeral->setText(QStringLiteral("UM"));
        setMemoText(*window.Memo1, QStringLiteral("DOIS"));
    }
};

// The vendral guide: today's date, the report's sender and shipper, copies always, the observation
// texts run together.
TEST_F(CompactLayoutTest, VendralGuide)
{
    reportRows(1);
    window.edVias->setValue(0);
    QStringList expected =
        itemRow(1, 15, 1,
                {.description = 5, .weight = 77, .weightWidth = 15, .quantity = 97, .quantityWidth = 9, .nature = 114});
    expected << at(1, 16, 5, QStringLiteral("OBS: UMDOIS") + QString(121, u'*'));
    expected << fillRows(1, 17, 24, 5, 132);
    // The footer repeats the item's quantity with three decimals, where the item row has two. The
    // transport text joins RODOVIARIO and the plate instead of using the report's MEIO_TRANSPORTE,
    // and the year has two digits.
    expected << at(1, 25, 20, QStringLiteral("15880")) << at(1, 25, 53, QStringLiteral("1"))
             << at(1, 25, 77, padded(itemWeight(1), 15)) << at(1, 25, 97, padded(quantityOf(1, 1, 3), 9))
             << at(1, 25, 114, QStringLiteral("-18 GRAUS")) << at(1, 27, 34, QStringLiteral("CAMPO GRANDE - MS"))
             << at(1, 27, 90, QStringLiteral("FRIGORIFICO ZELTA")) << at(1, 28, 34, QStringLiteral("ZELTA"))
             << at(1, 28, 90, QStringLiteral("CLIENTE UM")) << at(1, 29, 34, QStringLiteral("ZELTA - S.I.F 1234"))
             << at(1, 29, 90, QStringLiteral("ZELTA EMBARCADOR"))
             << at(1, 30, 34, QStringLiteral("RODOVIARIO - ABC-1234")) << at(1, 30, 90, QStringLiteral("SHANGHAI - SH"))
             << at(1, 31, 34, QStringLiteral("18:30:00")) << at(1, 31, 90, QStringLiteral("OS1234567"))
             << at(1, 33, 70, QStringLiteral("00")) << at(1, 35, 95, QStringLiteral("20"), 16)
             << at(1, 35, 108, QStringLiteral("Março"), 16) << at(1, 35, 131, QStringLiteral("24"), 16);
    EXPECT_EQ(print(ex_ImpressaoGuiaTransitoVendral), sortedLog(expected));
}

// The rxtcarnes certificate: the observation texts separated by blanks, the typed sender, the issue
// date, and no copies field for zero copies.
TEST_F(CompactLayoutTest, RxtcarnesCertificate)
{
    reportRows(1);
    // No write for the copies appears in the expected list, and since the whole log is compared, a
    // printed 00 would fail the test.
    window.edVias->setValue(0);
    window.edit_remetente->setText(QStringLiteral("REMETENTE DIGITADO"));
    // The 15th is also the report's issue date, so this shows only that the clock's day, the 20th,
    // is not used.
    window.edit_data_emissao->setDate(QDate(2024, 3, 15));
    QStringList expected =
        itemRow(1, 14, 1,
                {.description = 5, .weight = 78, .weightWidth = 15, .quantity = 95, .quantityWidth = 9, .nature = 111});
    // The blank makes the text 12 characters long, so 120 asterisks complete the 132.
    expected << at(1, 15, 5, QStringLiteral("OBS: UM DOIS") + QString(120, u'*'));
    expected << fillRows(1, 16, 23, 5, 132);
    expected << at(1, 24, 20, QStringLiteral("15880")) << at(1, 24, 54, QStringLiteral("1"))
             << at(1, 24, 78, padded(itemWeight(1), 15)) << at(1, 24, 95, padded(quantityOf(1, 1, 3), 9))
             << at(1, 24, 111, QStringLiteral("-18 GRAUS")) << at(1, 25, 25, QStringLiteral("CAMPO GRANDE - MS"))
             << at(1, 25, 93, QStringLiteral("REMETENTE DIGITADO")) << at(1, 26, 24, QStringLiteral("ZELTA"))
             << at(1, 26, 94, QStringLiteral("CLIENTE UM")) << at(1, 27, 28, QStringLiteral("ZELTA - S.I.F 1234"))
             << at(1, 27, 93, QStringLiteral("ZELTA EMBARCADOR"))
             << at(1, 28, 25, QStringLiteral("RODOVIARIO - ABC-1234")) << at(1, 28, 92, QStringLiteral("SHANGHAI - SH"))
             << at(1, 29, 29, QStringLiteral("18:30:00")) << at(1, 29, 93, QStringLiteral("OS1234567"))
             << at(1, 32, 95, QStringLiteral("15"), 16) << at(1, 32, 105, QStringLiteral("Março"), 16)
             << at(1, 32, 134, QStringLiteral("24"), 16);
    EXPECT_EQ(print(ex_impressao_certificado_sanitario_rxtcarnes), sortedLog(expected));
    EXPECT_EQ(markedLots(QStringLiteral("C"), 4711), (QStringList{"7011", "7012"}));
}

TEST_F(CompactLayoutTest, RxtcarnesGuideModelZeroHoldsNineItemsFromLine15)
{
    reportRows(9);
    setMemoText(*window.Memo1, {});
    window.edObsGeral->clear();
    window.ModeloGuia = 0;
    const QStringList log = print(ex_impressao_guia_transito_rxtcarnes);
    EXPECT_EQ(window.RDprint1->pageCount(), 1);
    EXPECT_EQ(
        linesAt(log, 1, 23),
        itemRow(
            1, 23, 9,
            {.description = 8, .weight = 70, .weightWidth = 15, .quantity = 90, .quantityWidth = 9, .nature = 110}));
    EXPECT_EQ(linesAt(log, 1, 24)[0], at(1, 24, 25, QStringLiteral("15880")));
    // This model prints the transport without the plate and puts shipper and destination on the
    // same line.
    EXPECT_EQ(linesAt(log, 1, 28), (QStringList{at(1, 28, 30, QStringLiteral("RODOVIARIO")),
                                                at(1, 28, 55, QStringLiteral("ZELTA EMBARCADOR")),
                                                at(1, 28, 90, QStringLiteral("SHANGHAI - SH"))}));
    EXPECT_EQ(linesAt(log, 1, 33),
              (QStringList{at(1, 33, 50, QStringLiteral("           CAMPO GRANDE,"), 16),
                           at(1, 33, 95, QStringLiteral("20"), 16), at(1, 33, 108, QStringLiteral("Março"), 16),
                           at(1, 33, 134, QStringLiteral("24"), 16)}));
    // With nine items in nine rows there is nothing to fill, so no asterisk may appear anywhere in
    // the log.
    EXPECT_FALSE(log.join(u'\n').contains(u'*'));
}

TEST_F(CompactLayoutTest, RxtcarnesGuideOtherModelHoldsTwelveItemsFromLine16)
{
    reportRows(9);
    setMemoText(*window.Memo1, {});
    window.edObsGeral->clear();
    window.ModeloGuia = 1;
    const QStringList log = print(ex_impressao_guia_transito_rxtcarnes);
    // The packing moves to column 114, from 110 in model zero; the other item columns are equal.
    EXPECT_EQ(
        linesAt(log, 1, 16),
        itemRow(
            1, 16, 1,
            {.description = 8, .weight = 70, .weightWidth = 15, .quantity = 90, .quantityWidth = 9, .nature = 114}));
    for (int line = 25; line <= 27; ++line)
        EXPECT_EQ(linesAt(log, 1, line), QStringList{at(1, line, 8, QString(128, u'*'))}) << line;
    EXPECT_EQ(linesAt(log, 1, 28)[0], at(1, 28, 32, QStringLiteral("15880")));
    EXPECT_EQ(linesAt(log, 1, 35), (QStringList{at(1, 35, 28, QStringLiteral("RODOVIARIO - ABC-1234")),
                                                at(1, 35, 97, QStringLiteral("SHANGHAI - SH"))}));
    EXPECT_EQ(linesAt(log, 1, 47)[0], at(1, 47, 50, QStringLiteral("           CAMPO GRANDE,"), 16));
}

TEST_F(CompactLayoutTest, KdlAlimentosGuideModelsPrintTheSameDocument)
{
    // Thirteen items push the observation to page 2, so the comparison of the two models also
    // covers a page break.
    reportRows(13);
    window.ModeloGuia = 0;
    const QStringList model0 = print(ex_impressao_guia_transito_kdl_alimentos);
    // The printer is opened again before each further print, and the first log is kept in model0
    // for the checks that follow.
    window.RDprint1->open();
    window.ModeloGuia = 1;
    EXPECT_EQ(print(ex_impressao_guia_transito_kdl_alimentos), model0);
    ASSERT_EQ(window.RDprint1->pageCount(), 2);
    // The brand from the report goes at column 34, from the transfer tab at 30.
    EXPECT_TRUE(model0.contains(at(1, 26, 34, QStringLiteral("ZELTA"))));
    EXPECT_TRUE(model0.contains(at(1, 24, 125, QStringLiteral("CONTINUA..."))));
    // Here the row is 125 wide: 11 characters of text and 114 asterisks. The kdl_alimentos
    // certificate separates the texts with a blank and pads to 130.
    EXPECT_EQ(linesAt(model0, 2, 13), QStringList{at(2, 13, 13, QStringLiteral("OBS: UMDOIS") + QString(114, u'*'))});

    window.RDprint1->open();
    // With this box checked, the brand typed in edtMarca replaces the report's, and its column
    // changes from 34 to 30.
    window.CheckBox2->setChecked(true);
    window.edtMarca->setText(QStringLiteral("MARCA TRANSFERIDA"));
    EXPECT_EQ(linesAt(print(ex_impressao_guia_transito_kdl_alimentos), 1, 26),
              (QStringList{at(1, 26, 30, QStringLiteral("MARCA TRANSFERIDA")),
                           at(1, 26, 104, QStringLiteral("CLIENTE UM"))}));
}

TEST_F(CompactLayoutTest, KdlAlimentosCertificateCutsTheConsigneeTo34Characters)
{
    reportRows(1);
    // The text has 41 characters, so the cut to 34 falls inside the last word and leaves
    // CONSIGNATARIO COM QUARENTA CARACTE.
    const QString typed = QStringLiteral("CONSIGNATARIO COM QUARENTA CARACTERES....");
    window.edit_consignatario->setText(typed);
    const QStringList log = print(ex_impressao_certificado_sanitario_kdl_alimentos);
    EXPECT_TRUE(log.contains(at(1, 25, 89, typed.left(34))));
    // The print also writes to the window: the field holds the cut text afterwards, not the typed
    // one.
    EXPECT_EQ(window.PrimeiroConsignatario, typed.left(34));
    EXPECT_EQ(linesAt(log, 1, 13), QStringList{at(1, 13, 7, QStringLiteral("OBS: UM DOIS") + QString(118, u'*'))});
}

} // namespace
} // namespace zelta::prints::testing
