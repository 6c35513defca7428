// The talvane transit guide on RDprint2: 10 items a page from line 14, the plant's name and SIF as the
// brand, the memo (with the first row's order observation after it) line by line, each cut to 72
// characters after "OBS:", and the document dated with the company's billing date. The memo itself is
// left as the user typed it.
#include "contract/U_CertificadoInspecao.h"
#include "prints/classic/ClassicPrint.h"
#include "prints/classic/ClassicPrints.h"
#include "prints/contract/TextLayout.h"

namespace zelta::U_Impressao_Guia_Transito_Talvane {
namespace {

using namespace prints::classic;
using prints::Cpi10;
using prints::Cpi17;
using W = host::TF_CertificadoInspecao;

QString cidadeDireita(const ClassicContext &c)
{
    return prints::PreencheEsquerda(cidadeEmpresa(c), 30);
}

// A transfer edit replaces its value only when it holds text.
const ClassicField Rodape[] = {
    {24, 25, coluna("NOTAS")},
    {24, 52, edit(&W::edSerie)},
    {24, 70, pesoPagina(15)},
    {24, 90, quantidadePagina(9)},
    {24, 110, prefixo(QStringLiteral("Temp.: "), temperatura)},
    {27, 31, primeiros(21, transferenciaPreenchida(&W::edtPontoEmbarque, coluna("PONTO_EMBARQUE")))},
    {27, 90, transferenciaPreenchida(&W::edtRemetente, coluna("REMETENTE"))},
    {28, 25, transferenciaPreenchida(&W::edtMarca, texto(QStringLiteral("TALVANE - S.I.F.: 4816")))},
    {28, 90, consignatario},
    {29, 35, transferenciaPreenchida(&W::edtEstabelecimentoOrigem, coluna("ESTABELECIMENTO_ORIGEM"))},
    {29, 90, transferenciaPreenchida(&W::edtEmbarcador, coluna("EMBARCADOR"))},
    {30, 50, coluna("PLACA_VEICULO")},
    {30, 90, destino},
    {31, 39, horaLacracaoSeHouver},
    {31, 90, lacreSif},
    {32, 80, viasTexto},
    {35, 33, cidadeDireita, Cpi10},
    {35, 88, dia, Cpi10},
    {35, 99, mes, Cpi10},
    {35, 126, ano2, Cpi10},
};

FirstRow primeiraLinha(ClassicPrint &print)
{
    return {.consignee = firstRowColumn(print, "CONSIGNATARIO"), .date = billingDate(print)};
}

const ClassicLayout Layout{
    .printer = &W::RDprint2,
    .prepare = setRDprint2To17cpp,
    .firstRow = primeiraLinha,
    .observation = memoWithOrderObservation,
    .firstLine = 14,
    .itemsPerPage = 10,
    .itemRow = itemRow({.description = 6, .weight = 70, .quantity = 90, .quantityWidth = 9, .nature = 110}),
    .closing = {.count = 74, .column = 6, .style = Cpi10},
    .observationArea = memoLineRows(
        {.labelColumn = 6, .labelStyle = Cpi17, .textColumn = 12, .textStyle = Cpi17, .width = 72, .justify = false}),
    .footer = Rodape,
};

} // namespace

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printClassic(*F_CertificadoInspecao, Layout);
}

} // namespace zelta::U_Impressao_Guia_Transito_Talvane
