/*
 * Prints the guide's items through a memo-lines layout and leaves the footer to a method of the
 * window, so there is no footer table here.
 */
#include "prints/compact/U_ImpressaoGuiaTransitoSermide.h"

#include "host/windows/U_CertificadoInspecao.h"
#include "prints/compact/CompactPrint.h"

namespace zelta::U_ImpressaoGuiaTransitoSermide {
namespace {

using namespace prints::compact;

const CompactLayout Layout = memoLinesLayout({
    .firstLine = 11,
    .rowsPerPage = 12,
    .items = {.description = 10, .weight = 68, .weightWidth = 15, .quantity = 92, .quantityWidth = 9, .nature = 108},
    .consignee = Consignee::FirstRow,
    .separatorColumn = 8,
    .separatorLength = 73,
    .windowFooter = &host::TF_CertificadoInspecao::ImprimeRodapeGuiaSermide,
    .simpleFooterByParameters = true,
});

} // namespace

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printCompact(*F_CertificadoInspecao, {.layout = always<Layout>});
}

} // namespace zelta::U_ImpressaoGuiaTransitoSermide
