// zelta-host: plays the ERP host program. It opens the embedded database, loads libzelta.so and
// calls its exports. Without a display it runs on Qt's offscreen platform and saves screenshots.
#include "host/Commands.h"
#include "host/OffscreenPrinter.h"
#include "host/OffscreenResponder.h"
#include "host/Play.h"
#include "host/Screenshots.h"
#include "host/ZeltaLibrary.h"
#include "host/play/Player.h"
#include "host/play/Steps.h"
#include "platform/settings/StandardOutput.h"
#include "platform/widgets/OffscreenDesktop.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>

namespace zelta::host {
namespace {

// The offscreen platform warns of every window operation it does not carry out (raise(), size hints...),
// and Qt notes once that XDG_RUNTIME_DIR is not set before it takes a folder of its own: platform
// notes, not the host's, which would be noise between the tour's lines. Every other message goes on to
// Qt's handler.
QtMessageHandler qtDefaultHandler = nullptr;

// Only the start of the text is compared, because the first message ends in the name of the
// operation, which varies.
bool isOffscreenNoise(const QString &message)
{
    return message.startsWith(QLatin1String("This plugin does not support ")) ||
           message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

// Drops a message only when it is both a warning and one of the known texts; the same text at
// another severity still gets through. It relies on qtDefaultHandler, which run() fills when it
// installs this function.
void dropOffscreenNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && isOffscreenNoise(message))
        return;
    qtDefaultHandler(type, context, message);
}

// Joins the fixed text, one entry for each item of commands() and the list of script steps, so a
// command added to that table appears in the help without a change here.
QString helpText()
{
    QString text =
        QStringLiteral("Usage: zelta-host [OPTIONS] [COMMAND [ARGS...]]\n"
                       "\n"
                       "Plays the ERP host: logs in to the embedded database, writes the session rows, loads\n"
                       "libzelta.so from beside itself, hands it the session (DBSync) and calls its exports; LibExit\n"
                       "before the library is unloaded.\n"
                       "\n"
                       "Options:\n"
                       "  --db FILE         database file; created with the demo data when it does not exist\n"
                       "                    (default: the demo database in the user's data folder)\n"
                       "  --user NAME       database user of the session (default ZELTA)\n"
                       "  --company CODE    company of the session, one of the database (default 1)\n"
                       "  --language N      1 Portuguese, 2 Spanish, 3 English (default 1)\n"
                       "  --screenshot DIR  save a PNG of every top-level window shown into DIR\n"
                       "  --play SCRIPT     run the command with the steps of SCRIPT driving its windows, as a\n"
                       "                    user would; prints a transcript and exits 1 at the first step that\n"
                       "                    fails (2 when the script has errors); its steps are listed below\n"
                       "  --check-layout    check each window pictured for captions cut, lookup buttons away\n"
                       "                    from their edits, controls over each other or outside the window,\n"
                       "                    buttons without caption or hint; print each fault and exit 1\n"
                       "  -h, --help        show this help\n"
                       "\n"
                       "The user's password is taken from the environment variable ZELTA_PASSWORD, or asked for\n"
                       "at the terminal; never from the command line. The demo users' password is the\n"
                       "user_password of the server settings (appdb/demo/demo.ini unless ZELTA_APPDB_SETTINGS\n"
                       "names another file).\n"
                       "\n"
                       "Without a display the host runs offscreen: messages are printed, windows are shown,\n"
                       "printed and closed, and screenshots are saved (default folder: screenshots/ beside the\n"
                       "database).\n"
                       "\n"
                       "Files are written all or nothing, readable by their owner only. Exit status: 0 done, 1 a\n"
                       "failure at run time (such as a file that cannot be written: it is named with the cause and\n"
                       "left as it was), 2 a bad command line (an argument or option the command does not take).\n"
                       "\n"
                       "docs/host.md in the source tree shows each command with example lines.\n"
                       "\n"
                       "Commands:\n");
    for (const Command &command : commands()) {
        // Summaries start at column 20: two spaces, then a head padded to 18. A head of 10
        // characters gets 8 spaces, while one of 18 or more gets a line break and 20 spaces.
        // Trimming removes the blank left behind by a command without usage text.
        const QString head =
            QStringLiteral("%1 %2").arg(QLatin1String(command.name), QLatin1String(command.usage)).trimmed();
        // A usage too long for the column puts its summary on the next line.
        const QString gap =
            head.size() < 18 ? QString(18 - head.size(), u' ') : QStringLiteral("\n") + QString(20, u' ');
        text += QStringLiteral("  ") + head + gap + QLatin1String(command.summary) + u'\n';
    }
    text += playStepsHelp();
    return text;
}

// A script that scans barcodes needs the stand-in reader of orders --fake-reader.
bool scanHasReader(const play::Script &script, const HostOptions &options, QTextStream &err)
{
    const bool reader =
        options.command == QLatin1String("orders") && options.arguments.contains(QLatin1String("--fake-reader"));
    // The loop goes on after a bad step, so one run reports each scan step with its line number.
    bool fits = true;
    for (const play::ScriptStep &step : script.steps) {
        if (reader || step.kind != play::findStep(QStringLiteral("scan")))
            continue;
        err << "zelta-host: " << options.playScript << ", line " << step.line
            << ": scan needs zelta-host orders --fake-reader" << Qt::endl;
        fits = false;
    }
    return fits;
}

// Looks only at whether the variables are set, and does not try to connect to a display.
bool hasDisplay()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// What parseArguments hands to run(). Help is looked at before the error, and parsing stops at the
// first error, so "-h --bogus" prints the help and exits 0, while "--bogus -h" exits 2.
struct ParseResult
{
    HostOptions options;
    bool showHelp = false;
    QString error;
};

// The option that takes a value, and where the value goes; null for any other argument.
QString *valueOption(HostOptions &options, const QString &arg)
{
    // Each entry pairs an option with a pointer to a HostOptions member. The address returned
    // points into the caller's options, so the parser stores the value straight through it, and a
    // new option with a text value needs only a new entry.
    const std::pair<const char *, QString HostOptions::*> table[] = {
        {"--db", &HostOptions::databasePath},   {"--screenshot", &HostOptions::screenshotDir},
        {"--user", &HostOptions::user},         {"--company", &HostOptions::company},
        {"--language", &HostOptions::language}, {"--play", &HostOptions::playScript},
    };
    for (const auto &[name, member] : table)
        if (arg == QLatin1String(name))
            return &(options.*member);
    return nullptr;
}

// Why a value of the command line is refused, or an empty string. Whether the company exists is
// asked of the database once the session is open (prepareHostSession).
QString invalidValue(const HostOptions &options)
{
    // Accepts one to nine digits without a leading zero, which is 1 to 999999999 and fits a 32-bit
    // integer. "0" and "007" are refused.
    static const QRegularExpression companyCode(QStringLiteral("^[1-9][0-9]{0,8}$"));
    if (!companyCode.match(options.company).hasMatch())
        return QStringLiteral("--company takes a company code (a positive whole number), not \"%1\"")
            .arg(options.company);
    if (!QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}.contains(options.language))
        return QStringLiteral("--language takes 1 (Portuguese), 2 (Spanish) or 3 (English), not \"%1\"")
            .arg(options.language);
    return {};
}

