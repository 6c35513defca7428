// The inline certificates and guides through their exports, page by page. Expected pages are written
// from the forms' tables: item i is "PRODUTO ii" weighing i x 1000 + 0,25 in i x 10 "CAIXAS"; the
// window holds series 1, -18 GRAUS, 3 copies and the seal time 18:30; the report's invoices are dated
// 15/03/2024 and today is 20/03/2024.
// clang-format off (hand-aligned tables of positions and entries)
#include "PrintFixture.h"
#include "contract/U_CertificadoInspecao.h"
#include "library/ExportBoundary.h"
#include "library/PrintExports.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/ValueEdits.h"

#include <QLocale>

namespace zelta::prints {
namespace {

using host::TF_CertificadoInspecao;
using Export = void (*)(TF_CertificadoInspecao **);

// Links the order in the tables with SEQUENCIAL_PEDIDO in the report rows. Both sides have to use
// the same number for the prints to find the order's products and lots.
constexpr int Order = 901;

// An expected log entry like P2 L16 C8 S64 "PRODUTO 18". The style is fixed at 64, so a write in
// another style shows up as one missing and one unexpected entry.
QString write(int page, int line, int column, const QString &text)
{
    return QStringLiteral("P%1 L%2 C%3 S64 \"%4\"").arg(page).arg(line).arg(column).arg(text);
}

// A positive width pads on the left and does not cut longer text: CAMPO GRANDE - MS has 17
// characters and gets 13 blanks at width 30.
QString rightAligned(const QString &text, int width)
{
    return QStringLiteral("%1").arg(text, width);
}

QString number(double value, int decimals)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(value, 'f', decimals);
}

// Two digits with a leading zero, as in PRODUTO 07. The report rows and the expected pages both
// take the name from here.
QString productName(int item)
{
    return QStringLiteral("PRODUTO %1").arg(item, 2, 10, QLatin1Char('0'));
}

// Where an item row's four texts go.
struct Row
{
    // Columns only. The four texts share a line, and the description's column also serves the
    // filler and observation rows.
    int description, weight, quantity, nature;
};

// The footer's places, in the order of the forms' tables: invoices, series, page weight, page quantity,
// temperature, boarding point, sender, brand, consignee, origin, shipper, vehicle, destination, seal
// time, seal number, copies, city, day, month, year. Line 0: not printed.
using Places = std::array<std::pair<int, int>, 20>;

// The footer's texts for the fixture's window and report.
struct ExpectedTexts
{
    // The defaults follow the report row and the window as SetUp leaves them. A test overrides the
    // fields in which its form reads another source, such as the current date or the other vehicle
    // plate.
    QString sender = QStringLiteral("FRIGORIFICO ZELTA");
    QString consignee = QStringLiteral("SHANGHAI FOOD IMPORT");
    QString origin = QStringLiteral("SIF - 1234");
    QString shipper = QStringLiteral("ZELTA EMBARCADOR");
    QString vehicle = QStringLiteral("ROD: ABC-1234");
    QString destination = QStringLiteral("SHANGHAI - CN");
    QString sealTime = QStringLiteral("18:30:00");
    QString day = QStringLiteral("15");
    QString month = QStringLiteral("Março");
    QString year = QStringLiteral("2024");
};

// Expected pages, built one block at a time.
class Pages
{
public:
    // The places given here are the usual footer; a page with a different one passes its own
    // places to footer().
    Pages(Row row, Places footer, ExpectedTexts texts = {}) : m_row(row), m_footer(footer), m_texts(std::move(texts)) {}

    // Items first..last on page `page` from line `line`, counted in the page's totals.
    Pages &items(int page, int line, int first, int last)
    {
        for (int item = first; item <= last; ++item, ++line) {
            m_log << write(page, line, m_row.description, productName(item))
                  << write(page, line, m_row.weight, rightAligned(number(item * 1000 + 0.25, 3), 15))
                  << write(page, line, m_row.quantity, rightAligned(number(item * 10, 2), 10))
                  << write(page, line, m_row.nature, QStringLiteral("CAIXAS"));
            // Totals are kept by page and not by print. Items 1 to 5 give 15.001,250 and 150,00,
            // and a page without items starts from zero through the map's default value.
            m_weight[page] += item * 1000 + 0.25;
            m_quantity[page] += item * 10;
        }
        return *this;
    }

    Pages &fillers(int page, int first, int last, int width = 120)
    {
        // Both ends are included, and nothing is added when first is greater than last. The
        // default width fits the forms with 120-character rows; the Fontela guide passes 131.
        for (int line = first; line <= last; ++line)
            m_log << write(page, line, m_row.description, QString(width, u'x'));
        return *this;
    }

    Pages &text(int page, int line, int column, const QString &text)
    {
        m_log << write(page, line, column, text);
        return *this;
    }

    Pages &observation(int page, int line, const QString &text)
    {
        return this->text(page, line, m_row.description, text);
    }

    Pages &footer(int page) { return footer(page, m_footer); }

    // Call it after the page's items(), because the totals are read at this moment and items added
    // later would not be in them.
    Pages &footer(int page, const Places &places)
    {
        // The order must stay the same as in Places, since text and place are matched by index
        // alone. The city is right-aligned in 30 columns, so its place is the start of that field.
        const QString texts[] = {QStringLiteral("16001"),
                                 QStringLiteral("1"),
                                 rightAligned(number(m_weight[page], 3), 15),
                                 rightAligned(number(m_quantity[page], 2), 10),
                                 QStringLiteral("-18 GRAUS"),
                                 QStringLiteral("CAMPO GRANDE - MS"),
                                 m_texts.sender,
                                 QStringLiteral("ZELTA"),
                                 m_texts.consignee,
                                 m_texts.origin,
                                 m_texts.shipper,
                                 m_texts.vehicle,
                                 m_texts.destination,
                                 m_texts.sealTime,
                                 QStringLiteral("LC0001"),
                                 QStringLiteral("03"),
                                 rightAligned(QStringLiteral("CAMPO GRANDE - MS"), 30),
                                 m_texts.day,
                                 m_texts.month,
                                 m_texts.year};
        for (size_t i = 0; i < places.size(); ++i)
            if (places[i].first > 0)
                m_log << write(page, places[i].first, places[i].second, texts[i]);
        return *this;
    }

