// zelta-sql user add DB NAME: adds a login, or changes its password. The password comes from
// standard input only (typed twice without echo on a terminal), never from the command line, and
// the server stores only its salted hash.
#include "appdb/AppDb.h"
#include "platform/db/Session.h"
#include "tools/zelta-sql/CommandLine.h"
#include "tools/zelta-sql/Commands.h"
#include "tools/zelta-sql/Console.h"

#include <stdexcept>

namespace zelta::sqltool {
namespace {

QString newPassword(const QString &user)
{
    const QString password = readPassword(QStringLiteral("Password for %1: ").arg(user));
    if (password.isEmpty())
        throw std::runtime_error("the password is empty");
    if (standardInputIsTerminal() && readPassword(QStringLiteral("Repeat the password: ")) != password)
        throw std::runtime_error("the passwords differ");
    return password;
}

} // namespace

int userAddCommand(const QStringList &arguments)
{
    const CommandLine line(arguments, {.minOperands = 2, .maxOperands = 2});
    const QString user = line.operand(1);
    if (user.trimmed().isEmpty())
        throw UsageError("the user name is empty");
    const std::unique_ptr<db::Session> session = openExistingDatabase(line.operand(0));
    appdb::storeUser(*session, user, newPassword(user));
    return 0;
}

} // namespace zelta::sqltool
