// The certificate window's footer blocks, in both billing modes. Expected pages come from the blocks'
// tables. The print's page totals (TotalQuantidade 1.234,50 and TotalPeso 27.000,250) are what every
// block prints, in either mode, even though the footer totals of a new window are zero.
// clang-format off (hand-aligned tables of positions and entries)
#include "PrintFixture.h"
#include "contract/U_CertificadoInspecao.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/ValueEdits.h"

namespace zelta::prints {
namespace {

using host::TF_CertificadoInspecao;
using testing::linesAt;

// Builds an expected log entry for page 1, for example P1 L23 C25 S64 "15880 a 15881". The default
// style suits the ordinary footer texts; the city and date entries pass 16 and the general
// observation passes 8, so a write in the right place with the wrong style still fails.
QString at(int lineNumber, int column, const QString &text, int style = 64)
{
    // The text is filled in last, so a percent sign followed by a digit inside it would not be
    // taken for another placeholder.
    return QStringLiteral("P1 L%1 C%2 S%3 \"%4\"").arg(lineNumber).arg(column).arg(style).arg(text);
}

const QString Notes = QStringLiteral("15880 a 15881");
// The number in the name is the field width: 27.000,250 has ten characters, so five blanks in
// front make 15. The blanks are part of the written text and have to match.
const QString Weight15 = QStringLiteral("     27.000,250");
// Eight characters and one blank make nine. The Quirano certificate uses wider fields for the same
// value, ten characters in one mode and twelve in the other, and spells them out in its own lists.
const QString Quantity9 = QStringLiteral(" 1.234,50");
// Twelve blanks and twelve letters: the city is right-aligned in 24 columns, so the text's column
// is the start of the field and not of the name.
const QString City24 = QStringLiteral("            CAMPO GRANDE");
// 200 characters: the first row holds a line break, the last 36 are never printed.
const QString Observation =
    QString(40, u'A') + QStringLiteral("\r\n") + QString(40, u'A') + QString(82, u'B') + QString(36, u'C');
// A row takes 82 characters, and the carriage return and the line feed count as two of them,
// printed as blanks: 40 + 2 + 40.
const QString ObservationRow1 = QString(40, u'A') + QStringLiteral("  ") + QString(40, u'A');
// Characters 83 to 164 of the observation. Two rows use up 164 of the 200, which leaves the 36
// letters C out.
const QString ObservationRow2 = QString(82, u'B');

// Gives each test a window with an open print, one report row and three SIF rows. Values that
// could come from two places differ on purpose, such as the company's name with and without S.A.
// or the times 18:00 and 18:30, so an expected text also tells which source the block read.
class FooterTest : public testing::PrintTest
{
protected:
    void SetUp() override
    {
        // An override hides the base class's set-up, so it has to be called here, ahead of
        // everything that uses the database.
        PrintTest::SetUp();
        reportRow(Observation);
        // The first SIF is the same as the report row's own. The expected lists still hold it
        // among the listed ones, so the blocks print the query's rows without leaving out the
        // report's plant.
        reopen(*window.Q_SIF, QStringLiteral("SELECT '1234' SIF FROM DUAL UNION ALL SELECT '2345' FROM DUAL "
                                             "UNION ALL SELECT '3456' FROM DUAL"));
        printsCompanyData(true);
        // NOME_EMPRESA ends in S.A. while the report's REMETENTE does not; QuiranoCertificate
        // relies on this to see which of the two is printed as the sender.
        reopen(*window.Q_Empresa,
               QStringLiteral("SELECT 'CAMPO GRANDE - MS' CIDADE, 'FRIGORIFICO ZELTA S.A.' NOME_EMPRESA FROM DUAL"));
        window.edSerie->setText(QStringLiteral("1"));
        window.edGrau1->setText(QStringLiteral("-18"));
        window.edVias->setValue(3);
        // Printed with seconds, as 18:30:00. The report row carries 18:00 in HORA_LACRE, so the
        // blocks that print both times can be told from those that print this one alone.
        window.AdrockDateTimeEdit3->setTime(QTime(18, 30));
        window.edObsGeral->setText(QStringLiteral("OBSERVACAO GERAL"));
        // The report row has no consignee column and the consignee edit starts empty, so this is
        // the consignee the blocks print unless a test types one or turns DIVERSOS on.
        window.ConsignatarioAnterior = QStringLiteral("CLIENTE ANTERIOR");
        window.TotalQuantidade = 1234.5;
        window.TotalPeso = 27000.25;
        // The lines must be long enough for the rightmost texts: an observation row of 82
        // characters from column 74 ends at 155.
        window.RDprint1->setColumnsPerLine(160);
        // The print has to be open before a block writes. Tests that print a second time open it
        // again, and their full comparison of the log depends on the earlier writes being gone by
        // then.
        window.RDprint1->open();
        // METODO_A is the mode that the comments below call N, and METODO_C the one they call M.
        setBillingMethod(QStringLiteral("METODO_A"));
    }

