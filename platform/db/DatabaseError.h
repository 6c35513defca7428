// The errors of the database layer are those of the Oracle dialect (platform/sql/DatabaseError.h),
// which the translator raises too; the database layer and its users name them here.
#pragma once

#include "platform/sql/DatabaseError.h"

namespace zelta::db {

using sql::DatabaseError;
using sql::SqlError;
namespace ora = sql::ora;

} // namespace zelta::db
