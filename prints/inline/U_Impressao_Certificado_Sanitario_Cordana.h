// The cordana sanitary certificate: edible and non-edible forms of the inline family.
#pragma once

#include "prints/inline/InlinePrint.h"

namespace zelta::host {
class TF_CertificadoInspecao;
}

namespace zelta::U_Impressao_Certificado_Sanitario_Cordana {

void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao);

// The edible layout, which the cordana_velmar certificate prints for both kinds of product.
const prints::InlineLayout &LayoutComestivel();

} // namespace zelta::U_Impressao_Certificado_Sanitario_Cordana
