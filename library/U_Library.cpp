/*
 * Creates, connects and frees the objects the library lives on. InicializaBiblioteca fills the
 * module variables from one table, DBSync then attaches Database1 to the host's session and loads
 * its parameters and language, and LibExit or FinalizaBiblioteca takes everything down. Shared
 * state is the start-up error, the saved exception handler and the list of modeless order windows.
 * Start-up must have succeeded before DBSync or sessionReport can work, and both throw the
 * recorded reason if it did not.
 */
#include "library/U_Library.h"

#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "framework/session/UDeDadosParaJSON.h"
#include "framework/session/U_Datamodule_Library.h"
#include "framework/session/U_ZELTA.h"
#include "framework/windows/C_PesquisaGlobal.h"
#include "framework/windows/C_PesquisaGlobal2.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "framework/windows/C_PesquisaGlobalXE.h"
#include "framework/windows/PurchaseOrderWindows.h"
#include "framework/windows/U_Erro.h"
#include "platform/data/Formats.h"
#include "platform/data/Query.h"
#include "platform/db/Database.h"
#include "platform/db/StatementLog.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/Language.h"
#include "prints/contract/WorkstationClock.h"
#include "purchaseorders/ExportOrderPurchaseWindows.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace zelta::library {
namespace {

// The objects start-up creates, in their order; LibExit frees them in the same order. Each lives in
// the module variable of its name.
struct StartUpObject
{
    // Serves as the lookup key in startUpObjectNamed and as the name shown in a start-up error.
    const char *variable;
    void (*create)();
    void (*release)();
    bool (*exists)();
};

// Windows of the framework's base are made by createForm, so that their create handler runs.
template<typename T> T *createObject()
{
    if constexpr (std::is_base_of_v<windows::Form, T>)
        return windows::createForm<T>();
    else
        return new T();
}

// The module variable is a template argument, so the lambdas capture nothing and convert to the
// plain function pointers that a constexpr table can hold.
template<typename T, T *&Variable> constexpr StartUpObject startUpObject(const char *name)
{
    // The variable is set to null before the destructor runs, so code called during destruction
    // finds no half-destroyed object. A second release deletes null and does nothing.
    return {name, [] { Variable = createObject<T>(); }, [] { delete std::exchange(Variable, nullptr); },
            [] { return Variable != nullptr; }};
}

constexpr StartUpObject StartUpObjects[] = {
    startUpObject<windows::TF_PesquisaGlobal, windows::F_PesquisaGlobal>("F_PesquisaGlobal"),
    startUpObject<windows::TF_PesquisaGlobal2, windows::F_PesquisaGlobal2>("F_PesquisaGlobal2"),
    startUpObject<windows::TF_PesquisaGlobal5, windows::F_PesquisaGlobal5>("F_PesquisaGlobal5"),
    startUpObject<windows::TF_PesquisaGlobalXE, windows::F_PesquisaGlobalXE>("F_PesquisaGlobalXE"),
    startUpObject<TF_Erro, F_Erro>("F_Erro"),
    startUpObject<TDataModule_Library, DataModule_Library>("DataModule_Library"),
};

struct LibraryState
{
    // Kept because DBSync and sessionReport run later and must still be able to say what went
    // wrong.
    QString startUpError; // why start-up did not create every object, when it did not
    bool handlerInstalled = false;
    widgets::ExceptionHandler hostHandler; // the handler before DBSync installed the error window
};

// A static inside the function is built on first use, so the state is ready however early start-up
// runs.
LibraryState &state()
{
    static LibraryState libraryState;
    return libraryState;
}

// The results are not used here. The calls come before the check for an application object, so
// they are made even when no window can be created.
void buildJsonMaps()
{
    CamposTitulo();
    CamposImpressao();
    CamposCedente();
    CamposConta();
    CamposConvenio();
}

const StartUpObject &startUpObjectNamed(std::string_view variable)
{
    for (const StartUpObject &object : StartUpObjects)
        if (variable == object.variable)
            return object;
    // Reached only by a name that is not in the table, which is a mistake in this library and not
    // a host error.
    throw std::logic_error("no start-up object is named " + std::string(variable));
}

bool anyStartUpObjectExists()
{
    return std::ranges::any_of(StartUpObjects, [](const StartUpObject &object) { return object.exists(); });
}

// Throws, saying why start-up did not create it, unless each named start-up object exists.
void requireStartUpObjects(std::initializer_list<const char *> variables)
{
    for (const char *variable : variables) {
        if (startUpObjectNamed(variable).exists())
            continue;
        if (state().startUpError.isEmpty()) // released by LibExit
            throw std::runtime_error("the library's start-up objects do not exist");
        throw std::runtime_error(
            QStringLiteral("the library did not start: %1").arg(state().startUpError).toStdString());
    }
}

void installErrorWindow()
{
    // A second DBSync must not install again: it would save the library's own handler as the
    // host's, and removal would then put that one back.
    if (state().handlerInstalled)
        return;
    state().hostHandler = widgets::setApplicationExceptionHandler([](std::exception_ptr error) {
        if (F_Erro)
            F_Erro->Translate(nullptr, error);
    });
    state().handlerInstalled = true;
}

void removeErrorWindow()
{
    if (!state().handlerInstalled)
        return;
    // Gives the host its handler back and empties the saved copy, so that a later DBSync starts
    // afresh.
    widgets::setApplicationExceptionHandler(std::exchange(state().hostHandler, {}));
    state().handlerInstalled = false;
}

void releaseStartUpObjects()
{
    for (const StartUpObject &object : StartUpObjects)
        object.release();
    // Windows released with a deferred delete go now: their code leaves with the library.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// "LANGUAGE" as an integer; 1 when it is missing or not one.
int languageNumber(const db::ConnectionParams &params)
{
    // toInt clears ok for empty or non-integer text: " 2 " gives 2, while "" and "2.5" give 1.
    bool ok = false;
    const int number = params.value(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    return ok ? number : 1;
}

QString languageName(widgets::Language language)
{
    // Portuguese leaves the switch and shares the last return, which also covers a value outside
    // the three enumerators.
    switch (language) {
    case widgets::Language::Spanish: return QStringLiteral("Spanish");
    case widgets::Language::English: return QStringLiteral("English");
    case widgets::Language::Portuguese: break;
    }
    return QStringLiteral("Portuguese");
}

// A parameter line with its value hidden when the name says it is a secret.
QString shownParameter(const QString &line)
{
    // Cuts at the first '=' only, so a value that itself contains '=' is hidden whole. A line
    // without '=' counts entirely as a name.
    const QString name = line.section(u'=', 0, 0);
    return db::StatementLog::isSecretBind(name.trimmed()) ? name + QStringLiteral("=<hidden>") : line;
}

// Reads through the session, so sessionReport calls it only while the database is attached.
QStringList sessionLines()
{
    const int company = U_ZELTA::EmpresaAtual().toInt();
    return {QStringLiteral("database user: ") + U_ZELTA::UsuarioBanco(),
            QStringLiteral("company: %1 %2").arg(company).arg(U_ZELTA::NomeEmpresa(company)),
            QStringLiteral("server date: ") + data::dateTimeToText(U_ZELTA::DataServidor())};
}

} // namespace

void installPurchaseOrderWindows()
{
    windows::setPurchaseOrderWindowsOpener(purchaseorders::openForExportOrder);
}

void InicializaBiblioteca()
{
    buildJsonMaps();
    installPurchaseOrderWindows();
    // Widgets cannot be made without a QApplication. This case returns without throwing; the host
    // learns of it when DBSync finds F_Erro missing and throws the stored text.
    if (!QApplication::instance()) {
        state().startUpError = QStringLiteral("the library was loaded before the host created its application object");
        return;
    }
    // Each object exists once its variable is set; a failure stops start-up there, and LibExit frees
    // what was created before it.
    for (const StartUpObject &object : StartUpObjects) {
        try {
            object.create();
        } catch (const std::exception &error) {
            state().startUpError = QStringLiteral("could not create %1: %2")
                                       .arg(QLatin1String(object.variable), QString::fromUtf8(error.what()));
            throw std::runtime_error(state().startUpError.toStdString());
        }
    }
    // The process-wide short date format is "dd/mm/yyyy" already (data::formatSettings).
}

void DBSync(db::Session *hostDatabase)
{
    // Both checks come before the error window is installed, so a refused call leaves the host's
    // handler and the database as they were.
    requireStartUpObjects({"F_Erro", "DataModule_Library"});
    if (!hostDatabase)
        throw std::invalid_argument("DBSync needs the host's open database session; none was given");
    installErrorWindow();
    db::Database &database = *DataModule_Library->Database1;
    database.close();
    // The session is attached twice: first so that the parameters can be read through it, then
    // again once they have been set on the detached database.
    database.attachHandle(hostDatabase);
    const QString parameters = LeParametrosSessao();
    database.detach();
    database.setParams(db::ConnectionParams::fromText(parameters));
    database.attachHandle(hostDatabase);
    DataModule_Library->siLangDispatcher_Main->setActiveNumber(languageNumber(database.params()));
}

// Turns the session rows into "NAME=VALUE" lines and deletes them, so they can be read once: a
// later DBSync finds only rows written since. A row named "*BDE*LANGUAGE" with value 2 becomes
// "LANGUAGE=2". In the LIKE pattern the asterisks are literal and only % is a wildcard.
QString LeParametrosSessao()
{
    data::Query query(data::Generation::First);
    query.setDatabaseName(QStringLiteral("Data_Base"));
    query.sql().setText(QStringLiteral("select * from zelta.zelta_session where name like '*BDE*%' order by n_value"));
    query.open();
    QString text;
    for (; !query.eof(); query.next()) {
        const QString name = query.fieldByName(QStringLiteral("NAME")).asString().remove(QStringLiteral("*BDE*"));
        text += name + u'=' + query.fieldByName(QStringLiteral("C_VALUE")).asString() + u'\n';
    }
    // The same query object is used for the delete, so the result set is closed first.
    query.close();
    query.sql().setText(QStringLiteral("delete zelta.zelta_session where name like '*BDE*%'"));
    query.execSql();
    return text;
}

namespace {

// The modeless export order lists: hidden when closed, freed by LibExit (each frees its detail window).
QList<QPointer<exportorders::TF_OrdemVendaExportacao>> &modelessOrderLists()
{
    // QPointer turns null when its window is destroyed elsewhere, so releasing the lists cannot
    // delete a window twice.
    static QList<QPointer<exportorders::TF_OrdemVendaExportacao>> lists;
    return lists;
}

void releaseModelessOrderLists()
{
    for (const QPointer<exportorders::TF_OrdemVendaExportacao> &list : std::exchange(modelessOrderLists(), {}))
        delete list.data();
    exportorders::F_OrdemVendaExportacao = nullptr;
}

// The server's and the workstation's clocks more than an eighth of a day (three hours) apart.
bool clocksDisagree(const QDateTime &server, const QDateTime &local)
{
    constexpr qint64 toleranceSeconds = 3 * 60 * 60;
    // Both comparisons are strict. With the server at 12:00, local times from 09:00 to 15:00
    // agree, while 08:59 and 15:01 do not.
    return server.addSecs(-toleranceSeconds) > local || server.addSecs(toleranceSeconds) < local;
}

} // namespace

// Takes ownership of Form: a modal list is deleted before this returns, a modeless one passes to
// modelessOrderLists.
void AbreOrdemVendaExportacao(exportorders::TF_OrdemVendaExportacao *Form, bool Modal)
{
    const auto release = [Form] {
        delete Form;
        // The module variable is cleared only if it still names this form, since a later call may
        // have put another list there.
        if (exportorders::F_OrdemVendaExportacao == Form)
            exportorders::F_OrdemVendaExportacao = nullptr;
    };
    QDateTime server;
    // The server date is read for modeless lists too; if that fails, the form is freed and the
    // error goes on to the export.
    try {
        server = U_ZELTA::DataServidor();
    } catch (...) {
        release();
        throw;
    }
    const QDateTime local = prints::Now();
    if (!Modal) {
        // Registered before it is shown, so LibExit frees it even if show() throws.
        modelessOrderLists() << Form;
        Form->show();
        return;
    }
    struct Release
    {
        std::function<void()> release;
        // Frees the form after the warning or the modal list has closed, and also when either
        // throws.
        ~Release() { release(); }
    } releaseWhenDone{release};
    // When the clocks disagree the user sees only the warning; the list is not opened.
    if (clocksDisagree(server, local))
        widgets::Dialogs::warning(QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
    else
        Form->showModal();
}

void LibExit()
{
    // The handler goes first because it uses F_Erro, which is freed last; the order lists go while
    // the data module still exists.
    removeErrorWindow();
    releaseModelessOrderLists();
    releaseStartUpObjects();
}

// Does the work of LibExit for a host that did not call it. After LibExit nothing is left, so each
// step does nothing. Windows are released only while the application object exists, since widgets
// must not be destroyed without it.
void FinalizaBiblioteca()
{
    removeErrorWindow();
    if (QApplication::instance())
        releaseModelessOrderLists();
    if (anyStartUpObjectExists() && QApplication::instance())
        releaseStartUpObjects();
}

QString sessionReport()
{
    requireStartUpObjects({"DataModule_Library"});
    const db::Database &database = *DataModule_Library->Database1;
    const widgets::Language language = DataModule_Library->siLangDispatcher_Main->active();
    QStringList lines{QStringLiteral("database %1: %2")
                          .arg(database.databaseName(), database.isAttached()
                                                            ? QStringLiteral("attached to the host's session")
                                                            : QStringLiteral("not attached")),
                      QStringLiteral("language: %1 (%2)").arg(int(language)).arg(languageName(language)),
                      QStringLiteral("parameters:")};
    for (const QString &line : database.params().lines())
        lines << QStringLiteral("  ") + shownParameter(line);
    // Without an attached session the report ends after the parameters instead of failing on a
    // query.
    if (database.isAttached())
        lines << sessionLines();
    return lines.join(u'\n') + u'\n';
}

} // namespace zelta::library
