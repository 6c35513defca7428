/*
 * Prints the guide on a single page layout whose footer follows the padded item rows, with the
 * footer dated today. ImprimeGuia also passes an edibility program, yet always<Layout> returns the
 * same page for any result.
 */
#include "prints/compact/U_ImpressaoGuiaTransitoVendral.h"

#include "contract/U_CertificadoInspecao.h"
#include "prints/compact/CompactPrint.h"

namespace zelta::U_ImpressaoGuiaTransitoVendral {
namespace {

using namespace prints::compact;
using prints::Cpi10;
using W = host::TF_CertificadoInspecao;

// From the current line L, which after the fill is line 25.
const CompactField Rodape[] = {
    {0, 20, notas},
    {0, 53, serie},
    {0, 77, pesoPagina(15)},
    {0, 97, quantidadePagina3(9)},
    {0, 114, temperatura},
    {2, 34, transferencia(&W::edtPontoEmbarque, "PONTO_EMBARQUE")},
    {2, 90, transferencia(&W::edtRemetente, "REMETENTE")},
    {3, 34, transferencia(&W::edtMarca, "MARCA")},
    {3, 90, consignatario()},
    {4, 34, origem()},
    {4, 90, transferencia(&W::edtEmbarcador, "EMBARCADOR")},
    {5, 34, rodoviario},
    {5, 90, destino},
    {6, 34, horaLacre},
    {6, 90, coluna("NUMERO_LACRE")},
    {8, 70, vias},
    {10, 95, dia, Cpi10},
    {10, 108, mes, Cpi10},
    {10, 131, ano2, Cpi10},
};

const CompactLayout Layout = paddedLayout({
    .firstLine = 15,
    .rowsPerPage = 10,
    .items = {.description = 5, .weight = 77, .weightWidth = 15, .quantity = 97, .quantityWidth = 9, .nature = 114},
    .consignee = Consignee::FirstRow,
    .observationColumn = 5,
    .observationWidth = 132,
    .footer = Rodape,
    .footerDate = FooterDate::Today,
    .footerReopensSif = true,
});

} // namespace

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printCompact(*F_CertificadoInspecao,
                 {.edibilityProgram = QStringLiteral("/*PRG#8637*/"), .layout = always<Layout>});
}

} // namespace zelta::U_ImpressaoGuiaTransitoVendral
