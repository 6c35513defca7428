// Oracle's built-in functions that the translator accepts: the SQLite function each becomes (see
// OracleFunctions.h), how many arguments it takes and what type its result has.
#pragma once

#include "platform/sql/Translator.h"

#include <QStringView>

namespace zelta::sql {

struct BuiltinFunction
{
    enum class Result : std::uint8_t {
        Fixed,        // always `type`
        FirstArg,     // the type of the first argument (NVL, MAX, GREATEST ...)
        SecondArg,    // NVL2
        DateOrNumber, // TRUNC, ROUND: a date for a date argument, else a number
    };
    const char *oracleName;
    const char *sqliteName; // empty for DECODE, which becomes a CASE
    int minArgs;
    int maxArgs;
    Result result;
    TypeHint type;
    bool aggregate;
};

// The built-in named `upperName`, nullptr when there is none.
const BuiltinFunction *findBuiltin(QStringView upperName);

} // namespace zelta::sql
