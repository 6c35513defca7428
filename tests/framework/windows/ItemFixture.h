// The set-up of the base window tests, on top of the shared window fixture: a small table ITEM with its
// update statements, the session users' permission rows, and the errors that reached the application's
// exception handler.
#pragma once

#include "WindowsFixture.h"
#include "framework/session/U_Global_Library.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/widgets/ExceptionBoundary.h"

#include <QTemporaryDir>

namespace zelta::windows::testing {

// The update statements of ITEM.
inline void setItemUpdates(data::UpdateSql &updates)
{
    updates.setInsertSql(QStringLiteral("INSERT INTO ITEM (ID, NOME, VALOR, DATA) VALUES (:ID, :NOME, :VALOR, :DATA)"));
    updates.setModifySql(
        QStringLiteral("UPDATE ITEM SET ID = :ID, NOME = :NOME, VALOR = :VALOR, DATA = :DATA WHERE ID = :OLD_ID"));
    updates.setDeleteSql(QStringLiteral("DELETE FROM ITEM WHERE ID = :OLD_ID"));
}

class ItemTest : public windowstest::WindowsTest
{
protected:
    void SetUp() override
    {
        windowstest::WindowsTest::SetUp();
        session->execute(QStringLiteral("CREATE TABLE ITEM (ID NUMBER(8) PRIMARY KEY, NOME VARCHAR2(30) NOT NULL, "
                                        "VALOR NUMBER(12,2), DATA DATE)"));
        const char *rows[] = {
            "INSERT INTO ITEM VALUES (1, 'Ana', 10, TO_DATE('05/01/2024', 'DD/MM/YYYY'))",
            "INSERT INTO ITEM VALUES (2, 'Bruno', 20, TO_DATE('20/01/2024', 'DD/MM/YYYY'))",
            "INSERT INTO ITEM VALUES (3, 'Carla', 30, TO_DATE('10/02/2024', 'DD/MM/YYYY'))",
            "INSERT INTO ITEM VALUES (4, 'D''Ávila', NULL, NULL)",
        };
        for (const char *row : rows)
            session->execute(QString::fromUtf8(row));
        setPermissions(0, 0, 0);
        previousHandler = widgets::setApplicationExceptionHandler([this](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception &e) {
                errors << QString::fromUtf8(e.what());
            }
        });
    }

    void TearDown() override
    {
        delete std::exchange(Global_Library, nullptr);
        qunsetenv("ZELTA_ROLE_PASSWORD");
        qunsetenv("ZELTA_SETTINGS");
        widgets::setApplicationExceptionHandler(previousHandler);
        windowstest::WindowsTest::TearDown();
    }

    // The second generation's data module logged in to this test's database as `user`, as the window that
    // creates it does (the role password from the environment, no settings file of the user's own).
    TGlobal_Library &loginGlobalLibrary(const QString &user)
    {
        qputenv("ZELTA_SETTINGS", settingsDir.filePath(QStringLiteral("none.ini")).toUtf8());
        qputenv("ZELTA_ROLE_PASSWORD", appdb::testing::testSettings().rolePassword.toUtf8());
        appdb::storeUser(*session, user, QStringLiteral("senha-de-teste"));
        Global_Library = new TGlobal_Library();
        db::ConnectionParams &params = Global_Library->DBXConnection->params();
        params.setValue(QStringLiteral("Database"), databaseName);
        params.setValue(QStringLiteral("User_Name"), user);
        params.setValue(QStringLiteral("Password"), QStringLiteral("senha-de-teste"));
        Global_Library->DBXConnection->open();
        return *Global_Library;
    }

    // The rights of the session's user and of the second generation's login: 1 forbids.
    void setPermissions(int noInsert, int noUpdate, int noDelete)
    {
        session->execute(QStringLiteral("DELETE FROM ZELTA.USUARIO_PERMISSAO WHERE USUARIO IN ('ZELTA', 'ANA')"));
        for (const char *user : {"ZELTA", "ANA"})
            session->execute(
                QStringLiteral("INSERT INTO ZELTA.USUARIO_PERMISSAO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
                               "VALUES ('%1', %2, %3, %4)")
                    .arg(QLatin1String(user))
                    .arg(noInsert)
                    .arg(noUpdate)
                    .arg(noDelete));
    }

    QStringList storedNames(const QString &where = QStringLiteral("1 = 1"))
    {
        QStringList names;
        db::Cursor cursor = session->select(QStringLiteral("SELECT NOME FROM ITEM WHERE ") + where + " ORDER BY ID");
        while (cursor.next())
            names << cursor.text(0);
        return names;
    }

    // The names of a dataset's visible rows, in order.
    static QStringList column(data::DataSet &dataSet, const QString &field = QStringLiteral("NOME"))
    {
        return windowstest::WindowsTest::column(dataSet, field);
    }

    QStringList errors; // what reached the application's exception handler
    QTemporaryDir settingsDir;
    widgets::ExceptionHandler previousHandler;
};

} // namespace zelta::windows::testing
