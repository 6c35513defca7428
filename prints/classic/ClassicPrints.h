// The classic family's print routines, one unit per plant and document, each printing on the host's
// certificate window through the reference to the host's window variable.
#pragma once

namespace zelta::host {
class TF_CertificadoInspecao;
}
namespace zelta::data {
class Query;
}

namespace zelta::U_Impressao_Certificado_Sanitario_Lumeira {
void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao);
}
namespace zelta::U_Impressao_Guia_Transito_Lumeira {
void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao);
// Q_Relatorio closed, given the guide's statement (one row per product with the invoice range) and
// opened.
void AlteraSQLRelatorio(data::Query *&Query);
} // namespace zelta::U_Impressao_Guia_Transito_Lumeira
namespace zelta::U_Impressao_Certificado_Sanitario_LumeiraNorte {
void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao);
}
namespace zelta::U_Impressao_Guia_Transito_LumeiraNorte {
void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao);
}
namespace zelta::U_Impressao_Certificado_Sanitario_Quintara {
void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao);
}
namespace zelta::U_Impressao_Guia_Transito_Quintara {
void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao);
}
namespace zelta::U_Impressao_Certificado_Sanitario_Rubiane {
void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao);
}
namespace zelta::U_Impressao_Guia_Transito_Pradelha {
void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao);
}
namespace zelta::U_Impressao_Certificado_Sanitario_Brastel {
void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao);
}
namespace zelta::U_Impressao_Guia_Transito_Brastel {
void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao);
}
namespace zelta::U_Impressao_Certificado_Sanitario_Brastel_Leste {
void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao);
}
namespace zelta::U_Impressao_Guia_Transito_Brastel_Leste {
void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao);
}
namespace zelta::U_Impressao_Guia_Transito_Talvane {
void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao);
}
