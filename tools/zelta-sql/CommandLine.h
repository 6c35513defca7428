// The arguments of one command: operands, flags (--demo) and options that take a value (--user NAME),
// some of which may be repeated (--bind NAME=VALUE ...). Anything else is a UsageError.
#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>

namespace zelta::sqltool {

struct CommandSyntax
{
    int minOperands = 0;
    int maxOperands = 0;
    QStringList flags;
    QStringList options;    // take a value, at most once
    QStringList repeatable; // take a value, any number of times
};

class CommandLine
{
public:
    CommandLine(const QStringList &arguments, const CommandSyntax &syntax);

    const QStringList &operands() const { return m_operands; }
    QString operand(int index) const { return m_operands.value(index); }
    bool hasFlag(const QString &flag) const { return m_flags.contains(flag); }
    bool hasOption(const QString &option) const { return m_values.contains(option); }
    QString value(const QString &option) const { return m_values.value(option).value(0); }
    QStringList values(const QString &option) const { return m_values.value(option); }

private:
    QStringList m_operands;
    QSet<QString> m_flags;
    QHash<QString, QStringList> m_values;
};

} // namespace zelta::sqltool
