/*
 * Hands the window to printCompact with a page built by colmedaPage from three options, and the
 * same page serves every print.
 */
#include "prints/compact/U_ImpressaoCertificadoSanitarioColmeda.h"

#include "prints/compact/ColmedaPage.h"

namespace zelta::U_ImpressaoCertificadoSanitarioColmeda {
namespace {

using namespace prints::compact;

// The quantity is 12 wide here, against 9 in the colmeda guide.
const CompactLayout Layout = colmedaPage({
    .quantityWidth = 12,
    .continuaAfterItem = Continua::LastRow,
    .footerReopensSif = false,
});

} // namespace

void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printCompact(*F_CertificadoInspecao,
                 {.lotMarkingProgram = QStringLiteral("/*PRG# 6111*/ "), .layout = always<Layout>});
}

} // namespace zelta::U_ImpressaoCertificadoSanitarioColmeda
