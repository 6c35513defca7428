// The database a benchmark's datasets open through: named "Data_Base", as the windows name the host's.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Session.h"

#include <memory>

namespace zelta::bench {

inline std::unique_ptr<db::Database> windowsDatabase(db::Session &session)
{
    auto database = std::make_unique<db::Database>();
    database->setDatabaseName(QStringLiteral("Data_Base"));
    database->attachHandle(&session);
    return database;
}

} // namespace zelta::bench
