#include "prints/compact/U_ImpressaoGuiaTransitoSermideLavrel.h"

#include "contract/U_CertificadoInspecao.h"
#include "prints/compact/CompactPrint.h"

namespace zelta::U_ImpressaoGuiaTransitoSermideLavrel {
namespace {

using namespace prints::compact;
using prints::Cpi10;
using W = host::TF_CertificadoInspecao;

// On fixed lines (the column base of -5 already added); "METODO_C" changes the lower part.
const CompactField Rodape[] = {
    {24, 20, notas},
    {24, 50, serie},
    {24, 68, pesoPagina(15)},
    {24, 91, quantidadePagina(9)},
    {24, 107, temperatura},
    {26, 21, transferencia(&W::edtPontoEmbarque, "PONTO_EMBARQUE")},
    {26, 84, transferencia(&W::edtRemetente, &HeaderValues::sender)},
    {27, 20, transferencia(&W::edtMarca, "MARCA")},
    {27, 85, consignatario()},
    {28, 22, origem(true)},
    {28, 28, seMetodoC(texto(QStringLiteral("S.I.F.")))},
    {28, 84, transferencia(&W::edtEmbarcador, &HeaderValues::shipper)},
    {29, 20, coluna("MEIO_TRANSPORTE")},
    {29, 79, destino},
    {30, 83, coluna("NUMERO_LACRE")},
    {30, 31, horaLacre},
    {31, 55, seMetodoC(viasSeHouver)},
    {31, 59, senaoMetodoC(viasSeHouver)},
    {32, 10, seMetodoC(observacaoCertificado(0))},
    {33, 10, seMetodoC(observacaoCertificado(1))},
    {34, 20, seMetodoC(cidade(24, {})), Cpi10},
    {34, 70, seMetodoC(dia), Cpi10},
    {34, 90, seMetodoC(mes), Cpi10},
    {34, 115, seMetodoC(ano2), Cpi10},
    {35, 40, senaoMetodoC(cidade(24, {})), Cpi10},
    {35, 81, senaoMetodoC(dia), Cpi10},
    {35, 91, senaoMetodoC(mes), Cpi10},
    {36, 120, senaoMetodoC(ano4), Cpi10},
};

const CompactLayout Layout{
    .firstLine = 11,
    .rowsPerPage = 12,
    .items = {.description = 2, .weight = 68, .weightWidth = 15, .quantity = 92, .quantityWidth = 9, .nature = 108},
    .consignee = Consignee::Typed,
    .observation = Observation::MemoLines,
    .observationColumn = 6,
    .separatorColumn = 2,
    .separatorLength = 76,
    .footer = Rodape,
    .footerBelowRows = false,
    .sifList = SifList{.line = 28,
                       .column = 47,
                       .prefix = QStringLiteral(","),
                       .metodoCColumn = 33,
                       .metodoCPrefix = QStringLiteral(" ")},
    .metodoCTotalsFromWindow = true,
};

} // namespace

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printCompact(*F_CertificadoInspecao, {.layout = always<Layout>});
}

} // namespace zelta::U_ImpressaoGuiaTransitoSermideLavrel
