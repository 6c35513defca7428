// The vendral sanitary certificate: the compact family's reference, in an edible and a non-edible layout.
#pragma once

namespace zelta::host {
class TF_CertificadoInspecao;
}

namespace zelta::U_ImpressaoCertificadoSanitarioVendral {

void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao);

} // namespace zelta::U_ImpressaoCertificadoSanitarioVendral
