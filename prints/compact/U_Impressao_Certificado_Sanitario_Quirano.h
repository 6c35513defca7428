// The quirano sanitary certificate (compact family, memo observation, window footer).
#pragma once

namespace zelta::host {
class TF_CertificadoInspecao;
}

namespace zelta::U_Impressao_Certificado_Sanitario_Quirano {

void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao);

} // namespace zelta::U_Impressao_Certificado_Sanitario_Quirano
