// The cordana_velmar transit guide (inline family).
#pragma once

namespace zelta::host {
class TF_CertificadoInspecao;
}

namespace zelta::U_ImpressaoGuiaTransitoCordanaVelmar {

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao);

} // namespace zelta::U_ImpressaoGuiaTransitoCordanaVelmar
