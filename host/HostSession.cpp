/*
 * Logs the host in to the database, hands that session to a library loaded at run time, and wraps
 * the library's plain exports as C++ calls. Construction goes from login through the session rows
 * to DBSync, and the exports are called on what that set up. The exports report failure through a
 * text kept in the library, so the wrappers fetch it right after their call and turn it into an
 * exception. Strings cross over as UTF-8, windows as untyped pointers that the caller then owns.
 */
#include "host/HostSession.h"

#include "host/Commands.h"
#include "host/Password.h"
#include "platform/db/Session.h"

#include <stdexcept>
#include <vector>

namespace zelta::host {
namespace {

using DBSyncFn = void (*)(void *, void *, void *);
using LibExitFn = void (*)();
using TextFn = int (*)(char *, int);
using DemoClientListFn = void *(*)();
using DemoListingFn = int (*)(void *, const char *);
using PurchaseOrderListFn = void *(*)(double, int);
using MovementListFn = void *(*)();

const QString InsertRow =
    QStringLiteral("INSERT INTO zelta.zelta_session (NAME, N_VALUE, C_VALUE) VALUES (:NAME, :N_VALUE, :C_VALUE)");
// The password row binds its value under a name the statement log masks.
const QString InsertPasswordRow =
    QStringLiteral("INSERT INTO zelta.zelta_session (NAME, N_VALUE, C_VALUE) VALUES (:NAME, :N_VALUE, :PASSWORD)");

} // namespace

HostSession::HostSession(HostContext &context)
{
    const HostOptions &options = context.options;
    const QString password = readPassword(options.user);
    m_session = db::Session::logIn(options.databasePath, options.user, password);
    context.out << "logged in to " << options.databasePath << " as " << options.user.toUpper() << Qt::endl;
    // The host works in its company and NLS settings; the library takes the session over as it is.
    prepareHostSession(*m_session, options);
    // The rows go in before DBSync, so they are already on the session when the library gets it.
    // The password is a local handed on as an argument; this object keeps no copy.
    writeSessionRows(context, password);
    m_library = std::make_unique<ZeltaLibrary>(ZeltaLibrary::defaultPath());
    context.out << "loaded " << m_library->path() << Qt::endl;
    // Resolved before DBSync so that the catch block below already has it to call.
    m_libExit = m_library->resolve<LibExitFn>("LibExit");
    try {
        m_library->resolve<DBSyncFn>("DBSync")(nullptr, m_session.get(), nullptr);
        // DBSync returns nothing, so its failure shows only in the library's error text.
        throwLastError();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so LibExit has to be
        // called here. Unwinding then destroys m_library before m_session, the reverse of their
        // declaration.
        m_libExit();
        throw;
    }
    context.out << "session handed over to the library (DBSync)" << Qt::endl;
}

HostSession::~HostSession()
{
    // LibExit is code inside the library, so it must run before the reset. m_session is destroyed
    // after this body, once the library object is gone.
    m_libExit();
    m_library.reset();
}

void HostSession::writeSessionRows(const HostContext &context, const QString &password)
{
    const HostOptions &options = context.options;
    const std::pair<const char *, QString> rows[] = {
        {"*BDE*LANGUAGE", options.language},
        {"*BDE*DEFAULT COMPANY", options.company},
        {"*BDE*SERVER NAME", options.databasePath},
        {"*BDE*USER NAME", options.user.toUpper()},
    };
    // N_VALUE numbers the rows from 1 in the order written: the language gets 1, the user name 4,
    // and the password row below 5.
    int order = 0;
    for (const auto &[name, value] : rows)
        m_session->execute(
            InsertRow,
            {{QStringLiteral("NAME"), name}, {QStringLiteral("N_VALUE"), ++order}, {QStringLiteral("C_VALUE"), value}});
    m_session->execute(InsertPasswordRow, {{QStringLiteral("NAME"), "*BDE*PASSWORD"},
                                           {QStringLiteral("N_VALUE"), ++order},
                                           {QStringLiteral("PASSWORD"), password}});
}

QString HostSession::exportText(const char *name) const
{
    // The export's result is taken as the text's length without its terminator. A result of 4095
    // still fits the 4096 bytes; with 5000 the buffer grows to 5001 and the export is called
    // again.
    const auto call = m_library->resolve<TextFn>(name);
    std::vector<char> buffer(4096);
    const int length = call(buffer.data(), int(buffer.size()));
    if (length >= int(buffer.size())) {
        buffer.resize(size_t(length) + 1);
        call(buffer.data(), int(buffer.size()));
    }
    return QString::fromUtf8(buffer.data());
}

QString HostSession::lastError() const
{
    // Reads through exportText, which does no error check of its own; throwLastError can therefore
    // build on this without calling itself.
    return exportText("ZeltaLastError");
}

void HostSession::throwLastError() const
{
    // Call it directly after the export it is meant for: the text belongs to the library's last
    // call, and another export in between could replace it.
    const QString error = lastError();
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
}

std::unique_ptr<QWidget> HostSession::demoClientList() const
{
    // The pointer is owned before the error check, so a window that came with an error is deleted
    // when throwLastError throws. The cast from void * adjusts nothing: the library must have
    // passed a QWidget *, not a pointer to a derived class.
    std::unique_ptr<QWidget> list(
        static_cast<QWidget *>(m_library->resolve<DemoClientListFn>("ZeltaDemoClientList")()));
    throwLastError();
    return list;
}

std::unique_ptr<QWidget> HostSession::purchaseOrderList(double exportOrder, int company) const
{
    std::unique_ptr<QWidget> list(static_cast<QWidget *>(
        m_library->resolve<PurchaseOrderListFn>("ZeltaPurchaseOrderList")(exportOrder, company)));
    throwLastError();
    return list;
}

std::unique_ptr<QWidget> HostSession::movementList() const
{
    std::unique_ptr<QWidget> list(
        static_cast<QWidget *>(m_library->resolve<MovementListFn>("ZeltaMovimentoContratoCambio")()));
    throwLastError();
    return list;
}

int HostSession::demoListing(QWidget *clientList, const QString &file) const
{
    // The temporary from toUtf8() lives until the end of this statement, so the path stays valid
    // for the whole call but not beyond it.
    const int pages = m_library->resolve<DemoListingFn>("ZeltaDemoListing")(clientList, file.toUtf8().constData());
    throwLastError();
    return pages;
}

int HostSession::orderPrint(qint64 order, const QString &layout, const QString &file) const
{
    return orderPrintExport("ZeltaOrderPrint", order, layout, file);
}

int HostSession::orderPrintWithTechSheets(qint64 order, const QString &layout, const QString &file) const
{
    return orderPrintExport("ZeltaOrderPrintWithTechSheets", order, layout, file);
}

// An export that takes (an order or a product code, a layout or null, a PDF file or null) and returns
// the pages (the technical sheet: 1 written, 0 previewed).
int HostSession::orderPrintExport(const char *name, qint64 order, const QString &layout, const QString &file) const
{
    using OrderPrintFn = int (*)(long long, const char *, const char *);
    const QByteArray layoutText = layout.toUtf8();
    const QByteArray fileText = file.toUtf8();
    // An empty string is passed as null, not as "": no layout and the file out.pdf gives (order,
    // null, "out.pdf"). The byte arrays are named locals, so the pointers hold during the call.
    const int pages = m_library->resolve<OrderPrintFn>(name)(order, layout.isEmpty() ? nullptr : layoutText.constData(),
                                                             file.isEmpty() ? nullptr : fileText.constData());
    throwLastError();
    return pages;
}

void HostSession::techSheet(qint64 productCode, const QString &layout, const QString &file) const
{
    // The page count is dropped; a failure still reaches the caller as an exception.
    orderPrintExport("ZeltaTechSheet", productCode, layout, file);
}

QString HostSession::report() const
{
    const QString text = exportText("ZeltaSessionReport");
    throwLastError();
    return text;
}

} // namespace zelta::host
