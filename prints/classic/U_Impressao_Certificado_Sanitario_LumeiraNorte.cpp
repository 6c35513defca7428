// The lumeiranorte sanitary certificate: key list 0 from the orders marked in the grid, its own
// statement by invoice and product, and one document per invoice (a change of invoice closes the
// page); 12 items a page from line 11 on RDprint2, the observation in up to three pieces.
#include "host/windows/U_CertificadoInspecao.h"
#include "prints/classic/ClassicPrint.h"
#include "prints/classic/ClassicPrints.h"
#include "prints/classic/ReportStatements.h"
#include "prints/contract/WorkstationClock.h"

namespace zelta::U_Impressao_Certificado_Sanitario_LumeiraNorte {
namespace {

using namespace prints::classic;
using prints::Cpi10;
using prints::Cpi17;
using W = host::TF_CertificadoInspecao;

// Every footer reads its own invoice's row: at a change of invoice, the last row of the invoice that
// closes.
const ClassicField Rodape[] = {
    {24, 22, notas},
    {24, 52, edit(&W::edSerie)},
    {24, 116, temperatura},
    {24, 76, pesoPagina(15)},
    {24, 96, quantidadePagina(10)},
    {26, 86, coluna("REMETENTE")},
    {27, 86, diversosOu(coluna("CONSIGNATARIO"))},
    {28, 30, somenteEm(Occasion::ClosingBreak, nomeEmpresa)},
    {28, 86, nomeEmpresa},
    {29, 29, coluna("MEIO_TRANSPORTE")},
    {29, 86, destino},
    {30, 30, horaLacracao},
    {30, 86, coluna("NUMERO_LACRE")},
    {31, 61, vias},
    {34, 76, dia, Cpi10},
    {34, 86, mes, Cpi10},
    {34, 126, ano2, Cpi10},
};

void preparaRelatorio(ClassicPrint &print)
{
    rebuildKeyList(print);
    replaceReport(print, invoiceStatement(false));
}

FirstRow primeiraLinha(ClassicPrint &print)
{
    return {.consignee = firstRowColumn(print, "CONSIGNATARIO"), .date = prints::Now()};
}

const ClassicLayout Layout{
    .printer = &W::RDprint2,
    .prepare = preparaRelatorio,
    .firstRow = primeiraLinha,
    .observation = memo,
    .firstLine = 11,
    .itemsPerPage = 12,
    .itemRow = itemRow({.description = 9, .weight = 76, .quantity = 97, .nature = 110}),
    .continua = {.column = 124},
    .pagePerInvoice = true,
    .closing = {.count = 73, .column = 9, .style = Cpi10},
    .observationArea = observationPieces(126, 9, Cpi17),
    .footer = Rodape,
};

} // namespace

void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printClassic(*F_CertificadoInspecao, Layout);
}

} // namespace zelta::U_Impressao_Certificado_Sanitario_LumeiraNorte
