/*
 * Works on text by widening each QString to UTF-32, indexing whole code points and converting
 * back, so a surrogate pair counts as one character and is never split. Positions are 1-based for
 * callers and 0-based inside. The functions share no state, and those that return a part of the
 * text cut it through one clamping helper.
 */
#include "platform/db/OracleText.h"

#include "platform/db/DatabaseError.h"

#include <algorithm>
#include <string>

namespace zelta::sql::text {

namespace {

QString fromCodePoints(const std::u32string &codePoints, size_t start, size_t count)
{
    // A count past the end is clamped, but `start` must not exceed the size: the unsigned
    // subtraction would wrap.
    return QString::fromUcs4(codePoints.data() + start, qsizetype(std::min(count, codePoints.size() - start)));
}

} // namespace

qint64 length(const QString &text)
{
    return qint64(text.toStdU32String().size());
}

QString substr(const QString &text, qint64 start, std::optional<qint64> length)
{
    const std::u32string codePoints = text.toStdU32String();
    const qint64 size = qint64(codePoints.size());
    if (start == 0)
        start = 1;
    // In "HELLO", -3 becomes -3 + 6 = 3, the first L; -6 becomes 0 and gives an empty result
    // below.
    if (start < 0)
        start += size + 1;
    if (start < 1 || start > size || (length && *length < 1))
        return {};
    // Limiting the length to what is left avoids computing start + length, which could overflow
    // for a huge length.
    const qint64 available = size - start + 1;
    return fromCodePoints(codePoints, size_t(start - 1), size_t(std::min(length.value_or(available), available)));
}

qint64 instr(const QString &text, const QString &search, qint64 position, qint64 occurrence)
{
    if (occurrence < 1) {
        throw db::DatabaseError(1428, QStringLiteral("argument '%1' is out of range").arg(occurrence));
    }
    const std::u32string haystack = text.toStdU32String();
    const std::u32string needle = search.toStdU32String();
    const qint64 size = qint64(haystack.size());
    const qint64 last = size - qint64(needle.size()); // last index where a match can start
    if (position == 0 || needle.empty() || last < 0)
        return 0;
    const bool backwards = position < 0;
    // Searching "ABCABC" for "BC" from -1 starts at min(5, 4) = 4 and returns 5. A position beyond
    // either end leaves the loop without a pass, so the result is 0.
    qint64 index = backwards ? std::min(size + position, last) : position - 1;
    for (; index >= 0 && index <= last; index += backwards ? -1 : 1) {
        // The occurrence counts down only on a match, since && stops at a failed comparison.
        if (haystack.compare(size_t(index), needle.size(), needle) == 0 && --occurrence == 0)
            return index + 1;
    }
    return 0;
}

QString pad(const QString &text, qint64 width, const QString &fill, bool left)
{
    const std::u32string codePoints = text.toStdU32String();
    if (width < 1)
        return {};
    if (qint64(codePoints.size()) >= width)
        return fromCodePoints(codePoints, 0, size_t(width));
    const std::u32string filler = fill.toStdU32String();
    // An empty filler would keep the loop below running forever.
    if (filler.empty())
        return {};
    std::u32string padding;
    const size_t missing = size_t(width) - codePoints.size();
    // Whole copies may overshoot and are then cut: "AB" for 5 missing characters grows to "ABABAB"
    // and ends as "ABABA".
    while (padding.size() < missing)
        padding += filler;
    padding.resize(missing);
    const std::u32string result = left ? padding + codePoints : codePoints + padding;
    return QString::fromStdU32String(result);
}

QString trim(const QString &text, const QString &set, bool leading, bool trailing)
{
    const std::u32string codePoints = text.toStdU32String();
    const std::u32string removable = set.toStdU32String();
    size_t begin = 0;
    size_t end = codePoints.size();
    if (leading) {
        while (begin < end && removable.find(codePoints[begin]) != std::u32string::npos)
            ++begin;
    }
    // When the leading pass has removed everything, begin equals end and this loop does not run.
    if (trailing) {
        while (end > begin && removable.find(codePoints[end - 1]) != std::u32string::npos)
            --end;
    }
    return fromCodePoints(codePoints, begin, end - begin);
}

QString initcap(const QString &text)
{
    std::u32string codePoints = text.toStdU32String();
    bool inWord = false;
    for (char32_t &c : codePoints) {
        const bool wordCharacter = QChar::isLetterOrNumber(c);
        // `inWord` still describes the previous character here, so "o'neil 2nd" becomes "O'Neil
        // 2nd": the apostrophe ends a word, the digit does not.
        c = inWord ? QChar::toLower(c) : QChar::toUpper(c);
        inWord = wordCharacter;
    }
    return QString::fromStdU32String(codePoints);
}

} // namespace zelta::sql::text
