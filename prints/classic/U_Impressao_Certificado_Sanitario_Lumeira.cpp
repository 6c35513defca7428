// The lumeira sanitary certificate, the family's reference: 12 items a page from line 11 on RDprint2,
// "CONTINUA..." beside the last item of a full page, the observation in up to three pieces.
#include "host/windows/U_CertificadoInspecao.h"
#include "prints/classic/ClassicPrint.h"
#include "prints/classic/ClassicPrints.h"
#include "prints/contract/WorkstationClock.h"

namespace zelta::U_Impressao_Certificado_Sanitario_Lumeira {
namespace {

using namespace prints::classic;
using prints::Cpi10;
using prints::Cpi17;
using W = host::TF_CertificadoInspecao;

// The weight and quantity totals sit in columns 76 and 97, the same as in the item rows, so a
// column moved here must move in Layout too.
const ClassicField Rodape[] = {
    {24, 22, coluna("NOTAS")},
    {24, 52, edit(&W::edSerie)},
    {24, 76, pesoPagina(15)},
    {24, 97, quantidadePagina(10)},
    {24, 116, temperatura},
    {26, 86, transferencia(&W::edtRemetente, remetente)},
    {27, 86, consignatario},
    {28, 86, transferencia(&W::edtEmbarcador, embarcador)},
    {29, 29, coluna("MEIO_TRANSPORTE")},
    {29, 86, destino},
    {30, 30, horaLacracao},
    {30, 86, coluna("NUMERO_LACRE")},
    {31, 61, vias},
    {34, 76, dia, Cpi10},
    {34, 86, mes, Cpi10},
    {34, 126, ano2, Cpi10},
};

FirstRow primeiraLinha(ClassicPrint &print)
{
    // The document date comes from the workstation clock, not from the window or the report.
    FirstRow row{.consignee = firstRowColumn(print, "CONSIGNATARIO"), .date = prints::Now()};
    // When this returns true, sender and shipper stay as the call left them; the report's values
    // are read only on false.
    if (!corvelha(print, row)) {
        row.sender = firstRowColumn(print, "REMETENTE");
        row.shipper = firstRowColumn(print, "EMBARCADOR");
    }
    return row;
}

const ClassicLayout Layout{
    .printer = &W::RDprint2,
    .firstRow = primeiraLinha,
    .observation = memo,
    .firstLine = 11,
    .itemsPerPage = 12,
    .itemRow = itemRow({.description = 9, .weight = 76, .quantity = 97, .nature = 110}),
    .continua = {.column = 124},
    .closing = {.count = 73, .column = 9, .style = Cpi10},
    .observationArea = observationPieces(126, 9, Cpi17),
    .footer = Rodape,
};

} // namespace

void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    // The pointer is dereferenced unchecked, so the window must exist.
    printClassic(*F_CertificadoInspecao, Layout);
}

} // namespace zelta::U_Impressao_Certificado_Sanitario_Lumeira
