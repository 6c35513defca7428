/*
 * Gives the purchase windows a short way to run SQL. The query function builds a dataset on the
 * global connection, and openQuery and executa go through it too, so the connection is chosen in
 * one place. Parameters are set by name after the SQL lines are in and before the dataset is
 * opened or executed.
 */
#include "purchaseorders/PurchaseQueries.h"

#include "framework/windows/C_Global_FormXE.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Param.h"
#include "platform/data/Query.h"
#include "platform/widgets/Dialogs.h"

namespace zelta::purchaseorders {
namespace {

void bindParams(data::Query &query, Params params)
{
    for (const auto &[name, value] : params)
        query.paramByName(QLatin1String(name)).setValue(value);
}

} // namespace

data::Query *query(QObject *owner, const char *name, const QStringList &lines)
{
    auto *made = new data::Query(data::Generation::Second, owner);
    made->setObjectName(QLatin1String(name));
    windows::TCF_Global_FormXE::useGlobalConnection(*made);
    made->sql().setLines(lines);
    return made;
}

data::DataSource *source(QObject *owner, const char *name, data::DataSet *dataSet)
{
    auto *made = new data::DataSource(owner);
    made->setObjectName(QLatin1String(name));
    made->setDataSet(dataSet);
    return made;
}

void reopen(data::Query &query, Params params)
{
    // Closed first so that the open below runs the statement again with the new values; parameters
    // not named in the call are left untouched here.
    query.close();
    bindParams(query, params);
    query.open();
}

std::unique_ptr<data::Query> openQuery(const QStringList &lines, Params params)
{
    // Made without an owner, so the returned pointer alone decides how long it lives.
    std::unique_ptr<data::Query> made(query(nullptr, "", lines));
    bindParams(*made, params);
    made->open();
    return made;
}

void executa(const QStringList &lines, Params params)
{
    const std::unique_ptr<data::Query> made(query(nullptr, "", lines));
    bindParams(*made, params);
    made->execSql();
}

void refuse(const QString &message)
{
    widgets::Dialogs::error(message);
    data::silentAbort();
}

} // namespace zelta::purchaseorders