    // Sorted as the printer's call log sorts a page: by line, then column.
    QStringList log() const
    {
        QStringList sorted = m_log;
        // Blocks may be added in whatever order reads best. The stable sort keeps writes to the
        // same line and column in the order they were added.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const QString &a, const QString &b) { return key(a) < key(b); });
        return sorted;
    }

private:
    // The position comes before the quoted text, so blanks inside the text do not disturb the
    // first three parts. The parts are compared as numbers, because as strings C103 would come
    // before C8.
    static std::tuple<int, int, int> key(const QString &entry)
    {
        const QStringList parts = entry.split(u' ');
        return {parts[0].mid(1).toInt(), parts[1].mid(1).toInt(), parts[2].mid(1).toInt()};
    }

    Row m_row;
    Places m_footer;
    ExpectedTexts m_texts;
    // Kept in the order of the calls; log() sorts a copy.
    QStringList m_log;
    std::map<int, double> m_weight;
    std::map<int, double> m_quantity;
};

// The call log against the expected one, with the writes that differ named on failure.
void expectLog(const QStringList &actual, const QStringList &expected)
{
    // The two lists serve the failure message only. Logs that differ just in order or in a
    // repeated entry still fail the comparison below, with both lists empty.
    QStringList missing;
    for (const QString &entry : expected)
        if (!actual.contains(entry))
            missing << entry;
    QStringList extra;
    for (const QString &entry : actual)
        if (!expected.contains(entry))
            extra << entry;
    EXPECT_EQ(actual, expected) << "missing:\n"
                                << missing.join(u'\n').toStdString() << "\nunexpected:\n"
                                << extra.join(u'\n').toStdString();
}

// The cordana certificate's two forms.
constexpr Row CordanaEdibleRow{8, 80, 103, 122};
constexpr Places CordanaEdibleFooter{{{35, 30},  {35, 60},  {35, 80}, {35, 103}, {35, 122}, {37, 37},  {37, 106},
                                      {39, 37},  {39, 106}, {41, 49}, {41, 106}, {43, 36},  {43, 106}, {45, 49},
                                      {45, 106}, {47, 99},  {50, 64}, {50, 101}, {50, 115}, {50, 150}}};
// Products that are not edible use this form. The description stays at column 8, while weight,
// quantity and nature move a few columns to the left.
constexpr Row CordanaNonEdibleRow{8, 78, 100, 119};
constexpr Places CordanaNonEdibleFooter{{{34, 30},  {34, 60},  {34, 78}, {34, 100}, {34, 120}, {36, 37},  {36, 106},
                                         {38, 37},  {38, 106}, {40, 49}, {40, 106}, {42, 36},  {42, 106}, {45, 49},
                                         {45, 106}, {47, 95},  {49, 62}, {49, 101}, {49, 115}, {49, 150}}};

// Unlike the footer blocks, these prints look up products and lots in the tables, so the fixture
// fills the database as well as the report. The helpers give products, order items and lots the
// same numbers, which lets a test name a lot by its item.
class InlinePrintTest : public testing::PrintTest
{
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        // SIF 1234 is also the plant of the lots that shipment() inserts and the SIF of the report
        // rows; the expected origin, SIF - 1234, rests on it.
        execute(QStringLiteral("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE, UF, SIF) "
                               "VALUES (1, 'FRIGORIFICO ZELTA', 'CAMPO GRANDE', 'MS', 1234)"));
        execute(QStringLiteral("INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (:P, 1)"),
                {{QStringLiteral("P"), Order}});
        // The one invoice ties the order to its products: shipment() hangs the items on sequence
        // 1, and 16001 is the number expected in the footer.
        execute(QStringLiteral("INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, "
                               "SEQUENCIAL_PEDIDO) VALUES (1, 1, 16001, :P)"),
                {{QStringLiteral("P"), Order}});
        reopen(*window.Q_Empresa, QStringLiteral("SELECT 'CAMPO GRANDE - MS' CIDADE FROM DUAL"));
        printsCompanyData(true);
        window.edSerie->setText(QStringLiteral("1"));
        window.edGrau1->setText(QStringLiteral("-18"));
        window.edVias->setValue(3);
        window.AdrockDateTimeEdit3->setTime(QTime(18, 30));
        // The number that a print writes on the lots it marks; markedLots() looks for it by
        // default.
        window.NumeroDocumento = 4711;
        window.QuantidadePedidos = 1;
        // Wide enough for the year at column 150. The exports with a page of their own change it,
        // and the test without products checks that 160 is still there.
        window.RDprint1->setColumnsPerLine(160);
        window.RDprint1->open();
        setBillingMethod(QStringLiteral("METODO_A"));
    }

