/*
 * Prints the certificate in one of two pages, each a layout with its own footer table. The entry
 * point passes byEdibility as the selector, and printCompact works with the page it returns. Both
 * footers start on the same line, though the item areas above them differ in height and columns.
 */
#include "prints/compact/U_ImpressaoCertificadoSanitarioVendral.h"

#include "host/windows/U_CertificadoInspecao.h"
#include "prints/compact/CompactPrint.h"

namespace zelta::U_ImpressaoCertificadoSanitarioVendral {
namespace {

using namespace prints::compact;
using prints::Cpi10;
using W = host::TF_CertificadoInspecao;

// Footers from the current line L (the column base of -1 already added).
const CompactField RodapeComestivel[] = {
    {0, 22, notas},
    {0, 55, serie},
    {0, 72, pesoPagina(15)},
    {0, 92, quantidadePagina3(9)},
    {0, 109, temperatura},
    {2, 33, transferencia(&W::edtPontoEmbarque, "PONTO_EMBARQUE")},
    {3, 33, transferencia(&W::edtMarca, "MARCA")},
    {4, 33, origem()},
    {5, 33, rodoviario},
    {6, 33, horaLacre},
    {6, 89, coluna("NUMERO_LACRE")},
    {2, 89, transferencia(&W::edtRemetente, "REMETENTE")},
    {3, 89, consignatario()},
    {4, 89, transferencia(&W::edtEmbarcador, "EMBARCADOR")},
    {5, 89, destino},
    {8, 71, vias},
    {10, 62, cidadeEmpresa},
    {10, 94, dia, Cpi10},
    {10, 107, mes, Cpi10},
    {10, 130, ano2, Cpi10},
};

// This footer leaves out the boarding point, brand, origin, road transport, copies and company
// city that the edible one prints. Each entry carries its own line offset, so the list need not
// run from top to bottom: offset 6 comes before 2 here.
const CompactField RodapeNaoComestivel[] = {
    {0, 22, notas},
    {0, 55, serie},
    {0, 76, pesoPagina(15)},
    {0, 96, quantidadePagina3(9)},
    {0, 113, temperatura},
    {6, 33, horaLacre},
    {6, 89, coluna("NUMERO_LACRE")},
    {2, 89, transferencia(&W::edtRemetente, "REMETENTE")},
    {3, 89, consignatario()},
    {4, 89, transferencia(&W::edtEmbarcador, "EMBARCADOR")},
    {5, 89, destino},
    {10, 75, dia, Cpi10},
    {10, 103, mes, Cpi10},
    {10, 121, ano2, Cpi10},
};

const CompactLayout Comestivel = paddedLayout({
    .firstLine = 15,
    .rowsPerPage = 10,
    .items = {.description = 4, .weight = 72, .weightWidth = 15, .quantity = 92, .quantityWidth = 9, .nature = 109},
    .consignee = Consignee::FirstRow,
    .continuaColumn = 124,
    .observationColumn = 4,
    .observationWidth = 132,
    .footer = RodapeComestivel,
    .footerDate = FooterDate::Today,
    .footerReopensSif = true,
});

// Two item rows more a page, from line 12; the footer moves down one line so that it starts on the
// same line as the edible one.
const CompactLayout NaoComestivel = paddedLayout({
    .firstLine = 12,
    .rowsPerPage = 12,
    .items = {.description = 4, .weight = 76, .weightWidth = 15, .quantity = 96, .quantityWidth = 9, .nature = 113},
    .consignee = Consignee::FirstRow,
    .continuaColumn = 124,
    .observationColumn = 4,
    .observationWidth = 132,
    .footer = RodapeNaoComestivel,
    .footerShift = 1,
    .footerDate = FooterDate::Today,
    .footerReopensSif = true,
});

// Only the value 1 picks the edible page; 0, 2 or a negative number gives the non-edible one. The
// unnamed second argument plays no part in the choice. The reference stays valid because both
// layouts live as long as the program.
const CompactLayout &byEdibility(int edible, int)
{
    return edible == 1 ? Comestivel : NaoComestivel;
}

} // namespace

void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printCompact(*F_CertificadoInspecao, {.edibilityProgram = QStringLiteral("/*PRG#8641*/"), .layout = byEdibility});
}

} // namespace zelta::U_ImpressaoCertificadoSanitarioVendral
