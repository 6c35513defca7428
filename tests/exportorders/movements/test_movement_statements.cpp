// The movement windows send their statements as the statement files hold them: each constant, with the
// numbers a lookup writes in, equals the text of its id.
#include "exportorders/movements/MovementStatements.h"
#include "tests/support/StatementFiles.h"

#include <gtest/gtest.h>
#include <map>

namespace zelta::exportorders::test {
namespace {

// Reads the stored statements into a map by id, then walks a table pairing ids with the constants
// and compares each pair as whole strings. The check runs from the table to the corpus, so a
// constant is covered only once it has a row here, and its id must exist in the statement files.
TEST(MovementStatements, EachTextIsTheCorpusTextOfItsId)
{
    namespace s = statements;
    std::map<std::string, std::string> corpus;
    // The directory is joined by literal concatenation, so ZELTA_TEST_DATA has to be a string
    // literal. If an id occurs twice, the text loaded last replaces the earlier one.
    for (const CorpusStatement &statement : loadStatements(ZELTA_TEST_DATA "/statements"))
        corpus[statement.id] = statement.text;
    // QString::arg fills the lowest-numbered marker still left, so in arg(9).arg(1) the 9 goes in
    // first and swapping the calls would change the text. The sample numbers must be those written
    // in the corpus; '120/2024' brings its own SQL quotes because arg adds none.
    const std::pair<const char *, QString> texts[] = {
        {"contract-movements", s::Movimentos},
        {"contract-movement-insert", s::InsereMovimento},
        {"contract-movement-update", s::AlteraMovimento},
        {"contract-movement-delete", s::ExcluiMovimento},
        {"movement-companies", s::EmpresasMovimento},
        {"movement-balances", s::SaldosMovimento},
        {"movement-invoice-balance", s::InvoiceMovimento},
        {"currency-rate", s::CotacaoMoeda},
        {"movement-contract", s::ContratoMovimento},
        {"movement-contract-rate", s::TaxaContratoMovimento},
        {"movement-contract-lookup", s::PesquisaContrato.arg(9).arg(1)},
        {"movement-invoice-lookup", s::PesquisaInvoice.arg(1)},
        {"movement-invoice-lookup-invoice-mode", s::PesquisaInvoiceModoInvoice.arg(1)},
        {"movement-note-lookup", s::PesquisaNotaFiscal.arg(345)},
        {"movement-note", s::NotaFiscalMovimento},
        {"movement-note-check", s::NotaFiscalConferencia},
        {"movement-contract-check", s::ContratoConferencia},
        {"movement-parameters", s::ParametroMovimento},
        {"invoice-advances", s::AdiantamentosInvoice},
        {"invoice-applications", s::AplicacoesInvoice},
        {"invoice-contract-totals", s::TotalContratosInvoice},
        {"invoice-movement-insert", s::InsereMovimentoInvoice},
        {"invoice-movement-update", s::AlteraMovimentoInvoice},
        {"invoice-movement-delete", s::ExcluiMovimentoInvoice},
        {"order-exchange-contracts", s::ContratosCambioOrdem},
        {"order-payment-order-invoices", s::InvoicesOrdemPagamento},
        {"order-payment-order-contracts", s::ContratosOrdemPagamento},
        {"order-discounts", s::Descontos},
        {"order-discount-insert", s::InsereDesconto},
        {"order-discount-update", s::AlteraDesconto},
        {"order-discount-delete", s::ExcluiDesconto},
        {"discount-rate-today", s::TaxaDescontoHoje},
        {"discount-invoice-lookup", s::PesquisaInvoiceDesconto.arg(250)},
        {"discount-invoice-lookup-window", s::PesquisaInvoiceDescontoJanela.arg(250)},
        {"discount-title-lookup", s::PesquisaTituloDesconto.arg(QStringLiteral("250"), QStringLiteral("'120/2024'"))},
        {"discount-title-lookup-window",
         s::PesquisaTituloDescontoJanela.arg(QStringLiteral("250"), QStringLiteral("'120/2024'"))},
        {"discount-invoice", s::InvoiceDesconto},
        {"discount-title", s::TituloDesconto},
        {"order-financial-summary", s::ResumoFinanceiro},
        {"order-payment-orders", s::OrdensPagamentoOrdem},
        {"order-payment-order-movements", s::MovimentacaoFinanceira},
        {"order-financial-history-summary", s::ResumoFinanceiroHistorico},
    };
    for (const auto &[id, text] : texts) {
        // A missing id ends the test here, leaving later rows uncompared; without this check,
        // corpus[id] would insert an empty text and report a misleading difference.
        ASSERT_TRUE(corpus.count(id)) << id;
        // A mismatch does not stop the loop, so one run reports every differing text up to a
        // missing id. Spaces and line breaks count, and toStdString yields UTF-8.
        EXPECT_EQ(text.toStdString(), corpus[id]) << id;
    }
}

} // namespace
} // namespace zelta::exportorders::test
