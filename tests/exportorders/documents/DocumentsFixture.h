// What the tests of an order's documents share: the order fixture with the lookup dialog, a configuration
// folder of the test's own (the word processor's ABRE.INI, the library settings), files to choose, and
// the detail window opened on a tab.
#pragma once

#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "tests/exportorders/orders/LookupFixture.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

namespace zelta::exportorders::test {

class DocumentsTest : public LookupWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid() && files.isValid());
        previousConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        qputenv("ZELTA_SETTINGS", QFile::encodeName(config.filePath(QStringLiteral("zelta.ini"))));
        LookupWindowTest::SetUp();
    }
    void TearDown() override
    {
        LookupWindowTest::TearDown();
        qputenv("XDG_CONFIG_HOME", previousConfig);
        qunsetenv("ZELTA_SETTINGS");
    }

    // A file of the test's own to choose in a file dialog.
    QString file(const QString &name, const QByteArray &content)
    {
        const QString path = files.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return path;
    }

    static QByteArray contentOf(const QString &path)
    {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // The blob of a row as the database holds it.
    QByteArray blob(const QString &sql)
    {
        db::Cursor cursor = session->select(sql, {});
        return cursor.next() ? cursor.value(0).toBlob() : QByteArray();
    }

    // Opens the order's detail window on `tab`, runs `action` there and leaves the window.
    void onTab(qint64 order, QWidget *TF_OrdemVendaExportacaoDetalhe::*tab,
               const std::function<void(TF_OrdemVendaExportacaoDetalhe &)> &action)
    {
        openList();
        editOrder(order, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
            widgets::test::activate(&detail);
            detail.PageControl1->setCurrentWidget(detail.*tab);
            action(detail);
            detail.B_Sair->click();
        });
    }

    QTemporaryDir config;
    QTemporaryDir files;
    QByteArray previousConfig;
};

} // namespace zelta::exportorders::test
