/*
 * Reads statement text without parsing it as SQL: one scanner steps over quoted stretches and
 * comments and hands the remaining positions to a callback, which decides how far to advance. Both
 * public functions supply such a callback, one collecting names and one looking for a non-blank
 * character. No state outlives a call.
 */
#include "platform/data/SqlParams.h"

namespace zelta::data {

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

// Walks the text, calling `onCode(position)` for every character outside literals, quoted names
// and comments; `onCode` returns how many characters it consumed (at least 1). Returns whether a
// literal or quoted name was seen.
template<typename OnCode> bool scanCode(const QString &sql, OnCode onCode)
{
    bool sawLiteral = false;
    const int n = int(sql.size());
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        const QChar next = i + 1 < n ? sql[i + 1] : QChar();
        if (c == u'\'' || c == u'"') {
            int end = i + 1;
            while (end < n) {
                if (sql[end] == c) {
                    if (end + 1 < n && sql[end + 1] == c) { // doubled quote inside
                        end += 2;
                        continue;
                    }
                    break;
                }
                ++end;
            }
            // An unclosed quote leaves end at n, so i becomes n + 1 and the loop stops with the
            // rest taken as literal.
            i = end + 1;
            sawLiteral = true;
        } else if (c == u'-' && next == u'-') {
            const int end = int(sql.indexOf(u'\n', i));
            i = end < 0 ? n : end + 1;
        } else if (c == u'/' && next == u'*') {
            const int end = int(sql.indexOf(QLatin1String("*/"), i + 2));
            i = end < 0 ? n : end + 2;
        } else {
            i += onCode(i);
        }
    }
    return sawLiteral;
}

} // namespace

QStringList parameterNames(const QString &sql)
{
    QStringList names;
    scanCode(sql, [&](int i) {
        if (sql[i] != u':')
            return 1;
        const int n = int(sql.size());
        // The pair is consumed whole; stepping by one would let the second colon of "a::b" start a
        // parameter named b.
        if (i + 1 < n && (sql[i + 1] == u':' || sql[i + 1] == u'='))
            return 2;
        int end = i + 1;
        while (end < n && isNameChar(sql[end]))
            ++end;
        if (end == i + 1)
            return 1;
        const QString name = sql.mid(i + 1, end - i - 1);
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
        return end - i;
    });
    return names;
}

bool isCommentOnly(const QString &sql)
{
    bool code = false;
    const bool sawLiteral = scanCode(sql, [&](int i) {
        code = code || !sql[i].isSpace();
        return 1;
    });
    // Quoted text never reaches the callback, so 'x' alone leaves code false and only sawLiteral
    // tells it from a comment.
    return !code && !sawLiteral;
}

} // namespace zelta::data
