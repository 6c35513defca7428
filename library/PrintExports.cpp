// The export table of the plant prints: each export forwards the host's window variable to the print
// of its plant and document (ordinals as the original library numbered them).
#include "library/PrintExports.h"

#include "host/windows/U_CertificadoInspecaoAvulsa.h"
#include "library/ExportBoundary.h"
#include "library/Exports.h"
#include "prints/contract/U_Impressao_Certificado_Sanitario_Avulso_Quintara.h"
#include "prints/contract/U_Impressao_Guia_Transito_Avulso_Quintara.h"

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