// Reads the command line before QApplication exists, because the platform must be chosen first.
ParseResult parseArguments(int argc, char **argv)
{
    ParseResult result;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        // The first argument that is not an option is the command, and what follows belongs to it
        // unread. "orders --fake-reader" passes the flag to orders, and even --db or -h after the
        // command name goes to the command, so host options must come first.
        if (!result.options.command.isEmpty()) {
            result.options.arguments << arg;
        } else if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            result.showHelp = true;
        } else if (arg == QLatin1String("--check-layout")) {
            result.options.checkLayout = true;
        } else if (QString *target = valueOption(result.options, arg)) {
            // Checked before reading on, since the entry after the last argument is a null
            // pointer. The increment below also steps over the value, so it is not parsed as an
            // argument itself.
            if (i + 1 >= argc) {
                result.error = arg + QStringLiteral(" needs a value");
                return result;
            }
            *target = QString::fromLocal8Bit(argv[++i]);
        } else if (arg.startsWith(u'-')) {
            result.error = QStringLiteral("unknown option ") + arg;
            return result;
        } else {
            result.options.command = arg;
        }
    }
    // Runs even when neither option was given, so the defaults in HostOptions must pass the same
    // checks.
    if (result.error.isEmpty())
        result.error = invalidValue(result.options);
    // Options alone are enough to start: "--db FILE" without a command runs demo on that file.
    if (result.options.command.isEmpty())
        result.options.command = QStringLiteral("demo");
    // Setting QT_QPA_PLATFORM to offscreen forces this mode even where a display exists.
    result.options.offscreen = !hasDisplay() || qgetenv("QT_QPA_PLATFORM") == "offscreen";
    return result;
}

