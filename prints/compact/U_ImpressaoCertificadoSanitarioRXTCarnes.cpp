/*
 * Defines a single page, a footer table and the layout that refers to it, and passes it to
 * printCompact with the window and the edibility program. Both objects are built before any print
 * and are only read afterwards.
 */
#include "prints/compact/U_ImpressaoCertificadoSanitarioRXTCarnes.h"

#include "contract/U_CertificadoInspecao.h"
#include "prints/compact/CompactPrint.h"

namespace zelta::U_ImpressaoCertificadoSanitarioRXTCarnes {
namespace {

using namespace prints::compact;
using prints::Cpi10;
using W = host::TF_CertificadoInspecao;

// From the current line L, which after the fill is line 24.
const CompactField Rodape[] = {
    {0, 20, notas},
    {0, 54, serie},
    {0, 78, pesoPagina(15)},
    {0, 95, quantidadePagina3(9)},
    {0, 111, temperatura},
    {1, 25, transferencia(&W::edtPontoEmbarque, "PONTO_EMBARQUE")},
    {1, 93, transferencia(&W::edtRemetente, &HeaderValues::sender)},
    {2, 24, transferencia(&W::edtMarca, "MARCA")},
    {2, 94, consignatario()},
    {3, 28, origem()},
    {3, 93, transferencia(&W::edtEmbarcador, &HeaderValues::shipper)},
    {4, 25, rodoviario},
    {4, 92, destino},
    {5, 29, horaLacre},
    {5, 93, coluna("NUMERO_LACRE")},
    {6, 61, viasSeHouver},
    {8, 95, dia, Cpi10},
    {8, 105, mes, Cpi10},
    {8, 134, ano2, Cpi10},
};

const CompactLayout Layout = paddedLayout({
    .firstLine = 14,
    .rowsPerPage = 10,
    .items = {.description = 5, .weight = 78, .weightWidth = 15, .quantity = 95, .quantityWidth = 9, .nature = 111},
    .observationText = ObservationText::JoinedSpaced,
    .observationColumn = 5,
    .observationWidth = 132,
    .footer = Rodape,
});

} // namespace

void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    // Layout is a template argument of always, so it has to stay an object with static storage and
    // cannot become a local.
    printCompact(*F_CertificadoInspecao,
                 {.edibilityProgram = QStringLiteral("/*PRG#8936*/"), .layout = always<Layout>});
}

} // namespace zelta::U_ImpressaoCertificadoSanitarioRXTCarnes
