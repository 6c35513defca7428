// The cordana_pirelo transit guide (inline family).
#pragma once

namespace zelta::host {
class TF_CertificadoInspecao;
}

namespace zelta::U_Impressao_Guia_Transito_Cordana_Pirelo {

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao);

} // namespace zelta::U_Impressao_Guia_Transito_Cordana_Pirelo
