// Print fixtures run in the test process, as a C++ print test uses them: the same reader, window filler
// and run as zelta-host print --fixture, on the exports linked into the test. Test-only exports on the
// certificate window show what the run makes of the tables, the marked orders, the key list, the
// after statements, today's clock, messages, silent aborts and errors.
#include "PrintFixture.h"
#include "contract/U_CertificadoInspecao.h"
#include "host/fixture/Fixture.h"
#include "host/fixture/FixtureRun.h"
#include "host/fixture/FixtureWindow.h"
#include "library/PrintExports.h"
#include "platform/data/Abort.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"

namespace zelta::prints {
namespace {

using host::FixtureResult;
using host::TF_CertificadoInspecao;

// Marks the lots of the orders in key list 0 with the document's kind and number, as the lot-marking
// families do, and writes one line per report row, today's date from both clocks and the number of
// orders.
void marksLots(TF_CertificadoInspecao *&window)
{
    db::Session &session = window->Q_Pedidos->session();
    session.execute(
        QStringLiteral("UPDATE ZELTA_PCP.LOTE_ENTRADA SET TIPO_DOCUMENTO = :TIPO, NUMERO_DOCUMENTO = :NUMERO "
                       " WHERE ID_ITEM_PEDIDO_LOTE IN (SELECT IPL.ID_ITEM_PEDIDO_LOTE "
                       "   FROM ZELTA_VEN.ITEM_PEDIDO_LOTE IPL, ZELTA_VEN.ITEM_PEDIDO ITEM "
                       "  WHERE ITEM.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO "
                       "    AND ITEM.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0))"),
        {{QStringLiteral("TIPO"), window->AdrockRadioGroup1->itemIndex() == 0 ? "G" : "C"},
         {QStringLiteral("NUMERO"), window->NumeroDocumento}});
    textprinter::TextPrinter &printer = *window->RDprint1;
    int line = 10;
    for (window->Q_Relatorio->first(); !window->Q_Relatorio->eof(); window->Q_Relatorio->next())
        printer.ImpF(++line, 5, window->Q_Relatorio->fieldByName(QStringLiteral("DESCRICAO")).asString(), 64);
    printer.NovaPagina();
    printer.ImpF(1, 5, Date().toString(QStringLiteral("dd/MM/yyyy")), 16);
    printer.ImpF(1, 20, session.selectValue(QStringLiteral("SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY') FROM DUAL")).toText(),
                 16);
    printer.Imp(2, 5, QStringLiteral("%1 pedidos").arg(window->QuantidadePedidos));
}

// Marks the lots, then tells the user there is nothing to print and abandons the print.
void marksAndAbandons(TF_CertificadoInspecao *&window)
{
    marksLots(window);
    widgets::Dialogs::warning(QStringLiteral("Não há produtos para imprimir!"));
    data::silentAbort();
}

// Marks the lots, then fails on a statement of its own.
void marksAndFails(TF_CertificadoInspecao *&window)
{
    marksLots(window);
    window->Q_Pedidos->session().selectValue(QStringLiteral("SELECT 1/0 FROM DUAL"));
}

// Reads Q_SIF after closing and reopening it, as the prints do, then replaces the report's SQL text
// and reopens it, as four classic prints do.
void reopensDatasets(TF_CertificadoInspecao *&window)
{
    textprinter::TextPrinter &printer = *window->RDprint1;
    window->Q_SIF->close();
    window->Q_SIF->open();
    printer.ImpF(1, 1, window->Q_SIF->fieldByName(QStringLiteral("SIF")).asString(), 64);
    printer.ImpF(2, 1, window->Q_Relatorio->fieldByName(QStringLiteral("DESCRICAO")).asString(), 64);
    window->Q_Relatorio->close();
    window->Q_Relatorio->sql().setText(QStringLiteral("SELECT DESCRICAO_FATURAMENTO DESCRICAO FROM ZELTA_VEN.PRODUTO"));
    window->Q_Relatorio->open();
    printer.ImpF(3, 1, window->Q_Relatorio->fieldByName(QStringLiteral("DESCRICAO")).asString(), 64);
}

extern "C" void ex_teste_reabre(TF_CertificadoInspecao **window)
{
    library::runPrintExport("ex_teste_reabre", window, reopensDatasets);
}

extern "C" void ex_teste_marca_lotes(TF_CertificadoInspecao **window)
{
    library::runPrintExport("ex_teste_marca_lotes", window, marksLots);
}
extern "C" void ex_teste_abandona(TF_CertificadoInspecao **window)
{
    library::runPrintExport("ex_teste_abandona", window, marksAndAbandons);
}
extern "C" void ex_teste_falha(TF_CertificadoInspecao **window)
{
    library::runPrintExport("ex_teste_falha", window, marksAndFails);
}

// Two orders of three marked (the first and the third), one lot each, the report over fixture rows,
// the guide as document 77.
const char *const MarkingFixture = R"({
  "window": "TF_CertificadoInspecao",
  "today": "2024-05-02 10:30:00",
  "radios": {"AdrockRadioGroup1": 0},
  "variables": {"NumeroDocumento": 77},
  "datasets": {
    "Q_Pedidos": {"columns": ["SEQUENCIAL_PEDIDO", "OBSERVACAO_CERTIFICADO"],
                  "rows": [[531, "PRIMEIRO"], [532, null], [533, null]]},
    "Q_Relatorio": {"columns": ["DESCRICAO", "PESO", "DATA_EMISSAO"], "types": {"DATA_EMISSAO": "date"},
                    "rows": [["CARNE \"A\"", 10.5, "2024-03-15"], ["MIUDOS", 2, null]]}
  },
  "marked": [0, 2],
  "tables": {
    "ZELTA_VEN.ITEM_PEDIDO": {"columns": ["SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_PEDIDO"], "rows": [[1, 531], [2, 532], [3, 533]]},
    "ZELTA_VEN.ITEM_PEDIDO_LOTE": {"columns": ["ID_ITEM_PEDIDO_LOTE", "SEQUENCIAL_ITEM_PEDIDO"], "rows": [[11, 1], [12, 2], [13, 3]]},
    "ZELTA_PCP.LOTE_ENTRADA": {"columns": ["ID_LOTE_ENTRADA", "ID_ITEM_PEDIDO_LOTE", "DATA_PRODUCAO"],
                               "rows": [[101, 11, "2024-03-01"], [102, 12, null], [103, 13, "2024-03-02 06:00:00"]]}
  },
  "after": [
    "SELECT ID_LOTE_ENTRADA, TIPO_DOCUMENTO, NUMERO_DOCUMENTO, DATA_PRODUCAO FROM ZELTA_PCP.LOTE_ENTRADA ORDER BY 1",
    "SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0 ORDER BY 1"
  ]
})";

