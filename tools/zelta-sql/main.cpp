// zelta-sql: creates application databases and runs Oracle-dialect statements against them.
#include "appdb/AppDb.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <exception>

namespace {

const char kUsage[] =
    "Usage: zelta-sql COMMAND ...\n"
    "  init DB [--demo] [--force]   create a database with the application schema (and demo data)\n";

int init(const QStringList &args)
{
    QString path;
    bool demo = false;
    bool force = false;
    for (const QString &arg : args) {
        if (arg == QLatin1String("--demo"))
            demo = true;
        else if (arg == QLatin1String("--force"))
            force = true;
        else
            path = arg;
    }
    if (path.isEmpty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (QFileInfo::exists(path) && !force) {
        std::fprintf(stderr, "zelta-sql: %s exists; use --force to overwrite it\n", qPrintable(path));
        return 1;
    }
    QFile::remove(path);
    zelta::appdb::createDatabase(path, demo);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        std::fputs(kUsage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 2 : 0;
    }
    const QString command = args.takeFirst();
    try {
        if (command == QLatin1String("init"))
            return init(args);
        std::fprintf(stderr, "zelta-sql: unknown command %s\n%s", qPrintable(command), kUsage);
        return 2;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "zelta-sql: %s\n", error.what());
        return 1;
    }
}
