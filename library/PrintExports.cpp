// The export table of the plant prints: each export forwards the host's window variable to the print
// of its plant and document (ordinals as the original library numbered them).
#include "library/PrintExports.h"

#include "contract/U_CertificadoInspecaoAvulsa.h"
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

// ---- Compact family (prints/compact) ----
#include "prints/compact/U_ImpressaoCertificadoSanitarioColmeda.h"
#include "prints/compact/U_ImpressaoCertificadoSanitarioKDLAlimentos.h"
#include "prints/compact/U_ImpressaoCertificadoSanitarioRXTCarnes.h"
#include "prints/compact/U_ImpressaoCertificadoSanitarioVendral.h"
#include "prints/compact/U_ImpressaoGuiaTransitoColMeda.h"
#include "prints/compact/U_ImpressaoGuiaTransitoKDLAlimentos.h"
#include "prints/compact/U_ImpressaoGuiaTransitoRXTCarnes.h"
#include "prints/compact/U_ImpressaoGuiaTransitoSermide.h"
#include "prints/compact/U_ImpressaoGuiaTransitoSermideLavrel.h"
#include "prints/compact/U_ImpressaoGuiaTransitoVendral.h"
#include "prints/compact/U_Impressao_Certificado_Sanitario_Quirano.h"
#include "prints/compact/U_Impressao_Guia_Transito_Quirano.h"
#include "prints/compact/U_Impressao_Guia_Transito_Velmar.h"

using zelta::host::TF_CertificadoInspecao;

// 5: kdl_alimentos sanitary certificate.
ZELTA_EXPORT void ex_impressao_certificado_sanitario_kdl_alimentos(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_certificado_sanitario_kdl_alimentos", window, zelta::U_ImpressaoCertificadoSanitarioKDLAlimentos::ImprimeCertificado);
}

// 6: kdl_alimentos transit guide.
ZELTA_EXPORT void ex_impressao_guia_transito_kdl_alimentos(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_guia_transito_kdl_alimentos", window, zelta::U_ImpressaoGuiaTransitoKDLAlimentos::ImprimeGuia);
}

// 7: rxtcarnes sanitary certificate.
ZELTA_EXPORT void ex_impressao_certificado_sanitario_rxtcarnes(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_certificado_sanitario_rxtcarnes", window, zelta::U_ImpressaoCertificadoSanitarioRXTCarnes::ImprimeCertificado);
}

// 8: rxtcarnes transit guide.
ZELTA_EXPORT void ex_impressao_guia_transito_rxtcarnes(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_guia_transito_rxtcarnes", window, zelta::U_ImpressaoGuiaTransitoRXTCarnes::ImprimeGuia);
}

// 9: quirano transit guide.
ZELTA_EXPORT void ex_impressao_guia_transito_quirano(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_guia_transito_quirano", window, zelta::U_Impressao_Guia_Transito_Quirano::ImprimeGuia);
}

// 10: colmeda transit guide.
ZELTA_EXPORT void ex_impressao_guia_transito_colmeda(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_guia_transito_colmeda", window, zelta::U_ImpressaoGuiaTransitoColMeda::ImprimeGuia);
}

// 11: velmar transit guide.
ZELTA_EXPORT void ex_impressao_guia_transito_velmar(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_guia_transito_velmar", window, zelta::U_Impressao_Guia_Transito_Velmar::ImprimeGuia);
}

// 12: sermide_lavrel transit guide.
ZELTA_EXPORT void ex_impressao_guia_transito_sermide_lavrel(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_guia_transito_sermide_lavrel", window, zelta::U_ImpressaoGuiaTransitoSermideLavrel::ImprimeGuia);
}

// 13: sermide transit guide.
ZELTA_EXPORT void ex_ImpressaoGuiaTransitoSermide(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_ImpressaoGuiaTransitoSermide", window, zelta::U_ImpressaoGuiaTransitoSermide::ImprimeGuia);
}

// 21: vendral transit guide.
ZELTA_EXPORT void ex_ImpressaoGuiaTransitoVendral(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_ImpressaoGuiaTransitoVendral", window, zelta::U_ImpressaoGuiaTransitoVendral::ImprimeGuia);
}

// 27: quirano sanitary certificate.
ZELTA_EXPORT void ex_impressao_certificado_sanitario_quirano(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_certificado_sanitario_quirano", window, zelta::U_Impressao_Certificado_Sanitario_Quirano::ImprimeCertificado);
}

