// The second-generation data module: the connection DBXConnection, which logs in by itself with the
// session parameters that its creator sets ("Database", "User_Name", "Password", "DEFAULT COMPANY")
// and then runs the connect-time statements; a thread connection that nothing connects; and the
// daily log writer.
#pragma once

#include <QDateTime>
#include <QObject>

namespace zelta::db {
class Connection;
}

namespace zelta {

class TGlobal_Library : public QObject
{
    Q_OBJECT
public:
    // Creates the components and runs FormCreate. The creator stores the instance in Global_Library.
    explicit TGlobal_Library(QObject *owner = nullptr);
    ~TGlobal_Library() override;

    // No design-time server, user or password: the creator sets them from the session parameters.
    db::Connection *DBXConnection;
    db::Connection *SQLconectionThreads;

    // The offline point-of-sale parameters; nothing sets it.
    bool ePDVOFFLine() const { return FePDVOFFLine; }
    void setEPDVOFFLine(bool offline) { FePDVOFFLine = offline; }

    void FormCreate();
    // After DBXConnection logs in: the connect-time statements, company default 0, unless offline.
    void DBXConnectionAfterConnect();
    void SQLconectionThreadsBeforeConnect();
    // Bound to no event.
    void SQLconectionThreadsAfterConnect();
    void SetEmpresa(double codigo_empresa);

    // Appends a line to the daily log in "LogPDV" beside the host executable.
    void SaveLog(const QString &msg, const QString &Nome);
    // The same into `folder` at the time `now`.
    static void appendLog(const QString &folder, const QString &msg, const QString &Nome, const QDateTime &now);

private:
    void runConnectTime(db::Connection &connection);

    bool FePDVOFFLine = false;
};

// Set by the window that creates the module; cleared when the module is destroyed.
extern TGlobal_Library *Global_Library;

// Global_Library's DBXConnection; null while there is no Global_Library.
db::Connection *globalConnection();

} // namespace zelta
