// The stand-alone transit guide: 15 products a page and the stamp field "CARIMBO OFICIAL".
#pragma once

namespace zelta::host {
class TF_CertificadoInspecaoAvulsa;
}

namespace zelta::U_Impressao_Guia_Transito_Avulso_Quintara {

void ImprimeGuia(host::TF_CertificadoInspecaoAvulsa *&F_CertificadoInspecaoAvulsa);

} // namespace zelta::U_Impressao_Guia_Transito_Avulso_Quintara
