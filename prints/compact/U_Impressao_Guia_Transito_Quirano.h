// The quirano transit guide (compact family, memo lines, window footer).
#pragma once

namespace zelta::host {
class TF_CertificadoInspecao;
}

namespace zelta::U_Impressao_Guia_Transito_Quirano {

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao);

} // namespace zelta::U_Impressao_Guia_Transito_Quirano
