/*
 * Prepares scripted runs: it builds the help text from the table of step kinds, reads a script
 * while reporting its errors, and makes the player from a parsed script and the host's options.
 */
#include "host/Play.h"

#include "host/Commands.h"
#include "host/play/Player.h"
#include "host/play/Steps.h"
#include "platform/db/Session.h"

#include <QDir>
#include <QFileInfo>

namespace zelta::host {

QString playStepsHelp()
{
    QString text =
        QStringLiteral("\nSteps of a --play script, one a line (# starts a comment; \"...\" holds blanks):\n");
    QString line = QStringLiteral(" ");
    for (const play::StepKind &step : play::stepKinds()) {
        const QString usage =
            QStringLiteral("%1 %2").arg(QLatin1String(step.name), QLatin1String(step.usage)).trimmed();
        // The limit leaves out the blank and comma added below, so a line can reach 94 characters:
        // 60 plus a usage of 32 stays, 60 plus 33 wraps.
        if (line.size() + usage.size() > 92) {
            text += line + u'\n';
            line = QStringLiteral(" ");
        }
        line += QStringLiteral(" ") + usage + u',';
    }
    // Drops the comma after the last step.
    line.chop(1);
    return text + line + u'\n';
}

std::optional<play::Script> readPlayScript(const QString &path, QTextStream &err)
{
    play::Script script = play::readScript(path);
    for (const play::ScriptError &error : std::as_const(script.errors)) {
        if (error.line > 0)
            err << "zelta-host: " << path << ", line " << error.line << ": " << error.message << Qt::endl;
        else
            err << "zelta-host: " << error.message << Qt::endl;
    }
    // One error rejects the whole script, after all of them were printed.
    if (!script.errors.isEmpty())
        return std::nullopt;
    return script;
}

std::unique_ptr<play::Player> makePlayer(HostContext &context, play::Script script)
{
    const QString database = context.options.databasePath;
    play::Player::Settings settings;
    settings.screenshotDir =
        context.options.screenshotDir.isEmpty() ? QFileInfo(database).absolutePath() : context.options.screenshotDir;
    // The path is captured by value, and each call opens a new session on it.
    settings.openSession = [database] { return db::Session::open(database); };
    return std::make_unique<play::Player>(std::move(script), context.out, std::move(settings));
}

} // namespace zelta::host
