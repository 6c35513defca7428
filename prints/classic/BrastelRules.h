// What the brastel and brastel_leste prints share: the first-row values of their certificates and of
// their guides, and the shipping company's SIF number before the sender and the shipper.
#pragma once

#include "prints/classic/ClassicPrint.h"

namespace zelta::prints::classic {

// Certificate: the consignee typed (trimmed) or the report's; the sender and shipper after the company's
// SIF number, each typed or the report's REMETENTE; the issue date typed or the report's data_emissao.
FirstRow brastelCertificateFirstRow(ClassicPrint &print);
// Guide: the consignee, sender and shipper typed or the report's; the issue date as the certificate's.
FirstRow brastelGuideFirstRow(ClassicPrint &print);
// SIF_EMPRESA of the current row, " - " and the value.
Value comSifEmpresa(Value value);
// NOME_FANTASIA, " - S.I.F.: " and SIF_EMPRESA of the current row.
QString marcaSifEmpresa(const ClassicContext &c);

} // namespace zelta::prints::classic
