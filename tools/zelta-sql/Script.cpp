#include "tools/zelta-sql/Script.h"

#include "platform/sql/Translator.h"
#include "tools/zelta-sql/Console.h"

#include <QFile>

#include <stdexcept>

namespace zelta::sqltool {

QString Script::where(qsizetype index) const
{
    return QStringLiteral("%1, statement %2 (line %3)").arg(source).arg(index + 1).arg(statements.at(index).line);
}

namespace {

Script parseScript(const QString &source, const QString &text)
{
    Script script{source, {}};
    // The splitter keeps each statement's lines as they stand, so each is found in the text in turn.
    qsizetype searchFrom = 0;
    int line = 1;
    for (const QString &statement : sql::splitScript(text)) {
        const qsizetype offset = text.indexOf(statement, searchFrom);
        const qsizetype start = offset < 0 ? searchFrom : offset;
        line += int(QStringView(text).sliced(searchFrom, start - searchFrom).count(u'\n'));
        script.statements.append({statement, line});
        line += int(statement.count(u'\n'));
        searchFrom = start + statement.size();
    }
    return script;
}

// The offset of the first byte that does not belong to a well-formed UTF-8 sequence (overlong
// forms, surrogates and values past U+10FFFF included), or -1 when all of `bytes` is UTF-8.
qsizetype firstInvalidUtf8(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = uchar(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const int length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
        if (length == 0 || i + length > bytes.size())
            return i;
        char32_t code = lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = uchar(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return i;
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return i;
        i += length;
    }
    return -1;
}

// The text of a script; text that is not UTF-8 is refused where it first fails, never read with
// replacement characters.
QString decodeScript(const QString &source, const QByteArray &bytes)
{
    const qsizetype bad = firstInvalidUtf8(bytes);
    if (bad < 0)
        return QString::fromUtf8(bytes);
    const qsizetype lineStart = bytes.lastIndexOf('\n', bad - 1) + 1;
    const qsizetype line = bytes.first(bad).count('\n') + 1;
    const qsizetype column = QString::fromUtf8(bytes.sliced(lineStart, bad - lineStart)).toUcs4().size() + 1;
    throw std::runtime_error(QStringLiteral("%1: line %2, column %3: the text is not UTF-8 (byte 0x%4); "
                                            "convert the file to UTF-8 first")
                                 .arg(source)
                                 .arg(line)
                                 .arg(column)
                                 .arg(uchar(bytes[bad]), 2, 16, QLatin1Char('0'))
                                 .toStdString());
}

} // namespace

Script readScript(const QString &file)
{
    if (file.isEmpty()) {
        const QString source = QStringLiteral("standard input");
        return parseScript(source, decodeScript(source, readStandardInput()));
    }
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot read %1: %2").arg(file, input.errorString()).toStdString());
    return parseScript(file, decodeScript(file, input.readAll()));
}

} // namespace zelta::sqltool
