// Shared by the print window, listing and preview tests: the application database with its demo data on
// a private in-memory database attached as "Data_Base" (company 1 in session), a scripted responder whose
// failures are test failures, a temporary folder, and what reads PDFs back.
#pragma once

#include "appdb/AppDb.h"
#include "platform/data/Query.h"
#include "platform/db/Database.h"
#include "platform/db/Session.h"
#include "tests/appdb/TestServer.h"
#include "tests/platform/reports/ReportFixtures.h"
#include "tests/platform/widgets/WidgetTesting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

namespace zelta::windows::printtest {

using reports::testing::logoPng;
using reports::testing::pdfPages;
using reports::testing::runTool;

class PrintTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { appdb::installServer(appdb::testing::testSettings()); }

    void SetUp() override
    {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        session = appdb::openTestSession(
            QStringLiteral("print.%1.%2").arg(QLatin1String(info->test_suite_name()), QLatin1String(info->name())));
        appdb::loadDemoData(*session);
        session->state().company = 1;
        database.setDatabaseName(QStringLiteral("Data_Base"));
        database.attachHandle(session.get());
    }

    void TearDown() override { database.detach(); }

    // A first-generation query on "Data_Base", opened.
    std::unique_ptr<data::Query> openQuery(const QString &sql)
    {
        auto query = std::make_unique<data::Query>(data::Generation::First);
        query->setDatabaseName(QStringLiteral("Data_Base"));
        query->sql().setText(sql);
        query->open();
        return query;
    }

    void storeLogo(const QByteArray &picture)
    {
        session->execute(QStringLiteral("UPDATE ZELTA_FIS.EMPRESA SET LOGOTIPO = :LOGO WHERE CODIGO_EMPRESA = 1"),
                         {{QStringLiteral("LOGO"), picture}});
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    std::unique_ptr<db::Session> session;
    db::Database database;
    widgets::test::Responder responder;
    QTemporaryDir dir;
};

// The number of pictures in a PDF, as pdfimages lists them.
inline int pdfImageCount(const QString &pdf)
{
    const QStringList lines =
        runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n', Qt::SkipEmptyParts);
    return std::max(0, int(lines.size()) - 2); // two heading lines
}

} // namespace zelta::windows::printtest
