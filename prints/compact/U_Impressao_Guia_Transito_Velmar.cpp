#include "prints/compact/U_Impressao_Guia_Transito_Velmar.h"

#include "host/windows/U_CertificadoInspecao.h"
#include "prints/compact/CompactPrint.h"

namespace zelta::U_Impressao_Guia_Transito_Velmar {
namespace {

using namespace prints::compact;

// The items take lines 15 to 26: the window's velmar footer starts on line 27, so a longer guide goes
// on several pages, each with its footer. Without memo lines the separator row follows fewer than 9
// rows only. The memo lines carry the first row's certificate observation after them.
const CompactLayout Layout = memoLinesLayout({
    .firstLine = 15,
    .rowsPerPage = 12,
    .items = {.description = 7, .weight = 80, .weightWidth = 15, .quantity = 101, .quantityWidth = 9, .nature = 117},
    .consignee = Consignee::TypedTrimmed,
    .separatorColumn = 6,
    .separatorLength = 73,
    .separatorRowsLimit = 9,
    .appendsCertificateObservation = true,
    .windowFooter = &host::TF_CertificadoInspecao::ImprimeRodapeGuiaVelmar,
});

} // namespace

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printCompact(*F_CertificadoInspecao, {.layout = always<Layout>});
}

} // namespace zelta::U_Impressao_Guia_Transito_Velmar
