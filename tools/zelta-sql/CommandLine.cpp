/*
 * Sorts a command's arguments into operands, flags and option values in one pass from left to
 * right, then checks the operand count. The first mismatch with the syntax throws UsageError, so
 * no partly parsed object reaches a command.
 */
#include "tools/zelta-sql/CommandLine.h"

#include "tools/zelta-sql/Commands.h"

namespace zelta::sqltool {

CommandLine::CommandLine(const QStringList &arguments, const CommandSyntax &syntax)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (!argument.startsWith(QLatin1String("--"))) {
            m_operands.append(argument);
        } else if (syntax.flags.contains(argument)) {
            m_flags.insert(argument);
        } else if (syntax.options.contains(argument) || syntax.repeatable.contains(argument)) {
            if (i + 1 == arguments.size())
                throw UsageError(QStringLiteral("%1 needs a value").arg(argument).toStdString());
            if (m_values.contains(argument) && !syntax.repeatable.contains(argument))
                throw UsageError(QStringLiteral("%1 given twice").arg(argument).toStdString());
            // Steps past the value, which is taken as it stands even when it begins with two
            // dashes.
            m_values[argument].append(arguments.at(++i));
        } else {
            throw UsageError(QStringLiteral("unknown option %1").arg(argument).toStdString());
        }
    }
    if (m_operands.size() < syntax.minOperands)
        throw UsageError("missing arguments");
    // Operands count from 0, so with a maximum of 1 and operands "a b", index 1 names "b".
    if (m_operands.size() > syntax.maxOperands)
        throw UsageError(QStringLiteral("unexpected argument %1").arg(m_operands.at(syntax.maxOperands)).toStdString());
}

} // namespace zelta::sqltool
