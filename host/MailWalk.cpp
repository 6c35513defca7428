#include "host/MailWalk.h"

#include "host/Commands.h"
#include "host/DatabaseCopy.h"
#include "host/MailReceiver.h"
#include "host/Orders.h"
#include "host/Play.h"
#include "host/play/Player.h"
#include "platform/db/Session.h"
#include "platform/settings/PrivateFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace zelta::host {
namespace {

// Read from the repository's root, where scripts/demo runs, as the receiver is.
const QString WalkScript = QStringLiteral("examples/documents-mail.play");

// The session company's mail server becomes the receiver listening on this machine.
void pointMailServerAt(const QString &database, const QString &company, int port)
{
    const std::unique_ptr<db::Session> session = db::Session::open(database);
    session->execute(QStringLiteral("UPDATE ZELTA_FIS.EMPRESA SET SMTP = '127.0.0.1', PORTA = :porta "
                                    "WHERE CODIGO_EMPRESA = :empresa"),
                     {{QStringLiteral("porta"), port}, {QStringLiteral("empresa"), company.toInt()}});
}

// The library writes the documents it generates into the user's temporary folder: during the walk that
// is a folder of the walk's own, so the user's keeps nothing of the walk and the filled documents are
// found there.
class TemporaryFolderOverride
{
public:
    explicit TemporaryFolderOverride(const QString &folder)
        : m_wasSet(qEnvironmentVariableIsSet("TMPDIR")), m_previous(qgetenv("TMPDIR"))
    {
        if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, settings::kOwnerOnly | QFile::ExeOwner))
            throw std::runtime_error("cannot make the walk's temporary folder " + folder.toStdString());
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TemporaryFolderOverride()
    {
        if (m_wasSet)
            qputenv("TMPDIR", m_previous);
        else
            qunsetenv("TMPDIR");
    }
    TemporaryFolderOverride(const TemporaryFolderOverride &) = delete;
    TemporaryFolderOverride &operator=(const TemporaryFolderOverride &) = delete;

private:
    bool m_wasSet;
    QByteArray m_previous;
};

// Plays the walk's script on the orders command, with a player of its own for the step.
int playWalk(HostContext &context)
{
    std::optional<play::Script> script = readPlayScript(QDir::current().filePath(WalkScript), context.err);
    if (!script)
        throw std::runtime_error("cannot play " + WalkScript.toStdString());
    const std::unique_ptr<play::Player> player = makePlayer(context, std::move(*script));
    play::Player *const tourPlayer = std::exchange(context.player, player.get());
    const auto restore = qScopeGuard([&context, tourPlayer] { context.player = tourPlayer; });
    const int status = runOrders(context);
    return std::max(status, player->finish());
}

// Copies a file of the walk beside the user's database and says what it is and where it is kept.
void keep(HostContext &context, const QString &file, const QString &kept, const char *what)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot read %1: %2").arg(file, in.errorString()).toStdString());
    if (const settings::WriteResult written = settings::writePrivateFile(kept, in.readAll()); !written)
        throw std::runtime_error(written.error().toStdString());
    context.out << what << ": " << kept << Qt::endl;
}

// On a copy of the database whose mail server is the receiver on `port`: the walk played, and the documents
// it filled kept in `outputDir` before the copy goes.
int walkOnACopy(HostContext &context, int port, const QDir &outputDir)
{
    const DatabaseCopy copy(context);
    pointMailServerAt(context.options.databasePath, context.options.company, port);
    const QString documents = copy.filePath(QStringLiteral("documents"));
    int status = 0;
    {
        const TemporaryFolderOverride temporaryFolder(documents);
        status = playWalk(context);
    }
    QDirIterator filled(documents, {QStringLiteral("*.docx")}, QDir::Files, QDirIterator::Subdirectories);
    while (filled.hasNext()) {
        const QString file = filled.next();
        keep(context, file, outputDir.filePath(QStringLiteral("demo-mail-") + QFileInfo(file).fileName()),
             "document filled");
    }
    return status;
}

} // namespace

int runMailWalk(HostContext &context)
{
    ensureDatabase(context);
    const QDir outputDir = QFileInfo(context.options.databasePath).absoluteDir();
    const QTemporaryDir received;
    std::optional<MailReceiver> receiver;
    try {
        receiver.emplace(received.path());
    } catch (const ReceiverUnavailable &why) {
        context.out << "skipped: " << why.what() << Qt::endl;
        return 0;
    }
    context.out << "mail receiver (process " << receiver->processId() << ") listening on 127.0.0.1:" << receiver->port()
                << Qt::endl;
    const int status = walkOnACopy(context, receiver->port(), outputDir);
    for (const QString &message : receiver->messageFiles())
        keep(context, message, outputDir.filePath(QStringLiteral("demo-mail-") + QFileInfo(message).fileName()),
             "e-mail received");
    receiver.reset();
    context.out << "mail receiver stopped" << Qt::endl;
    return status;
}

} // namespace zelta::host
