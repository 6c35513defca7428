// The certificate window contract: the "DIVERSOS" decision, line breaks, the document kind, the memo's
// lines, and the text printers' rules as the host's window wires them.
#include "PrintFixture.h"
#include "contract/U_CertificadoInspecao.h"
#include "contract/U_CertificadoInspecaoAvulsa.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "prints/contract/CertificateWindow.h"

namespace zelta::prints {
namespace {

using host::TF_CertificadoInspecao;
using testing::PrintTest;

// Opens a certificate window on the test database, feeds it through its public fields, radio
// group, memo and printers, and checks the results in place. For the "DIVERSOS" decision, a test
// first sets the billing method, the order count and the previous parties, then loads Q_Relatorio
// and calls VerificaDiversos, which leaves its answer in ImprimeDiversos. DiversosVerificado
// carries that answer from call to call until a test clears it, so the order of these assignments
// matters. The remaining tests call the text, document kind and memo helpers directly and compare
// the printers' return values, messages and call log.
class CertificateWindowTest : public PrintTest
{
protected:
    // Report rows of the given consignees and destinations, in that order.
    void reportRows(const QList<std::pair<QString, QString>> &rows)
    {
        // Each pair becomes one SELECT from DUAL. The names go into the SQL literal as they are,
        // so a caller must pass text without apostrophes.
        QStringList selects;
        for (const auto &[consignee, destination] : rows)
            selects << QStringLiteral("SELECT '%1' CONSIGNATARIO, '%2' DESTINO FROM DUAL").arg(consignee, destination);
        // UNION ALL keeps equal rows, where a plain UNION would merge them and shift the cursor
        // steps the tests count.
        reopen(*window.Q_Relatorio, selects.join(QStringLiteral(" UNION ALL ")));
    }

