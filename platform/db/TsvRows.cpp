/*
 * Turns a cursor's columns and rows into text lines. tsvRows advances the cursor and hands each
 * row to tsvRow, which formats the fields through tsvField, while tsvHeader reads only the column
 * names. Names and text values pass through tsvEscape, so a tab left in a line is a field
 * separator.
 */
#include "platform/db/TsvRows.h"

#include "platform/db/Session.h"
#include "platform/db/Value.h"

namespace zelta::db {

QString tsvEscape(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\t': escaped += QLatin1String("\\t"); break;
        case u'\n': escaped += QLatin1String("\\n"); break;
        case u'\r': escaped += QLatin1String("\\r"); break;
        case u'\\': escaped += QLatin1String("\\\\"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

QString tsvUnescape(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash at the very end has nothing to decode and is kept, which also keeps
        // text[++i] below in range.
        if (c != u'\\' || i + 1 == text.size()) {
            plain += c;
            continue;
        }
        switch (text[++i].unicode()) {
        case u't': plain += u'\t'; break;
        case u'n': plain += u'\n'; break;
        case u'r': plain += u'\r'; break;
        case u'\\': plain += u'\\'; break;
        // An unknown pair stays whole: \q remains \q.
        default: plain += c; plain += text[i];
        }
    }
    return plain;
}

QString tsvField(const Value &value)
{
    // A text value \x41 is written \\x41, because its backslash is escaped, so it stays distinct
    // from the one-byte blob \x41.
    if (value.type() == ValueType::Blob)
        return QLatin1String("\\x") + QString::fromLatin1(value.toBlob().toHex());
    return tsvEscape(value.toText());
}

QString tsvHeader(const Cursor &cursor)
{
    QStringList names;
    for (int i = 0; i < cursor.columnCount(); ++i)
        names << tsvEscape(cursor.column(i).name);
    return names.join(u'\t');
}

QString tsvRow(const Cursor &cursor)
{
    QStringList fields;
    for (int i = 0; i < cursor.columnCount(); ++i)
        fields << tsvField(cursor.value(i));
    return fields.join(u'\t');
}

QStringList tsvRows(Cursor &cursor)
{
    QStringList rows;
    while (cursor.next())
        rows << tsvRow(cursor);
    return rows;
}

} // namespace zelta::db
