/*
 * Describes the certificate page as data, an item area, an observation block and a footer table of
 * line offsets and columns, and lets printCompact fill it from the inspection window. The selector
 * always<Layout> gives the same page whatever the edibility, although an edibility program is
 * passed too.
 */
#include "prints/compact/U_ImpressaoCertificadoSanitarioKDLAlimentos.h"

#include "contract/U_CertificadoInspecao.h"
#include "prints/compact/CompactPrint.h"

namespace zelta::U_ImpressaoCertificadoSanitarioKDLAlimentos {
namespace {

using namespace prints::compact;
using prints::Cpi10;
using W = host::TF_CertificadoInspecao;

// The consignee is cut to 34 characters, in the header and in the footer.
constexpr int ConsigneeWidth = 34;

// From the current line L, which after the fill is line 23.
const CompactField Rodape[] = {
    {0, 25, notas},
    {0, 55, serie},
    {0, 75, pesoPagina(15)},
    {0, 95, quantidadePagina3(9)},
    {0, 120, temperatura},
    {1, 25, transferencia(&W::edtPontoEmbarque, "PONTO_EMBARQUE")},
    {1, 87, transferencia(&W::edtRemetente, &HeaderValues::sender)},
    {2, 23, transferencia(&W::edtMarca, "MARCA")},
    {2, 89, consignatario(ConsigneeWidth)},
    {3, 32, origem()},
    {3, 88, transferencia(&W::edtEmbarcador, &HeaderValues::shipper)},
    {4, 25, rodoviario},
    {4, 84, destino},
    {5, 32, horaLacre},
    {5, 87, coluna("NUMERO_LACRE")},
    {6, 64, viasSeHouver},
    {9, 87, dia, Cpi10},
    {9, 95, mes, Cpi10},
    {9, 132, ano2, Cpi10},
};

const CompactLayout Layout = paddedLayout({
    .firstLine = 12,
    .rowsPerPage = 11,
    .items = {.description = 7, .weight = 75, .weightWidth = 15, .quantity = 95, .quantityWidth = 9, .nature = 120},
    .consigneeWidth = ConsigneeWidth,
    .observationText = ObservationText::JoinedSpaced,
    .observationColumn = 7,
    .observationWidth = 130,
    .footer = Rodape,
});

} // namespace

void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printCompact(*F_CertificadoInspecao,
                 {.edibilityProgram = QStringLiteral("/*PRG#8992*/"), .layout = always<Layout>});
}

} // namespace zelta::U_ImpressaoCertificadoSanitarioKDLAlimentos
