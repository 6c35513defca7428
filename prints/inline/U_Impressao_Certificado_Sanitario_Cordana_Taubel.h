// The cordana_taubel sanitary certificate (inline family).
#pragma once

namespace zelta::host {
class TF_CertificadoInspecao;
}

namespace zelta::U_Impressao_Certificado_Sanitario_Cordana_Taubel {

void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao);

} // namespace zelta::U_Impressao_Certificado_Sanitario_Cordana_Taubel
