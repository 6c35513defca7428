#include "tools/zelta-sql/Script.h"

#include "tools/zelta-sql/Console.h"

#include "platform/sql/Translator.h"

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

} // namespace

Script readScript(const QString &file)
{
    if (file.isEmpty())
        return parseScript(QStringLiteral("standard input"), readStandardInput());
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot read %1: %2").arg(file, input.errorString()).toStdString());
    return parseScript(file, QString::fromUtf8(input.readAll()));
}

} // namespace zelta::sqltool