// 29: colmeda sanitary certificate.
ZELTA_EXPORT void ex_impressao_certificado_sanitario_colmeda(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_certificado_sanitario_colmeda", window, zelta::U_ImpressaoCertificadoSanitarioColmeda::ImprimeCertificado);
}

// 38: vendral sanitary certificate.
ZELTA_EXPORT void ex_impressao_certificado_sanitario_vendral(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_certificado_sanitario_vendral", window, zelta::U_ImpressaoCertificadoSanitarioVendral::ImprimeCertificado);
}

// ---- Inline family -------------------------------------------------------------------------------

#include "prints/inline/U_ImpressaoGuiaTransitoCordanaVelmar.h"
#include "prints/inline/U_Impressao_Guia_Transito_Cordana_Pirelo.h"
#include "prints/inline/U_Impressao_Guia_Transito_Cordana.h"
#include "prints/inline/U_Impressao_Guia_Transito_Fontela.h"
#include "prints/inline/U_Impressao_Certificado_Sanitario_Ilvera.h"
#include "prints/inline/U_Impressao_Certificado_Sanitario_Oresta.h"
#include "prints/inline/U_ImpressaoCertificadoSanitarioCordanaVelmar.h"
#include "prints/inline/U_Impressao_Certificado_Sanitario_Cordana_Taubel.h"
#include "prints/inline/U_Impressao_Certificado_Sanitario_Cordana_Pirelo.h"
#include "prints/inline/U_Impressao_Certificado_Sanitario_Cordana.h"

using zelta::host::TF_CertificadoInspecao;

// 17: cordana_velmar transit guide.
ZELTA_EXPORT void ex_ImpressaoGuiaTransitoCordanaVelmar(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_ImpressaoGuiaTransitoCordanaVelmar", window, zelta::U_ImpressaoGuiaTransitoCordanaVelmar::ImprimeGuia);
}

// 18: cordana_pirelo transit guide.
ZELTA_EXPORT void ex_impressao_guia_transito_cordana_pirelo(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_guia_transito_cordana_pirelo", window, zelta::U_Impressao_Guia_Transito_Cordana_Pirelo::ImprimeGuia);
}

// 19: cordana transit guide.
ZELTA_EXPORT void ex_impressao_guia_transito_cordana(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_guia_transito_cordana", window, zelta::U_Impressao_Guia_Transito_Cordana::ImprimeGuia);
}

// 23: fontela transit guide.
ZELTA_EXPORT void ex_impressao_guia_transito_fontela(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_guia_transito_fontela", window, zelta::U_Impressao_Guia_Transito_Fontela::ImprimeGuia);
}

// 28: ilvera sanitary certificate.
ZELTA_EXPORT void ex_impressao_certificado_sanitario_ilvera(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_certificado_sanitario_ilvera", window, zelta::U_Impressao_Certificado_Sanitario_Ilvera::ImprimeCertificado);
}

// 30: oresta sanitary certificate.
ZELTA_EXPORT void ex_impressao_certificado_sanitario_oresta(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_certificado_sanitario_oresta", window, zelta::U_Impressao_Certificado_Sanitario_Oresta::ImprimeCertificado);
}

// 34: cordana_velmar sanitary certificate.
ZELTA_EXPORT void ex_ImpressaoCertificadoSanitarioCordanaVelmar(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_ImpressaoCertificadoSanitarioCordanaVelmar", window, zelta::U_ImpressaoCertificadoSanitarioCordanaVelmar::ImprimeCertificado);
}

// 35: cordana_taubel sanitary certificate.
ZELTA_EXPORT void ex_impressao_certificado_sanitario_cordana_taubel(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_certificado_sanitario_cordana_taubel", window, zelta::U_Impressao_Certificado_Sanitario_Cordana_Taubel::ImprimeCertificado);
}

// 36: cordana_pirelo sanitary certificate.
ZELTA_EXPORT void ex_impressao_certificado_sanitario_cordana_pirelo(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_certificado_sanitario_cordana_pirelo", window, zelta::U_Impressao_Certificado_Sanitario_Cordana_Pirelo::ImprimeCertificado);
}

// 37: cordana sanitary certificate.
ZELTA_EXPORT void ex_impressao_certificado_sanitario_cordana(TF_CertificadoInspecao **window)
{
    runPrintExport("ex_impressao_certificado_sanitario_cordana", window, zelta::U_Impressao_Certificado_Sanitario_Cordana::ImprimeCertificado);
}

// ---- Classic family ----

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
