// The host's side of the session hand-over: it logs in to the database as its user, writes the
// session rows, loads libzelta.so and hands the session over (DBSync). At the end it calls LibExit,
// unloads the library and closes its session, in that order.
#pragma once

#include "host/ZeltaLibrary.h"
#include "platform/db/Database.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <stdexcept>

namespace zelta::db {
class Session;
}

namespace zelta::host {

struct HostContext;

class HostSession
{
public:
    // Throws when the login, the rows or DBSync fail.
    explicit HostSession(HostContext &context);
    ~HostSession();
    HostSession(const HostSession &) = delete;
    HostSession &operator=(const HostSession &) = delete;

    db::Session &session() { return *m_session; }
    const ZeltaLibrary &library() const { return *m_library; }
    // What the library took over (its ZeltaSessionReport).
    QString report() const;
    // The error of the library's last export call (its ZeltaLastError), empty when it succeeded.
    QString lastError() const;

    // The library's demo client list (ZeltaDemoClientList), not shown yet; delete it before this session.
    std::unique_ptr<QWidget> demoClientList() const;
    // The library's direct purchase order list (ZeltaPurchaseOrderList) for an export order (0: the session
    // company's last 30 days), not shown yet; delete it before this session.
    std::unique_ptr<QWidget> purchaseOrderList(double exportOrder, int company) const;
    // Prints the grid of that list as a listing into the PDF `file` (ZeltaDemoListing); returns the pages.
    int demoListing(QWidget *clientList, const QString &file) const;
    // Prints an export order's confirmation into the PDF `file` (ZeltaOrderPrint); returns the pages. With an
    // empty `file` it shows the confirmation in the library's preview window instead (returns 0).
    int orderPrint(qint64 order, const QString &layout, const QString &file) const;
    // The same followed by the technical sheets of the order's products (ZeltaOrderPrintWithTechSheets).
    int orderPrintWithTechSheets(qint64 order, const QString &layout, const QString &file) const;
    // A product's technical sheet in a layout (ZeltaTechSheet): into the PDF `file`, or previewed when empty.
    void techSheet(qint64 productCode, const QString &layout, const QString &file) const;
    // The library's exchange-contract movement list (ZeltaMovimentoContratoCambio), not shown yet; delete it
    // before this session.
    std::unique_ptr<QWidget> movementList() const;

private:
    int orderPrintExport(const char *name, qint64 order, const QString &layout, const QString &file) const;
    void writeSessionRows(const HostContext &context, const QString &password);
    // The text an export gives through the (buffer, capacity) convention.
    QString exportText(const char *name) const;
    void throwLastError() const;

    std::unique_ptr<db::Session> m_session;
    std::unique_ptr<ZeltaLibrary> m_library;
    void (*m_libExit)() = nullptr;
};

// A component of one of the library's windows, reached by its name as a script reaches it; throws when
// the window has none.
template<typename T> T &libraryComponent(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        throw std::runtime_error(window->objectName().toStdString() + " has no " + name);
    return *found;
}

// The host's own database object on a session, under HostDatabaseName; the library attaches its own
// ("Data_Base"). The host's certificate windows run their queries on it.
inline const QString HostDatabaseName = QStringLiteral("Host_Base");

class HostDatabase
{
public:
    explicit HostDatabase(db::Session &session)
    {
        m_database.setDatabaseName(HostDatabaseName);
        m_database.attachHandle(&session);
    }
    ~HostDatabase() { m_database.detach(); }
    HostDatabase(const HostDatabase &) = delete;
    HostDatabase &operator=(const HostDatabase &) = delete;

private:
    db::Database m_database;
};

} // namespace zelta::host
