/*
 * Prints the guide on the page that colmedaPage builds, as the colmeda certificate does, but with
 * its own three options and no program text.
 */
#include "prints/compact/U_ImpressaoGuiaTransitoColMeda.h"

#include "prints/compact/ColmedaPage.h"

namespace zelta::U_ImpressaoGuiaTransitoColMeda {
namespace {

using namespace prints::compact;

// All three options differ from the certificate's.
const CompactLayout Layout = colmedaPage({
    .quantityWidth = 9,
    .continuaAfterItem = Continua::FooterLine,
    .footerReopensSif = true,
});

} // namespace

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printCompact(*F_CertificadoInspecao, {.layout = always<Layout>});
}

} // namespace zelta::U_ImpressaoGuiaTransitoColMeda
