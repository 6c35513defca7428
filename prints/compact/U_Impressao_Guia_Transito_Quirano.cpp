/*
 * Prints the guide's items through a memo-lines layout, with the footer left to a window method,
 * so footer positions cannot be changed here.
 */
#include "prints/compact/U_Impressao_Guia_Transito_Quirano.h"

#include "host/windows/U_CertificadoInspecao.h"
#include "prints/compact/CompactPrint.h"

namespace zelta::U_Impressao_Guia_Transito_Quirano {
namespace {

using namespace prints::compact;

const CompactLayout Layout = memoLinesLayout({
    .firstLine = 13,
    .rowsPerPage = 9,
    .items = {.description = 10, .weight = 71, .weightWidth = 15, .quantity = 92, .quantityWidth = 9, .nature = 108},
    .consignee = Consignee::Typed,
    .separatorColumn = 8,
    .separatorLength = 73,
    .windowFooter = &host::TF_CertificadoInspecao::ImprimeRodapeGuiaQuirano,
    .simpleFooterByParameters = true,
});

} // namespace

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printCompact(*F_CertificadoInspecao, {.layout = always<Layout>});
}

} // namespace zelta::U_Impressao_Guia_Transito_Quirano