// Works in a fixed order: everything that makes it return 2 itself is checked before QApplication
// is created, then the helpers around the command are set up, the command runs, and their results
// are merged into the exit status. The locals are destroyed in reverse order, which matters
// because the context holds plain pointers to the screenshots and the player, and the screenshots
// write to the context's error stream.
int run(int argc, char **argv)
{
    ParseResult parsed = parseArguments(argc, argv);
    if (parsed.showHelp) {
        std::fputs(qPrintable(helpText()), stdout);
        return 0;
    }
    if (!parsed.error.isEmpty()) {
        std::fprintf(stderr, "zelta-host: %s\n%s", qPrintable(parsed.error), qPrintable(helpText()));
        return 2;
    }
    const Command *command = findCommand(parsed.options.command);
    if (!command) {
        std::fprintf(stderr, "zelta-host: unknown command %s\n%s", qPrintable(parsed.options.command),
                     qPrintable(helpText()));
        return 2;
    }
    if (const QString error = argumentError(*command, parsed.options.arguments); !error.isEmpty()) {
        std::fprintf(stderr, "zelta-host %s: %s\nUsage: zelta-host %s %s\n", command->name, qPrintable(error),
                     command->name, command->usage);
        return 2;
    }
    // The script is read in full before any window or database is opened, so a mistake in it costs
    // nothing but the message.
    std::optional<play::Script> script;
    if (!parsed.options.playScript.isEmpty()) {
        QTextStream err(stderr);
        script = readPlayScript(parsed.options.playScript, err);
        if (!script || !scanHasReader(*script, parsed.options, err))
            return 2;
    }
    // Declared outside the block so that it outlives the QApplication created below. It has to
    // come first because the platform takes its screen settings at start-up; if they cannot be
    // written, the run goes on with Qt's own screen size.
    std::optional<zelta::widgets::OffscreenDesktop> desktop;
    if (parsed.options.offscreen) {
        desktop.emplace();
        // The previous handler is kept because dropOffscreenNoise passes on to it whatever it does
        // not drop.
        qtDefaultHandler = qInstallMessageHandler(dropOffscreenNoise);
        if (!desktop->problem().isEmpty())
            std::fprintf(stderr,
                         "zelta-host: cannot write the screen settings (%s): windows keep Qt's 800x800 screen\n",
                         qPrintable(desktop->problem()));
    }

    // QApplication may remove options it recognises from argv, but the host's own parsing is
    // already finished by now.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zelta"));

    HostContext context{parsed.options, nullptr, QTextStream(stdout), QTextStream(stderr)};
    // The flag records that the user named no file. Giving the default path through --db does not
    // set it.
    if (context.options.databasePath.isEmpty()) {
        context.options.databasePath = defaultDatabasePath();
        context.options.defaultDatabase = true;
    }
    // Needs the database path settled above: for /data/demo.db the folder is /data/screenshots.
    // With a display and no --screenshot the folder stays empty and no pictures are taken.
    if (context.options.screenshotDir.isEmpty() && context.options.offscreen)
        context.options.screenshotDir =
            QFileInfo(context.options.databasePath).absoluteDir().filePath(QStringLiteral("screenshots"));

    std::unique_ptr<Screenshots> screenshots;
    if (!context.options.screenshotDir.isEmpty()) {
        screenshots = std::make_unique<Screenshots>(context.options.screenshotDir, context.err);
        screenshots->setLayoutCheck(context.options.checkLayout);
        context.screenshots = screenshots.get();
    }
    // The folder is never empty here, as the offscreen default has been filled in above.
    if (context.options.offscreen) {
        context.err << "no display: running offscreen" << Qt::endl;
        printIntoFolder(context.options.screenshotDir, context.out);
    }
    // At most one of these two exists: a script drives the windows itself, and the responder
    // stands in only offscreen without a script. With a display and no script, neither is made and
    // the user answers. Both are declared here so that they live while the command runs.
    std::unique_ptr<OffscreenResponder> responder;
    std::unique_ptr<play::Player> player;
    if (script) {
        player = makePlayer(context, std::move(*script));
        context.player = player.get();
    } else if (context.options.offscreen) {
        responder = std::make_unique<OffscreenResponder>(context.out);
    }

    // From here the status can only rise: each later check takes the larger value, so a command
    // that returned 0 ends as 1 if a picture failed, and a 2 stays 2. The player is finished even
    // when the command itself failed.
    int status = command->run(context);
    if (player)
        status = std::max(status, player->finish());
    if (screenshots && screenshots->failed())
        status = std::max(status, 1);
    // The count is of distinct fault texts, so the same fault seen in three pictures counts once.
    // When there are faults, their total takes the place of the line naming the folder.
    if (screenshots && screenshots->layoutFaultCount() > 0) {
        context.err << "zelta-host: " << screenshots->layoutFaultCount() << " layout faults" << Qt::endl;
        status = std::max(status, 1);
    } else if (screenshots && !screenshots->savedFiles().isEmpty())
        context.out << "screenshots written to " << context.options.screenshotDir << Qt::endl;
    return status;
}

} // namespace

