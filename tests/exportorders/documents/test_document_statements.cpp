// The documents of an order send their statements exactly as the statement files hold them.
#include "exportorders/documents/DocumentStatements.h"
#include "tests/support/StatementFiles.h"

#include <gtest/gtest.h>
#include <map>

namespace zelta::exportorders::test {
namespace {

namespace documents = statements::documents;

// The table drives the comparison, so a statement constant is checked only once it has a row here
// pairing it with its id in the statement files.
TEST(DocumentStatements, EachTextIsTheCorpusTextOfItsId)
{
    // Keyed by id through assignment: should two statements carry the same id, the one loaded last
    // is the one compared.
    std::map<std::string, std::string> corpus;
    for (const CorpusStatement &statement : loadStatements(ZELTA_TEST_DATA "/statements"))
        corpus[statement.id] = statement.text;
    // Each row holds the address of the constant, so the text compared is the very object the
    // program's code refers to, not a copy of it.
    const std::pair<const char *, const QString *> texts[] = {
        {"order-document-models", &documents::ModelosOrdem},
        {"order-document-model-insert", &documents::InsereModeloOrdem},
        {"order-document-model-update", &documents::AlteraModeloOrdem},
        {"order-document-model-delete", &documents::ExcluiModeloOrdem},
        {"document-model-lookup", &documents::PesquisaModeloDocumento},
        {"order-images", &documents::Anexos},
        {"order-image-insert", &documents::InsereAnexo},
        {"order-image-update", &documents::AlteraAnexo},
        {"order-image-delete", &documents::ExcluiAnexo},
        {"order-image", &documents::LocalizaAnexo},
        {"order-image-content", &documents::ConteudoAnexo},
        {"order-attached-documents", &documents::DocsAnexos},
        {"order-attached-document-insert", &documents::InsereDocAnexo},
        {"order-attached-document-update", &documents::AlteraDocAnexo},
        {"order-attached-document-delete", &documents::ExcluiDocAnexo},
        {"order-attached-document-content", &documents::ConteudoDocAnexo},
        {"document-invoices", &documents::InvoicesDocumentos},
        {"invoice-documents-latest-sending", &documents::DocumentosInvoice},
        {"document-model-query", &documents::ModeloDocumento},
        {"document-model-by-name", &documents::ModeloPorNome},
        {"document-model-queries", &documents::ConsultasModelo},
        {"document-model-parameters", &documents::ParametrosModelo},
        {"document-print-log", &documents::LogImpressao},
        {"email-company-data", &documents::DadosEmpresaEmail},
        {"email-password-store", &documents::GravaSenhaEmail},
    };
    for (const auto &[id, text] : texts) {
        // The id is looked up before the text because corpus[id] would insert an empty entry for
        // an unknown id and report a confusing difference. A missing id ends the test here,
        // whereas a differing text lets the loop go on to the other rows.
        ASSERT_TRUE(corpus.count(id)) << id;
        // The comparison is exact: a changed blank or line break inside a statement fails as much
        // as a changed column.
        EXPECT_EQ(text->toStdString(), corpus[id]) << id;
    }
}

} // namespace
} // namespace zelta::exportorders::test
