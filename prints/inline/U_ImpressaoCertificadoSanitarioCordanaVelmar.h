// The cordana_velmar sanitary certificate (inline family).
#pragma once

namespace zelta::host {
class TF_CertificadoInspecao;
}

namespace zelta::U_ImpressaoCertificadoSanitarioCordanaVelmar {

void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao);

} // namespace zelta::U_ImpressaoCertificadoSanitarioCordanaVelmar
