// The stand-alone sanitary certificate, laid out like the classic certificate: 12 products a page.
#pragma once

namespace zelta::host {
class TF_CertificadoInspecaoAvulsa;
}

namespace zelta::U_Impressao_Certificado_Sanitario_Avulso_Quintara {

void ImprimeCertificado(host::TF_CertificadoInspecaoAvulsa *&F_CertificadoInspecaoAvulsa);

} // namespace zelta::U_Impressao_Certificado_Sanitario_Avulso_Quintara
