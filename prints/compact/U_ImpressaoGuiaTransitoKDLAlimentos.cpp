#include "prints/compact/U_ImpressaoGuiaTransitoKDLAlimentos.h"

#include "host/windows/U_CertificadoInspecao.h"
#include "prints/compact/CompactPrint.h"

namespace zelta::U_ImpressaoGuiaTransitoKDLAlimentos {
namespace {

using namespace prints::compact;
using prints::Cpi10;
using W = host::TF_CertificadoInspecao;

// From the current line L, which after the fill is line 24. The brand goes at column 30 when typed on
// the transfer tab and at 34 from the report.
const CompactField Rodape[] = {
    {0, 33, notas},
    {0, 64, serie},
    {0, 75, pesoPagina(15)},
    {0, 95, quantidadePagina3(9)},
    {0, 119, temperatura},
    {1, 36, transferencia(&W::edtPontoEmbarque, "PONTO_EMBARQUE")},
    {1, 100, transferencia(&W::edtRemetente, &HeaderValues::sender)},
    {2, 30, seTransferencia(&W::edtMarca)},
    {2, 34, senaoTransferencia("MARCA")},
    {2, 104, consignatario(34)},
    {3, 44, origem()},
    {3, 102, transferencia(&W::edtEmbarcador, &HeaderValues::shipper)},
    {4, 36, rodoviario},
    {4, 97, destino},
    {5, 45, horaLacre},
    {5, 101, coluna("NUMERO_LACRE")},
    {6, 87, viasSeHouver},
    {9, 38, cidade(24, QStringLiteral(",")), Cpi10},
    {9, 84, dia, Cpi10},
    {9, 95, mes, Cpi10},
    {9, 132, ano2, Cpi10},
};

// Both guide models print this layout.
const CompactLayout Layout = paddedLayout({
    .firstLine = 12,
    .rowsPerPage = 12,
    .items = {.description = 13, .weight = 75, .weightWidth = 15, .quantity = 95, .quantityWidth = 9, .nature = 119},
    .observationColumn = 13,
    .observationWidth = 125,
    .footer = Rodape,
});

} // namespace

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printCompact(*F_CertificadoInspecao, {.layout = always<Layout>});
}

} // namespace zelta::U_ImpressaoGuiaTransitoKDLAlimentos
