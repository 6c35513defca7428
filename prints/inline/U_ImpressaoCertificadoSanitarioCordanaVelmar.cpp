/*
 * Passes the inline print routine a member that gives both kinds of product the same form,
 * borrowed from the cordana certificate.
 */
#include "prints/inline/U_ImpressaoCertificadoSanitarioCordanaVelmar.h"

#include "prints/inline/U_Impressao_Certificado_Sanitario_Cordana.h"

namespace zelta::U_ImpressaoCertificadoSanitarioCordanaVelmar {

// Both kinds of product print on the cordana certificate's edible form.
void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    // Built on the first call rather than at program start, so copying the layout does not depend
    // on the order in which source files initialise their constants.
    static const prints::InlineMember Certificado{
        .edible = U_Impressao_Certificado_Sanitario_Cordana::LayoutComestivel(),
        .nonEdible = U_Impressao_Certificado_Sanitario_Cordana::LayoutComestivel(),
        .issueDate = prints::IssueDate::Today,
        .lotSelectComment = QStringLiteral("/*PRG# 8274*/ "),
        .lotUpdateComment = QStringLiteral("/*PRG# 8274*/ "),
    };
    prints::printInline(*F_CertificadoInspecao, Certificado);
}

} // namespace zelta::U_ImpressaoCertificadoSanitarioCordanaVelmar
