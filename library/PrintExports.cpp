// The export table of the plant prints: each export forwards the host's window variable to the print
// of its plant and document (ordinals as the original library numbered them).
#include "library/PrintExports.h"

#include "host/windows/U_CertificadoInspecaoAvulsa.h"
#include "library/ExportBoundary.h"
#include "library/Exports.h"
#include "prints/contract/U_Impressao_Certificado_Sanitario_Avulso_Quintara.h"
#include "prints/contract/U_Impressao_Guia_Transito_Avulso_Quintara.h"
#include "prints/classic/ClassicPrints.h"

#include <stdexcept>

namespace zelta::library {

void runPrintAtBoundary(const char *exportName, bool hasWindow, const std::function<void()> &print) noexcept
{
    atExportBoundary(exportName, [&] {
        if (!hasWindow)
            throw std::invalid_argument("no window was given to print on");
        print();
    });
}

} // namespace zelta::library

using zelta::library::runPrintExport;
using zelta::host::TF_CertificadoInspecaoAvulsa;

// 26: stand-alone transit guide.
ZELTA_EXPORT void ex_impressao_guia_transito_avulso_quintara(TF_CertificadoInspecaoAvulsa **window)
{
    runPrintExport("ex_impressao_guia_transito_avulso_quintara", window,
                   zelta::U_Impressao_Guia_Transito_Avulso_Quintara::ImprimeGuia);
}

// 42: stand-alone sanitary certificate.
ZELTA_EXPORT void ex_impressao_certificado_sanitario_avulso_quintara(TF_CertificadoInspecaoAvulsa **window)
{
    runPrintExport("ex_impressao_certificado_sanitario_avulso_quintara", window,
                   zelta::U_Impressao_Certificado_Sanitario_Avulso_Quintara::ImprimeCertificado);
}

// ---- Classic family ----

using zelta::host::TF_CertificadoInspecao;

// 14: brastel_leste transit guide.
ZELTA_EXPORT void ex_impressao_guia_transito_brastel_leste(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_guia_transito_brastel_leste", window, zelta::U_Impressao_Guia_Transito_Brastel_Leste::ImprimeGuia);
}

// 15: brastel transit guide.
ZELTA_EXPORT void ex_impressao_guia_transito_brastel(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_guia_transito_brastel", window, zelta::U_Impressao_Guia_Transito_Brastel::ImprimeGuia);
}

// 16: talvane transit guide.
ZELTA_EXPORT void ex_impressao_guia_transito_talvane(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_guia_transito_talvane", window, zelta::U_Impressao_Guia_Transito_Talvane::ImprimeGuia);
}

// 20: pradelha transit guide.
ZELTA_EXPORT void ex_impressao_guia_transito_pradelha(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_guia_transito_pradelha", window, zelta::U_Impressao_Guia_Transito_Pradelha::ImprimeGuia);
}

// 22: quintaracarne transit guide.
ZELTA_EXPORT void ex_impressao_guia_transito_quintaracarne(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_guia_transito_quintaracarne", window, zelta::U_Impressao_Guia_Transito_Quintara::ImprimeGuia);
}

// 24: lumeiranorte transit guide.
ZELTA_EXPORT void ex_impressao_guia_transito_lumeiranorte(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_guia_transito_lumeiranorte", window, zelta::U_Impressao_Guia_Transito_LumeiraNorte::ImprimeGuia);
}

// 25: lumeira transit guide.
ZELTA_EXPORT void ex_impressao_guia_transito_lumeira(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_guia_transito_lumeira", window, zelta::U_Impressao_Guia_Transito_Lumeira::ImprimeGuia);
}

// 31: rubiane sanitary certificate.
ZELTA_EXPORT void ex_impressao_certificado_sanitario_rubiane(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_certificado_sanitario_rubiane", window, zelta::U_Impressao_Certificado_Sanitario_Rubiane::ImprimeCertificado);
}

// 32: brastel_leste sanitary certificate.
ZELTA_EXPORT void ex_impressao_certificado_sanitario_brastel_leste(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_certificado_sanitario_brastel_leste", window, zelta::U_Impressao_Certificado_Sanitario_Brastel_Leste::ImprimeCertificado);
}

// 33: brastel sanitary certificate.
ZELTA_EXPORT void ex_impressao_certificado_sanitario_brastel(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_certificado_sanitario_brastel", window, zelta::U_Impressao_Certificado_Sanitario_Brastel::ImprimeCertificado);
}

// 39: quintara sanitary certificate.
ZELTA_EXPORT void ex_impressao_certificado_sanitario_quintara(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_certificado_sanitario_quintara", window, zelta::U_Impressao_Certificado_Sanitario_Quintara::ImprimeCertificado);
}

// 40: lumeiranorte sanitary certificate.
ZELTA_EXPORT void ex_impressao_certificado_sanitario_lumeiranorte(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_certificado_sanitario_lumeiranorte", window, zelta::U_Impressao_Certificado_Sanitario_LumeiraNorte::ImprimeCertificado);
}

// 41: lumeira sanitary certificate.
ZELTA_EXPORT void ex_impressao_certificado_sanitario_lumeira(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_certificado_sanitario_lumeira", window, zelta::U_Impressao_Certificado_Sanitario_Lumeira::ImprimeCertificado);
}