    // Replaces the report with a single row. ESTABELECIMENTO_ORIGEM is left empty, and the issue
    // date is the 15th, unlike the current day, which prints as 20.
    void reportRow(const QString &observation)
    {
        // The query is closed before its text changes, and the parameter is set after that,
        // because :OBS exists only in the new text.
        window.Q_Relatorio->close();
        window.Q_Relatorio->sql().setText(QStringLiteral(
            "SELECT '15880 a 15881' NOTAS, 'CAMPO GRANDE - MS' PONTO_EMBARQUE, 'FRIGORIFICO ZELTA' REMETENTE, "
            "'ZELTA' MARCA, '' ESTABELECIMENTO_ORIGEM, '1234' SIF, 'ZELTA EMBARCADOR' EMBARCADOR, "
            "'CAMINHAO PLACA: ABC-1234' MEIO_TRANSPORTE, 'SHANGHAI - SH' DESTINO, 'OS1234567' NUMERO_LACRE, "
            "'18:00' HORA_LACRE, 'CAMPO GRANDE' CIDADE, :OBS OBSERVACAO_CERTIFICADO, "
            "TO_DATE('15/03/2024', 'DD/MM/YYYY') DATA_EMISSAO FROM DUAL"));
        // The observation is bound instead of being pasted into the SQL, which lets it hold a line
        // break or a quote.
        window.Q_Relatorio->paramByName(QStringLiteral("OBS")).setAsString(observation);
        window.Q_Relatorio->open();
    }

    void printsCompanyData(bool on)
    {
        reopen(*window.Q_Verifica_Imprime_Dados,
               QStringLiteral("SELECT %1 IMPRIME_DADOS_CERTIFICADO, 0 SOMA_FRETE_NOTA FROM DUAL").arg(on ? 1 : 0));
    }

    QStringList log() const { return testing::callLog(*window.RDprint1); }

