// A play script as zelta-host --play reads it: a UTF-8 text file, one step per line. '#' starts a
// comment, blank lines are ignored, and an argument that holds blanks is written in double quotes,
// with "" for a quote inside. Reading a script checks every line against the table of steps, so that
// an unknown step or a wrong number of arguments is reported, with its line, before anything runs.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zelta::host::play {

struct StepKind;

struct ScriptStep
{
    int line = 0;
    const StepKind *kind = nullptr;
    QStringList arguments;
    QString text; // the step as written, for the transcript
};

struct ScriptError
{
    int line = 0; // 0: the file itself
    QString message;
};

struct Script
{
    QString name; // the file, for the transcript
    QList<ScriptStep> steps;
    QList<ScriptError> errors;
};

// The words of one line: blanks separate them, a double-quoted word may hold blanks and "" for a quote,
// '#' outside quotes ends the line. An unclosed quote leaves `error` set.
QStringList splitWords(const QString &line, QString &error);

Script parseScript(const QString &text, const QString &name = {});
// Reads and parses the file; a file that cannot be read is one error of line 0.
Script readScript(const QString &path);

} // namespace zelta::host::play
