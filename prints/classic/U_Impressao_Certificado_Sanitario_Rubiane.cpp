// The rubiane sanitary certificate on RDprint1, set to 44 lines of 94 columns at 10 characters per
// inch: 10 items a page from line 12, no totals, "CONTINUA..." below the last item of a full page, the
// observation (memo and the order's certificate observation) in up to three pieces of 86 characters,
// and the document dated with the company's billing date.
#include "host/windows/U_CertificadoInspecao.h"
#include "platform/textprinter/TextPrinter.h"
#include "prints/classic/ClassicPrint.h"
#include "prints/classic/ClassicPrints.h"

namespace zelta::U_Impressao_Certificado_Sanitario_Rubiane {
namespace {

using namespace prints::classic;
using prints::Cpi17;
using W = host::TF_CertificadoInspecao;

constexpr int D = DefaultStyle;

const std::vector<ClassicField> Item = {
    {0, 4, primeiros(50, coluna("DESCRICAO")), Cpi17},
    {0, 55, pesoItem(10), D},
    {0, 66, quantidadeItem(7), D},
    {0, 78, coluna("NATUREZA_VOLUME"), D},
};

const ClassicField Rodape[] = {
    {24, 12, coluna("NOTAS"), D},
    {24, 45, edit(&W::edSerie), D},
    {24, 75, temperatura, D},
    {26, 18, remetente, D},
    {26, 56, consignatario, D},
    {27, 17, prefixo(QStringLiteral("RUBIANE - SIF "), coluna("SIF")), D},
    {28, 23, texto(QStringLiteral("RUBIANE")), D},
    {28, 56, nomeEmpresa, D},
    {29, 18, coluna("PLACA_VEICULO"), D},
    {29, 53, destino, D},
    {30, 24, horaLacracaoSeHouver, D},
    {31, 13, coluna("NUMERO_LACRE"), D},
    {32, 55, viasTextoSeHouver, D},
    {34, 47, primeiros(21, coluna("PONTO_EMBARQUE")), Cpi17},
    {34, 66, dia, D},
    {34, 71, mes, D},
    {34, 89, ano2, D},
};

void configuraImpressora(ClassicPrint &print)
{
    textprinter::TextPrinter &printer = print.printer();
    printer.setLinesPerPage(44);
    printer.setColumnsPerLine(94);
    printer.setDefaultPitch(textprinter::Pitch::S10cpp);
}

FirstRow primeiraLinha(ClassicPrint &print)
{
    W &window = print.window();
    FirstRow row{.consignee = typedOr(window.edit_consignatario, firstRowColumn(print, "CONSIGNATARIO")),
                 .sender = typedOr(window.edit_remetente, firstRowColumn(print, "REMETENTE"))};
    const std::optional<QDateTime> typed = typedIssueDate(print);
    row.date = typed ? *typed : billingDate(print);
    return row;
}

const ClassicLayout Layout{
    .printer = &W::RDprint1,
    .prepare = configuraImpressora,
    .firstRow = primeiraLinha,
    .observation = memoAndOrder,
    .firstLine = 12,
    .itemsPerPage = 10,
    .itemRow = Item,
    .continua = {.column = 4, .lineOffset = 1, .style = D},
    .closing = {.count = 90, .column = 3, .style = D},
    .observationArea = observationPieces(86, 4, D),
    .footer = Rodape,
};

} // namespace

void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printClassic(*F_CertificadoInspecao, Layout);
}

} // namespace zelta::U_Impressao_Certificado_Sanitario_Rubiane
