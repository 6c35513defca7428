#include "prints/compact/U_Impressao_Certificado_Sanitario_Quirano.h"

#include "contract/U_CertificadoInspecao.h"
#include "prints/compact/CompactPrint.h"

namespace zelta::U_Impressao_Certificado_Sanitario_Quirano {
namespace {

using namespace prints::compact;

// Under "METODO_C" the item part moves ten columns to the left.
const CompactLayout Layout{
    .firstLine = 12,
    .rowsPerPage = 10,
    .items = {.description = 20, .weight = 98, .weightWidth = 15, .quantity = 117, .quantityWidth = 12, .nature = 137},
    .metodoCColumnBase = -10,
    .consignee = Consignee::FirstRow,
    .continuaColumn = 140,
    .continuaAfterItem = Continua::LastItem,
    .continuaInObservation = Continua::LastItem,
    .observation = Observation::Pieces,
    .observationColumn = 15,
    .separatorColumn = 15,
    .separatorLength = 89,
    .finalizado = true,
    .windowFooter = &host::TF_CertificadoInspecao::ImprimeRodapeCertificadoQuirano,
};

} // namespace

// The window pointer is dereferenced at once, so it must point to a live window.
void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printCompact(*F_CertificadoInspecao,
                 {.lotMarkingProgram = QStringLiteral("/*PRG# 6111*/ "), .layout = always<Layout>});
}

} // namespace zelta::U_Impressao_Certificado_Sanitario_Quirano
