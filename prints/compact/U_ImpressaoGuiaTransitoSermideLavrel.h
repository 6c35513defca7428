// The sermide_lavrel transit guide (compact family, memo lines, its own footer on fixed lines).
#pragma once

namespace zelta::host {
class TF_CertificadoInspecao;
}

namespace zelta::U_ImpressaoGuiaTransitoSermideLavrel {

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao);

} // namespace zelta::U_ImpressaoGuiaTransitoSermideLavrel
