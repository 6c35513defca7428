// The invoice windows send their statements exactly as the statement files hold them: each constant
// equals the text of its id (so the corpus test's preparation covers what the windows send).
#include "exportorders/invoices/InvoiceStatements.h"
#include "tests/support/StatementFiles.h"

#include <gtest/gtest.h>
#include <map>

namespace zelta::exportorders::test {
namespace {

namespace invoices = statements::invoices;

// The whole corpus is read into a map first, then a fixed table of id and constant pairs is walked
// against it. Only the pairs in the table are compared, so a new constant is checked once it has a
// row here.
TEST(InvoiceStatements, EachTextIsTheCorpusTextOfItsId)
{
    std::map<std::string, std::string> corpus;
    // The map keeps one text per id; if an id came up twice, the text loaded last would replace
    // the earlier one.
    for (const CorpusStatement &statement : loadStatements(ZELTA_TEST_DATA "/statements"))
        corpus[statement.id] = statement.text;
    // The table holds pointers, so no text is copied and each constant is read when the loop
    // reaches it. The id on the left must be spelt exactly as in the statement files.
    const std::pair<const char *, const QString *> texts[] = {
        {"invoice-insert-forwarder", &invoices::InsereInvoice},
        {"invoice-update-forwarder", &invoices::AlteraInvoice},
        {"invoice-delete", &invoices::ExcluiInvoice},
        {"latest-invoice-transport", &invoices::TransporteUltimaInvoice},
        {"invoice-number-take", &invoices::ProximoNumeroInvoice},
        {"invoice-number-taken", &invoices::NumeroInvoiceTomado},
        {"invoice-number-exists-own", &invoices::NumeroInvoiceExiste},
        {"invoice-billed-container", &invoices::InvoiceFaturada},
        {"invoice-totals-per-order", &invoices::TotaisInvoice},
        {"invoice-billed-commission", &invoices::VerificaPedFaturado},
        {"default-agent", &invoices::AgentePadrao},
        {"invoice-order-summary", &invoices::OrdemVendaInvoice},
        {"export-declaration-types", &invoices::TipoExportacao},
        {"invoice-carrier-lookup", &invoices::PesquisaCompanhia},
        {"invoice-port-lookup", &invoices::PesquisaPorto},
        {"invoice-forwarder-lookup", &invoices::PesquisaDespachante},
        {"billing-company-lookup", &invoices::PesquisaEmpresaFaturamento},
        {"invoice-agent-lookup", &invoices::PesquisaAgente},
        {"invoice-bank-sending", &invoices::EnvioBanco},
        {"invoice-bank-sending-insert", &invoices::InsereEnvioBanco},
        {"invoice-bank-sending-update", &invoices::AlteraEnvioBanco},
        {"invoice-bank-sending-delete", &invoices::ExcluiEnvioBanco},
        {"invoice-history-by-date", &invoices::Historico},
        {"invoice-history-insert", &invoices::InsereHistorico},
        {"invoice-history-update", &invoices::AlteraHistorico},
        {"invoice-history-delete", &invoices::ExcluiHistorico},
        {"invoice-situation-lookup", &invoices::PesquisaSituacao},
        {"invoice-situation", &invoices::SituacaoInvoice},
        {"invoice-generated-orders", &invoices::PedidosGerados},
        {"invoice-planned-expenses", &invoices::DespesasPrevisao},
        {"planned-expense-insert", &invoices::InsereDespesaPrevisao},
        {"planned-expense-update", &invoices::AlteraDespesaPrevisao},
        {"planned-expense-delete", &invoices::ExcluiDespesaPrevisao},
        {"expense-account", &invoices::ContaDespesa},
        {"expense-account-lookup", &invoices::PesquisaContaDespesa},
        {"invoice-realised-expenses", &invoices::NotasDespesa},
        {"invoice-expense-summary", &invoices::Despesas},
    };
    for (const auto &[id, text] : texts) {
        // This has to come before the comparison: operator[] on a missing id would insert an empty
        // text and report a difference instead of the unknown id. The test stops at the first id
        // not found.
        ASSERT_TRUE(corpus.count(id)) << id;
        // A differing text does not end the loop, so one run reports each mismatch. The comparison
        // is exact: spaces, line breaks and letter case count.
        EXPECT_EQ(text->toStdString(), corpus[id]) << id;
    }
}

} // namespace
} // namespace zelta::exportorders::test
