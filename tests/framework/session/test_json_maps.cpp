// The bank-slip JSON column maps: every entry of each list, in order.
// clang-format off (hand-aligned tables of positions and entries)
#include "framework/session/UDeDadosParaJSON.h"

#include <gtest/gtest.h>
#include <vector>

using namespace zelta;

namespace {

using enum TJSONTipoCampo;

// An entry of the slip's or the printing's list: the dataset column (the entry's text), the key, the type.
struct ColumnEntry
{
    // Plain pointers are enough, because the tables below are filled from string literals, which
    // outlive the vectors holding them. This text is checked twice, against the entry's own text
    // and against the dataset column in its object, so the two cannot drift apart.
    const char *column;
    // Checked against NomeColunaAPI() alone, so an entry whose column and key are the same text,
    // such as SacadoTelefone, still has to fill both names of its object.
    const char *key;
    TJSONTipoCampo type;
};

// An entry of the remaining documents' lists: the key (the entry's text) and the type.
struct KeyEntry
{
    // In these lists the key stands in the entry's text and nowhere else. Both names in the object
    // have to be empty, so there is no second string to give here.
    const char *key;
    TJSONTipoCampo type;
};

// Compares by position, so a list with the right entries in another order fails. Each entry has
// four checks: for the slip's amount, the text and NomeColunaDataSet() have to be VALOR,
// NomeColunaAPI() has to be TituloValor and the type tpMoney.
void expectColumnEntries(const QList<EntradaJSON> &list, const std::vector<ColumnEntry> &expected)
{
    // A different length ends the helper here, because the loop runs to the expected length and
    // would read past the end of a shorter list. ASSERT leaves only this function: the calling
    // test goes on with its next statement. The cast gives both sides the same signed type.
    ASSERT_EQ(list.size(), qsizetype(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        // Names the entry in the message of each failed check below. The key serves better than
        // the column, since several entries share one column text while the keys of a list differ.
        SCOPED_TRACE(expected[i].key);
        const EntradaJSON &entry = list[qsizetype(i)];
        EXPECT_EQ(entry.texto, QLatin1String(expected[i].column));
        EXPECT_EQ(entry.objeto.NomeColunaDataSet(), QLatin1String(expected[i].column));
        EXPECT_EQ(entry.objeto.NomeColunaAPI(), QLatin1String(expected[i].key));
        EXPECT_EQ(entry.objeto.TipoDoCampoJSON(), expected[i].type);
    }
}

// The counterpart for KeyEntry tables, with the same comparison by position and the same early
// return on a different length. For ContaTipo the entry's text has to be ContaTipo and the type
// tpString. An entry built like those of the slip, with its key in NomeColunaAPI(), fails here.
void expectKeyEntries(const QList<EntradaJSON> &list, const std::vector<KeyEntry> &expected)
{
    ASSERT_EQ(list.size(), qsizetype(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        const EntradaJSON &entry = list[qsizetype(i)];
        EXPECT_EQ(entry.texto, QLatin1String(expected[i].key));
        // isEmpty() holds for a null QString as well as for an empty one, so an object whose names
        // were never set passes.
        EXPECT_TRUE(entry.objeto.NomeColunaDataSet().isEmpty());
        EXPECT_TRUE(entry.objeto.NomeColunaAPI().isEmpty());
        EXPECT_EQ(entry.objeto.TipoDoCampoJSON(), expected[i].type);
    }
}

} // namespace

// Holds the whole slip list, so adding, removing, moving or retyping an entry in CamposTitulo()
// has to be matched here at the same position. A forgotten insertion shows up as a length failure
// alone, because the helper stops before it compares entries.
TEST(DeDadosParaJSON, SlipFields)
{
    // VALOR is the one entry with tpMoney. The dates and the DESCONTO, MULTA and DIAS_PROTESTO
    // entries are expected as tpString. Texts are compared exactly, with upper and lower case kept
    // apart.
    expectColumnEntries(CamposTitulo(), {
                                            {"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
                                            {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
                                            {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString},
                                            {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
                                            {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString},
                                            {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
                                            {"EMAIL_FINANCEIRO", "SacadoEmail", tpString},
                                            {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString},
                                            {"BAIRRO", "SacadoEnderecoBairro", tpString},
                                            {"CEP", "SacadoEnderecoCep", tpString},
                                            {"CIDADE", "SacadoEnderecoCidade", tpString},
                                            {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
                                            {"ENDERECO", "SacadoEnderecoLogradouro", tpString},
                                            {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
                                            {"UF", "SacadoEnderecoUf", tpString},
                                            {"NOME_CLIENTE", "SacadoNome", tpString},
                                            {"SacadoTelefone", "SacadoTelefone", tpString},
                                            {"SacadoCelular", "SacadoCelular", tpString},
                                            {"DATA_EMISSAO", "TituloDataEmissao", tpString},
                                            {"DATA_VENCIMENTO", "TituloDataVencimento", tpString},
                                            {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString},
                                            {"NUMERO_TITULO", "TituloNumeroDocumento", tpString},
                                            {"VALOR", "TituloValor", tpMoney},
                                            {"ACEITE_COBRANCA", "TituloAceite", tpString},
                                            {"TituloDocEspecie", "TituloDocEspecie", tpString},
                                            {"", "TituloCodDesconto", tpString},
                                            {"DATA_DESCONTO", "TituloDataDesconto", tpString},
                                            {"DESCONTO", "TituloValorDescontoTaxa", tpString},
                                            {"", "TituloCodDesconto2", tpString},
                                            {"", "TituloDataDesconto2", tpString},
                                            {"", "TituloValorDescontoTaxa2", tpString},
                                            {"", "TituloCodigoJuros", tpString},
                                            {"", "TituloDataJuros", tpString},
                                            {"", "TituloValorJuros", tpString},
                                            {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
                                            {"TituloDataMulta", "TituloDataMulta", tpString},
                                            {"MULTA", "TituloValorMultaTaxa", tpString},
                                            {"TituloCodProtesto", "TituloCodProtesto", tpString},
                                            {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
                                            {"", "TituloCodBaixaDevolucao", tpString},
                                            {"", "TituloPrazoBaixa", tpString},
                                            {"", "TituloSacadorAvalista", tpString},
                                            {"", "TituloSacadorAvalistaEndereco", tpString},
                                            {"", "TituloSacadorAvalistaCidade", tpString},
                                            {"", "TituloSacadorAvalistaCEP", tpString},
                                            {"", "TituloSacadorAvalistaUF", tpString},
                                            {"", "TituloInscricaoSacadorAvalista", tpString},
                                            {"", "TituloEmissaoBoleto", tpString},
                                            {"", "TituloCategoria", tpString},
                                            {"", "TituloPostagemBoleto", tpString},
                                            {"", "TituloCodEmissaoBloqueto", tpString},
                                            {"", "TituloOutrosAcrescimos", tpString},
                                            {"", "TituloInformacoesAdicionais", tpString},
                                            {"", "TituloInstrucoes", tpString},
                                            {"", "TituloParcela", tpString},
                                            {"", "TituloVariacaoCarteira", tpString},
                                            {"", "TituloCodigoReferencia", tpString},
                                            {"", "TituloTipoCobranca", tpString},
                                        });
}

TEST(DeDadosParaJSON, PrintingField)
{
    // The printing list has the same entry shape as the slip, but its one entry is tpInteger, a
    // type no slip entry has. The length check makes an added second entry fail.
    expectColumnEntries(CamposImpressao(), {{"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger}});
}

// Three lists share one shape, so one test covers them. A wrong length in one list does not keep
// the next from being compared, since the helper returns only to this test.
TEST(DeDadosParaJSON, AssignorAccountAndAgreementCarryTheirKeyInTheText)
{
    expectKeyEntries(CamposCedente(), {
                                          {"CedenteRazaoSocial", tpString},
                                          {"CedenteNomeFantasia", tpString},
                                          {"CedenteCPFCNPJ", tpString},
                                          {"CedenteEnderecoLogradouro", tpString},
                                          {"CedenteEnderecoNumero", tpString},
                                          {"CedenteEnderecoComplemento", tpString},
                                          {"CedenteEnderecoBairro", tpString},
                                          {"CedenteEnderecoCEP", tpString},
                                          {"CedenteEnderecoCidadeIBGE", tpString},
                                          {"CedenteTelefone", tpString},
                                          {"CedenteEmail", tpString},
                                      });
    // Text is expected for ContaNumero, ContaAgencia and their DV entries as well; only the last
    // two entries are tpBoolean.
    expectKeyEntries(CamposConta(), {
                                        {"ContaCodigoBanco", tpString},
                                        {"ContaAgencia", tpString},
                                        {"ContaAgenciaDV", tpString},
                                        {"ContaNumero", tpString},
                                        {"ContaNumeroDV", tpString},
                                        {"ContaTipo", tpString},
                                        {"ContaCodigoBeneficiario", tpString},
                                        {"ContaCodigoEmpresa", tpString},
                                        {"ContaValidacaoAtiva", tpBoolean},
                                        {"ContaImpressaoAtualizada", tpBoolean},
                                    });
    // This list mixes three types: tpBoolean for ConvenioReiniciarDiariamente, ConvenioUtilizaVan
    // and ConvenioNossoNumeroBanco, tpInteger for Conta and ConvenioDensidaDeRemessa, and tpString
    // for the rest, ConvenioNumero included. Conta is the one key without the Convenio prefix.
    expectKeyEntries(CamposConvenio(), {
                                           {"ConvenioNumero", tpString},
                                           {"ConvenioDescricao", tpString},
                                           {"ConvenioCarteira", tpString},
                                           {"ConvenioEspecie", tpString},
                                           {"ConvenioPadraoCNAB", tpString},
                                           {"ConvenioReiniciarDiariamente", tpBoolean},
                                           {"ConvenioNumeroRemessa", tpString},
                                           {"ConvenioUtilizaVan", tpBoolean},
                                           {"Conta", tpInteger},
                                           {"ConvenioDensidaDeRemessa", tpInteger},
                                           {"ConvenioApiId", tpString},
                                           {"ConvenioApiKey", tpString},
                                           {"ConvenioApiSecret", tpString},
                                           {"ConvenioEstacao", tpString},
                                           {"ConvenioNossoNumeroBanco", tpBoolean},
                                       });
}
// clang-format on
