// A script of Oracle statements, read from a file or standard input and split at lines that hold
// only "/". Each statement remembers the line it starts on, so that messages can point at it.
#pragma once

#include <QList>
#include <QString>

namespace zelta::sqltool {

struct ScriptStatement
{
    QString text;
    int line = 1; // in the script, from 1
};

struct Script
{
    QString source; // the file name, or "standard input"
    QList<ScriptStatement> statements;

    // "FILE, statement N (line L)" for the statement at `index`.
    QString where(qsizetype index) const;
};

// Reads the script in `file`, or standard input when `file` is empty.
Script readScript(const QString &file);

} // namespace zelta::sqltool
