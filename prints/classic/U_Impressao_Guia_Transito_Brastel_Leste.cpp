// The brastel_leste transit guide on RDprint2: 14 items a page from line 15, page totals and the
// temperature in every footer, and the memo (with the first row's order observation after it) line by
// line, each justified to 72 characters after "OBS:". The memo itself is left as the user typed it.
#include "contract/U_CertificadoInspecao.h"
#include "prints/classic/BrastelRules.h"
#include "prints/classic/ClassicPrints.h"

namespace zelta::U_Impressao_Guia_Transito_Brastel_Leste {
namespace {

using namespace prints::classic;
using prints::Cpi10;
using W = host::TF_CertificadoInspecao;

// A page broken among the observation lines puts the invoices and the series a little apart.
const ClassicField Rodape[] = {
    {30, 23, excetoEm(Occasion::ObservationBreak, coluna("NOTAS"))},
    {30, 27, somenteEm(Occasion::ObservationBreak, coluna("NOTAS"))},
    {30, 53, excetoEm(Occasion::ObservationBreak, edit(&W::edSerie))},
    {30, 50, somenteEm(Occasion::ObservationBreak, edit(&W::edSerie))},
    {30, 66, pesoPagina(15)},
    {30, 85, quantidadePagina(10)},
    {30, 108, prefixo(QStringLiteral("Temp.: "), temperatura)},
    {32, 88, transferencia(&W::edtRemetente, comSifEmpresa(remetente))},
    {33, 88, consignatario},
    {34, 90, transferencia(&W::edtEmbarcador, comSifEmpresa(embarcador))},
    {35, 50, coluna("PLACA_VEICULO")},
    {35, 88, destino},
    {36, 35, horaLacracaoSeHouver},
    {36, 88, lacreSif},
    {40, 75, dia, Cpi10},
    {40, 98, mes, Cpi10},
    {40, 125, ano4, Cpi10},
};

const ClassicLayout Layout{
    .printer = &W::RDprint2,
    .prepare = setRDprint2To17cpp,
    .firstRow = brastelGuideFirstRow,
    .observation = memoWithOrderObservation,
    .firstLine = 15,
    .itemsPerPage = 14,
    .itemRow = itemRow({.description = 4, .weight = 66, .quantity = 85, .quantityWidth = 9, .nature = 108}),
    .closing = {.count = 74, .column = 4, .style = Cpi10},
    .observationArea =
        memoLineRows({.labelColumn = 4, .labelStyle = Cpi10, .textColumn = 10, .textStyle = Cpi10, .width = 72}),
    .footer = Rodape,
};

} // namespace

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printClassic(*F_CertificadoInspecao, Layout);
}

} // namespace zelta::U_Impressao_Guia_Transito_Brastel_Leste