    // `count` products of the order, each with one invoice item and one lot of the company's plant.
    void shipment(int count, bool edible, const QString &observation = {}, const QString &lastObservation = {})
    {
        // The loop number is the key in all five tables, so item 3 is product 3 and lot 3, and the
        // marked lots can be compared with a plain 1 to count.
        for (int item = 1; item <= count; ++item) {
            const db::Binds binds{
                {QStringLiteral("I"), item}, {QStringLiteral("P"), Order}, {QStringLiteral("C"), edible ? 1 : 0}};
            // COMESTIVEL is what sets the two kinds of shipment apart, and with it the form that
            // most of these exports choose.
            execute(QStringLiteral("INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, COMESTIVEL) VALUES (:I, :C)"),
                    binds);
            // Puts the product on the invoice. Without this row a print finds no product, even
            // when the report has rows.
            execute(QStringLiteral("INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_NOTA_SAIDA, "
                                   "SEQUENCIAL_PRODUTO) VALUES (1, :I)"),
                    binds);
            execute(QStringLiteral("INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, "
                                   "SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) "
                                   "VALUES (:I, :P, :I)"),
                    binds);
            execute(QStringLiteral("INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, "
                                   "SEQUENCIAL_ITEM_PEDIDO) VALUES (:I, :I)"),
                    binds);
            // The lot is what the exports mark with the kind and number of the document; it is
            // reached through the order item's lot record.
            execute(
                QStringLiteral("INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, CODIGO_SIF, ID_ITEM_PEDIDO_LOTE) "
                               "VALUES (:I, '1234', :I)"),
                binds);
        }
        // The test is for a null string, not an empty one: leaving the argument out repeats the
        // observation on the last row, while an empty text would count as a value of its own.
        reportRows(count, observation, lastObservation.isNull() ? observation : lastObservation);
    }

    // The report: one row per product, every row with `observation` but the last, which has `last`.
    void reportRows(int count, const QString &observation, const QString &last, int company = 1)
    {
        // A one-row SELECT per product, joined with UNION ALL. The weight is formatted with a
        // decimal point because it becomes an SQL literal, not a printed number.
        QStringList rows;
        for (int item = 1; item <= count; ++item)
            rows << QStringLiteral("SELECT %1 N, '%2' DESCRICAO, %3 PESO, %4 QUANTIDADE, :%5 "
                                   "OBSERVACAO_CERTIFICADO FROM DUAL")
                        .arg(item)
                        .arg(productName(item))
                        .arg(QString::number(item * 1000 + 0.25, 'f', 2))
                        .arg(item * 10)
                        .arg(item == count ? QStringLiteral("LAST") : QStringLiteral("OBS"));
        window.Q_Relatorio->close();
        // The ORDER BY on the item number is needed because a union promises no order, and the
        // expected pages count the items upwards.
        window.Q_Relatorio->sql().setText(
            QStringLiteral("SELECT R.*, 'CAIXAS' NATUREZA_VOLUME, %1 SEQUENCIAL_PEDIDO, N SEQUENCIAL_PRODUTO, %2 "
                           "CODIGO_EMPRESA, "
                           "'16001' NOTAS, 'CAMPO GRANDE - MS' PONTO_EMBARQUE, 'FRIGORIFICO ZELTA' REMETENTE, "
                           "'ZELTA EMBARCADOR' EMBARCADOR, 'ZELTA' MARCA, '' ESTABELECIMENTO_ORIGEM, '1234' SIF, "
                           "'ABC-1234' PLACAS, 'XYZ-9876' PLACA_VEICULO, 'SHANGHAI FOOD IMPORT' CONSIGNATARIO, "
                           "'SHANGHAI - CN' DESTINO, 'LC0001' NUMERO_LACRE, TO_DATE('15/03/2024', 'DD/MM/YYYY') "
                           "DATA_EMISSAO "
                           "FROM (%3) R ORDER BY N")
                .arg(Order)
                .arg(company)
                .arg(rows.join(QStringLiteral(" UNION ALL "))));
        // With a single row the text holds :LAST alone, so there is no OBS parameter to set.
        if (count > 1)
            window.Q_Relatorio->paramByName(QStringLiteral("OBS")).setAsString(observation);
        window.Q_Relatorio->paramByName(QStringLiteral("LAST")).setAsString(last);
        window.Q_Relatorio->open();
    }

    void printsCompanyData(bool on)
    {
        reopen(*window.Q_Verifica_Imprime_Dados,
               QStringLiteral("SELECT %1 IMPRIME_DADOS_CERTIFICADO FROM DUAL").arg(on ? 1 : 0));
    }

    // Runs an export on the window and returns the log of its writes. A print that ends in an
    // error fails here with the error's text, so tests that expect an error call the export
    // directly.
    QStringList print(Export exportFunction)
    {
        // The exports take the address of a variable that holds the window, not the window itself,
        // so one is needed here.
        TF_CertificadoInspecao *variable = &window;
        exportFunction(&variable);
        EXPECT_TRUE(library::lastExportError().isEmpty()) << library::lastExportError().constData();
        return testing::callLog(*window.RDprint1);
    }

    // The lots of the order that carry `kind` and `number`, by product.
    QList<int> markedLots(const QString &kind = QStringLiteral("C"), int number = 4711)
    {
        // Reads the marks back from the table, sorted by lot number, so the result can be compared
        // with upTo() directly.
        QList<int> lots;
        for (db::Cursor rows =
                 session->select(QStringLiteral("SELECT ID_LOTE_ENTRADA FROM ZELTA_PCP.LOTE_ENTRADA "
                                                "WHERE TIPO_DOCUMENTO = :K AND NUMERO_DOCUMENTO = :N ORDER BY 1"),
                                 {{QStringLiteral("K"), kind}, {QStringLiteral("N"), number}});
             rows.next();)
            lots << int(rows.value(0).toInteger());
        return lots;
    }

    static QList<int> upTo(int count)
    {
        QList<int> all;
        for (int i = 1; i <= count; ++i)
            all << i;
        return all;
    }

    TF_CertificadoInspecao window{testing::DatabaseName};
};

// ---- The cordana certificate: the family's reference --------------------------------------------------