    // The test framework builds a new fixture for each test, so window state does not pass between
    // tests. It does pass between the table rows inside one test.
    TF_CertificadoInspecao window{testing::DatabaseName};
};

// One line of the decision table: what the host knew before, what the report row holds, and the
// answer expected from the two.
struct DiversosCase
{
    const char *id;
    const char *method;        // configuration value; nullptr: no configuration row
    QString previousConsignee; // ConsignatarioAnterior (or PrimeiroConsignatario under METODO_C)
    QString previousDestination;
    QString consignee; // of the report row
    QString destination;
    // Goes into QuantidadePedidos. With 1 the answer stays false even when both parties differ.
    int orders;
    bool diversos;
};

TEST_F(CertificateWindowTest, VerificaDiversosComparesBothPartiesAndNeedsTwoOrders)
{
    // Both parties must differ: "same-destination" changes the consignee only and gives false,
    // "both-differ" changes the two and gives true. The comparison is exact, so "Rio - RJ" against
    // "RIO - RJ" counts as different, and so does one blank at the end.
    const DiversosCase cases[] = {
        {"same-destination", "METODO_A", "CLIENTE A", "SANTOS - SP", "CLIENTE B", "SANTOS - SP", 2, false},
        {"same-consignee", "METODO_A", "CLIENTE A", "SANTOS - SP", "CLIENTE A", "RIO - RJ", 2, false},
        {"one-order", "METODO_A", "CLIENTE A", "SANTOS - SP", "CLIENTE B", "RIO - RJ", 1, false},
        {"both-differ", "METODO_A", "CLIENTE A", "SANTOS - SP", "CLIENTE B", "RIO - RJ", 2, true},
        {"case-counts", "METODO_A", "Cliente B", "Rio - RJ", "CLIENTE B", "RIO - RJ", 2, true},
        {"blanks-count", "METODO_A", "CLIENTE B ", "RIO - RJ ", "CLIENTE B", "RIO - RJ", 3, true},
        {"metodo-c-first-row-differs", "METODO_C", "CLIENTE A", "SANTOS - SP", "CLIENTE B", "RIO - RJ", 2, true},
        {"metodo-c-first-row-same", "METODO_C", "CLIENTE B", "RIO - RJ", "CLIENTE B", "RIO - RJ", 2, false},
        {"no-configuration", nullptr, "CLIENTE A", "SANTOS - SP", "CLIENTE B", "RIO - RJ", 2, true},
    };
    for (const DiversosCase &c : cases) {
        SCOPED_TRACE(c.id);
        // The row without a configuration stands last, so emptying the table here takes nothing
        // from the rows before it. Its answer is the one METODO_A gives for the same values.
        if (c.method)
            setBillingMethod(QString::fromLatin1(c.method));
        else
            execute(QStringLiteral("DELETE ZELTA.CONFIG_ZELTA"));
        const bool metodoC = c.method && QLatin1String(c.method) == QLatin1String("METODO_C");
        // One window serves the whole table. Without this reset the answer of the first row would
        // stay for the rows after it.
        window.DiversosVerificado = false;
        window.QuantidadePedidos = c.orders;
        // Under METODO_C the previous values come from the first row; otherwise from the host.
        window.PrimeiroConsignatario = metodoC ? c.previousConsignee : QStringLiteral("NÃO USADO");
        // The filler differs from every party in the table. If METODO_A read these fields,
        // "same-consignee" would see two differences and come out true instead of false.
        window.PrimeiroDestino = metodoC ? c.previousDestination : QStringLiteral("NÃO USADO");
        // Left empty under METODO_C so that the check at the end of the loop proves the value was
        // taken over from PrimeiroConsignatario.
        window.ConsignatarioAnterior = metodoC ? QString() : c.previousConsignee;
        window.DestinoAnterior = metodoC ? QString() : c.previousDestination;
        reportRows({{c.consignee, c.destination}});
        window.VerificaDiversos();
        EXPECT_EQ(window.ImprimeDiversos, c.diversos);
        EXPECT_TRUE(window.DiversosVerificado);
        EXPECT_EQ(window.ConsignatarioAtual, c.consignee);
        EXPECT_EQ(window.DestinoAtual, c.destination);
        EXPECT_EQ(window.ConsignatarioAnterior, c.previousConsignee);
    }
}

TEST_F(CertificateWindowTest, TheFirstDecisionStaysForThePrint)
{
    setBillingMethod(QStringLiteral("METODO_A"));
    window.QuantidadePedidos = 2;
    window.ConsignatarioAnterior = QStringLiteral("CLIENTE A");
    window.DestinoAnterior = QStringLiteral("SANTOS - SP");
    // The first row equals the previous parties and the second differs in both, so a decision
    // taken on the second row would be true.
    reportRows({{QStringLiteral("CLIENTE A"), QStringLiteral("SANTOS - SP")},
                {QStringLiteral("CLIENTE B"), QStringLiteral("RIO - RJ")}});
    window.VerificaDiversos();
    EXPECT_FALSE(window.ImprimeDiversos);

    // A later row that differs does not change the decision, but the current values follow the row.
    window.Q_Relatorio->next();
    window.VerificaDiversos();
    EXPECT_FALSE(window.ImprimeDiversos);
    EXPECT_EQ(window.ConsignatarioAtual, QStringLiteral("CLIENTE B"));

    // After the last row the dataset still stands on it.
    window.Q_Relatorio->next();
    ASSERT_TRUE(window.Q_Relatorio->eof());
    window.VerificaDiversos();
    EXPECT_EQ(window.DestinoAtual, QStringLiteral("RIO - RJ"));

    // The next print decides afresh because the host cleared the flag.
    window.DiversosVerificado = false;
    // The cursor is still on the second row. CLIENTE A against CLIENTE B and SANTOS against RIO
    // now give true, which also shows that the earlier calls left the previous parties unchanged.
    window.VerificaDiversos();
    EXPECT_TRUE(window.ImprimeDiversos);
}

TEST_F(CertificateWindowTest, LineBreaksBecomeBlanksInTheWholeTextOnBothWindows)
{
    host::TF_CertificadoInspecaoAvulsa standAlone(testing::DatabaseName);
    // Each CR and each LF turns into one blank of its own, in either order, so the length stays
    // the same: "ab\r\ncd" has six characters before and after.
    const struct
    {
        const char *id;
        QString text;
        QString expected;
    } cases[] = {
        {"crlf-between-letters", QStringLiteral("ab\r\ncd"), QStringLiteral("ab  cd")},
        {"leading-blanks-and-breaks", QStringLiteral("  \n\rab"), QStringLiteral("    ab")},
        // The breaks at the end are replaced too, and nothing is trimmed.
        {"trailing-breaks", QStringLiteral("ab\r\n"), QStringLiteral("ab  ")},
        {"only-breaks", QStringLiteral("\r\n\r\n"), QStringLiteral("    ")},
        {"empty", QString(), QString()},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(window.RetiraQuebraLinha(c.text), c.expected) << c.id;
        EXPECT_EQ(standAlone.RetiraQuebraLinha(c.text), c.expected) << c.id;
    }
}

TEST_F(CertificateWindowTest, DocumentKindFollowsTheRadioGroupAtThePointOfUse)
{
    EXPECT_EQ(TipoDocumento(window), u'C'); // "Certificado Sanitário" is the default
    window.AdrockRadioGroup1->setItemIndex(0);
    EXPECT_EQ(TipoDocumento(window), u'G');
    // Going from index 0 to 2 changes the answer back to 'C' without any other call, so the kind
    // is read from the group each time.
    window.AdrockRadioGroup1->setItemIndex(2);
    EXPECT_EQ(TipoDocumento(window), u'C');
}

TEST_F(CertificateWindowTest, MemoTextAndWordWrappedLines)
{
    // "PRODUTO ", 60 letters and " FIM" make exactly 72 characters, the width at which the memo
    // wraps.
    const QString longLine = QStringLiteral("PRODUTO ") + QString(60, u'A') + QStringLiteral(" FIM DA LINHA");
    setMemoText(*window.Memo1,
                QStringLiteral("primeira\r\n\r\n") + longLine + QStringLiteral("\r\n") + QString(80, u'B'));
    EXPECT_EQ(memoText(*window.Memo1),
              QStringLiteral("primeira\r\n\r\n") + longLine + QStringLiteral("\r\n") + QString(80, u'B'));
    // The long line breaks at the blank after FIM, and that blank is dropped. The 80 letters have
    // no blank to break at, so they are cut into 72 and 8. The empty line counts as a line.
    EXPECT_EQ(memoLines(*window.Memo1),
              (QStringList{QStringLiteral("primeira"), QString(),
                           QStringLiteral("PRODUTO ") + QString(60, u'A') + QStringLiteral(" FIM"),
                           QStringLiteral("DA LINHA"), QString(72, u'B'), QString(8, u'B')}));

    // The index counts from 0 over the wrapped lines, so 1 removes the empty line and the PRODUTO
    // line moves up into its place.
    deleteMemoLine(*window.Memo1, 1);
    EXPECT_EQ(memoLines(*window.Memo1).size(), 5);
    EXPECT_EQ(memoLines(*window.Memo1)[1], QStringLiteral("PRODUTO ") + QString(60, u'A') + QStringLiteral(" FIM"));

    setMemoText(*window.Memo1, QString());
    EXPECT_TRUE(memoLines(*window.Memo1).isEmpty());
}

// The printers as the host's window sets them up: "report not open" goes to the user as an error
// message; a rejected position is dropped without a word; lines beyond the page are taken.
TEST_F(CertificateWindowTest, PrinterRulesThroughTheHostWindow)
{
    for (textprinter::TextPrinter *printer : {window.RDprint1, window.RDprint2}) {
        SCOPED_TRACE(printer->objectName().toStdString());
        // The responder keeps its record across both printers, so the count is taken as a
        // difference for each.
        const qsizetype askedBefore = responder.asked().size();
        // The answers are queued in the order of the three calls below: ImpF, Imp, NovaPagina.
        responder.answer(QStringLiteral("Erro #06 - (IMP/IMPF) Relatório não foi aberto..."), widgets::ModalResult::Ok)
            .answer(QStringLiteral("Erro #06 - (IMP/IMPF) Relatório não foi aberto..."), widgets::ModalResult::Ok)
            .answer(QStringLiteral("Erro #04 - (NOVA PÁGINA) Relatório não foi aberto..."), widgets::ModalResult::Ok);
        EXPECT_FALSE(printer->ImpF(1, 1, QStringLiteral("A"), 64));
        EXPECT_FALSE(printer->Imp(1, 1, QStringLiteral("A")));
        EXPECT_EQ(printer->NovaPagina(), -1);
        EXPECT_TRUE(responder.allAnswered());

        printer->open();
        const int columns = printer->columnsPerLine();
        EXPECT_FALSE(printer->ImpF(0, 5, QStringLiteral("linha zero"), 64));
        EXPECT_FALSE(printer->ImpF(5, columns + 1, QStringLiteral("além da largura"), 64));
        EXPECT_FALSE(printer->ImpF(1000, 5, QStringLiteral("linha 1000"), 64));
        EXPECT_TRUE(printer->ImpF(printer->linesPerPage() + 10, 1, QStringLiteral("abaixo da página"), 64));
        EXPECT_TRUE(printer->ImpF(3, columns, QStringLiteral("começa na última coluna"), 64));
        // An empty text is accepted but leaves no entry in the log compared below.
        EXPECT_TRUE(printer->ImpF(4, 1, QString(), 64));
        EXPECT_EQ(
            printer->report().callLog(),
            (QStringList{QStringLiteral("P1 L3 C%1 S64 \"começa na última coluna\"").arg(columns),
                         QStringLiteral("P1 L%1 C1 S64 \"abaixo da página\"").arg(printer->linesPerPage() + 10)}));
        EXPECT_EQ(responder.asked().size(), askedBefore + 3); // the rejected positions asked nothing
        printer->close();
    }
}

} // namespace
} // namespace zelta::prints
