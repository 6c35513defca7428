/*
 * Prints the certificate from two forms whose columns are all shifted by a base of 4, so the
 * description at offset 8 lands on column 12 and the edible year at 142 on column 146. To shift a
 * whole form sideways, change the base and leave the offsets alone. The non-edible form also
 * carries a function that can fix the shipper from the report's first row; the edible form has
 * none and captures the shipper as usual. The footer shows today's date unless the company data is
 * printed.
 */
#include "prints/inline/U_Impressao_Certificado_Sanitario_Oresta.h"

#include "platform/data/Query.h"
#include "prints/inline/InlinePrint.h"

namespace zelta::U_Impressao_Certificado_Sanitario_Oresta {
namespace {

using prints::InlineLayout;

// The shipper of the non-edible form for the group's two other companies.
QString embarcadorDaEmpresa(const data::Query &firstRow)
{
    // The first row alone decides. Codes 2 and 6 return a fixed name; for another code, such as 3,
    // the empty text tells the print to capture the shipper as usual, so the default case must
    // stay empty.
    switch (firstRow.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger()) {
    case 2: return QStringLiteral("FRIGORIFICO TRESVAL S/A");
    case 6: return QStringLiteral("IND. COM. ALIM. NOVA BELCORA LTDA");
    default: return {};
    }
}

// clang-format off
const InlineLayout Comestivel{
    .firstLine = 18,
    .itemRows = 16,
    .columnBase = 4,
    .items = {.description = 8, .weight = 80, .quantity = 103, .nature = 122},
    .footer = {.notes = {35, 30}, .series = {35, 60}, .weight = {35, 80}, .quantity = {35, 103}, .degrees = {35, 122},
               .boardingPoint = {37, 37}, .sender = {37, 106},
               .brand = {39, 37}, .consignee = {39, 106},
               .origin = {41, 49}, .shipper = {41, 106},
               .vehicle = {43, 36}, .destination = {43, 106},
               .sealTime = {45, 49}, .sealNumber = {45, 106},
               .copies = {47, 99},
               .city = {49, 53}, .day = {49, 92}, .month = {49, 108}, .year = {49, 142}},
};
// clang-format on

// clang-format off
const InlineLayout NaoComestivel{
    .firstLine = 18,
    .itemRows = 14,
    .columnBase = 4,
    .items = {.description = 8, .weight = 78, .quantity = 100, .nature = 119},
    .footer = {.notes = {34, 30}, .series = {34, 60}, .weight = {34, 78}, .quantity = {34, 100}, .degrees = {34, 120},
               .boardingPoint = {36, 37}, .sender = {36, 106},
               .brand = {38, 37}, .consignee = {38, 106},
               .origin = {40, 49}, .shipper = {40, 106},
               .vehicle = {42, 36}, .destination = {42, 106},
               .sealTime = {45, 49}, .sealNumber = {45, 106},
               .copies = {47, 95},
               .city = {49, 62}, .day = {49, 101}, .month = {49, 115}, .year = {49, 150}},
    .fixedShipper = embarcadorDaEmpresa,
};
// clang-format on

const prints::InlineMember Certificado{
    .edible = Comestivel,
    .nonEdible = NaoComestivel,
    .issueDate = prints::IssueDate::ReportColumn,
    .footerDate = prints::FooterDate::TodayUnlessCompanyData,
    .trimMemoFirst = false,
    .lotSelectComment = QStringLiteral("/*PRG# 8159*/ "),
};

} // namespace

void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    prints::printInline(*F_CertificadoInspecao, Certificado);
}

} // namespace zelta::U_Impressao_Certificado_Sanitario_Oresta
