// The export table of the plant prints: each export forwards the host's window variable to the print
// of its plant and document. The numbers are the ordinals hosts knew the exports by; an ELF
// library binds exports by name only, so they are kept as the table's order and nothing else.
#include "library/PrintExports.h"

#include "contract/U_CertificadoInspecaoAvulsa.h"
#include "library/ExportBoundary.h"
#include "library/Exports.h"
#include "prints/classic/ClassicPrints.h"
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
#include "prints/contract/U_Impressao_Certificado_Sanitario_Avulso_Quintara.h"
#include "prints/contract/U_Impressao_Guia_Transito_Avulso_Quintara.h"
#include "prints/inline/U_ImpressaoCertificadoSanitarioCordanaVelmar.h"
#include "prints/inline/U_ImpressaoGuiaTransitoCordanaVelmar.h"
#include "prints/inline/U_Impressao_Certificado_Sanitario_Cordana.h"
#include "prints/inline/U_Impressao_Certificado_Sanitario_Cordana_Pirelo.h"
#include "prints/inline/U_Impressao_Certificado_Sanitario_Cordana_Taubel.h"
#include "prints/inline/U_Impressao_Certificado_Sanitario_Ilvera.h"
#include "prints/inline/U_Impressao_Certificado_Sanitario_Oresta.h"
#include "prints/inline/U_Impressao_Guia_Transito_Cordana.h"
#include "prints/inline/U_Impressao_Guia_Transito_Cordana_Pirelo.h"
#include "prints/inline/U_Impressao_Guia_Transito_Fontela.h"

#include <stdexcept>

namespace zelta::library {

// Common path of the print exports, called by runPrintExport for either window type. The template
// works out hasWindow from two pointers, the address of the host's variable and the window in it,
// and wraps the typed print in a function without parameters, so this code needs no window type
// and exists once for TF_CertificadoInspecao and TF_CertificadoInspecaoAvulsa alike. In the
// table's calls exportName is the macro's #NAME literal, so it matches the C symbol letter for
// letter and outlives the call. Because the function is noexcept, an exception that got past
// atExportBoundary would end the process.
void runPrintAtBoundary(const char *exportName, bool hasWindow, const std::function<void()> &print) noexcept
{
    // The window test and the print both run inside the boundary, so a refused call and a failed
    // print are recorded in the same way under exportName. The same throw placed before this call
    // would hit the noexcept and terminate the host. Capturing by reference is enough because the
    // work is done before this function returns: print, hasWindow and the windowVariable that the
    // lambda of runPrintExport refers to are all still alive.
    atExportBoundary(exportName, [&] {
        // hasWindow is false in two cases: the host passed a null address, or the variable at that
        // address holds null. For example, a host variable set to null and passed by its address
        // gives a valid windowVariable but a null *windowVariable, so the && in runPrintExport
        // yields false and the print is not started. The test has to come before print(), whose
        // lambda dereferences windowVariable without a check of its own. A pointer that is not
        // null is taken as a live window, so the host must clear its variable when it destroys the
        // window.
        if (!hasWindow)
            throw std::invalid_argument("no window was given to print on");
        // Runs the lambda of runPrintExport, which passes *windowVariable on as Window *&. The
        // print therefore works on the host's own variable and not on a copy: an assignment to
        // that parameter would change what the host finds there afterwards. The window type is
        // checked at compile time, since runPrintExport deduces Window from the export's parameter
        // and from the print's signature; a table line that pairs a print with the other window
        // class does not compile.
        print();
    });
}

} // namespace zelta::library

using zelta::host::TF_CertificadoInspecao;
using zelta::host::TF_CertificadoInspecaoAvulsa;
using zelta::library::runPrintExport;

