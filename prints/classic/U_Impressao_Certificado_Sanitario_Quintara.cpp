// The quintara sanitary certificate: its own statement by invoice and product, one document per
// invoice, 12 items a page from line 11 on RDprint2, and the observation block (asterisks, "Obs:", the
// memo with the order's certificate observation, rows of "X") at the bottom of the item area of every
// page the items reach it on and after each invoice's last item.
#include "framework/session/U_ZELTA.h"
#include "host/windows/U_CertificadoInspecao.h"
#include "prints/classic/ClassicPrint.h"
#include "prints/classic/ClassicPrints.h"
#include "prints/classic/ReportStatements.h"

namespace zelta::U_Impressao_Certificado_Sanitario_Quintara {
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
    {24, 76, pesoPagina(15)},
    {24, 97, quantidadePagina(10)},
    {24, 116, temperatura},
    {26, 86, remetente},
    {27, 86, diversosOu(digitadoOu(&W::edit_consignatario, coluna("CONSIGNATARIO")))},
    {28, 86, embarcador},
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
    replaceReport(print, invoiceStatement(true));
}

FirstRow primeiraLinha(ClassicPrint &print)
{
    W &window = print.window();
    FirstRow row{.consignee = typedOr(window.edit_consignatario, firstRowColumn(print, "CONSIGNATARIO"))};
    if (!corvelha(print, row)) {
        row.sender = typedOr(window.edit_remetente, firstRowColumn(print, "REMETENTE"));
        row.shipper = typedOr(window.edit_embarcador, firstRowColumn(print, "EMBARCADOR"));
    }
    const std::optional<QDateTime> typed = typedIssueDate(print);
    row.date = typed ? *typed : U_ZELTA::DataServidor();
    return row;
}

const ClassicLayout Layout{
    .printer = &W::RDprint2,
    .prepare = preparaRelatorio,
    .firstRow = primeiraLinha,
    .observation = memoAndReportRow,
    .firstLine = 11,
    .itemsPerPage = 12,
    .itemRow = itemRow({.description = 9, .weight = 76, .quantity = 97, .nature = 110}),
    .continua = {.column = 124},
    .continuaBelowObservationBlock = true,
    .pagePerInvoice = true,
    .afterItem = observationBlock({.column = 9, .style = Cpi17, .atInvoiceEnd = true, .fillsPage = true}),
    .closing = {.when = Closing::When::NoObservationAndRoom, .count = 126, .column = 9, .style = Cpi17},
    .footer = Rodape,
};

} // namespace

void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printClassic(*F_CertificadoInspecao, Layout);
}

} // namespace zelta::U_Impressao_Certificado_Sanitario_Quintara
