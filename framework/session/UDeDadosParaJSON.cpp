/*
 * Builds five constant lists from tables of column, key and type. Two helpers turn the table rows
 * into entries: byColumn fills in both names and uses the column as the entry's text, while byKey
 * uses the key as the text and leaves both names in the mapping empty. The choice of helper
 * therefore decides where a reader finds the key: in NomeColunaAPI for the slip and printing
 * lists, in texto for the other three. Each list is built on the first call of its function and
 * lives until the program ends.
 */
#include "framework/session/UDeDadosParaJSON.h"

namespace zelta {
namespace {

using enum TJSONTipoCampo;

// One table row. The type may be left out and is then tpString, so the tables spell out only the
// exceptions. The names are read as Latin-1, so they should stay plain ASCII.
struct Mapping
{
    const char *column; // "" when the key has no column
    const char *key;
    TJSONTipoCampo type = tpString;
};

// Entries whose text is the dataset column.
QList<EntradaJSON> byColumn(std::initializer_list<Mapping> mappings)
{
    QList<EntradaJSON> entries;
    // The table order is kept. For example, {"VALOR", "TituloValor", tpMoney} becomes an entry
    // with the text VALOR whose mapping holds VALOR, TituloValor and tpMoney.
    for (const Mapping &m : mappings)
        entries.append(
            {QLatin1String(m.column), TDeDadosParaJSON(QLatin1String(m.column), QLatin1String(m.key), m.type)});
    return entries;
}

// Entries whose text is the JSON key; the mapping carries only the type.
QList<EntradaJSON> byKey(std::initializer_list<Mapping> mappings)
{
    QList<EntradaJSON> entries;
    // The column of the row is ignored here, so filling one in has no effect until the list is
    // built with byColumn. {"", "ContaTipo"} becomes the text ContaTipo with two empty names and
    // tpString.
    for (const Mapping &m : mappings)
        entries.append({QLatin1String(m.key), TDeDadosParaJSON(QString(), QString(), m.type)});
    return entries;
}

} // namespace

const QList<EntradaJSON> &CamposTitulo()
{
    // Many rows have an empty column, so their entries share an empty text; a search by text
    // cannot tell them apart, and the key in the mapping has to be used. Where column and key are
    // the same, as in SacadoTelefone, the dataset is expected to offer a column with the key's own
    // name. VALOR alone has a type other than tpString; the dates, the discount and the fine are
    // declared as strings.
    static const QList<EntradaJSON> entries = byColumn({
        {"LOCAL_PAGAMENTO", "TituloLocalPagamento"},
        {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero"},
        {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV"},
        {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero"},
        {"CODIGO_BANCO", "CedenteContaCodigoBanco"},
        {"CNPJ_CLIENTE", "SacadoCPFCNPJ"},
        {"EMAIL_FINANCEIRO", "SacadoEmail"},
        {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero"},
        {"BAIRRO", "SacadoEnderecoBairro"},
        {"CEP", "SacadoEnderecoCep"},
        {"CIDADE", "SacadoEnderecoCidade"},
        {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento"},
        {"ENDERECO", "SacadoEnderecoLogradouro"},
        {"SacadoEnderecoPais", "SacadoEnderecoPais"},
        {"UF", "SacadoEnderecoUf"},
        {"NOME_CLIENTE", "SacadoNome"},
        {"SacadoTelefone", "SacadoTelefone"},
        {"SacadoCelular", "SacadoCelular"},
        {"DATA_EMISSAO", "TituloDataEmissao"},
        {"DATA_VENCIMENTO", "TituloDataVencimento"},
        {"NUMERO_TITULO_BANCO", "TituloNossoNumero"},
        {"NUMERO_TITULO", "TituloNumeroDocumento"},
        {"VALOR", "TituloValor", tpMoney},
        {"ACEITE_COBRANCA", "TituloAceite"},
        {"TituloDocEspecie", "TituloDocEspecie"},
        {"", "TituloCodDesconto"},
        {"DATA_DESCONTO", "TituloDataDesconto"},
        {"DESCONTO", "TituloValorDescontoTaxa"},
        {"", "TituloCodDesconto2"},
        {"", "TituloDataDesconto2"},
        {"", "TituloValorDescontoTaxa2"},
        {"", "TituloCodigoJuros"},
        {"", "TituloDataJuros"},
        {"", "TituloValorJuros"},
        {"TituloCodigoMulta", "TituloCodigoMulta"},
        {"TituloDataMulta", "TituloDataMulta"},
        {"MULTA", "TituloValorMultaTaxa"},
        {"TituloCodProtesto", "TituloCodProtesto"},
        {"DIAS_PROTESTO", "TituloPrazoProtesto"},
        {"", "TituloCodBaixaDevolucao"},
        {"", "TituloPrazoBaixa"},
        {"", "TituloSacadorAvalista"},
        {"", "TituloSacadorAvalistaEndereco"},
        {"", "TituloSacadorAvalistaCidade"},
        {"", "TituloSacadorAvalistaCEP"},
        {"", "TituloSacadorAvalistaUF"},
        {"", "TituloInscricaoSacadorAvalista"},
        {"", "TituloEmissaoBoleto"},
        {"", "TituloCategoria"},
        {"", "TituloPostagemBoleto"},
        {"", "TituloCodEmissaoBloqueto"},
        {"", "TituloOutrosAcrescimos"},
        {"", "TituloInformacoesAdicionais"},
        {"", "TituloInstrucoes"},
        {"", "TituloParcela"},
        {"", "TituloVariacaoCarteira"},
        {"", "TituloCodigoReferencia"},
        {"", "TituloTipoCobranca"},
    });
    return entries;
}

const QList<EntradaJSON> &CamposImpressao()
{
    // The outer braces form the list and the inner ones its single row; both pairs are needed,
    // even for one entry.
    static const QList<EntradaJSON> entries = byColumn({{"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger}});
    return entries;
}

const QList<EntradaJSON> &CamposCedente()
{
    // No row gives a type, so all these entries are tpString, including the address number and the
    // postal code.
    static const QList<EntradaJSON> entries = byKey({
        {"", "CedenteRazaoSocial"},
        {"", "CedenteNomeFantasia"},
        {"", "CedenteCPFCNPJ"},
        {"", "CedenteEnderecoLogradouro"},
        {"", "CedenteEnderecoNumero"},
        {"", "CedenteEnderecoComplemento"},
        {"", "CedenteEnderecoBairro"},
        {"", "CedenteEnderecoCEP"},
        {"", "CedenteEnderecoCidadeIBGE"},
        {"", "CedenteTelefone"},
        {"", "CedenteEmail"},
    });
    return entries;
}

const QList<EntradaJSON> &CamposConta()
{
    // The two flags at the end are tpBoolean; the bank, branch and account numbers are strings, as
    // are their check digits.
    static const QList<EntradaJSON> entries = byKey({
        {"", "ContaCodigoBanco"},
        {"", "ContaAgencia"},
        {"", "ContaAgenciaDV"},
        {"", "ContaNumero"},
        {"", "ContaNumeroDV"},
        {"", "ContaTipo"},
        {"", "ContaCodigoBeneficiario"},
        {"", "ContaCodigoEmpresa"},
        {"", "ContaValidacaoAtiva", tpBoolean},
        {"", "ContaImpressaoAtualizada", tpBoolean},
    });
    return entries;
}

const QList<EntradaJSON> &CamposConvenio()
{
    // Types vary most in this list. Conta and ConvenioDensidaDeRemessa are integers and three
    // flags are booleans, while ConvenioNumero and ConvenioNumeroRemessa stay strings despite
    // their names. The Api rows hold key names, not credentials.
    static const QList<EntradaJSON> entries = byKey({
        {"", "ConvenioNumero"},
        {"", "ConvenioDescricao"},
        {"", "ConvenioCarteira"},
        {"", "ConvenioEspecie"},
        {"", "ConvenioPadraoCNAB"},
        {"", "ConvenioReiniciarDiariamente", tpBoolean},
        {"", "ConvenioNumeroRemessa"},
        {"", "ConvenioUtilizaVan", tpBoolean},
        {"", "Conta", tpInteger},
        {"", "ConvenioDensidaDeRemessa", tpInteger},
        {"", "ConvenioApiId"},
        {"", "ConvenioApiKey"},
        {"", "ConvenioApiSecret"},
        {"", "ConvenioEstacao"},
        {"", "ConvenioNossoNumeroBanco", tpBoolean},
    });
    return entries;
}

} // namespace zelta
