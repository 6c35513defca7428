// The brastel sanitary certificate on RDprint1: 10 items a page from line 15, totals only in the last
// footer, "CONTINUA..." beside the last item of a full page, the observation (memo and the order's
// certificate observation) in rows of 126 characters, and the "Temp.: " line above the last footer.
#include "host/windows/U_CertificadoInspecao.h"
#include "prints/classic/BrastelRules.h"
#include "prints/classic/ClassicPrints.h"

namespace zelta::U_Impressao_Certificado_Sanitario_Brastel {
namespace {

using namespace prints::classic;
using prints::Cpi10;
using prints::Cpi17;
using W = host::TF_CertificadoInspecao;

// Every footer honours the transfer's boarding point, the last one too.
const ClassicField Rodape[] = {
    {25, 22, coluna("NOTAS")},
    {25, 52, edit(&W::edSerie)},
    {25, 68, somenteEm(Occasion::Final, pesoPagina(15))},
    {25, 92, somenteEm(Occasion::Final, quantidadePagina(10))},
    {27, 90, transferencia(&W::edtRemetente, remetente)},
    {28, 28, transferencia(&W::edtMarca, marcaSifEmpresa)},
    {28, 90, consignatario},
    {29, 35, transferencia(&W::edtEstabelecimentoOrigem, coluna("ESTABELECIMENTO_ORIGEM"))},
    {29, 90, transferencia(&W::edtEmbarcador, embarcador)},
    {30, 52, coluna("PLACA_VEICULO")},
    {30, 90, destino},
    {31, 35, horaLacracaoSeHouver},
    {31, 90, coluna("NUMERO_LACRE")},
    {33, 71, viasSeHouver, DefaultStyle},
    {35, 54, primeiros(21, transferencia(&W::edtPontoEmbarque, coluna("PONTO_EMBARQUE"))), Cpi10},
    {35, 92, dia, Cpi10},
    {35, 102, mes, Cpi10},
    {35, 132, ano2, Cpi10},
};

const ClassicLayout Layout{
    .printer = &W::RDprint1,
    .prepare = setRDprint2To17cpp,
    .firstRow = brastelCertificateFirstRow,
    .observation = memo,
    .firstLine = 15,
    .itemsPerPage = 10,
    .itemRow = itemRow({.description = 6, .weight = 68, .quantity = 92, .nature = 110}),
    .continua = {.column = 124},
    .closing = {.count = 73, .column = 6, .style = Cpi10},
    .observationArea = observationRows(memoAndOrder, 126, 6, Cpi17),
    .beforeFinalFooter = temperatureRow(QStringLiteral("Temp.: "), 6, false),
    .footer = Rodape,
};

} // namespace

void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printClassic(*F_CertificadoInspecao, Layout);
}

} // namespace zelta::U_Impressao_Certificado_Sanitario_Brastel
