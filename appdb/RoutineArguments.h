// What the stand-in routines share about their arguments.
#pragma once

#include "platform/db/Value.h"

#include <QList>

namespace zelta::appdb {

// Argument `index` of a routine call; a trailing argument the call leaves out reads as null, as a defaulted
// parameter does.
inline db::Value argument(const QList<db::Value> &arguments, int index)
{
    return index < arguments.size() ? arguments[index] : db::Value();
}

} // namespace zelta::appdb
