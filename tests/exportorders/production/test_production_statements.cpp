// The production windows send their statements as the statement files hold them: each constant, with the
// numbers a lookup writes in, equals the text of its id.
#include "exportorders/production/ProductionStatements.h"
#include "tests/support/StatementFiles.h"

#include <gtest/gtest.h>
#include <map>

namespace zelta::exportorders::test {
namespace {

// The check runs from the table to the files only: a statement held in the files without a row
// here goes unnoticed, so a new constant needs its own row.
TEST(ProductionStatements, EachTextIsTheCorpusTextOfItsId)
{
    namespace s = statements;
    // Keyed by id; if an id is loaded twice, the later text replaces the earlier one.
    std::map<std::string, std::string> corpus;
    for (const CorpusStatement &statement : loadStatements(ZELTA_TEST_DATA "/statements"))
        corpus[statement.id] = statement.text;
    // The two order lookups are templates: arg(250) puts 250 in place of their lowest-numbered
    // marker, so the text on file must already carry 250 there.
    const std::pair<const char *, QString> texts[] = {
        {"production-companies", s::EmpresasProducao},
        {"order-labels", s::EtiquetasOrdem},
        {"company-distribution-exists", s::DistribuicaoEmpresa},
        {"production-release-insert", s::InsereLiberacaoProducao},
        {"production-release-delete", s::ExcluiLiberacaoProducao},
        {"label-move", s::MoveEtiqueta},
        {"label-move-one", s::MoveEtiquetaLida},
        {"destination-company-released", s::EmpresaLiberadaDestino},
        {"destination-order-products", s::ProdutosOrdemDestino},
        {"destination-payment-terms", s::CondicaoPagamentoDestino},
        {"destination-advance-due", s::AdiantamentoDevidoDestino},
        {"destination-advance-paid", s::AdiantamentoPagoDestino},
        {"destination-order-lookup", s::PesquisaOrdemDestino.arg(250)},
        {"destination-order-lookup-client-reference", s::PesquisaOrdemDestinoReferenciaCliente.arg(250)},
        {"transfer-product-lookup", s::PesquisaProdutoTransferencia},
        {"reader-settings", s::ParametrosLeitor},
        {"production-parameters", s::ParametrosProducao},
        {"barcode-layout-fields", s::CamposCodigoBarras},
        {"label-numbering", s::NumeracaoEtiqueta},
        {"box-by-number", s::CaixaPorNumero},
        {"pallet-by-id", s::PalletPorId},
        {"pallet-move-labels", s::MovePalletEtiquetas},
        {"pallet-move", s::MovePallet},
        {"pallet-move-open-labels", s::MovePalletEtiquetasAbertas},
    };
    // The id is looked up with count first because corpus[id] would insert an empty text for an
    // unknown id and report it as a difference. An unknown id ends the test at once, while a
    // differing text lets the loop go on to the remaining rows.
    for (const auto &[id, text] : texts) {
        ASSERT_TRUE(corpus.count(id)) << id;
        EXPECT_EQ(text.toStdString(), corpus[id]) << id;
    }
}

} // namespace
} // namespace zelta::exportorders::test
