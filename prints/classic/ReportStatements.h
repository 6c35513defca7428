// The report statements that four classic prints put into the window's Q_Relatorio in place of the
// host's: one row per invoice, product and certificate composition row of the product, for the orders
// of key list 0, ordered by invoice and product (the per-invoice prints), or one row per product with
// the invoice range (the lumeira guide).
#pragma once

#include <QString>
#include <QStringList>

namespace zelta::prints::classic {

// By invoice and product, as lines. With the certificate observation, each row also carries its
// order's OBSERVACAO_CERTIFICADO and the number of rows of its invoice (QTDE_ITEM_NOTA).
QStringList invoiceStatement(bool withCertificateObservation);

// By product with the invoice range "first a last", as one text.
QString productStatement();

} // namespace zelta::prints::classic