class FixtureRunTest : public testing::PrintTest
{
protected:
    FixtureResult run(const char *exportName, void (*exported)(TF_CertificadoInspecao **),
                      const QByteArray &json = MarkingFixture)
    {
        const host::Fixture fixture = host::readFixture(json);
        window = host::FixtureWindow::create(host::CertificateWindowClass, testing::DatabaseName, 1);
        window->check(fixture);
        return host::runFixture(fixture, *window, *session, testing::linkedPrintLibrary(exportName, exported));
    }

    std::unique_ptr<host::FixtureWindow> window;
};

// The after rows: the lots, those of the marked orders 531 and 533 with `marking` (kind, tab, number),
// then key list 0.
QStringList afterRows(const QString &marking)
{
    return {QStringLiteral("Q1 101\t%1\t2024-03-01 00:00:00").arg(marking), QStringLiteral("Q1 102\t\t\t"),
            QStringLiteral("Q1 103\t%1\t2024-03-02 06:00:00").arg(marking), QStringLiteral("Q2 531"),
            QStringLiteral("Q2 533")};
}

const QStringList MarkedLots = afterRows(QStringLiteral("G\t77"));
const QStringList UnmarkedLots = afterRows(QStringLiteral("\t"));

TEST_F(FixtureRunTest, MarkedOrdersGoToTheKeyListAndTheirLotsAppearAfterThePrint)
{
    const FixtureResult result = run("ex_teste_marca_lotes", ex_teste_marca_lotes);
    EXPECT_EQ(result.exitStatus(), 0);
    EXPECT_EQ(
        result.callLog,
        QStringList({QStringLiteral("P1 L11 C5 S64 \"CARNE \"\"A\"\"\""), QStringLiteral("P1 L12 C5 S64 \"MIUDOS\""),
                     QStringLiteral("P2 L1 C5 S16 \"02/05/2024\""), QStringLiteral("P2 L1 C20 S16 \"02/05/2024\""),
                     QStringLiteral("P2 L2 C5 S0 \"2 pedidos\""), QStringLiteral("END 2 pages")}) +
            MarkedLots);
    // The datasets were opened over the fixture's rows, with their types.
    auto &certificate = static_cast<TF_CertificadoInspecao &>(window->widget());
    EXPECT_EQ(certificate.Q_Relatorio->fieldByName(QStringLiteral("DATA_EMISSAO")).dataType(),
              data::DataType::DateTime);
    EXPECT_EQ(certificate.Q_Relatorio->fieldByName(QStringLiteral("PESO")).dataType(), data::DataType::Float);
    EXPECT_EQ(certificate.Q_Pedidos->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger(),
              531); // the first marked
    // Today is fixed only during the run.
    EXPECT_NE(Date(), QDate(2024, 5, 2));
    EXPECT_NE(session->state().clock().date(), QDate(2024, 5, 2));
}

