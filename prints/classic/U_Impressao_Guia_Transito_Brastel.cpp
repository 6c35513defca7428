// The brastel transit guide on RDprint2: 10 items a page from line 15, page totals and the
// temperature in every footer, and the memo (with the first row's order observation after it) line by
// line, each justified to 72 characters after "OBS:". The memo itself is left as the user typed it.
#include "contract/U_CertificadoInspecao.h"
#include "prints/classic/BrastelRules.h"
#include "prints/classic/ClassicPrints.h"

namespace zelta::U_Impressao_Guia_Transito_Brastel {
namespace {

using namespace prints::classic;
using prints::Cpi10;
using prints::Cpi17;
using W = host::TF_CertificadoInspecao;

const ClassicField Rodape[] = {
    {25, 22, coluna("NOTAS")},
    {25, 52, edit(&W::edSerie)},
    {25, 70, pesoPagina(15)},
    {25, 90, quantidadePagina(9)},
    {25, 110, prefixo(QStringLiteral("Temp.: "), temperatura)},
    {27, 90, transferencia(&W::edtRemetente, comSifEmpresa(remetente))},
    {28, 25, transferencia(&W::edtMarca, marcaSifEmpresa)},
    {28, 90, consignatario},
    {29, 35, transferencia(&W::edtEstabelecimentoOrigem, coluna("ESTABELECIMENTO_ORIGEM"))},
    {29, 90, transferencia(&W::edtEmbarcador, comSifEmpresa(embarcador))},
    {30, 50, coluna("PLACA_VEICULO")},
    {30, 90, destino},
    {31, 35, horaLacracaoSeHouver},
    {31, 90, lacreSif},
    {35, 54, primeiros(21, transferencia(&W::edtPontoEmbarque, coluna("PONTO_EMBARQUE"))), Cpi10},
    {35, 91, dia, Cpi10},
    {35, 103, mes, Cpi10},
    {35, 132, ano2, Cpi10},
};

const ClassicLayout Layout{
    .printer = &W::RDprint2,
    .prepare = setRDprint2To17cpp,
    .firstRow = brastelGuideFirstRow,
    .observation = memoWithOrderObservation,
    .firstLine = 15,
    .itemsPerPage = 10,
    .itemRow = itemRow({.description = 6, .weight = 70, .quantity = 90, .quantityWidth = 9, .nature = 110}),
    .closing = {.count = 74, .column = 6, .style = Cpi10},
    .observationArea =
        memoLineRows({.labelColumn = 6, .labelStyle = Cpi17, .textColumn = 12, .textStyle = Cpi17, .width = 72}),
    .footer = Rodape,
};

} // namespace

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printClassic(*F_CertificadoInspecao, Layout);
}

} // namespace zelta::U_Impressao_Guia_Transito_Brastel