// The generic data folder does not include the application's name, so "zelta" is added here and
// the path does not depend on setApplicationName having been called. On Linux this is usually
// .local/share/zelta/demo.db in the user's home.
QString defaultDatabasePath()
{
    const QString dir =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zelta");
    return QDir(dir).filePath(QStringLiteral("demo.db"));
}

} // namespace zelta::host

// What standard output lost (a full disk under a redirection) turns a success into a failure.
int checkedStandardOutput(int status)
{
    // The message goes to standard error because standard output is the stream that failed. A
    // status of 2 is kept, and 0 becomes 1.
    if (const QString error = zelta::settings::standardOutputError(); !error.isEmpty()) {
        std::fprintf(stderr, "zelta-host: cannot write standard output: %s\n", qPrintable(error));
        return std::max(status, 1);
    }
    return status;
}

int main(int argc, char **argv)
{
    // The output is checked only after run() has returned, when its text streams have been
    // destroyed and have flushed what they still held.
    try {
        return checkedStandardOutput(zelta::host::run(argc, argv));
    } catch (const zelta::host::CommandLineError &error) {
        // A bad command line found only while the command runs ends with 2, like those run()
        // refuses itself. This handler must stay ahead of the general one.
        std::fprintf(stderr, "zelta-host: %s\n", error.what());
        return 2;
    } catch (const std::exception &error) {
        // Other failures end here with 1, among them a LibraryError, which derives from
        // std::runtime_error.
        std::fprintf(stderr, "zelta-host: %s\n", error.what());
        return 1;
    }
}