// One print export: the C function NAME hands the host's window variable to PRINT at the boundary.
#define ZELTA_PRINT_EXPORT(NAME, WINDOW, PRINT)                                                                        \
    ZELTA_EXPORT void NAME(WINDOW **window)                                                                            \
    {                                                                                                                  \
        runPrintExport(#NAME, window, PRINT);                                                                          \
    }

// clang-format off
/*  5 */ ZELTA_PRINT_EXPORT(ex_impressao_certificado_sanitario_kdl_alimentos, TF_CertificadoInspecao,
                            zelta::U_ImpressaoCertificadoSanitarioKDLAlimentos::ImprimeCertificado)
/*  6 */ ZELTA_PRINT_EXPORT(ex_impressao_guia_transito_kdl_alimentos, TF_CertificadoInspecao,
                            zelta::U_ImpressaoGuiaTransitoKDLAlimentos::ImprimeGuia)
/*  7 */ ZELTA_PRINT_EXPORT(ex_impressao_certificado_sanitario_rxtcarnes, TF_CertificadoInspecao,
                            zelta::U_ImpressaoCertificadoSanitarioRXTCarnes::ImprimeCertificado)
/*  8 */ ZELTA_PRINT_EXPORT(ex_impressao_guia_transito_rxtcarnes, TF_CertificadoInspecao,
                            zelta::U_ImpressaoGuiaTransitoRXTCarnes::ImprimeGuia)
/*  9 */ ZELTA_PRINT_EXPORT(ex_impressao_guia_transito_quirano, TF_CertificadoInspecao,
                            zelta::U_Impressao_Guia_Transito_Quirano::ImprimeGuia)
/* 10 */ ZELTA_PRINT_EXPORT(ex_impressao_guia_transito_colmeda, TF_CertificadoInspecao,
                            zelta::U_ImpressaoGuiaTransitoColMeda::ImprimeGuia)
/* 11 */ ZELTA_PRINT_EXPORT(ex_impressao_guia_transito_velmar, TF_CertificadoInspecao,
                            zelta::U_Impressao_Guia_Transito_Velmar::ImprimeGuia)
/* 12 */ ZELTA_PRINT_EXPORT(ex_impressao_guia_transito_sermide_lavrel, TF_CertificadoInspecao,
                            zelta::U_ImpressaoGuiaTransitoSermideLavrel::ImprimeGuia)
/* 13 */ ZELTA_PRINT_EXPORT(ex_ImpressaoGuiaTransitoSermide, TF_CertificadoInspecao,
                            zelta::U_ImpressaoGuiaTransitoSermide::ImprimeGuia)
/* 14 */ ZELTA_PRINT_EXPORT(ex_impressao_guia_transito_brastel_leste, TF_CertificadoInspecao,
                            zelta::U_Impressao_Guia_Transito_Brastel_Leste::ImprimeGuia)
/* 15 */ ZELTA_PRINT_EXPORT(ex_impressao_guia_transito_brastel, TF_CertificadoInspecao,
                            zelta::U_Impressao_Guia_Transito_Brastel::ImprimeGuia)
/* 16 */ ZELTA_PRINT_EXPORT(ex_impressao_guia_transito_talvane, TF_CertificadoInspecao,
                            zelta::U_Impressao_Guia_Transito_Talvane::ImprimeGuia)
/* 17 */ ZELTA_PRINT_EXPORT(ex_ImpressaoGuiaTransitoCordanaVelmar, TF_CertificadoInspecao,
                            zelta::U_ImpressaoGuiaTransitoCordanaVelmar::ImprimeGuia)
/* 18 */ ZELTA_PRINT_EXPORT(ex_impressao_guia_transito_cordana_pirelo, TF_CertificadoInspecao,
                            zelta::U_Impressao_Guia_Transito_Cordana_Pirelo::ImprimeGuia)
/* 19 */ ZELTA_PRINT_EXPORT(ex_impressao_guia_transito_cordana, TF_CertificadoInspecao,
                            zelta::U_Impressao_Guia_Transito_Cordana::ImprimeGuia)
/* 20 */ ZELTA_PRINT_EXPORT(ex_impressao_guia_transito_pradelha, TF_CertificadoInspecao,
                            zelta::U_Impressao_Guia_Transito_Pradelha::ImprimeGuia)
/* 21 */ ZELTA_PRINT_EXPORT(ex_ImpressaoGuiaTransitoVendral, TF_CertificadoInspecao,
                            zelta::U_ImpressaoGuiaTransitoVendral::ImprimeGuia)
/* 22 */ ZELTA_PRINT_EXPORT(ex_impressao_guia_transito_quintaracarne, TF_CertificadoInspecao,
                            zelta::U_Impressao_Guia_Transito_Quintara::ImprimeGuia)
/* 23 */ ZELTA_PRINT_EXPORT(ex_impressao_guia_transito_fontela, TF_CertificadoInspecao,
                            zelta::U_Impressao_Guia_Transito_Fontela::ImprimeGuia)
/* 24 */ ZELTA_PRINT_EXPORT(ex_impressao_guia_transito_lumeiranorte, TF_CertificadoInspecao,
                            zelta::U_Impressao_Guia_Transito_LumeiraNorte::ImprimeGuia)
/* 25 */ ZELTA_PRINT_EXPORT(ex_impressao_guia_transito_lumeira, TF_CertificadoInspecao,
                            zelta::U_Impressao_Guia_Transito_Lumeira::ImprimeGuia)
/* 26 */ ZELTA_PRINT_EXPORT(ex_impressao_guia_transito_avulso_quintara, TF_CertificadoInspecaoAvulsa,
                            zelta::U_Impressao_Guia_Transito_Avulso_Quintara::ImprimeGuia)
/* 27 */ ZELTA_PRINT_EXPORT(ex_impressao_certificado_sanitario_quirano, TF_CertificadoInspecao,
                            zelta::U_Impressao_Certificado_Sanitario_Quirano::ImprimeCertificado)
/* 28 */ ZELTA_PRINT_EXPORT(ex_impressao_certificado_sanitario_ilvera, TF_CertificadoInspecao,
                            zelta::U_Impressao_Certificado_Sanitario_Ilvera::ImprimeCertificado)
/* 29 */ ZELTA_PRINT_EXPORT(ex_impressao_certificado_sanitario_colmeda, TF_CertificadoInspecao,
                            zelta::U_ImpressaoCertificadoSanitarioColmeda::ImprimeCertificado)
/* 30 */ ZELTA_PRINT_EXPORT(ex_impressao_certificado_sanitario_oresta, TF_CertificadoInspecao,
                            zelta::U_Impressao_Certificado_Sanitario_Oresta::ImprimeCertificado)
/* 31 */ ZELTA_PRINT_EXPORT(ex_impressao_certificado_sanitario_rubiane, TF_CertificadoInspecao,
                            zelta::U_Impressao_Certificado_Sanitario_Rubiane::ImprimeCertificado)
/* 32 */ ZELTA_PRINT_EXPORT(ex_impressao_certificado_sanitario_brastel_leste, TF_CertificadoInspecao,
                            zelta::U_Impressao_Certificado_Sanitario_Brastel_Leste::ImprimeCertificado)
/* 33 */ ZELTA_PRINT_EXPORT(ex_impressao_certificado_sanitario_brastel, TF_CertificadoInspecao,
                            zelta::U_Impressao_Certificado_Sanitario_Brastel::ImprimeCertificado)
/* 34 */ ZELTA_PRINT_EXPORT(ex_ImpressaoCertificadoSanitarioCordanaVelmar, TF_CertificadoInspecao,
                            zelta::U_ImpressaoCertificadoSanitarioCordanaVelmar::ImprimeCertificado)
/* 35 */ ZELTA_PRINT_EXPORT(ex_impressao_certificado_sanitario_cordana_taubel, TF_CertificadoInspecao,
                            zelta::U_Impressao_Certificado_Sanitario_Cordana_Taubel::ImprimeCertificado)
/* 36 */ ZELTA_PRINT_EXPORT(ex_impressao_certificado_sanitario_cordana_pirelo, TF_CertificadoInspecao,
                            zelta::U_Impressao_Certificado_Sanitario_Cordana_Pirelo::ImprimeCertificado)
/* 37 */ ZELTA_PRINT_EXPORT(ex_impressao_certificado_sanitario_cordana, TF_CertificadoInspecao,
                            zelta::U_Impressao_Certificado_Sanitario_Cordana::ImprimeCertificado)
/* 38 */ ZELTA_PRINT_EXPORT(ex_impressao_certificado_sanitario_vendral, TF_CertificadoInspecao,
                            zelta::U_ImpressaoCertificadoSanitarioVendral::ImprimeCertificado)
/* 39 */ ZELTA_PRINT_EXPORT(ex_impressao_certificado_sanitario_quintara, TF_CertificadoInspecao,
                            zelta::U_Impressao_Certificado_Sanitario_Quintara::ImprimeCertificado)
/* 40 */ ZELTA_PRINT_EXPORT(ex_impressao_certificado_sanitario_lumeiranorte, TF_CertificadoInspecao,
                            zelta::U_Impressao_Certificado_Sanitario_LumeiraNorte::ImprimeCertificado)
/* 41 */ ZELTA_PRINT_EXPORT(ex_impressao_certificado_sanitario_lumeira, TF_CertificadoInspecao,
                            zelta::U_Impressao_Certificado_Sanitario_Lumeira::ImprimeCertificado)
/* 42 */ ZELTA_PRINT_EXPORT(ex_impressao_certificado_sanitario_avulso_quintara, TF_CertificadoInspecaoAvulsa,
                            zelta::U_Impressao_Certificado_Sanitario_Avulso_Quintara::ImprimeCertificado)
// clang-format on