TEST_F(InlinePrintTest, CordanaFiveItemsWithoutObservation)
{
    shipment(5, true);
    expectLog(print(ex_impressao_certificado_sanitario_cordana),
              Pages(CordanaEdibleRow, CordanaEdibleFooter).items(1, 16, 1, 5).fillers(1, 21, 33).footer(1).log());
    EXPECT_EQ(window.RDprint1->pageCount(), 1);
    EXPECT_EQ(markedLots(), upTo(5)); // each item's lots, kind "C" of the certificate choice
}

TEST_F(InlinePrintTest, CordanaObservationOf130CharactersTakesTwoReservedRows)
{
    const QString observation = QString(100, u'A') + QStringLiteral("\r\n") + QString(28, u'B');
    shipment(5, true, observation);
    // The first observation row holds 100 + 2 + 18 characters, with the line break as two blanks,
    // and the second the remaining ten.
    expectLog(print(ex_impressao_certificado_sanitario_cordana),
              Pages(CordanaEdibleRow, CordanaEdibleFooter)
                  .items(1, 16, 1, 5)
                  .fillers(1, 21, 31)
                  .observation(1, 32, QString(100, u'A') + QStringLiteral("  ") + QString(18, u'B'))
                  .observation(1, 33, QString(10, u'B'))
                  .footer(1)
                  .log());
}

