// The kdl_alimentos sanitary certificate (compact family).
#pragma once

namespace zelta::host {
class TF_CertificadoInspecao;
}

namespace zelta::U_ImpressaoCertificadoSanitarioKDLAlimentos {

void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao);

} // namespace zelta::U_ImpressaoCertificadoSanitarioKDLAlimentos
