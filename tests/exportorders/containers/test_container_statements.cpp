// The container windows send their statements exactly as the statement file holds them: each constant
// equals the text of its id, with the lookups' integers written in as the corpus shows them.
#include "exportorders/containers/ContainerStatements.h"
#include "tests/support/StatementFiles.h"

#include <gtest/gtest.h>
#include <map>

namespace zelta::exportorders::test {
namespace {

namespace s = statements::containers;

// Nothing is sent to a database here: the test compares texts character by character, so even a
// changed space or line break in a constant fails it. A statement is therefore changed in the
// constant and in the statement file together.
TEST(ContainerStatements, EachTextIsTheCorpusTextOfItsId)
{
    // Keyed by id, so the order of the statements in the files does not matter. If an id came
    // twice, the text loaded later would replace the earlier one.
    std::map<std::string, std::string> corpus;
    // The folder is joined to the macro at compile time, as adjacent string literals, so
    // ZELTA_TEST_DATA has to be defined as a quoted string.
    for (const CorpusStatement &statement : loadStatements(ZELTA_TEST_DATA "/statements"))
        corpus[statement.id] = statement.text;
    // Each pair ties a statement id to its constant. Where a lookup has integers written into its
    // text, arg fills the lowest numbered placeholder first: arg(250).arg(3) puts 250 in the first
    // and 3 in the second, so swapping the calls would swap the numbers. The values must be those
    // of the corpus text, since they become part of what is compared. The check runs from this
    // table to the corpus only: a constant without a row is not compared, and a corpus statement
    // without one is not reported, so a new constant needs its row here.
    const std::pair<const char *, QString> texts[] = {
        {"container-list", s::Containers},
        {"container-insert", s::InsereContainer},
        {"container-update", s::AlteraContainer},
        {"container-delete", s::ExcluiContainer},
        {"container-product-line-count", s::VerificaProduto},
        {"warehouse-lookup", s::PesquisaArmazem},
        {"remittance-note-lookup", s::PesquisaNotaRemessa.arg(250).arg(3)},
        {"transporter-lookup", s::PesquisaTransportadora},
        {"container-release-state", s::EstadoLiberacao},
        {"container-undo-release", s::DesfazLiberacao},
        {"container-release-shipping", s::LiberaExpedicao},
        {"container-release-billing", s::LiberaFaturamento},
        {"container-certificates", s::Certificados},
        {"container-certificate-insert", s::InsereCertificado},
        {"container-certificate-update", s::AlteraCertificado},
        {"container-certificate-delete", s::ExcluiCertificado},
        {"container-indirect-export-notes", s::ExportIndireta},
        {"container-indirect-export-insert", s::InsereExportIndireta},
        {"container-indirect-export-update", s::AlteraExportIndireta},
        {"container-indirect-export-delete", s::ExcluiExportIndireta},
        {"container-indirect-export-clear", s::LimpaExportIndireta},
        {"container-shipping-marks", s::ShipingMarks},
        {"container-shipping-mark-insert", s::InsereShipingMark},
        {"container-shipping-mark-update", s::AlteraShipingMark},
        {"container-shipping-mark-delete", s::ExcluiShipingMark},
        {"container-sales-order-situation", s::ConsultaPedido},
        {"container-freight-title", s::TituloPagar},
        {"container-warehouse-lookup", s::PesquisaArmazemContainer},
        {"container-transporter-lookup", s::PesquisaTransportadoraContainer},
        {"container-supplier-lookup", s::PesquisaFornecedor},
        {"container-shipping-place-choices", s::LocaisExpedicao},
        {"incoming-notes-lookup", s::PesquisaNotaEntrada.arg(1234).arg(77)},
        {"destination-invoice-lookup", s::PesquisaInvoiceDestino.arg(250)},
        {"destination-invoice-own-order", s::InvoiceDestino},
        {"container-copy", s::CopiaContainer},
        {"order-container-products", s::ProdutosContainersOrdem},
        {"order-container-product-update", s::AlteraProdutoOrdem},
        {"order-container-product-insert", s::InsereProdutoOrdem},
        {"order-container-product-delete", s::ExcluiProdutoOrdem},
        {"order-item-unit-prices", s::LocalizaItem},
        {"order-item-fob-prices", s::LocalizaProduto},
        {"container-product-company-lookup", s::PesquisaEmpresaProduto},
        {"container-product-lookup", s::PesquisaProdutoOrdem.arg(250)},
        {"order-item-prices-of-product", s::DadosProdutoOrdem},
        {"remittance-note-products", s::ProdutosNotaRemessa},
        {"container-products", s::ProdutosContainer},
        {"container-product-insert", s::InsereContainerProduto},
        {"container-product-update", s::AlteraContainerProduto},
        {"container-product-delete", s::ExcluiContainerProduto},
        {"container-billing-company", s::EmpresaFaturamentoContainer},
        {"container-company-sequence", s::SequenciaEmpresa},
        {"order-item-of-product", s::ItemOrdemProduto},
        {"product-loads-production-day", s::CarregaProducaoDia},
        {"container-sequence-in-use", s::SequenciaEmUso},
        {"container-product-fix-ids-own", s::CorrigeIdProdutos},
        {"order-item-field-check-valor-unitario", s::VerificaValorUnitario},
        {"order-item-field-check-valor-unitario-fob", s::VerificaValorUnitarioFob},
        {"product-line-company-lookup", s::PesquisaEmpresaLinha},
        {"product-line-product-lookup", s::PesquisaProdutoLinha.arg(250)},
        {"product-line-item-data", s::DadosItemLinha},
        {"product-line-price-lookup", s::PesquisaPrecoLinha.arg(31).arg(250)},
        {"product-line-fob-price-lookup", s::PesquisaPrecoFobLinha.arg(31).arg(250)},
        {"shipping-criteria", s::CriteriosExpedicao},
        {"shipping-criterion-insert", s::InsereCriterio},
        {"shipping-criterion-update", s::AlteraCriterio},
        {"shipping-criterion-delete", s::ExcluiCriterio},
        {"container-products-with-criterion", s::ProdutosComCriterio},
        {"shipping-criteria-other-total", s::TotalOutrosCriterios},
        {"shipping-criterion-copy", s::CopiaCriterio},
        {"shipping-criterion-remove", s::RemoveCriterio},
    };
    // The id is printed with both checks, because the position in a table this long would not help
    // to find the failing statement.
    for (const auto &[id, text] : texts) {
        // The id has to be looked up before the comparison, because corpus[id] would quietly add
        // an empty text for an unknown one and report a difference instead of a missing statement.
        // An unknown id ends the test at once, leaving the rows after it unchecked.
        ASSERT_TRUE(corpus.count(id)) << id;
        // A differing text only marks the failure and the loop goes on, so one run lists the
        // differing constants together. The QString is turned into UTF-8 for this, which means
        // that the corpus text must be UTF-8 too wherever it has accented letters.
        EXPECT_EQ(text.toStdString(), corpus[id]) << id;
    }
}

} // namespace
} // namespace zelta::exportorders::test
