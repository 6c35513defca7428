// The first-generation data module: the database "Data_Base" on which every first-generation query
// runs (after DBSync, the host's own session), the language dispatcher of the windows' translators and
// the localizer of the control library.
#pragma once

#include <QObject>
#include <QString>

namespace zelta::db {
class Database;
}
namespace zelta::widgets {
class LanguageDispatcher;
}

namespace zelta {

class ControlLocalizer;

class TDataModule_Library : public QObject
{
    Q_OBJECT
public:
    // Creates the components and runs DataModuleCreate, which looks for the translation file in
    // `hostFolder` (empty: the host executable's folder); nothing connects to the database.
    explicit TDataModule_Library(QObject *owner = nullptr, const QString &hostFolder = {});
    ~TDataModule_Library() override;

    widgets::LanguageDispatcher *siLangDispatcher_Main;
    // Database name "Data_Base". Its design-time parameters carry no server, user or password: it is
    // meant to be attached to the host's session, never to log in with built-in credentials.
    db::Database *Database1;
    ControlLocalizer *cxLocalizer;

    // Loads "traducaodevexpress.ini" beside the host executable into cxLocalizer, when it exists, and
    // activates it: the controls' built-in texts then come from the file. A file that cannot be read
    // throws.
    void DataModuleCreate();
    // After an own login of Database1 (never on attach): the connect-time statements, company default 1.
    void Database1AfterConnect();
    void SetEmpresa(double codigo_empresa);

    // The translation file's path: `hostFolder` (empty: the host executable's folder) followed by
    // "traducaodevexpress.ini".
    static QString translationFilePath(const QString &hostFolder = {});

private:
    QString m_hostFolder;
};

// Created at start-up, freed by LibExit.
extern TDataModule_Library *DataModule_Library;

// The dispatcher that the windows' translators follow: DataModule_Library's siLangDispatcher_Main, null
// while there is no data module (the translators then stay in Portuguese).
widgets::LanguageDispatcher *mainLanguageDispatcher();

} // namespace zelta
