/*
 * Sets up the first-generation database object, the language dispatcher and the control localizer,
 * and runs the session statements on that database. The constructor names and configures the
 * components, hooks the after-connect handler and then loads the translation file. The queries
 * made here reach the connection by the name "Data_Base" instead of by pointer, so the name given
 * to Database1 and the one in queryOnDataBase must stay equal.
 */
#include "framework/session/U_Datamodule_Library.h"

#include "framework/session/ConnectTime.h"
#include "framework/session/ControlLocalizer.h"
#include "platform/data/Query.h"
#include "platform/db/Database.h"
#include "platform/widgets/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zelta {

TDataModule_Library *DataModule_Library = nullptr;

widgets::LanguageDispatcher *mainLanguageDispatcher()
{
    return DataModule_Library ? DataModule_Library->siLangDispatcher_Main : nullptr;
}

namespace {

// The design-time parameters, without a server alias, user or password: those are
// settings, and a database object that may log in by itself with them is exactly what must not exist.
db::ConnectionParams designTimeParams()
{
    // The last entry, DEFAULT COMPANY, is read back under the same key by Database1AfterConnect,
    // so the key must keep its spelling in both places.
    return {QStringLiteral("NET PROTOCOL=TNS"),      QStringLiteral("OPEN MODE=READ/WRITE"),
            QStringLiteral("SCHEMA CACHE SIZE=8"),   QStringLiteral("LANGDRIVER=BLLT1PT0"),
            QStringLiteral("SQLQRYMODE=SERVER"),     QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
            QStringLiteral("SCHEMA CACHE TIME=-1"),  QStringLiteral("MAX ROWS=-1"),
            QStringLiteral("BATCH COUNT=200"),       QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
            QStringLiteral("SCHEMA CACHE DIR="),     QStringLiteral("ENABLE BCD=FALSE"),
            QStringLiteral("ENABLE INTEGERS=FALSE"), QStringLiteral("LIST SYNONYMS=NONE"),
            QStringLiteral("ROWSET SIZE=20"),        QStringLiteral("BLOBS TO CACHE=6144"),
            QStringLiteral("BLOB SIZE=8192"),        QStringLiteral("DEFAULT COMPANY=1")};
}

std::unique_ptr<data::Query> queryOnDataBase()
{
    auto query = std::make_unique<data::Query>(data::Generation::First);
    query->setDatabaseName(QStringLiteral("Data_Base"));
    return query;
}

} // namespace

TDataModule_Library::TDataModule_Library(QObject *owner, const QString &hostFolder)
    : QObject(owner), siLangDispatcher_Main(new widgets::LanguageDispatcher(this)), Database1(new db::Database(this)),
      cxLocalizer(new ControlLocalizer(this)), m_hostFolder(hostFolder)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    siLangDispatcher_Main->setObjectName(QStringLiteral("siLangDispatcher_Main"));
    Database1->setObjectName(QStringLiteral("Database1"));
    Database1->setDatabaseName(QStringLiteral("Data_Base"));
    Database1->setParams(designTimeParams());
    // Hooked while nothing is connected yet, so that the first login already runs the statements.
    Database1->setAfterConnect([this](db::Database &) { Database1AfterConnect(); });
    cxLocalizer->setObjectName(QStringLiteral("cxLocalizer"));
    DataModuleCreate();
}

// The detach belongs in the destructor body: QObject deletes the child Database1 only after this
// body ends, so the pointer is still valid here.
TDataModule_Library::~TDataModule_Library()
{
    // Lets go of the host's session without closing it.
    Database1->detach();
}

QString TDataModule_Library::translationFilePath(const QString &hostFolder)
{
    return QDir(hostFolder.isEmpty() ? QCoreApplication::applicationDirPath() : hostFolder)
        .filePath(QStringLiteral("traducaodevexpress.ini"));
}

void TDataModule_Library::DataModuleCreate()
{
    const QString path = translationFilePath(m_hostFolder);
    // A missing file is a normal case: the localizer is then neither loaded nor activated.
    if (!QFileInfo::exists(path))
        return;
    // An exception from here leaves through the constructor, so a file that exists but cannot be
    // read prevents the module from being created.
    cxLocalizer->loadFromFile(path);
    cxLocalizer->setLanguageIndex(1);
    cxLocalizer->setActive(true);
}

void TDataModule_Library::Database1AfterConnect()
{
    const auto query = queryOnDataBase();
    session::runConnectTimeStatements(*query, Database1->params().value(QStringLiteral("DEFAULT COMPANY")), 1);
}

void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    // The query lives for this call only; the company set through it belongs to the session behind
    // "Data_Base".
    const auto query = queryOnDataBase();
    session::runSetCompany(*query, codigo_empresa);
}

} // namespace zelta
