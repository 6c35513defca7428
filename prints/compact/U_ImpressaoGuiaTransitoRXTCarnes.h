// The rxtcarnes transit guide (compact family), in the layout of the window's guide model.
#pragma once

namespace zelta::host {
class TF_CertificadoInspecao;
}

namespace zelta::U_ImpressaoGuiaTransitoRXTCarnes {

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao);

} // namespace zelta::U_ImpressaoGuiaTransitoRXTCarnes
