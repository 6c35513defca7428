// The rxtcarnes sanitary certificate (compact family).
#pragma once

namespace zelta::host {
class TF_CertificadoInspecao;
}

namespace zelta::U_ImpressaoCertificadoSanitarioRXTCarnes {

void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao);

} // namespace zelta::U_ImpressaoCertificadoSanitarioRXTCarnes
