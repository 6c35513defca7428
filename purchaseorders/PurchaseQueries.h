// The small pieces every purchase window builds its datasets and messages from: a second-generation
// query on Global_Library's connection, a data source, a reopening with new parameters, a local query
// that runs once, and the error box that abandons the operation.
#pragma once

#include "platform/data/Variant.h"

#include <QStringList>

#include <initializer_list>
#include <memory>
#include <utility>

class QObject;

namespace zelta::data {
class DataSet;
class DataSource;
class Query;
} // namespace zelta::data

namespace zelta::purchaseorders {

using Params = std::initializer_list<std::pair<const char *, data::Variant>>;

// A component query named `name` of `owner`, running `lines` on Global_Library's connection.
data::Query *query(QObject *owner, const char *name, const QStringList &lines);
data::DataSource *source(QObject *owner, const char *name, data::DataSet *dataSet);
void reopen(data::Query &query, Params params);
// A query of the moment on Global_Library's connection, opened with `params`.
std::unique_ptr<data::Query> openQuery(const QStringList &lines, Params params);
// Runs a statement or block on Global_Library's connection with `params`.
void executa(const QStringList &lines, Params params);
// The error box with `message`, then the silent abort that abandons what was being done.
[[noreturn]] void refuse(const QString &message);

} // namespace zelta::purchaseorders