TEST_F(FixtureRunTest, AnAbandonedPrintShowsItsMessageAndWritesNothingToTheDatabase)
{
    const FixtureResult result = run("ex_teste_abandona", ex_teste_abandona);
    EXPECT_EQ(result.exitStatus(), 0);
    EXPECT_EQ(result.callLog.mid(5), QStringList({QStringLiteral("MESSAGE \"Não há produtos para imprimir!\""),
                                                  QStringLiteral("ABORTED"), QStringLiteral("END 2 pages")}) +
                                         UnmarkedLots);
}

TEST_F(FixtureRunTest, AFailedPrintEndsInItsErrorAndWritesNothingToTheDatabase)
{
    const FixtureResult result = run("ex_teste_falha", ex_teste_falha);
    EXPECT_EQ(result.exitStatus(), 1);
    EXPECT_EQ(result.callLog.mid(5), QStringList({QStringLiteral("ERROR \"ORA-01476: divisor is equal to zero\""),
                                                  QStringLiteral("END 2 pages")}) +
                                         UnmarkedLots);
}

TEST_F(FixtureRunTest, WhatTheDatabaseRefusesIsAFixtureErrorBeforeThePrint)
{
    const struct
    {
        const char *json;
        const char *path;
        const char *message;
    } cases[] = {
        {R"({"tables": {"ZELTA_VEN.NAO_EXISTE": {"columns": ["A"], "rows": []}}})",
         "$.tables[\"ZELTA_VEN.NAO_EXISTE\"]", "the schema has no table"},
        {R"({"tables": {"ZELTA_VEN.PEDIDO": {"columns": ["SEQUENCIAL_PEDIDO", "X"], "rows": []}}})",
         "$.tables[\"ZELTA_VEN.PEDIDO\"].columns[1]", "ZELTA_VEN.PEDIDO has no column X"},
        {R"({"tables": {"ZELTA_VEN.PEDIDO": {"columns": ["SEQUENCIAL_PEDIDO"], "rows": [["531"]]}}})",
         "$.tables[\"ZELTA_VEN.PEDIDO\"].rows[0][0]", "expected a number"},
        {R"({"tables": {"ZELTA_PCP.LOTE_ENTRADA": {"columns": ["ID_LOTE_ENTRADA", "DATA_PRODUCAO"], "rows": [[1, "01/03/2024"]]}}})",
         "$.tables[\"ZELTA_PCP.LOTE_ENTRADA\"].rows[0][1]", "bad date"},
        {R"({"tables": {"ZELTA_VEN.PEDIDO": {"columns": ["OBSERVACAO_CERTIFICADO"], "rows": [[null]]}}})",
         "$.tables[\"ZELTA_VEN.PEDIDO\"].rows[0]", "ORA-01400: cannot insert NULL"},
        {R"({"after": ["DELETE ZELTA_PCP.LOTE_ENTRADA"]})", "$.after[0]", "only a SELECT"},
        {R"({"after": ["SELECT FROM"]})", "$.after[0]", "ORA-"},
        {R"({"datasets": {"Q_Pedidos": {"columns": ["SEQUENCIAL_PEDIDO"], "rows": [[1]]}}, "marked": [1]})",
         "$.marked[0]", "Q_Pedidos has 1 rows"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        try {
            run("ex_teste_marca_lotes", ex_teste_marca_lotes, c.json);
            ADD_FAILURE() << "no fixture error";
        } catch (const host::FixtureError &error) {
            EXPECT_EQ(error.path(), QString::fromUtf8(c.path));
            EXPECT_TRUE(error.message().contains(QLatin1String(c.message))) << error.message().toStdString();
        }
        EXPECT_TRUE(window->printer().writeRecord().calls().empty());
    }
}

// A dataset given by the fixture keeps its rows when a print closes and reopens it; a print that
// replaces its SQL text reads the database.
TEST_F(FixtureRunTest, ADatasetKeepsItsRowsUntilAPrintReplacesItsText)
{
    const FixtureResult result = run("ex_teste_reabre", ex_teste_reabre, R"({
      "datasets": {"Q_SIF": {"columns": ["SIF"], "rows": [["1234"]]},
                   "Q_Relatorio": {"columns": ["DESCRICAO"], "rows": [["DO FIXTURE"]]}},
      "tables": {"ZELTA_VEN.PRODUTO": {"columns": ["SEQUENCIAL_PRODUTO", "DESCRICAO_FATURAMENTO"], "rows": [[1, "DA TABELA"]]}}
    })");
    EXPECT_EQ(result.callLog,
              QStringList({QStringLiteral("P1 L1 C1 S64 \"1234\""), QStringLiteral("P1 L2 C1 S64 \"DO FIXTURE\""),
                           QStringLiteral("P1 L3 C1 S64 \"DA TABELA\""), QStringLiteral("END 1 pages")}));
}

} // namespace
} // namespace zelta::prints
