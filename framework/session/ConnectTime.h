// The connect-time statements that every connection of the library runs right after it logs in by
// itself: the database role, the session's NLS settings and the session company.
#pragma once

#include <QString>

namespace zelta::data {
class Query;
}

namespace zelta::session {

// Runs, on `query` (created on the connection that has just logged in), "SET ROLE ZELTA_USER
// IDENTIFIED BY " + the role password from the library's settings, the NLS block and the set-company
// block with `companyText` (a parameter's text, process-wide number format) as a float, or
// `defaultCompany` when it is missing or not a number. The first failure stops the sequence and passes
// on; no error text carries the role password.
void runConnectTimeStatements(data::Query &query, const QString &companyText, double defaultCompany);

// The set-company block alone (SetEmpresa of both data modules).
void runSetCompany(data::Query &query, double company);

} // namespace zelta::session