    // A member, so it is built before SetUp runs. GoogleTest makes a new fixture for each test,
    // and what one test types into the window cannot reach the next.
    TF_CertificadoInspecao window{testing::DatabaseName};
};

TEST_F(FooterTest, SermideGuide)
{
    window.ImprimeRodapeGuiaSermide();
    EXPECT_EQ(log(), (QStringList{
                         at(23, 25, Notes),
                         at(23, 55, "1"),
                         at(23, 71, Weight15),
                         at(23, 92, Quantity9),
                         at(23, 107, "-18 GRAUS"),
                         at(24, 31, "CAMPO GRANDE - MS"),
                         at(24, 95, "FRIGORIFICO ZELTA"),
                         at(25, 28, "ZELTA"),
                         at(25, 98, "CLIENTE ANTERIOR"),
                         at(26, 39, "ZELTA - S.I.F 1234"),
                         at(26, 52, ",1234"),
                         at(26, 57, ",2345"),
                         at(26, 62, ",3456"),
                         at(26, 97, "ZELTA EMBARCADOR"),
                         at(27, 30, "CAMINHAO PLACA: ABC-1234"),
                         at(27, 92, "SHANGHAI - SH"),
                         at(28, 40, "18:30:00"),
                         at(28, 96, "OS1234567"),
                         at(29, 75, "03"),
                         at(33, 45, City24, 16),
                         at(33, 86, "20", 16),
                         at(33, 96, "Março", 16),
                         at(34, 125, "2024", 16),
                     }));

    window.RDprint1->open();
    setBillingMethod(QStringLiteral("METODO_C"));
    window.ImprimeRodapeGuiaSermide();
    // Here the label stands alone and the numbers follow with a blank in place of the comma. They
    // are five characters wide and five columns apart, at 50, 55 and 60, so they touch without
    // overlapping.
    EXPECT_EQ(log(), (QStringList{
                         at(23, 25, Notes),
                         at(23, 55, "1"),
                         at(23, 71, Weight15),
                         at(23, 92, Quantity9),
                         at(23, 107, "-18 GRAUS"),
                         at(24, 31, "CAMPO GRANDE - MS"),
                         at(24, 95, "FRIGORIFICO ZELTA"),
                         at(25, 28, "ZELTA"),
                         at(25, 98, "CLIENTE ANTERIOR"),
                         at(26, 45, "S.I.F."),
                         at(26, 50, " 1234"),
                         at(26, 55, " 2345"),
                         at(26, 60, " 3456"),
                         at(26, 97, "ZELTA EMBARCADOR"),
                         at(27, 30, "CAMINHAO PLACA: ABC-1234"),
                         at(27, 92, "SHANGHAI - SH"),
                         at(28, 40, "18:30:00"),
                         at(28, 96, "OS1234567"),
                         at(29, 80, "03"),
                         at(30, 15, ObservationRow1),
                         at(31, 15, ObservationRow2),
                         at(32, 25, City24, 16),
                         at(32, 77, "20", 16),
                         at(32, 95, "Março", 16),
                         at(32, 126, "2024", 16),
                     }));
}

TEST_F(FooterTest, QuiranoGuide)
{
    window.ImprimeRodapeGuiaQuirano();
    EXPECT_EQ(log(), (QStringList{
                         at(23, 25, Notes),
                         at(23, 49, "1"),
                         at(23, 71, Weight15),
                         at(23, 92, Quantity9),
                         at(23, 107, "-18 GRAUS"),
                         at(26, 31, "CAMPO GRANDE - MS"),
                         at(26, 95, "FRIGORIFICO ZELTA"),
                         at(27, 28, "ZELTA"),
                         at(27, 98, "CLIENTE ANTERIOR"),
                         at(28, 39, "ZELTA - S.I.F 1234"),
                         at(28, 52, ",1234"),
                         at(28, 57, ",2345"),
                         at(28, 62, ",3456"),
                         at(28, 97, "ZELTA EMBARCADOR"),
                         at(29, 30, "CAMINHAO PLACA: ABC-1234"),
                         at(29, 92, "SHANGHAI - SH"),
                         at(30, 96, "OS1234567"),
                         at(31, 40, "18:30:00"),
                         at(32, 75, "03"),
                         at(33, 45, City24, 16),
                         at(33, 86, "20", 16),
                         at(33, 96, "Março", 16),
                         at(34, 125, "2024", 16),
                     }));

    window.RDprint1->open();
    setBillingMethod(QStringLiteral("METODO_C"));
    window.ImprimeRodapeGuiaQuirano();
    EXPECT_EQ(log(), (QStringList{
                         at(23, 25, Notes),
                         at(23, 49, "1"),
                         at(23, 71, Weight15),
                         at(23, 92, Quantity9),
                         at(23, 107, "-18 GRAUS"),
                         at(26, 31, "CAMPO GRANDE - MS"),
                         at(26, 95, "FRIGORIFICO ZELTA"),
                         at(27, 28, "ZELTA"),
                         at(27, 98, "CLIENTE ANTERIOR"),
                         at(28, 52, "S.I.F."),
                         at(28, 58, " 1234"),
                         at(28, 63, " 2345"),
                         at(28, 68, " 3456"),
                         at(28, 97, "ZELTA EMBARCADOR"),
                         at(29, 30, "CAMINHAO PLACA: ABC-1234"),
                         at(29, 92, "SHANGHAI - SH"),
                         at(30, 96, "OS1234567"),
                         at(31, 40, "18:30:00"),
                         at(31, 80, "03"),
                         at(32, 15, ObservationRow1),
                         at(33, 15, ObservationRow2),
                         at(34, 45, City24, 16),
                         at(34, 90, "20", 16),
                         at(34, 100, "Março", 16),
                         at(34, 130, "2024", 16),
                     }));
}

// Under N with the company's data (P); under M without it. The date is the report's issue date.
TEST_F(FooterTest, QuiranoCertificate)
{
    // With the company's data on, both the sender and the shipper are NOME_EMPRESA, ending in
    // S.A., and the vehicle gets the prefix Rodoviário. The quantity field has ten characters
    // here.
    window.ImprimeRodapeCertificadoQuirano();
    EXPECT_EQ(log(), (QStringList{
                         at(23, 30, Notes),
                         at(23, 60, "1"),
                         at(23, 77, Weight15),
                         at(23, 97, "  1.234,50"),
                         at(23, 113, "-18 GRAUS"),
                         at(25, 15, "OBSERVACAO GERAL", 8),
                         at(26, 37, "CAMPO GRANDE - MS"),
                         at(26, 103, "FRIGORIFICO ZELTA S.A."),
                         at(27, 33, "ZELTA"),
                         at(27, 103, "CLIENTE ANTERIOR"),
                         at(28, 47, "S.I.F. 1234"),
                         at(28, 52, " 1234"),
                         at(28, 57, " 2345"),
                         at(28, 62, " 3456"),
                         at(28, 103, "FRIGORIFICO ZELTA S.A."),
                         at(29, 39, "Rodoviário - CAMINHAO PLACA: ABC-1234"),
                         at(29, 96, "SHANGHAI - SH"),
                         at(30, 47, "18:30:00"),
                         at(30, 100, "OS1234567"),
                         at(31, 87, "03"),
                         at(34, 94, "15", 16),
                         at(34, 106, "Março", 16),
                         at(34, 135, "2024", 16),
                     }));

    window.RDprint1->open();
    setBillingMethod(QStringLiteral("METODO_C"));
    printsCompanyData(false);
    window.ImprimeRodapeCertificadoQuirano();
    // Without the company's data the sender and the shipper come from the report row again, and
    // the totals move to a line of their own above the invoices. QUIRANO is in none of the
    // fixture's data, so it is the block's own text.
    EXPECT_EQ(log(), (QStringList{
                         at(22, 80, "Totais"),
                         at(22, 88, Weight15),
                         at(22, 107, "    1.234,50"),
                         at(23, 25, Notes),
                         at(23, 75, "1"),
                         at(23, 129, "-18 GRAUS"),
                         at(24, 5, "OBSERVACAO GERAL", 8),
                         at(25, 28, "CAMPO GRANDE - MS"),
                         at(25, 92, "FRIGORIFICO ZELTA"),
                         at(26, 27, "QUIRANO"),
                         at(26, 96, "CLIENTE ANTERIOR"),
                         at(27, 52, "S.I.F."),
                         at(27, 58, " 1234"),
                         at(27, 63, " 2345"),
                         at(27, 68, " 3456"),
                         at(27, 93, "ZELTA EMBARCADOR"),
                         at(28, 27, "CAMINHAO PLACA: ABC-1234"),
                         at(28, 88, "SHANGHAI - SH"),
                         at(29, 39, "18:30:00"),
                         at(29, 74, ObservationRow1),
                         at(30, 20, "OS1234567"),
                         at(30, 74, ObservationRow2),
                         at(31, 93, "03"),
                         at(33, 71, "CAMPO GRANDE - MS", 16),
                         at(33, 109, "15", 16),
                         at(33, 121, "Março", 16),
                         at(33, 150, "2024", 16),
                     }));

    // With the company's data under M the date moves to line 34 and no city is printed; a typed issue
    // date wins over the report's.
    window.RDprint1->open();
    printsCompanyData(true);
    // The day is below ten to show that it is printed with two digits, and the month differs from
    // the report's, so the entries cannot match by chance.
    window.edit_data_emissao->setDate(QDate(2024, 4, 2));
    window.ImprimeRodapeCertificadoQuirano();
    EXPECT_EQ(linesAt(log(), 1, 34),
              (QStringList{at(34, 84, "02", 16), at(34, 96, "Abril", 16), at(34, 125, "2024", 16)}));
    EXPECT_TRUE(linesAt(log(), 1, 33).isEmpty());
}

// This block prints the year with two digits, both times on lines of their own, and the SIF after
// the seal number. It prints neither the SIF list nor the report's observation.
TEST_F(FooterTest, SimpleFooter)
{
    window.ImprimeRodapeSimples();
    EXPECT_EQ(log(), (QStringList{
                         at(22, 25, Notes),
                         at(22, 49, "1"),
                         at(22, 71, Weight15),
                         at(22, 92, Quantity9),
                         at(22, 107, "-18 GRAUS"),
                         at(25, 31, "CAMPO GRANDE - MS"),
                         at(25, 95, "FRIGORIFICO ZELTA"),
                         at(26, 31, "QUIRANO"),
                         at(26, 95, "CLIENTE ANTERIOR"),
                         at(28, 31, "QUIRANO - S.I.F 1234"),
                         at(28, 95, "ZELTA EMBARCADOR"),
                         at(29, 30, "CAMINHAO PLACA: ABC-1234"),
                         at(29, 95, "SHANGHAI - SH"),
                         at(30, 40, "18:00"),
                         at(31, 40, "18:30:00"),
                         at(31, 96, "OS1234567 / S.I.F 1234"),
                         at(33, 71, "03"),
                         at(36, 48, City24, 16),
                         at(36, 92, "20", 16),
                         at(36, 104, "Março", 16),
                         at(36, 134, "24", 16),
                     }));
}

TEST_F(FooterTest, VelmarGuide)
{
    window.ImprimeRodapeGuiaVelmar();
    EXPECT_EQ(log(), (QStringList{
                         at(27, 26, Notes),
                         at(27, 53, "1"),
                         at(27, 80, Weight15),
                         at(27, 101, Quantity9),
                         at(27, 116, "-18 GRAUS"),
                         at(29, 40, "CAMPO GRANDE - MS"),
                         at(29, 104, "FRIGORIFICO ZELTA"),
                         at(30, 40, "ZELTA"),
                         at(30, 104, "CLIENTE ANTERIOR"),
                         at(31, 40, " - S.I.F 1234"),
                         at(31, 104, "ZELTA EMBARCADOR"),
                         at(32, 39, "CAMINHAO PLACA: ABC-1234"),
                         at(32, 104, "SHANGHAI - SH"),
                         at(33, 49, "18:00"),
                         at(33, 49, "18:30:00"),
                         at(33, 105, "OS1234567 / S.I.F 1234"),
                         at(34, 89, "03"),
                         at(40, 49, City24, 16),
                         at(40, 99, "20", 16),
                         at(40, 113, "Março", 16),
                         at(40, 143, "24", 16),
                     }));
    // The seal time covers the departure time on the page.
    EXPECT_EQ(window.RDprint1->pageText(1)[32].mid(48, 8), QStringLiteral("18:30:00"));
}

TEST_F(FooterTest, SifListMovesTheColumnBaseAndRestoresIt)
{
    // A base of 10 adds ten to the columns of the block, as in 39 to 49 and 97 to 107. The SIF
    // list shifts this same base while it prints, so it has to put back 10 and not zero.
    window.ColunaBaseRodape = 10;
    window.ImprimeRodapeGuiaSermide();
    EXPECT_EQ(window.ColunaBaseRodape, 10);
    const QStringList sifLine = linesAt(log(), 1, 26);
    // The shipper is written on the same line as the list. Its column 107, which is 97 + 10, would
    // be off if the list had left its own shift in the base.
    EXPECT_EQ(sifLine, (QStringList{at(26, 49, "ZELTA - S.I.F 1234"), at(26, 62, ",1234"), at(26, 67, ",2345"),
                                    at(26, 72, ",3456"), at(26, 107, "ZELTA EMBARCADOR")}));
    EXPECT_TRUE(log().contains(at(23, 35, Notes)));

    // No SIF at all: under N nothing, under M the label alone.
    reopen(*window.Q_SIF, QStringLiteral("SELECT '1' SIF FROM DUAL WHERE 1 = 0"));
    // Back to zero, so the columns below are those of the tables again.
    window.ColunaBaseRodape = 0;
    window.RDprint1->open();
    window.ImprimeRodapeGuiaSermide();
    EXPECT_EQ(linesAt(log(), 1, 26), (QStringList{at(26, 39, "ZELTA - S.I.F 1234"), at(26, 97, "ZELTA EMBARCADOR")}));
    setBillingMethod(QStringLiteral("METODO_C"));
    for (auto block :
         {&TF_CertificadoInspecao::ImprimeRodapeGuiaSermide, &TF_CertificadoInspecao::ImprimeRodapeGuiaQuirano,
          &TF_CertificadoInspecao::ImprimeRodapeCertificadoQuirano}) {
        // Opened again for each block; otherwise the labels of the earlier blocks would be counted
        // too.
        window.RDprint1->open();
        (window.*block)();
        // The filter includes both quotation marks and so finds the label as a complete text, not
        // as a part of a longer one.
        EXPECT_EQ(log().filter(QStringLiteral("\"S.I.F.\"")).size(), 1);
        // The opening quotation mark and the blank pick out the list's entries; the seal number
        // OS1234567 does not match.
        EXPECT_TRUE(log().filter(QStringLiteral("\" 1234")).isEmpty());
    }
}

TEST_F(FooterTest, OverridesWinOverTheReportAndDiversos)
{
    window.edit_consignatario->setText(QStringLiteral("   "));
    window.edit_notas->setText(QStringLiteral("99"));
    // With DIVERSOS on, the consignee and the destination are replaced unless their edits hold
    // text. The first print types one of them and the second print the other, which covers both
    // fields both ways.
    window.ImprimeDiversos = true;
    window.ImprimeRodapeSimples();
    EXPECT_TRUE(log().contains(at(26, 95, "   "))); // blanks are not empty
    EXPECT_TRUE(log().contains(at(29, 95, "DIVERSOS")));
    EXPECT_TRUE(log().contains(at(22, 25, "99")));

    window.RDprint1->open();
    // Once the edit is truly empty, DIVERSOS takes the place, ahead of the CLIENTE ANTERIOR from
    // the set-up.
    window.edit_consignatario->setText(QString());
    window.edit_destino->setText(QStringLiteral("DESTINO DIGITADO"));
    window.ImprimeRodapeSimples();
    EXPECT_TRUE(log().contains(at(26, 95, "DIVERSOS")));
    EXPECT_TRUE(log().contains(at(29, 95, "DESTINO DIGITADO")));
}

TEST_F(FooterTest, TransferEditsReplaceTheReportWhenChecked)
{
    window.CheckBox2->setChecked(true);
    const std::pair<widgets::Edit *, const char *> transfer[] = {{window.edtPontoEmbarque, "PONTO T"},
                                                                 {window.edtRemetente, "REMETENTE T"},
                                                                 {window.edtMarca, "MARCA T"},
                                                                 {window.edtEstabelecimentoOrigem, "ORIGEM T"},
                                                                 {window.edtEmbarcador, "EMBARCADOR T"}};
    for (const auto &[edit, text] : transfer)
        edit->setText(QString::fromLatin1(text));
    window.ImprimeRodapeGuiaSermide();
    for (const QString &expected : {at(24, 31, "PONTO T"), at(24, 95, "REMETENTE T"), at(25, 28, "MARCA T"),
                                    at(26, 39, "ORIGEM T"), at(26, 97, "EMBARCADOR T")})
        EXPECT_TRUE(log().contains(expected)) << expected.toStdString();
}

TEST_F(FooterTest, NothingForAZeroSealTimeOrNoCopies)
{
    // Midnight stands for no time typed, so 00:00:00 is not printed and the report's 18:00 stays
    // alone at column 49.
    window.AdrockDateTimeEdit3->setTime(QTime(0, 0));
    window.ImprimeRodapeGuiaVelmar();
    EXPECT_EQ(linesAt(log(), 1, 33), (QStringList{at(33, 49, "18:00"), at(33, 105, "OS1234567 / S.I.F 1234")}));

    window.RDprint1->open();
    window.edVias->setValue(0);
    window.ImprimeRodapeCertificadoQuirano();
    EXPECT_TRUE(linesAt(log(), 1, 31).isEmpty());
    EXPECT_TRUE(linesAt(log(), 1, 30).contains(at(30, 100, "OS1234567")));
}

// The footer totals follow the print's page totals in both modes, whatever a previous block left.
TEST_F(FooterTest, FooterTotalsAreThePagesTotalsInEveryMode)
{
    // Left-over values that would show up as 999 if the block printed the footer totals without
    // first taking them from the page totals.
    window.TotalPesoRodape = 999;
    window.TotalQuantidadeRodape = 999;
    window.TotalPeso = 1.5;
    window.TotalQuantidade = 2;
    window.ImprimeRodapeGuiaVelmar();
    EXPECT_TRUE(log().contains(at(27, 80, "          1,500")));
    EXPECT_TRUE(log().contains(at(27, 101, "     2,00")));
    // The block also leaves the page's total in the footer field; it does not just print it.
    EXPECT_DOUBLE_EQ(window.TotalPesoRodape, 1.5);
}

} // namespace
} // namespace zelta::prints
// clang-format on
