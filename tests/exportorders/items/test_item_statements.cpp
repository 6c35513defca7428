// The item windows send their statements exactly as the statement files hold them: each constant equals
// the text of its id, and each assembled text equals its id's text for the values the file names.
#include "exportorders/items/ItemStatements.h"
#include "exportorders/orders/OrderStatements.h"
#include "tests/support/StatementFiles.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace zelta::exportorders::test {
namespace {

namespace items = statements::items;

// Reads the statement files anew on each call and returns the map by value, so every test owns a
// copy it may modify. That matters because the tests look texts up with operator[], which inserts
// an empty text for an unknown id.
std::map<std::string, std::string> corpus()
{
    std::map<std::string, std::string> texts;
    // Assignment overwrites, so if two statements carried the same id, the one loaded last would
    // be compared.
    for (const CorpusStatement &statement : loadStatements(ZELTA_TEST_DATA "/statements"))
        texts[statement.id] = statement.text;
    return texts;
}

// The check runs from the table to the files: a statement in the files whose id has no row here
// goes unnoticed, so a new constant needs its own row.
TEST(ItemStatements, EachTextIsTheCorpusTextOfItsId)
{
    auto texts = corpus();
    // The rows hold pointers, so no text is copied and each constant is read only when the loop
    // dereferences it. Two of the counter-mark constants come from the outer statements namespace,
    // not from items.
    const std::pair<const char *, const QString *> constants[] = {
        {"order-items", &items::Produtos},
        {"order-item-insert", &items::InsereProduto},
        {"order-item-update", &items::AlteraProduto},
        {"order-item-delete", &items::ExcluiProduto},
        {"unit-types", &items::TiposUnidade},
        {"item-product-lookup", &items::PesquisaProduto},
        {"label-image-of-products", &items::ImagemEtiquetaProdutos},
        {"technical-sheet-by-code", &items::FichaTecnicaPorCodigo},
        {"order-item-label-file", &items::GravaArquivoEtiqueta},
        {"produced-quantity-of-product", &items::QuantidadeProduzidaProduto},
        {"produced-quantity-of-order", &items::QuantidadeProduzidaOrdem},
        {"order-summary-names", &items::NomesResumidos},
        {"order-item-stored-label-file", &items::ArquivoEtiquetaItem},
        {"label-image-file", &items::ArquivoImagemEtiqueta},
        {"product-export-template", &items::TemplateExportacao},
        {"item-window-product-lookup", &items::PesquisaProdutoItem},
        {"item-window-layout-lookup", &items::PesquisaLayout},
        {"item-window-label-image-lookup", &items::PesquisaImagemEtiqueta},
        {"item-window-technical-sheet-lookup", &items::PesquisaFichaTecnica},
        {"copy-source-items", &items::ItensOrigem},
        {"copy-items", &items::CopiaItens},
        {"counter-marks", &items::ContraMarcas},
        {"counter-mark-insert", &items::InsereContraMarca},
        {"counter-mark-update", &items::AlteraContraMarca},
        {"counter-mark-delete", &items::ExcluiContraMarca},
        {"counter-mark-items", &items::ItensContraMarca},
        {"counter-mark-item-insert", &items::InsereItemContraMarca},
        {"counter-mark-item-update", &items::AlteraItemContraMarca},
        {"counter-mark-item-delete", &items::ExcluiItemContraMarca},
        {"counter-mark-of-item", &statements::ContraMarcaDoItem},
        {"counter-mark-of-proforma-items", &statements::ContraMarcaDosItensProforma},
        {"counter-mark-allocated", &items::QuantidadeAlocada},
        {"counter-mark-programmed", &items::QuantidadeProgramada},
        {"counter-mark-allocated-names", &items::QuantidadeAlocadaNomes},
        {"requirement-texts", &items::Exigencias},
        {"requirement-text-insert", &items::InsereExigencia},
        {"requirement-text-update", &items::AlteraExigencia},
        {"requirement-text-delete", &items::ExcluiExigencia},
        {"requirement-text-lookup", &items::PesquisaExigencia},
        {"bank-observations", &items::ObservacoesBanco},
        {"bank-observation-insert", &items::InsereObservacaoBanco},
        {"bank-observation-update", &items::AlteraObservacaoBanco},
        {"bank-observation-delete", &items::ExcluiObservacaoBanco},
        {"bank-observation-bank-lookup", &items::PesquisaBanco},
        {"co-responsible-bank-text-lookup", &items::PesquisaBancoCoResponsavel},
    };
    for (const auto &[id, text] : constants) {
        // Checked before the lookup below, which would otherwise add an empty text and report a
        // missing id as a text difference. A missing id ends the test here, while a differing text
        // lets the remaining rows run.
        ASSERT_TRUE(texts.count(id)) << id;
        // The comparison is exact, so even a changed space or line break fails.
        EXPECT_EQ(text->toStdString(), texts[id]) << id;
    }
}

// Ids are not checked for presence here: a missing one reads as an empty text, which a sequence
// query can never equal.
TEST(ItemStatements, AssembledTextsAreTheCorpusTexts)
{
    auto texts = corpus();
    // The arguments must be the very numbers written in the file's text, since they become part of
    // the statement.
    EXPECT_EQ(items::PesquisaOrdemOrigem(1, 250).toStdString(), texts["copy-origin-order-lookup"]);
    const std::pair<const char *, const QString *> sequences[] = {
        {"next-sequence-order-item", &items::SequenciaItem},
        {"next-sequence-ordem-venda-contra-marca", &items::SequenciaContraMarca},
        {"next-sequence-ov-contra-marca-item", &items::SequenciaItemContraMarca},
        {"next-sequence-requirement-text", &items::SequenciaExigencia},
        {"next-sequence-bank-observation", &items::SequenciaObservacaoBanco},
    };
    // The constants hold only sequence names. The SELECT around them is written here, so a name S
    // is compared as "SELECT S.NEXTVAL SEQUENCIAL FROM DUAL".
    for (const auto &[id, sequence] : sequences)
        EXPECT_EQ(("SELECT " + *sequence + ".NEXTVAL SEQUENCIAL FROM DUAL").toStdString(), texts[id]) << id;
    // The sale tab's text lookups.
    EXPECT_EQ((items::PesquisaObservacaoBeneficiarioPorId + QStringLiteral("237")).toStdString(),
              texts["beneficiary-bank-text-lookup-by-id"]);
}

// Each call spoils one argument and leaves the other whole, so both parameters need their own
// check.
TEST(ItemStatements, OnlyWholeNumbersAreSplicedIntoTheOriginLookup)
{
    EXPECT_THROW(items::PesquisaOrdemOrigem(1.5, 250), std::invalid_argument);
    // NaN is unequal to every number, itself included, and has to be refused just as a fraction
    // is.
    EXPECT_THROW(items::PesquisaOrdemOrigem(1, std::nan("")), std::invalid_argument);
}

} // namespace
} // namespace zelta::exportorders::test
