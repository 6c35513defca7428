// The colmeda transit guide (compact family, colmeda page).
#pragma once

namespace zelta::host {
class TF_CertificadoInspecao;
}

namespace zelta::U_ImpressaoGuiaTransitoColMeda {

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao);

} // namespace zelta::U_ImpressaoGuiaTransitoColMeda
