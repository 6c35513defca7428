// The shared database routines of both generations, written once: U_ZELTA runs them on the database
// "Data_Base", U_ZELTA7 on Global_Library.DBXConnection. Each creates its own query, frees it before
// it returns and never commits.
#pragma once

#include "platform/data/Query.h"
#include "platform/data/Variant.h"

#include <QDateTime>
#include <QImage>

#include <memory>
#include <optional>

namespace zelta::data {
class DataSet;
class ParamList;
} // namespace zelta::data

namespace zelta::session {

using data::Generation;

// A query on the generation's connection: "Data_Base", or Global_Library.DBXConnection (which must exist).
std::unique_ptr<data::Query> newQuery(Generation generation);

// "SELECT <columns> FROM <table> WHERE <keyColumn> = :1", plus "AND (<condition>)" when there is one,
// with :1 bound to `key` as given; open.
std::unique_ptr<data::Query> openLookup(Generation generation, const QString &table, const QString &columns,
                                        const QString &keyColumn, const QString &condition, const data::Variant &key);
// The current row of an open query as parameters: one per column, named after it, of its data type,
// input-output, holding its text ("" for Null). Null when the query has no row.
std::unique_ptr<data::ParamList> rowAsParams(const data::Query &query);

data::Variant readConfiguration(Generation generation, const QString &column);
data::Variant currentCompany(Generation generation);
double nextSequence(Generation generation, const QString &sequence);
QDateTime serverDate(Generation generation);
QString databaseUser(Generation generation);
std::optional<QImage> companyLogo(Generation generation);
bool recordModified(const data::DataSet *dataSet);
void clearKeyList(Generation generation, int key);
void writeKeyList(Generation generation, int key, const data::Variant &value);

} // namespace zelta::session
