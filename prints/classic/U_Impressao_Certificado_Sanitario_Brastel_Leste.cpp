// The brastel_leste sanitary certificate on RDprint2: 14 items a page from line 15, "CONTINUA..."
// beside the last item of a full page, the observation (memo and the order's certificate observation)
// in up to three pieces, the bare temperature after a third piece, and the "Temp.: " line above the
// last footer.
#include "host/windows/U_CertificadoInspecao.h"
#include "prints/classic/BrastelRules.h"
#include "prints/classic/ClassicPrints.h"

namespace zelta::U_Impressao_Certificado_Sanitario_Brastel_Leste {
namespace {

using namespace prints::classic;
using prints::Cpi10;
using prints::Cpi17;
using W = host::TF_CertificadoInspecao;

// The page that breaks before the third observation piece names the shipping company as shipper.
QString embarcadorDoCertificado(const ClassicContext &c)
{
    if (c.occasion == Occasion::ObservationBreak && c.nextPiece == 3)
        return comSifEmpresa(nomeEmpresa)(c);
    return c.first.shipper;
}

const ClassicField Rodape[] = {
    {30, 23, coluna("NOTAS")},
    {30, 53, edit(&W::edSerie)},
    {30, 66, pesoPagina(15)},
    {30, 85, quantidadePagina(10)},
    {32, 88, transferencia(&W::edtRemetente, remetente)},
    {33, 88, consignatario},
    {34, 36, transferencia(&W::edtEstabelecimentoOrigem, coluna("ESTABELECIMENTO_ORIGEM"))},
    {34, 88, transferencia(&W::edtEmbarcador, embarcadorDoCertificado)},
    {35, 50, coluna("PLACA_VEICULO")},
    {35, 88, destino},
    {36, 35, horaLacracaoSeHouver},
    {36, 88, coluna("NUMERO_LACRE")},
    {40, 75, dia, Cpi10},
    {40, 98, mes, Cpi10},
    {40, 125, ano4, Cpi10},
};

const ClassicLayout Layout{
    .printer = &W::RDprint2,
    .prepare = setRDprint2To17cpp,
    .firstRow = brastelCertificateFirstRow,
    .observation = memoAndOrder,
    .firstLine = 15,
    .itemsPerPage = 14,
    .itemRow = itemRow({.description = 4, .weight = 66, .quantity = 85, .nature = 108}),
    .continua = {.column = 122},
    .closing = {.count = 73, .column = 4, .style = Cpi10},
    .observationArea = observationPieces(126, 4, Cpi17, temperatureRow({}, 4, true)),
    .beforeFinalFooter = temperatureRow(QStringLiteral("Temp.: "), 4, false),
    .footer = Rodape,
};

} // namespace

void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printClassic(*F_CertificadoInspecao, Layout);
}

} // namespace zelta::U_Impressao_Certificado_Sanitario_Brastel_Leste
