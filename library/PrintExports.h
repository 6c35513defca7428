// The print exports: one C function per plant and document, named exactly as the host calls it. Each
// takes the address of the host's variable that holds the window and hands that reference on to the
// plant's print. Adding a print is one line of the table in PrintExports.cpp, its declaration here and
// its name in exports.map:
//
//     ZELTA_PRINT_EXPORT(ex_impressao_certificado_sanitario_x, TF_CertificadoInspecao,
//                        zelta::U_Impressao_X::ImprimeCertificado)
//
// The C boundary: nothing the print throws reaches the host. The platform's silent abort (a print that
// told the user there is nothing to print) ends the call quietly and leaves "Operation aborted" as the
// last error; any other failure is written to standard error and kept as the last error
// (ZeltaLastError). A null window variable is such a failure. The host reads the last error after the
// call to know whether the pages are whole.
#pragma once

#include "library/Exports.h"

#include <functional>

namespace zelta::host {
class TF_CertificadoInspecao;
class TF_CertificadoInspecaoAvulsa;
} // namespace zelta::host

// The exports, in the order of their ordinals.
ZELTA_EXPORT void ex_impressao_certificado_sanitario_kdl_alimentos(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_guia_transito_kdl_alimentos(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_certificado_sanitario_rxtcarnes(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_guia_transito_rxtcarnes(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_guia_transito_quirano(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_guia_transito_colmeda(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_guia_transito_velmar(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_guia_transito_sermide_lavrel(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_ImpressaoGuiaTransitoSermide(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_guia_transito_brastel_leste(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_guia_transito_brastel(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_guia_transito_talvane(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_ImpressaoGuiaTransitoCordanaVelmar(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_guia_transito_cordana_pirelo(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_guia_transito_cordana(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_guia_transito_pradelha(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_ImpressaoGuiaTransitoVendral(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_guia_transito_quintaracarne(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_guia_transito_fontela(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_guia_transito_lumeiranorte(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_guia_transito_lumeira(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_guia_transito_avulso_quintara(zelta::host::TF_CertificadoInspecaoAvulsa **window);
ZELTA_EXPORT void ex_impressao_certificado_sanitario_quirano(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_certificado_sanitario_ilvera(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_certificado_sanitario_colmeda(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_certificado_sanitario_oresta(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_certificado_sanitario_rubiane(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_certificado_sanitario_brastel_leste(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_certificado_sanitario_brastel(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_ImpressaoCertificadoSanitarioCordanaVelmar(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_certificado_sanitario_cordana_taubel(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_certificado_sanitario_cordana_pirelo(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_certificado_sanitario_cordana(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_certificado_sanitario_vendral(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_certificado_sanitario_quintara(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_certificado_sanitario_lumeiranorte(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void ex_impressao_certificado_sanitario_lumeira(zelta::host::TF_CertificadoInspecao **window);
ZELTA_EXPORT void
ex_impressao_certificado_sanitario_avulso_quintara(zelta::host::TF_CertificadoInspecaoAvulsa **window);

namespace zelta::library {

void runPrintAtBoundary(const char *exportName, bool hasWindow, const std::function<void()> &print) noexcept;

template<typename Window>
void runPrintExport(const char *exportName, Window **windowVariable, void (*print)(Window *&)) noexcept
{
    runPrintAtBoundary(exportName, windowVariable && *windowVariable, [&] { print(*windowVariable); });
}

} // namespace zelta::library