TEST_F(InlinePrintTest, CordanaShortObservationAcrossPages)
{
    const QString obs = QStringLiteral("CARGA LACRADA");
    struct Case
    {
        const char *id;
        int items;
        Pages expected;
    };
    const Case cases[] = {
        {"17 items: one page, no filler", 17,
         Pages(CordanaEdibleRow, CordanaEdibleFooter).items(1, 16, 1, 17).observation(1, 33, obs).footer(1)},
        {"18 items: the observation on both pages", 18,
         Pages(CordanaEdibleRow, CordanaEdibleFooter)
             .items(1, 16, 1, 17)
             .observation(1, 33, obs)
             .footer(1)
             .items(2, 16, 18, 18)
             .fillers(2, 17, 32)
             .observation(2, 33, obs)
             .footer(2)},
        {"35 items: a third page of fillers with zero totals", 35,
         Pages(CordanaEdibleRow, CordanaEdibleFooter)
             .items(1, 16, 1, 17)
             .observation(1, 33, obs)
             .footer(1)
             .items(2, 16, 18, 35)
             .footer(2)
             .fillers(3, 16, 32)
             .observation(3, 33, obs)
             .footer(3)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        // Each case inserts the same keys, so the database is reset by hand in between. The window
        // is not rebuilt by this: what a case changes in it stays unless SetUp sets it again.
        TearDown();
        SetUp();
        shipment(c.items, true, obs);
        expectLog(print(ex_impressao_certificado_sanitario_cordana), c.expected.log());
    }
}

TEST_F(InlinePrintTest, CordanaThirtySixItemsWithoutObservationFillTwoPages)
{
    // Without an observation all 18 rows serve the items, and 2 x 18 = 36 ends exactly at the foot
    // of page two. No empty third page may follow.
    shipment(36, true);
    expectLog(print(ex_impressao_certificado_sanitario_cordana), Pages(CordanaEdibleRow, CordanaEdibleFooter)
                                                                     .items(1, 16, 1, 18)
                                                                     .footer(1)
                                                                     .items(2, 16, 19, 36)
                                                                     .footer(2)
                                                                     .log());
    // The lots of both pages are marked, not just those of the first.
    EXPECT_EQ(markedLots().size(), 36);
}

TEST_F(InlinePrintTest, CordanaObservationOver960CharactersFollowsTheItems)
{
    // One character more than 8 x 120 = 960, the most that gets reserved rows.
    const QString observation = QString(960, u'O') + QStringLiteral("Z");
    shipment(5, true, observation);
    Pages expected(CordanaEdibleRow, CordanaEdibleFooter);
    expected.items(1, 16, 1, 5);
    for (int row = 0; row < 8; ++row)
        expected.observation(1, 21 + row, QString(120, u'O'));
    expected.observation(1, 29, QStringLiteral("Z")).footer(1);
    expectLog(print(ex_impressao_certificado_sanitario_cordana), expected.log());
}

TEST_F(InlinePrintTest, CordanaReservesOneRowPer120CharactersUpToEight)
{
    // The rows are the length divided by 120, rounded up, and the first line is 34 less the rows:
    // 121 characters take two and start at 32, 960 take eight and start at 26. The pairs lie on
    // both sides of each limit.
    const struct
    {
        int length;
        int firstObservationLine; // 0: none reserved
    } cases[] = {{1, 33}, {120, 33}, {121, 32}, {960, 26}, {961, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.length);
        TearDown();
        SetUp();
        shipment(2, true, QString(c.length, u'O'));
        const QStringList log = print(ex_impressao_certificado_sanitario_cordana);
        if (c.firstObservationLine) {
            // The filler directly above shows that no more rows were reserved than the text needs.
            const int lastFiller = c.firstObservationLine - 1;
            EXPECT_EQ(testing::linesAt(log, 1, lastFiller), QStringList{write(1, lastFiller, 8, QString(120, u'x'))});
            EXPECT_EQ(testing::linesAt(log, 1, c.firstObservationLine),
                      QStringList{write(1, c.firstObservationLine, 8, QString(std::min(c.length, 120), u'O'))});
        } else { // no reserved row: the text follows the items, from line 18
            EXPECT_EQ(testing::linesAt(log, 1, 18), QStringList{write(1, 18, 8, QString(120, u'O'))});
        }
    }
}

TEST_F(InlinePrintTest, CordanaNonEdibleLayoutWithEditsAndTransfer)
{
    shipment(2, false);
    window.edit_consignatario->setText(QStringLiteral("   ")); // blanks: the header falls back, the footer prints them
    window.edit_destino->setText(QStringLiteral("VALPARAISO - CL"));
    window.CheckBox2->setChecked(true);
    window.edtPontoEmbarque->setText(QStringLiteral("DOURADOS - MS"));
    window.edtMarca->setText(QStringLiteral("MARCA T"));
    window.edtRemetente->setText(QStringLiteral("REMETENTE T"));
    window.edtEmbarcador->setText(QStringLiteral("EMBARCADOR T"));
    // A temperature of zero counts as none, so no "0 GRAUS" is expected.
    window.edGrau1->setText(QStringLiteral("0"));
    window.edVias->setValue(0);
    // Choosing the guide does not change the form that is printed; it changes the letter the lots
    // are marked with, checked at the end.
    window.AdrockRadioGroup1->setItemIndex(0);
    ExpectedTexts texts;
    texts.consignee = QStringLiteral("   ");
    texts.destination = QStringLiteral("VALPARAISO - CL");
    texts.sender = QStringLiteral("REMETENTE T");
    texts.shipper = QStringLiteral("EMBARCADOR T");
    texts.origin = QString(); // edtEstabelecimentoOrigem is empty and still wins
    Places places = CordanaNonEdibleFooter;
    places[4] = {0, 0};  // no temperature
    places[15] = {0, 0}; // no copies
    places[9] = {0, 0};  // empty origin writes nothing
    Pages expected(CordanaNonEdibleRow, places, texts);
    expected.items(1, 19, 1, 2).fillers(1, 21, 32).footer(1);
    // Pages has the boarding point and the brand as fixed texts, so they are exchanged in the
    // finished log. This keeps the sorting valid, since the positions do not change.
    QStringList log = expected.log();
    // The opening quotation mark keeps the city out of this: its entry holds the same words, but
    // with 13 blanks after the mark.
    log.replaceInStrings(QStringLiteral("\"CAMPO GRANDE - MS\""), QStringLiteral("\"DOURADOS - MS\""));
    log.replaceInStrings(QStringLiteral("L38 C37 S64 \"ZELTA\""), QStringLiteral("L38 C37 S64 \"MARCA T\""));
    expectLog(print(ex_impressao_certificado_sanitario_cordana), log);
    EXPECT_EQ(markedLots(QStringLiteral("G")), upTo(2)); // the guide choice marks "G"
}

TEST_F(InlinePrintTest, DiversosAndTypedSifInTheFooter)
{
    shipment(1, true);
    // DIVERSOS is expected in two places, the consignee and the destination, although the report
    // row has a value for both.
    window.ImprimeDiversos = true;
    window.DiversosVerificado = true;
    // A typed SIF replaces the company's 1234 in the origin text; the prefix stays.
    window.EdtSIF->setText(QStringLiteral("9999"));
    const QStringList log = print(ex_impressao_certificado_sanitario_cordana);
    EXPECT_TRUE(log.contains(write(1, 39, 106, QStringLiteral("DIVERSOS"))));
    EXPECT_TRUE(log.contains(write(1, 43, 106, QStringLiteral("DIVERSOS"))));
    EXPECT_TRUE(log.contains(write(1, 41, 49, QStringLiteral("SIF - 9999"))));
}

TEST_F(InlinePrintTest, AnObservationThatOnlyTheLastRowHasIsPrintedOnceAndThePrintEnds)
{
    shipment(3, true, QString(), QStringLiteral("OBSERVACAO DO ULTIMO PEDIDO"));
    expectLog(print(ex_impressao_certificado_sanitario_cordana),
              Pages(CordanaEdibleRow, CordanaEdibleFooter)
                  .items(1, 16, 1, 3)
                  .fillers(1, 19, 32)
                  .observation(1, 33, QStringLiteral("OBSERVACAO DO ULTIMO PEDIDO"))
                  .footer(1)
                  .log());
}

TEST_F(InlinePrintTest, NoProductMeansAMessageAndNothingPrintedOrMarked)
{
    const struct
    {
        const char *name;
        Export print;
    } prints[] = {
        {"ex_impressao_certificado_sanitario_cordana", ex_impressao_certificado_sanitario_cordana},
        {"ex_impressao_guia_transito_cordana", ex_impressao_guia_transito_cordana},
        {"ex_impressao_certificado_sanitario_ilvera", ex_impressao_certificado_sanitario_ilvera},
    };
    // The report has rows, yet the print has to stop: what counts is the products on the invoice,
    // and none is inserted here.
    reportRows(2, QString(), QString()); // rows, but the order's invoice has no product
    // The order gets an item and a lot all the same. With a lot present that could be marked, the
    // check that none is marked means something.
    execute(QStringLiteral("INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                           "SEQUENCIAL_PRODUTO) VALUES (1, :P, 1)"),
            {{QStringLiteral("P"), Order}});
    execute(QStringLiteral("INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, "
                           "SEQUENCIAL_ITEM_PEDIDO) VALUES (1, 1)"));
    execute(QStringLiteral("INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, CODIGO_SIF, "
                           "ID_ITEM_PEDIDO_LOTE) VALUES (1, '1234', 1)"));
    for (const auto &p : prints) {
        SCOPED_TRACE(p.name);
        // The answer has to be in place before the export runs, because the message appears during
        // the call.
        responder.answer(QStringLiteral("Não há produtos para imprimir!"), widgets::ModalResult::Ok);
        TF_CertificadoInspecao *variable = &window;
        // Called directly, since print() would fail on the error that is expected here.
        p.print(&variable);
        // The export reports the stop as an error that begins with its own name, so a caller can
        // tell which print gave up.
        EXPECT_EQ(QString::fromUtf8(library::lastExportError()),
                  QLatin1String(p.name) + QStringLiteral(": Operation aborted"));
        EXPECT_EQ(responder.asked().last().kind, widgets::MessageKind::Error);
        EXPECT_TRUE(testing::callLog(*window.RDprint1).isEmpty());
        EXPECT_TRUE(markedLots(QStringLiteral("C")).isEmpty());
        EXPECT_EQ(window.RDprint1->columnsPerLine(),
                  160); // ilvera changes the printer only once it has products
    }
}

// ---- One golden per member, on its own form ------------------------------------------------------------

ExpectedTexts today(ExpectedTexts texts = {})
{
    // The day alone changes: the report's 15/03/2024 and the current 20/03/2024 share month and
    // year.
    texts.day = QStringLiteral("20");
    return texts;
}

TEST_F(InlinePrintTest, CordanaPireloCertificateTwelveItemsAndAShortObservation)
{
    const QString obs = QStringLiteral("CARGA LACRADA");
    shipment(12, false, obs);
    ExpectedTexts texts = today();
    // This form takes the plate from PLACA_VEICULO; the Cordana certificate takes it from PLACAS.
    texts.vehicle = QStringLiteral("ROD: XYZ-9876");
    const Places nonEdible{{{29, 30},  {29, 60},  {29, 85}, {29, 106}, {29, 132}, {33, 37},  {33, 106},
                            {35, 37},  {35, 106}, {37, 40}, {37, 106}, {39, 34},  {39, 106}, {41, 49},
                            {41, 106}, {43, 85},  {47, 62}, {47, 101}, {47, 117}, {47, 150}}};
    // The totals belong to the page: eleven items give 66.002,750 on the first, and the second
    // shows the 12.000,250 of its single item.
    expectLog(print(ex_impressao_certificado_sanitario_cordana_pirelo), Pages({8, 85, 106, 130}, nonEdible, texts)
                                                                            .items(1, 17, 1, 11)
                                                                            .observation(1, 28, obs)
                                                                            .footer(1)
                                                                            .items(2, 17, 12, 12)
                                                                            .fillers(2, 18, 27)
                                                                            .observation(2, 28, obs)
                                                                            .footer(2)
                                                                            .log());
}

TEST_F(InlinePrintTest, CordanaTaubelCertificateFooterColumnsMoveOnTheLastFooter)
{
    shipment(17, true);
    // No time at all, unlike midnight in the footer tests: this form then prints a row of X in its
    // place.
    window.AdrockDateTimeEdit3->setTime(std::nullopt);
    // Forty characters, of which 36 are printed. The change of letter shows that the end is cut
    // and not the beginning.
    window.edit_consignatario->setText(QString(36, u'C') + QStringLiteral("DDDD"));
    ExpectedTexts texts = today();
    texts.consignee = QString(36, u'C');
    texts.sealTime = QStringLiteral("XXXXXX");
    texts.year = QStringLiteral("24");
    Places edible{{{38, 30},  {38, 60},  {38, 77}, {38, 100}, {38, 132}, {40, 37},  {40, 110},
                   {42, 37},  {42, 112}, {44, 40}, {44, 112}, {46, 34},  {46, 112}, {48, 49},
                   {48, 112}, {50, 90},  {53, 64}, {53, 101}, {53, 117}, {53, 150}}};
    // The footer written between pages and the one that closes the print differ in two columns, so
    // the last page gets its own places.
    Places lastFooter = edible;
    lastFooter[12] = {46, 115}; // the destination from the report
    lastFooter[14] = {48, 115}; // the seal number
    expectLog(print(ex_impressao_certificado_sanitario_cordana_taubel), Pages({8, 77, 100, 130}, edible, texts)
                                                                            .items(1, 20, 1, 16)
                                                                            .footer(1)
                                                                            .items(2, 20, 17, 17)
                                                                            .fillers(2, 21, 35)
                                                                            .footer(2, lastFooter)
                                                                            .log());
}

TEST_F(InlinePrintTest, CordanaTaubelNonEdibleMovesTheConsigneeAndTheSealNumberOtherwise)
{
    shipment(17, false);
    // The seal time and the consignee are left as the fixture has them here, so both print in
    // full, unlike in the edible case.
    ExpectedTexts texts = today();
    texts.year = QStringLiteral("24");
    Places itemLoopFooter{{{38, 30},  {38, 60},  {38, 77}, {38, 100}, {38, 130}, {40, 37},  {40, 110},
                           {42, 37},  {42, 112}, {44, 40}, {44, 112}, {46, 34},  {46, 112}, {48, 49},
                           {48, 115}, {50, 90},  {53, 62}, {53, 101}, {53, 117}, {53, 150}}};
    // The moves are not those of the edible form: the consignee goes from 112 to 115, and the seal
    // number goes back from 115 to 112.
    Places lastFooter = itemLoopFooter;
    lastFooter[8] = {42, 115};  // the consignee from the report
    lastFooter[14] = {48, 112}; // the seal number
    expectLog(print(ex_impressao_certificado_sanitario_cordana_taubel), Pages({8, 77, 100, 130}, itemLoopFooter, texts)
                                                                            .items(1, 20, 1, 16)
                                                                            .footer(1)
                                                                            .items(2, 20, 17, 17)
                                                                            .fillers(2, 21, 35)
                                                                            .footer(2, lastFooter)
                                                                            .log());
}

TEST_F(InlinePrintTest, CordanaVelmarCertificatePrintsTheEdibleFormForNonEdibleProducts)
{
    // Not edible, yet the rows and footer expected below are those of the Cordana edible form.
    shipment(2, false);
    // Has to be on before the print, or the statement looked for below would not be recorded.
    session->log().setEnabled(true);
    expectLog(
        print(ex_ImpressaoCertificadoSanitarioCordanaVelmar),
        Pages(CordanaEdibleRow, CordanaEdibleFooter, today()).items(1, 16, 1, 2).fillers(1, 18, 33).footer(1).log());
    EXPECT_EQ(markedLots(), upTo(2));
    bool sentItsBlock = false;
    // Both fragments must be in the same statement, so a loop and an update sent separately would
    // not pass. The line breaks around the UPDATE belong to the text that is compared.
    for (const db::LoggedStatement &statement : session->log().entries())
        sentItsBlock |=
            statement.oracleText.contains(QLatin1String("FOR REG IN (SELECT /*PRG# 8274*/ LE.ID_LOTE_ENTRADA")) &&
            statement.oracleText.contains(QLatin1String("\n   UPDATE /*PRG# 8274*/ ZELTA_PCP.LOTE_ENTRADA\n"));
    EXPECT_TRUE(sentItsBlock);
}

TEST_F(InlinePrintTest, CordanaGuideMarksEveryItemsLotsAndMovesTheLastYear)
{
    // 130 characters without a break split into 120 and 10. Two of the 18 rows from 17 to 34 are
    // reserved, so a page holds 16 items.
    const QString observation = QString(130, u'G');
    shipment(20, true, observation);
    window.AdrockRadioGroup1->setItemIndex(0);
    const Places edible{{{36, 30},  {36, 60},  {36, 80}, {36, 103}, {36, 122}, {38, 37},  {38, 107},
                         {40, 37},  {40, 107}, {42, 49}, {42, 107}, {44, 37},  {44, 107}, {47, 49},
                         {47, 107}, {49, 104}, {51, 64}, {51, 101}, {51, 115}, {51, 150}}};
    Places lastFooter = edible;
    // On the closing footer the year stands two columns further left than between pages. The first
    // page keeps column 150.
    lastFooter[19] = {51, 148}; // the company prints its data
    expectLog(print(ex_impressao_guia_transito_cordana), Pages({8, 80, 103, 122}, edible, today())
                                                             .items(1, 17, 1, 16)
                                                             .observation(1, 33, QString(120, u'G'))
                                                             .observation(1, 34, QString(10, u'G'))
                                                             .footer(1)
                                                             .items(2, 17, 17, 20)
                                                             .fillers(2, 21, 32)
                                                             .observation(2, 33, QString(120, u'G'))
                                                             .observation(2, 34, QString(10, u'G'))
                                                             .footer(2, lastFooter)
                                                             .log());
    EXPECT_EQ(markedLots(QStringLiteral("G")), upTo(20)); // not only the first item's
}

TEST_F(InlinePrintTest, FontelaGuideIsDrawnSevenColumnsLeftOnItsOwnPage)
{
    shipment(3, true);
    // The description column is 1 where the Cordana forms have 8, and its rows are 131 characters
    // wide, which fits the 136 columns the print sets.
    const Places form{{{33, 18}, {33, 41}, {33, 68}, {33, 86}, {33, 115}, {36, 22}, {36, 83},
                       {38, 22}, {38, 83}, {40, 32}, {40, 83}, {42, 25},  {42, 83}, {44, 42},
                       {44, 83}, {46, 81}, {49, 33}, {49, 73}, {49, 83},  {49, 123}}};
    expectLog(print(ex_impressao_guia_transito_fontela),
              Pages({1, 68, 86, 108}, form).items(1, 17, 1, 3).fillers(1, 20, 30, 131).footer(1).log());
    // These values come from the export: SetUp leaves the printer at 160 columns.
    EXPECT_EQ(window.RDprint1->linesPerPage(), 48);
    EXPECT_EQ(window.RDprint1->columnsPerLine(), 136);
    EXPECT_EQ(window.RDprint1->furtherSettings(), std::make_pair(1, 3));
}

TEST_F(InlinePrintTest, FontelaObservationRowsAre131CharactersWide)
{
    // 140 characters take two rows here as they would at 120 to a row, so the split tells the
    // widths apart: 131 and 9 instead of 120 and 20.
    shipment(3, true, QString(140, u'F'));
    const QStringList log = print(ex_impressao_guia_transito_fontela);
    EXPECT_EQ(testing::linesAt(log, 1, 29), QStringList{write(1, 29, 1, QString(131, u'F'))});
    EXPECT_EQ(testing::linesAt(log, 1, 30), QStringList{write(1, 30, 1, QString(9, u'F'))});
    // The filler above is as wide as the observation rows, from column 1 to 131.
    EXPECT_EQ(testing::linesAt(log, 1, 28), QStringList{write(1, 28, 1, QString(131, u'x'))});
}

TEST_F(InlinePrintTest, CordanaPireloGuideThirteenNonEdibleItems)
{
    // One item more than the twelve rows from 17 to 28, as no observation takes a row.
    shipment(13, false);
    window.AdrockRadioGroup1->setItemIndex(0);
    ExpectedTexts texts = today();
    texts.vehicle = QStringLiteral("ROD: XYZ-9876");
    const Places nonEdible{{{29, 30},  {29, 60},  {29, 85}, {29, 106}, {29, 132}, {33, 37},  {33, 107},
                            {35, 37},  {35, 107}, {37, 40}, {37, 107}, {39, 37},  {39, 107}, {41, 49},
                            {41, 107}, {43, 85},  {47, 64}, {47, 101}, {47, 117}, {47, 150}}};
    expectLog(print(ex_impressao_guia_transito_cordana_pirelo), Pages({8, 85, 106, 130}, nonEdible, texts)
                                                                    .items(1, 17, 1, 12)
                                                                    .footer(1)
                                                                    .items(2, 17, 13, 13)
                                                                    .fillers(2, 18, 28)
                                                                    .footer(2)
                                                                    .log());
    // Item 13, alone on the second page, has its lot marked too.
    EXPECT_EQ(markedLots(QStringLiteral("G")), upTo(13));
}

TEST_F(InlinePrintTest, CordanaVelmarGuideEighteenItemsOnOnePage)
{
    // Exactly the 18 rows from 16 to 33: no filler, and no second page after the last item.
    shipment(18, true);
    Places lastFooter = CordanaEdibleFooter;
    // With one page the closing footer is the only one, so the year is at 148 and not at the
    // table's 150.
    lastFooter[19] = {50, 148};
    expectLog(print(ex_ImpressaoGuiaTransitoCordanaVelmar),
              Pages(CordanaEdibleRow, lastFooter, today()).items(1, 16, 1, 18).footer(1).log());
}

TEST_F(InlinePrintTest, OrestaCertificateFourColumnsRightWithTheDateOfItsRule)
{
    const Places edible{{{35, 34},  {35, 64},  {35, 84}, {35, 107}, {35, 126}, {37, 41},  {37, 110},
                         {39, 41},  {39, 110}, {41, 53}, {41, 110}, {43, 40},  {43, 110}, {45, 53},
                         {45, 110}, {47, 103}, {49, 57}, {49, 96},  {49, 112}, {49, 146}}};
    shipment(5, true);
    expectLog(print(ex_impressao_certificado_sanitario_oresta),
              Pages({12, 84, 107, 126}, edible).items(1, 18, 1, 5).fillers(1, 23, 33).footer(1).log());
    EXPECT_EQ(markedLots(), upTo(5));

    // Without the company's data the date line is today's.
    printsCompanyData(false);
    window.RDprint1->open();
    const QStringList log = print(ex_impressao_certificado_sanitario_oresta);
    EXPECT_EQ(
        testing::linesAt(log, 1, 49),
        (QStringList{write(1, 49, 57, rightAligned(QStringLiteral("CAMPO GRANDE - MS"), 30)), write(1, 49, 96, "20"),
                     write(1, 49, 112, QStringLiteral("Março")), write(1, 49, 146, "2024")}));
}

TEST_F(InlinePrintTest, OrestaNonEdibleShipperOfTheGroupsCompanies)
{
    shipment(1, false);
    // Companies 2 and 6 print a fixed name even though a shipper is typed; company 1 prints the
    // typed one.
    window.edit_embarcador->setText(QStringLiteral("EMBARCADOR DIGITADO"));
    const struct
    {
        int company;
        const char *shipper;
    } cases[] = {{2, "FRIGORIFICO TRESVAL S/A"}, {6, "IND. COM. ALIM. NOVA BELCORA LTDA"}, {1, "EMBARCADOR DIGITADO"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.company);
        // Only the report's company code changes. The order and the invoice in the tables stay
        // with company 1, and the origin remains SIF - 1234 in all three cases.
        reportRows(1, QString(), QString(), c.company);
        window.RDprint1->open();
        EXPECT_EQ(testing::linesAt(print(ex_impressao_certificado_sanitario_oresta), 1, 40),
                  (QStringList{write(1, 40, 53, "SIF - 1234"), write(1, 40, 110, QString::fromUtf8(c.shipper))}));
    }
}

TEST_F(InlinePrintTest, OrestaKeepsTheMemosLineBreakInsideTheObservation)
{
    shipment(1, true, QStringLiteral("DO PEDIDO"));
    // The memo comes first and the order's observation after it. The three blanks expected are the
    // line break, which counts as two characters, and the one blank that joins the texts.
    window.Memo1->setPlainText(QStringLiteral("CORPO\n"));
    // The memo is not trimmed before the blank: its line break becomes a blank when the row is printed.
    EXPECT_EQ(testing::linesAt(print(ex_impressao_certificado_sanitario_oresta), 1, 33),
              QStringList{write(1, 33, 12, QStringLiteral("CORPO   DO PEDIDO"))});
}

TEST_F(InlinePrintTest, IlveraCertificateTwelveNonEdibleItemsOnItsWiderPage)
{
    shipment(12, false);
    window.EdtSIF->setText(QStringLiteral("9999")); // ilvera does not read it
    ExpectedTexts texts;
    // This name is in none of the fixture's data: the form prints its own sender in place of the
    // report's REMETENTE.
    texts.sender = QStringLiteral("FRIGORIFICO ILVERA LTDA");
    texts.vehicle = QStringLiteral("ROD: XYZ-9876");
    // Not every text keeps the usual line here: the temperature is on 39 and not with the totals
    // on 36, and the seal time is on 45 beside the vehicle, two lines above the seal number.
    const Places nonEdible{{{36, 30},  {36, 60},  {36, 78}, {36, 100}, {39, 120}, {39, 37},  {39, 106},
                            {41, 37},  {41, 106}, {43, 49}, {43, 106}, {45, 36},  {45, 106}, {45, 49},
                            {47, 110}, {50, 88},  {53, 52}, {53, 86},  {53, 105}, {53, 140}}};
    expectLog(print(ex_impressao_certificado_sanitario_ilvera), Pages({8, 78, 100, 119}, nonEdible, texts)
                                                                    .items(1, 24, 1, 11)
                                                                    .footer(1)
                                                                    .items(2, 24, 12, 12)
                                                                    .fillers(2, 25, 34)
                                                                    .footer(2)
                                                                    .log());
    EXPECT_EQ(window.RDprint1->linesPerPage(), 57);
    EXPECT_EQ(window.RDprint1->columnsPerLine(), 155);
    EXPECT_EQ(window.RDprint1->furtherSettings(), std::make_pair(1, 4));
}

} // namespace
} // namespace zelta::prints
// clang-format on
