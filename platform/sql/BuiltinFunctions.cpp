// The table of built-ins, sorted by Oracle name for a binary search.
#include "platform/sql/BuiltinFunctions.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace zelta::sql {

namespace {

using R = BuiltinFunction::Result;
// Stands in maxArgs for functions that take a list of arguments, such as COALESCE and DECODE.
constexpr int many = 255;

// Rows must stay in strict byte order of the Oracle name, so NVL comes before NVL2 and ROUND
// before ROW_NUMBER. Where the result follows an argument the type is Unknown, while for ROUND and
// TRUNC it is Number, the answer when the argument is no date. The last field is true for
// aggregates; the ranking functions take no arguments and leave it false.
constexpr BuiltinFunction builtins[] = {
    {"ABS", "ORA_ABS", 1, 1, R::Fixed, TypeHint::Number, false},
    {"ADD_MONTHS", "ORA_ADD_MONTHS", 2, 2, R::Fixed, TypeHint::Date, false},
    {"AVG", "AVG", 1, 1, R::Fixed, TypeHint::Number, true},
    {"CEIL", "ORA_CEIL", 1, 1, R::Fixed, TypeHint::Number, false},
    {"CHR", "ORA_CHR", 1, 1, R::Fixed, TypeHint::Text, false},
    {"COALESCE", "COALESCE", 2, many, R::FirstArg, TypeHint::Unknown, false},
    {"COUNT", "COUNT", 1, 1, R::Fixed, TypeHint::Number, true},
    {"DECODE", "", 3, many, R::Fixed, TypeHint::Unknown, false},
    {"DENSE_RANK", "DENSE_RANK", 0, 0, R::Fixed, TypeHint::Number, false},
    {"FLOOR", "ORA_FLOOR", 1, 1, R::Fixed, TypeHint::Number, false},
    {"GREATEST", "ORA_GREATEST", 1, many, R::FirstArg, TypeHint::Unknown, false},
    {"INITCAP", "ORA_INITCAP", 1, 1, R::Fixed, TypeHint::Text, false},
    {"INSTR", "ORA_INSTR", 2, 4, R::Fixed, TypeHint::Number, false},
    {"LAST_DAY", "ORA_LAST_DAY", 1, 1, R::Fixed, TypeHint::Date, false},
    {"LEAST", "ORA_LEAST", 1, many, R::FirstArg, TypeHint::Unknown, false},
    {"LENGTH", "ORA_LENGTH", 1, 1, R::Fixed, TypeHint::Number, false},
    {"LOWER", "ORA_LOWER", 1, 1, R::Fixed, TypeHint::Text, false},
    {"LPAD", "ORA_LPAD", 2, 3, R::Fixed, TypeHint::Text, false},
    {"LTRIM", "ORA_LTRIM", 1, 2, R::Fixed, TypeHint::Text, false},
    {"MAX", "MAX", 1, 1, R::FirstArg, TypeHint::Unknown, true},
    {"MIN", "MIN", 1, 1, R::FirstArg, TypeHint::Unknown, true},
    {"MOD", "ORA_MOD", 2, 2, R::Fixed, TypeHint::Number, false},
    {"MONTHS_BETWEEN", "ORA_MONTHS_BETWEEN", 2, 2, R::Fixed, TypeHint::Number, false},
    {"NVL", "ORA_NVL", 2, 2, R::FirstArg, TypeHint::Unknown, false},
    {"NVL2", "ORA_NVL2", 3, 3, R::SecondArg, TypeHint::Unknown, false},
    {"POWER", "ORA_POWER", 2, 2, R::Fixed, TypeHint::Number, false},
    {"RANK", "RANK", 0, 0, R::Fixed, TypeHint::Number, false},
    {"REPLACE", "ORA_REPLACE", 2, 3, R::Fixed, TypeHint::Text, false},
    {"ROUND", "ORA_ROUND", 1, 2, R::DateOrNumber, TypeHint::Number, false},
    {"ROW_NUMBER", "ROW_NUMBER", 0, 0, R::Fixed, TypeHint::Number, false},
    {"RPAD", "ORA_RPAD", 2, 3, R::Fixed, TypeHint::Text, false},
    {"RTRIM", "ORA_RTRIM", 1, 2, R::Fixed, TypeHint::Text, false},
    {"SIGN", "ORA_SIGN", 1, 1, R::Fixed, TypeHint::Number, false},
    {"SUBSTR", "ORA_SUBSTR", 2, 3, R::Fixed, TypeHint::Text, false},
    {"SUM", "SUM", 1, 1, R::Fixed, TypeHint::Number, true},
    {"TO_CHAR", "ORA_TO_CHAR", 1, 3, R::Fixed, TypeHint::Text, false},
    {"TO_DATE", "ORA_TO_DATE", 1, 2, R::Fixed, TypeHint::Date, false},
    {"TO_NUMBER", "ORA_TO_NUMBER", 1, 2, R::Fixed, TypeHint::Number, false},
    {"TRIM", "ORA_TRIM", 1, 1, R::Fixed, TypeHint::Text, false},
    {"TRUNC", "ORA_TRUNC", 1, 2, R::DateOrNumber, TypeHint::Number, false},
    {"UPPER", "ORA_UPPER", 1, 1, R::Fixed, TypeHint::Text, false},
    {"WM_CONCAT", "WM_CONCAT", 1, 1, R::Fixed, TypeHint::Text, true},
};

// Compares each row with the one before it, at compile time. The test is strict, so a name entered
// twice fails just as a misplaced one does.
constexpr bool sorted()
{
    for (std::size_t i = 1; i < std::size(builtins); ++i) {
        // The string_view compares the characters; comparing the bare pointers would say nothing
        // about the order of the names.
        if (!(std::string_view(builtins[i - 1].oracleName) < std::string_view(builtins[i].oracleName)))
            return false;
    }
    return true;
}
static_assert(sorted(), "the built-in table must stay sorted");

} // namespace

// Matching is by exact case, so the caller must pass the name in upper case: "nvl" sorts after
// every row and gives nullptr.
const BuiltinFunction *findBuiltin(QStringView upperName)
{
    const auto less = [](const BuiltinFunction &f, QStringView name) {
        return QString::compare(QLatin1String(f.oracleName), name, Qt::CaseSensitive) < 0;
    };
    // Finds the first row whose name is not less than the one sought, which need not be a match:
    // "NVL1" stops at NVL2 and the equality test below turns it down. A name past TRUNC, UPPER and
    // WM_CONCAT gives the end, which must be ruled out before the row is read.
    const auto *it = std::lower_bound(std::begin(builtins), std::end(builtins), upperName, less);
    if (it != std::end(builtins) && QLatin1String(it->oracleName) == upperName)
        return it;
    return nullptr;
}

} // namespace zelta::sql
