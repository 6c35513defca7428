/*
 * Prints the guide in one of two pages, chosen by the guide model. Each page is a layout tied to
 * its own footer table, whose offsets count from the line after the item rows. ImprimeGuia gives
 * printCompact the selector byGuideModel rather than a fixed layout, and names no edibility
 * program.
 */
#include "prints/compact/U_ImpressaoGuiaTransitoRXTCarnes.h"

#include "host/windows/U_CertificadoInspecao.h"
#include "prints/compact/CompactPrint.h"

namespace zelta::U_ImpressaoGuiaTransitoRXTCarnes {
namespace {

using namespace prints::compact;
using prints::Cpi10;
using W = host::TF_CertificadoInspecao;

// Guide model 0: 9 items from line 15; the footer from the current line L (24 after the fill).
const CompactField RodapeModelo0[] = {
    {0, 25, notas},
    {0, 57, serie},
    {0, 70, pesoPagina(15)},
    {0, 90, quantidadePagina3(9)},
    {0, 110, temperatura},
    {1, 32, transferencia(&W::edtPontoEmbarque, "PONTO_EMBARQUE")},
    {1, 92, transferencia(&W::edtRemetente, &HeaderValues::sender)},
    {2, 30, transferencia(&W::edtMarca, "MARCA")},
    {2, 97, consignatario()},
    {3, 37, origem()},
    {3, 95, transferencia(&W::edtEmbarcador, "EMBARCADOR")},
    {4, 30, texto(QStringLiteral("RODOVIARIO"))},
    {4, 55, cabecalho(&HeaderValues::shipper)},
    {4, 90, destino},
    {5, 39, horaLacre},
    {5, 92, coluna("NUMERO_LACRE")},
    {7, 78, viasSeHouver},
    {9, 50, cidade(24, QStringLiteral(",")), Cpi10},
    {9, 95, dia, Cpi10},
    {9, 108, mes, Cpi10},
    {9, 134, ano2, Cpi10},
};

// Any other guide model: 12 items from line 16; the footer from L (28 after the fill).
const CompactField RodapeModelo1[] = {
    {0, 32, notas},
    {0, 63, serie},
    {0, 70, pesoPagina(15)},
    {0, 90, quantidadePagina3(9)},
    {0, 114, temperatura},
    {1, 27, transferencia(&W::edtPontoEmbarque, "PONTO_EMBARQUE")},
    {1, 98, transferencia(&W::edtRemetente, &HeaderValues::sender)},
    {3, 26, transferencia(&W::edtMarca, "MARCA")},
    {3, 103, consignatario()},
    {5, 35, origem()},
    {5, 102, transferencia(&W::edtEmbarcador, &HeaderValues::shipper)},
    {7, 28, rodoviario},
    {7, 97, destino},
    {9, 36, horaLacre},
    {9, 100, coluna("NUMERO_LACRE")},
    {11, 75, viasSeHouver},
    {19, 50, cidade(24, QStringLiteral(",")), Cpi10},
    {19, 92, dia, Cpi10},
    {19, 103, mes, Cpi10},
    {19, 134, ano2, Cpi10},
};

const CompactLayout Modelo0 = paddedLayout({
    .firstLine = 15,
    .rowsPerPage = 9,
    .items = {.description = 8, .weight = 70, .weightWidth = 15, .quantity = 90, .quantityWidth = 9, .nature = 110},
    .observationColumn = 8,
    .observationWidth = 128,
    .footer = RodapeModelo0,
});

const CompactLayout Modelo1 = paddedLayout({
    .firstLine = 16,
    .rowsPerPage = 12,
    .items = {.description = 8, .weight = 70, .weightWidth = 15, .quantity = 90, .quantityWidth = 9, .nature = 114},
    .observationColumn = 8,
    .observationWidth = 128,
    .footer = RodapeModelo1,
});

// Model 0 alone has its own page; 1, 2 or a negative value all give Modelo1, so a new model prints
// there until it gets a case here. The first argument is ignored but keeps the signature the same
// as that of the other selectors.
const CompactLayout &byGuideModel(int, int guideModel)
{
    return guideModel == 0 ? Modelo0 : Modelo1;
}

} // namespace

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printCompact(*F_CertificadoInspecao, {.layout = byGuideModel});
}

} // namespace zelta::U_ImpressaoGuiaTransitoRXTCarnes
