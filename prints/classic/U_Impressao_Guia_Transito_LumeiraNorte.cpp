// The lumeiranorte transit guide: the host's report, 12 items a page from line 11 on RDprint2, and up
// to eight observation rows: the memo's trimmed text filled with " X", as the memo wraps it, each row
// justified to 74 characters. The memo itself is left as the user typed it.
#include "host/windows/U_CertificadoInspecao.h"
#include "prints/classic/ClassicPrint.h"
#include "prints/classic/ClassicPrints.h"
#include "prints/contract/WorkstationClock.h"

namespace zelta::U_Impressao_Guia_Transito_LumeiraNorte {
namespace {

using namespace prints::classic;
using prints::Cpi10;
using W = host::TF_CertificadoInspecao;

const ClassicField Rodape[] = {
    {24, 22, coluna("NOTAS")},
    {24, 52, edit(&W::edSerie)},
    {24, 116, temperatura},
    {24, 76, pesoPagina(15)},
    {24, 96, quantidadePagina(10)},
    {26, 86, coluna("REMETENTE")},
    {27, 86, consignatario},
    {28, 24, somenteEm(Occasion::ItemBreak, coluna("ESTABELECIMENTO_ORIGEM"))},
    {28, 30, excetoEm(Occasion::ItemBreak, coluna("ESTABELECIMENTO_ORIGEM"))},
    {28, 86, coluna("EMBARCADOR")},
    {29, 28, coluna("MEIO_TRANSPORTE")},
    {29, 86, destino},
    {30, 30, horaLacracao},
    {30, 86, lacreSif},
    {31, 61, vias},
    {34, 78, dia, Cpi10},
    {34, 88, mes, Cpi10},
    {34, 128, ano2, Cpi10},
};

FirstRow primeiraLinha(ClassicPrint &print)
{
    return {.consignee = firstRowColumn(print, "CONSIGNATARIO"), .date = prints::Now()};
}

const ClassicLayout Layout{
    .printer = &W::RDprint2,
    .firstRow = primeiraLinha,
    .observation = memo,
    .firstLine = 11,
    .itemsPerPage = 12,
    .itemRow = itemRow({.description = 9, .weight = 76, .quantity = 97, .quantityWidth = 9, .nature = 110}),
    .closing = {.count = 74, .column = 9, .style = Cpi10},
    .observationArea = memoLineRows({.labelColumn = 9,
                                     .labelStyle = Cpi10,
                                     .textColumn = 9,
                                     .textStyle = Cpi10,
                                     .width = 74,
                                     .fill = QStringLiteral(" X"),
                                     .fillCount = 584,
                                     .maxLines = 8}),
    .footer = Rodape,
};

} // namespace

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printClassic(*F_CertificadoInspecao, Layout);
}

} // namespace zelta::U_Impressao_Guia_Transito_LumeiraNorte
