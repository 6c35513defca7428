// The compact prints that print their observation from Memo1: the quirano certificate (three pieces),
// the sermide, quirano and velmar guides (one row per memo line, the window's footers) and the
// sermide_lavrel guide (its own footer on fixed lines). Expected pages come from their layout tables.
#include "CompactFixture.h"
#include "library/ExportBoundary.h"

namespace zelta::prints::testing {
namespace {

// The METODO_C test repeats these columns as `shifted`, each ten further left with the same widths
// (20 becomes 10, 137 becomes 127), so a change here needs the same change there.
const ItemColumns QuiranoItems{
    .description = 20, .weight = 98, .weightWidth = 15, .quantity = 117, .quantityWidth = 12, .nature = 137};
// These fit the sermide guide only. The quirano guide has its weight at 71 instead of 68 and
// spells out its columns in its own test.
const ItemColumns SermideItems{
    .description = 10, .weight = 68, .weightWidth = 15, .quantity = 92, .quantityWidth = 9, .nature = 108};
const ItemColumns VelmarItems{
    .description = 7, .weight = 80, .weightWidth = 15, .quantity = 101, .quantityWidth = 9, .nature = 117};
// Weight, quantity and nature stand where the sermide guide has them; only the description starts
// further left, at 2 instead of 10.
const ItemColumns LavrelItems{
    .description = 2, .weight = 68, .weightWidth = 15, .quantity = 92, .quantityWidth = 9, .nature = 108};

// The length is part of the compared text, so a row one asterisk short fails. Each layout has its
// own: 89 for the quirano certificate, 73 for the sermide and velmar guides, 76 for the
// sermide_lavrel guide.
QString separator(int page, int line, int column, int length)
{
    return at(page, line, column, QString(length, u'*'), 16);
}

class MemoLinesTest : public CompactTest
{
protected:
    // The base SetUp() runs first, so that the order is added to a prepared fixture. The second
    // argument 1 makes order 701 edible; every test of this class starts with it and only loads
    // its own report rows.
    void SetUp() override
    {
        CompactTest::SetUp();
        shipOrder(701, 1);
    }
};

TEST_F(MemoLinesTest, QuiranoCertificateWithNineItemsHasNoFinalizado)
{
    reportRows(9);
    QStringList expected;
    for (int i = 1; i <= 9; ++i)
        expected << itemRow(1, 11 + i, i, QuiranoItems);
    expected << separator(1, 21, 15, 89);
    const QStringList log = print(ex_impressao_certificado_sanitario_quirano);
    // Only the start of the log is compared, in the order sortedLog() gives. That also proves that
    // nothing else is printed before or between the rows; the footer's entries come later and are
    // checked one by one.
    EXPECT_EQ(log.mid(0, expected.size()), sortedLog(expected));
    EXPECT_FALSE(log.join(u'\n').contains(QLatin1String("FINALIZADO")));
    // The window's certificate footer closes the page with the page totals.
    EXPECT_TRUE(log.contains(at(1, 23, 77, padded(weightOf(1, 9), 15))));
    EXPECT_EQ(window.RDprint1->pageCount(), 1);
}

TEST_F(MemoLinesTest, QuiranoCertificateWithTenItemsIsFinalizadoOnOnePage)
{
    // The tenth item stands on 12 + 9 = 21, the last item line, so no line is left below it for a
    // separator.
    reportRows(10);
    const QStringList log = print(ex_impressao_certificado_sanitario_quirano);
    // The whole line is compared, and the blanks after FINALIZADO are part of the expected text.
    EXPECT_EQ(linesAt(log, 1, 21),
              itemRow(1, 21, 10, QuiranoItems) + QStringList{at(1, 21, 140, QStringLiteral("FINALIZADO   "))});
    EXPECT_FALSE(log.join(u'\n').contains(QString(89, u'*'))); // a full page and no memo: no separator
    EXPECT_EQ(window.RDprint1->pageCount(), 1);
}

// With a memo, the tenth item's page breaks before the separator: "CONTINUA..." beside the last
// item, and the next page starts with the observation.
TEST_F(MemoLinesTest, QuiranoCertificateCarriesItsObservationToANewPage)
{
    // The same ten rows as in the test above; the memo alone turns FINALIZADO into "CONTINUA..."
    // and one page into two.
    reportRows(10);
    setMemoText(*window.Memo1, QStringLiteral("OBSERVACAO"));
    const QStringList log = print(ex_impressao_certificado_sanitario_quirano);
    ASSERT_EQ(window.RDprint1->pageCount(), 2);
    EXPECT_TRUE(log.contains(at(1, 21, 140, QStringLiteral("CONTINUA..."))));
    // linesAt() gives the whole line, so this also shows that neither a separator nor a repeated
    // item stands beside the observation on the new page's first item line.
    EXPECT_EQ(linesAt(log, 2, 12), QStringList{at(2, 12, 15, QStringLiteral("OBSERVACAO"))});
}

// One memo and the pieces it must print. Empty rows mean that no piece is printed, although the
// separator still is.
struct PiecesCase
{
    const char *name;
    QString memo;
    QStringList rows; // from line 14, after one item and the separator
};

// Pieces of 126 characters from the memo as typed; a memo of one character prints none, and the 253rd
// character starts a third piece.
TEST_F(MemoLinesTest, QuiranoCertificateObservationPieces)
{
    // A different letter for each piece shows exactly where the text is cut: 126 + 126 + 48 = 300.
    // Its first 253 characters end one character into the third piece.
    const QString memo300 = QString(126, u'a') + QString(126, u'b') + QString(48, u'c');
    const PiecesCase cases[] = {
        {"one character", QStringLiteral("x"), {}},
        {"300 characters", memo300, {QString(126, u'a'), QString(126, u'b'), QString(48, u'c')}},
        {"253 characters", memo300.left(253), {QString(126, u'a'), QString(126, u'b'), QStringLiteral("c")}},
        {"line breaks", QStringLiteral("UM\r\nDOIS"), {QStringLiteral("UM  DOIS")}},
    };
    for (const PiecesCase &c : cases) {
        // Several prints share one test, so each starts with open(); otherwise entries of the
        // previous memo could be taken for this one's.
        window.RDprint1->open();
        reportRows(1);
        setMemoText(*window.Memo1, c.memo);
        const QStringList log = print(ex_impressao_certificado_sanitario_quirano);
        EXPECT_EQ(linesAt(log, 1, 13), QStringList{separator(1, 13, 15, 89)}) << c.name;
        QStringList rows;
        for (int line = 14; line < 22; ++line)
            for (const QString &entry : linesAt(log, 1, line))
                rows << entry;
        QStringList expected;
        for (int i = 0; i < c.rows.size(); ++i)
            expected << at(1, 14 + i, 15, c.rows[i]);
        EXPECT_EQ(rows, expected) << c.name;
    }
}

TEST_F(MemoLinesTest, QuiranoCertificateMovesLeftUnderMetodoC)
{
    setBillingMethod(QStringLiteral("METODO_C"));
    reportRows(1);
    setMemoText(*window.Memo1, QStringLiteral("OBS"));
    const QStringList log = print(ex_impressao_certificado_sanitario_quirano);
    // Everything moves ten columns left: the items, the separator (15 to 5) and the observation
    // (15 to 5). The lines and the separator's length stay the same.
    const ItemColumns shifted{
        .description = 10, .weight = 88, .weightWidth = 15, .quantity = 107, .quantityWidth = 12, .nature = 127};
    EXPECT_EQ(linesAt(log, 1, 12), itemRow(1, 12, 1, shifted));
    EXPECT_EQ(linesAt(log, 1, 13), QStringList{separator(1, 13, 5, 89)});
    EXPECT_EQ(linesAt(log, 1, 14), QStringList{at(1, 14, 5, QStringLiteral("OBS"))});
}

// Three memo lines from the last line of a page: "OBS : " on the first line and again on the new page.
TEST_F(MemoLinesTest, SermideGuideRepeatsObsOnEveryPage)
{
    reportRows(10);
    setMemoText(*window.Memo1, QStringLiteral("LINHA UM\nLINHA DOIS\nLINHA TRES"));
    const QStringList log = print(ex_ImpressaoGuiaTransitoSermide);
    ASSERT_EQ(window.RDprint1->pageCount(), 2);
    EXPECT_EQ(linesAt(log, 1, 20), itemRow(1, 20, 10, SermideItems));
    EXPECT_EQ(linesAt(log, 1, 21), QStringList{separator(1, 21, 8, 73)});
    // Label and text are two entries at the same column. The text starts with six blanks, the
    // length of "OBS : ", so it appears right after the label.
    EXPECT_EQ(linesAt(log, 1, 22), (QStringList{at(1, 22, 6, QStringLiteral("OBS : "), 16),
                                                at(1, 22, 6, QStringLiteral("      LINHA UM"), 16)}));
    // The new page starts with the label on its first item line, without a second separator.
    EXPECT_EQ(linesAt(log, 2, 11), (QStringList{at(2, 11, 6, QStringLiteral("OBS : "), 16),
                                                at(2, 11, 6, QStringLiteral("      LINHA DOIS"), 16)}));
    // Within a page only the first memo line has the label; later ones keep the six blanks, so
    // their text stays aligned.
    EXPECT_EQ(linesAt(log, 2, 12), QStringList{at(2, 12, 6, QStringLiteral("      LINHA TRES"), 16)});
    // The sermide block closes both pages (its boarding point on line 24; no "CONTINUA...").
    EXPECT_TRUE(log.contains(at(1, 24, 31, QStringLiteral("CAMPO GRANDE - MS"))));
    EXPECT_TRUE(log.contains(at(2, 24, 31, QStringLiteral("CAMPO GRANDE - MS"))));
    EXPECT_FALSE(log.join(u'\n').contains(QLatin1String("CONTINUA")));
}

TEST_F(MemoLinesTest, GuideWithFullPageAndEmptyMemoHasNoSeparator)
{
    reportRows(12);
    const QStringList log = print(ex_ImpressaoGuiaTransitoSermide);
    EXPECT_EQ(window.RDprint1->pageCount(), 1);
    EXPECT_FALSE(log.join(u'\n').contains(u'*'));
    EXPECT_FALSE(log.join(u'\n').contains(QLatin1String("OBS")));
}

// The company's parameters choose the simple footer for the sermide and quirano guides.
TEST_F(MemoLinesTest, GuidesUseTheSimpleFooterWhenTheParametersSaySo)
{
    // SOMA_FRETE_NOTA is the value that decides here: this query and the one further down both
    // have IMPRIME_DADOS_CERTIFICADO at 1 and differ only in it. 0 gives the simple footer, 1 the
    // guide's own block.
    reopen(*window.Q_Verifica_Imprime_Dados,
           QStringLiteral("SELECT 1 IMPRIME_DADOS_CERTIFICADO, 0 SOMA_FRETE_NOTA FROM DUAL"));
    reportRows(1);
    for (CompactExport exported : {ex_ImpressaoGuiaTransitoSermide, ex_impressao_guia_transito_quirano}) {
        window.RDprint1->open();
        EXPECT_TRUE(print(exported).contains(at(1, 26, 31, QStringLiteral("QUIRANO"))));
    }
    reopen(*window.Q_Verifica_Imprime_Dados,
           QStringLiteral("SELECT 1 IMPRIME_DADOS_CERTIFICADO, 1 SOMA_FRETE_NOTA FROM DUAL"));
    window.RDprint1->open();
    const QStringList quirano = print(ex_impressao_guia_transito_quirano);
    EXPECT_TRUE(quirano.contains(at(1, 26, 31, QStringLiteral("CAMPO GRANDE - MS")))); // its own block
    EXPECT_EQ(
        linesAt(quirano, 1, 13),
        itemRow(
            1, 13, 1,
            {.description = 10, .weight = 71, .weightWidth = 15, .quantity = 92, .quantityWidth = 9, .nature = 108}));
}

// 40 items go on pages of 12 (lines 15 to 26), each closed by the velmar footer from line 27.
TEST_F(MemoLinesTest, VelmarGuideWith40ItemsBreaksItsPages)
{
    reportRows(40);
    const QStringList log = print(ex_impressao_guia_transito_velmar);
    ASSERT_EQ(window.RDprint1->pageCount(), 4);
    for (int page = 1; page <= 4; ++page) {
        // Page 2 starts with item 13 and page 4 with item 37; qMin() stops the last page at item
        // 40 instead of 48.
        const int first = (page - 1) * 12 + 1;
        const int last = qMin(40, first + 11);
        EXPECT_EQ(linesAt(log, page, 15), itemRow(page, 15, first, VelmarItems)) << page;
        EXPECT_EQ(linesAt(log, page, 27)[0], at(page, 27, 26, QStringLiteral("15880"))) << page;
        // The weight total covers the page's own items, for example 13 to 24 on page 2, so it must
        // start again from zero on each page.
        EXPECT_EQ(linesAt(log, page, 27)[2], at(page, 27, 80, padded(weightOf(first, last), 15))) << page;
        for (int line = 15 + last - first + 1; line <= 26; ++line)
            for (const QString &entry : linesAt(log, page, line))
                EXPECT_FALSE(entry.contains(QLatin1String("PRODUTO"))) << entry.toStdString();
    }
    EXPECT_EQ(linesAt(log, 4, 18), itemRow(4, 18, 40, VelmarItems));
    EXPECT_EQ(linesAt(log, 4, 19), QStringList{separator(4, 19, 6, 73)});
}

// Without memo lines the velmar separator follows fewer than 9 rows only; a memo line always has one.
TEST_F(MemoLinesTest, VelmarSeparatorRule)
{
    reportRows(8);
    EXPECT_EQ(linesAt(print(ex_impressao_guia_transito_velmar), 1, 23), QStringList{separator(1, 23, 6, 73)});

    window.RDprint1->open();
    reportRows(9);
    EXPECT_FALSE(print(ex_impressao_guia_transito_velmar).join(u'\n').contains(u'*'));

    window.RDprint1->open();
    setMemoText(*window.Memo1, QStringLiteral("CARGA LACRADA"));
    const QStringList log = print(ex_impressao_guia_transito_velmar);
    EXPECT_EQ(linesAt(log, 1, 24), QStringList{separator(1, 24, 6, 73)});
    EXPECT_EQ(linesAt(log, 1, 25), (QStringList{at(1, 25, 6, QStringLiteral("OBS : "), 16),
                                                at(1, 25, 6, QStringLiteral("      CARGA LACRADA"), 16)}));
    EXPECT_EQ(window.RDprint1->pageCount(), 1);
}

// The printed memo carries the order's certificate observation after its last line; the window's
// memo keeps what the user typed.
TEST_F(MemoLinesTest, VelmarGuideLeavesTheMemoAsTyped)
{
    // The order's observation is given with blanks around it, to show that it is trimmed and
    // joined to the last memo line with a single blank.
    reportRows(1, {}, QStringLiteral("  OBS DO PEDIDO "));
    const QString typed = QStringLiteral("LINHA UM\r\nLINHA DOIS");
    setMemoText(*window.Memo1, typed);
    const QStringList log = print(ex_impressao_guia_transito_velmar);
    EXPECT_EQ(linesAt(log, 1, 16), QStringList{separator(1, 16, 6, 73)});
    EXPECT_EQ(linesAt(log, 1, 17), (QStringList{at(1, 17, 6, QStringLiteral("OBS : "), 16),
                                                at(1, 17, 6, QStringLiteral("      LINHA UM"), 16)}));
    EXPECT_EQ(linesAt(log, 1, 18), QStringList{at(1, 18, 6, QStringLiteral("      LINHA DOIS OBS DO PEDIDO"), 16)});
    // Compares the line breaks too: the memo must still hold "\r\n" and no trace of the order's
    // observation.
    EXPECT_EQ(memoText(*window.Memo1), typed);
}

TEST_F(MemoLinesTest, VelmarGuideLeavesTheMemoAsTypedWhenAnErrorStopsIt)
{
    // This row has the item columns and the certificate observation but lacks others, such as
    // PONTO_EMBARQUE, MARCA and PLACA_VEICULO, which the several-clients page test does supply.
    // The print is expected to end in an error.
    reopen(*window.Q_Relatorio,
           QStringLiteral("SELECT 'PRODUTO 01' DESCRICAO, 1 PESO, 1 QUANTIDADE, 'CAIXAS' NATUREZA_VOLUME, "
                          "'CLIENTE UM' CONSIGNATARIO, 'SHANGHAI' DESTINO, 'OBS DO PEDIDO' OBSERVACAO_CERTIFICADO, "
                          "'' REMETENTE, '' EMBARCADOR FROM DUAL"));
    const QString typed = QStringLiteral("LINHA UM\r\nLINHA DOIS");
    setMemoText(*window.Memo1, typed);
    print(ex_impressao_guia_transito_velmar);
    // Makes sure that the print really failed. Without this check the memo comparison below could
    // pass after a normal print and say nothing about the error path.
    EXPECT_FALSE(QString::fromUtf8(library::lastExportError()).isEmpty());
    EXPECT_EQ(memoText(*window.Memo1), typed);
}

TEST_F(MemoLinesTest, SermideLavrelGuideFooter)
{
    reportRows(1);
    QStringList expected = itemRow(1, 11, 1, LavrelItems);
    expected << separator(1, 12, 2, 76) << at(1, 24, 20, QStringLiteral("15880")) << at(1, 24, 50, QStringLiteral("1"))
             << at(1, 24, 68, padded(itemWeight(1), 15)) << at(1, 24, 91, padded(itemQuantity(1), 9))
             << at(1, 24, 107, QStringLiteral("-18 GRAUS")) << at(1, 26, 21, QStringLiteral("CAMPO GRANDE - MS"))
             << at(1, 26, 84, QStringLiteral("FRIGORIFICO ZELTA")) << at(1, 27, 20, QStringLiteral("ZELTA"))
             << at(1, 27, 85, QStringLiteral("CLIENTE UM")) << at(1, 28, 22, QStringLiteral("ZELTA - S.I.F 1234"))
             << at(1, 28, 84, QStringLiteral("ZELTA EMBARCADOR")) << at(1, 28, 47, QStringLiteral(",1234"))
             << at(1, 28, 52, QStringLiteral(",2345")) << at(1, 29, 20, QStringLiteral("CAMINHAO PLACA: ABC-1234"))
             << at(1, 29, 79, QStringLiteral("SHANGHAI - SH")) << at(1, 30, 31, QStringLiteral("18:30:00"))
             << at(1, 30, 83, QStringLiteral("OS1234567")) << at(1, 31, 59, QStringLiteral("03"))
             << at(1, 35, 40, QStringLiteral("            CAMPO GRANDE"), 16) << at(1, 35, 81, QStringLiteral("20"), 16)
             << at(1, 35, 91, QStringLiteral("Março"), 16) << at(1, 36, 120, QStringLiteral("2024"), 16);
    EXPECT_EQ(print(ex_impressao_guia_transito_sermide_lavrel), sortedLog(expected));
}

TEST_F(MemoLinesTest, SermideLavrelGuideFooterUnderMetodoC)
{
    setBillingMethod(QStringLiteral("METODO_C"));
    // Three numbers, to see how they are laid out: under METODO_C each has its own entry, five
    // columns after the one before (33, 38, 43).
    setSifs({QStringLiteral("1234"), QStringLiteral("2345"), QStringLiteral("3456")});
    reportRows(1, {}, QStringLiteral("OBSERVACAO DO PEDIDO"));
    const QStringList log = print(ex_impressao_guia_transito_sermide_lavrel);
    EXPECT_EQ(linesAt(log, 1, 28),
              (QStringList{at(1, 28, 28, QStringLiteral("S.I.F.")), at(1, 28, 33, QStringLiteral(" 1234")),
                           at(1, 28, 38, QStringLiteral(" 2345")), at(1, 28, 43, QStringLiteral(" 3456")),
                           at(1, 28, 84, QStringLiteral("ZELTA EMBARCADOR"))}));
    EXPECT_EQ(linesAt(log, 1, 31), QStringList{at(1, 31, 55, QStringLiteral("03"))});
    EXPECT_EQ(linesAt(log, 1, 32), QStringList{at(1, 32, 10, QStringLiteral("OBSERVACAO DO PEDIDO"))});
    EXPECT_EQ(linesAt(log, 1, 34),
              (QStringList{at(1, 34, 20, QStringLiteral("            CAMPO GRANDE"), 16),
                           at(1, 34, 70, QStringLiteral("20"), 16), at(1, 34, 90, QStringLiteral("Março"), 16),
                           at(1, 34, 115, QStringLiteral("24"), 16)}));
    // The normal layout prints city and date here; the line must be empty, or they would appear
    // twice.
    EXPECT_TRUE(linesAt(log, 1, 35).isEmpty());
}

TEST_F(MemoLinesTest, PrintsWithoutEdibilityCheckStillMarkLots)
{
    reportRows(1);
    // Index 0 makes the print mark its lots with kind "G"; the certificate tests, which leave the
    // group alone, expect "C".
    window.AdrockRadioGroup1->setItemIndex(0);
    print(ex_impressao_guia_transito_velmar);
    EXPECT_EQ(markedLots(QStringLiteral("G"), 4711), (QStringList{"7011", "7012"}));
    // No message was shown, so the lots were marked without the question about products that the
    // checking prints can raise.
    EXPECT_TRUE(responder.asked().isEmpty());
}

} // namespace
} // namespace zelta::prints::testing
