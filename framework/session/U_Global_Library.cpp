/*
 * Manages the two second-generation connections, sets the session's company and appends to daily
 * text logs. A login of DBXConnection leads through its after-connect hook to runConnectTime.
 * SQLconectionThreads receives its final parameters only in its before-connect hook, taken from
 * DBXConnection, so that connection must have its parameters first. The flag FePDVOFFLine both
 * skips the connect-time statements and selects another parameter set for the thread connection.
 */
#include "framework/session/U_Global_Library.h"

#include "framework/session/ConnectTime.h"
#include "framework/session/LibrarySettings.h"
#include "platform/data/Formats.h"
#include "platform/data/Query.h"
#include "platform/db/Connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <stdexcept>

namespace zelta {

TGlobal_Library *Global_Library = nullptr;

db::Connection *globalConnection()
{
    return Global_Library ? Global_Library->DBXConnection : nullptr;
}

TGlobal_Library::TGlobal_Library(QObject *owner)
    : QObject(owner), DBXConnection(new db::Connection(this)), SQLconectionThreads(new db::Connection(this))
{
    setObjectName(QStringLiteral("Global_Library"));
    DBXConnection->setObjectName(QStringLiteral("DBXConnection"));
    DBXConnection->setAfterConnect([this](db::Connection &) { DBXConnectionAfterConnect(); });
    SQLconectionThreads->setObjectName(QStringLiteral("SQLconectionThreads"));
    // These values survive only an offline connect, which adds its own entries to them; an online
    // connect replaces the whole list with that of DBXConnection.
    SQLconectionThreads->params() = {
        QStringLiteral("RowsetSize=20"),           QStringLiteral("BlobSize=-1"),
        QStringLiteral("ErrorResourceFile="),      QStringLiteral("Oracle TransIsolation=ReadCommited"),
        QStringLiteral("OS Authentication=False"), QStringLiteral("Multiple Transaction=False"),
        QStringLiteral("Trim Char=False")};
    SQLconectionThreads->setBeforeConnect([this](db::Connection &) { SQLconectionThreadsBeforeConnect(); });
    FormCreate();
}

TGlobal_Library::~TGlobal_Library()
{
    // The check keeps the global pointer intact when an instance other than the registered one is
    // destroyed.
    if (Global_Library == this)
        Global_Library = nullptr;
}

void TGlobal_Library::FormCreate()
{
    SQLconectionThreads->setConnected(false);
}

void TGlobal_Library::runConnectTime(db::Connection &connection)
{
    if (FePDVOFFLine)
        return;
    data::Query query(data::Generation::Second);
    // Second-generation queries are tied to a connection object, not to a database name, so the
    // statements run on the very connection that has just logged in.
    query.setConnection(&connection);
    session::runConnectTimeStatements(query, connection.params().value(QStringLiteral("DEFAULT COMPANY")), 0);
}

void TGlobal_Library::DBXConnectionAfterConnect()
{
    runConnectTime(*DBXConnection);
}

void TGlobal_Library::SQLconectionThreadsAfterConnect()
{
    runConnectTime(*SQLconectionThreads);
}

void TGlobal_Library::SQLconectionThreadsBeforeConnect()
{
    // This is a reference to the connection's own list: each setValue below changes what the
    // pending login will use.
    db::ConnectionParams &params = SQLconectionThreads->params();
    const db::ConnectionParams &main = DBXConnection->params();
    if (FePDVOFFLine) {
        params.setValue(QStringLiteral("DriverName"), QStringLiteral("Oracle (Core Lab)"));
        params.setValue(QStringLiteral("ConnectionName"), QStringLiteral("Oracle (Core Lab)"));
        params.setValue(QStringLiteral("LibraryName"), QStringLiteral("dbexpoda.dll"));
        params.setValue(QStringLiteral("GetDriverFunc"), QStringLiteral("getSQLDriverORA"));
        // Database and company still come from the main connection; only the driver entries and
        // the login differ offline.
        params.setValue(QStringLiteral("DATABASE"), main.value(QStringLiteral("DATABASE")));
        params.setValue(QStringLiteral("USER_NAME"), QStringLiteral("ZELTA$PDV"));
        params.setValue(QStringLiteral("PASSWORD"), LibrarySettings::load().offlinePassword);
        params.setValue(QStringLiteral("DEFAULT COMPANY"), main.value(QStringLiteral("DEFAULT COMPANY")));
    } else {
        params = main;
    }
    // Set after both branches because the assignment of the main list would overwrite an earlier
    // value.
    params.setValue(QStringLiteral("EnableBCD"), QStringLiteral("False"));
}

void TGlobal_Library::SetEmpresa(double codigo_empresa)
{
    data::Query query(data::Generation::Second);
    query.setConnection(DBXConnection);
    session::runSetCompany(query, codigo_empresa);
}

void TGlobal_Library::SaveLog(const QString &msg, const QString &Nome)
{
    // The clock is read once and passed on, so the day in the file name and the time in the line
    // agree even around midnight.
    appendLog(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("LogPDV")), msg, Nome,
              QDateTime::currentDateTime());
}

void TGlobal_Library::appendLog(const QString &folder, const QString &msg, const QString &Nome, const QDateTime &now)
{
    // A folder that cannot be created drops the message silently, whereas a failure to open or
    // write the file throws; callers must expect both.
    if (!QDir().mkpath(folder))
        return;
    // Nome is a prefix and gets no separator: "Venda" gives "Venda", six date digits and ".txt".
    // The day in the name starts a new file daily.
    const QString name = (Nome.isEmpty() ? QStringLiteral("Notificacoes_") : Nome) +
                         data::formatDateTime(QStringLiteral("yymmdd"), now) + QStringLiteral(".txt");
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        throw std::runtime_error(QStringLiteral("I/O error: %1").arg(file.errorString()).toStdString());
    QTextStream out(&file);
    // INICIO and FIM mark the start and end of a block and are written without a time. The match
    // is case-sensitive and may occur anywhere in the text; a message holding both counts as
    // INICIO. FIM adds an empty line that separates the blocks.
    if (msg.contains(QLatin1String("INICIO")))
        out << msg << '\n';
    else if (msg.contains(QLatin1String("FIM")))
        out << msg << '\n' << '\n';
    else
        out << data::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), now) << " - " << msg << '\n';
    // Pushes the buffered text to the file before the error check; otherwise a failed write would
    // show only when the stream is destroyed, after the check.
    out.flush();
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error(QStringLiteral("I/O error: %1").arg(file.errorString()).toStdString());
}

} // namespace zelta
