// Oracle's character functions on whole characters (code points, not UTF-16 units). NULL and the
// empty string are the caller's concern: these work on values that are present.
#pragma once

#include <QString>

#include <optional>

namespace zelta::sql::text {

qint64 length(const QString &text);
// SUBSTR: start 0 counts as 1, a negative start counts from the end; without a length, to the end.
QString substr(const QString &text, qint64 start, std::optional<qint64> length);
// INSTR: 1-based position of the `occurrence`-th match searching from `position` (backwards from
// the end when negative; overlapping matches count); 0 when there is none. An occurrence below 1
// raises ORA-01428.
qint64 instr(const QString &text, const QString &search, qint64 position, qint64 occurrence);
// LPAD / RPAD: `fill` repeated to `width` characters; a longer text is cut to `width`.
QString pad(const QString &text, qint64 width, const QString &fill, bool left);
// TRIM / LTRIM / RTRIM: removes the characters of `set` from the chosen ends.
QString trim(const QString &text, const QString &set, bool leading, bool trailing);
// INITCAP: the first letter of each word upper case, the others lower; words are runs of letters
// and digits.
QString initcap(const QString &text);

} // namespace zelta::sql::text
