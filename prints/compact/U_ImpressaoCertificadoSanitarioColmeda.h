// The colmeda sanitary certificate (compact family, colmeda page).
#pragma once

namespace zelta::host {
class TF_CertificadoInspecao;
}

namespace zelta::U_ImpressaoCertificadoSanitarioColmeda {

void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao);

} // namespace zelta::U_ImpressaoCertificadoSanitarioColmeda
