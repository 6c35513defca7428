#include "host/Purchases.h"

#include "host/Commands.h"
#include "host/HostSession.h"
#include "host/Screenshots.h"
#include "host/play/Player.h"
#include "platform/data/Query.h"
#include "platform/widgets/ScriptedResponder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>

#include <stdexcept>

namespace zelta::host {
namespace {

struct PurchaseOptions
{
    double exportOrder = 0;
    bool walk = false;
};

PurchaseOptions purchaseOptions(const QStringList &arguments)
{
    PurchaseOptions options;
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--walk")) {
            options.walk = true;
        } else if (arguments[i] == QLatin1String("--export-order") && i + 1 < arguments.size()) {
            bool ok = false;
            options.exportOrder = arguments[++i].toDouble(&ok);
            if (!ok || options.exportOrder <= 0)
                throw CommandLineError("--export-order takes an export order id (a positive number)");
        } else {
            throw CommandLineError("purchases: unknown argument " + arguments[i].toStdString());
        }
    }
    return options;
}

void save(HostContext &context)
{
    if (context.screenshots)
        context.screenshots->saveVisibleWindows();
}

void click(QWidget *window, const char *name)
{
    libraryComponent<QAbstractButton>(window, name).click();
    QCoreApplication::processEvents();
}

// Without a display nobody can click: the list, then the editor on the first pending order with each
// visible tab shown, and the order closed; every window saved as it shows.
void tour(QWidget *list, HostContext &context)
{
    save(context);
    data::Query &orders = libraryComponent<data::Query>(list, "MainTable");
    if (!orders.locate(QStringLiteral("SITUACAO_COMPRA"), data::Variant(QStringLiteral("Pendente")))) {
        context.out << "no pending order to show" << Qt::endl;
        return;
    }
    context.out << "editor on order " << orders.fieldByName(QStringLiteral("NUMERO_ORDEM")).asString() << Qt::endl;
    widgets::ScriptedResponder responder;
    responder.setFailureHandler([&context](const QString &failure) { context.err << failure << Qt::endl; });
    responder.onModal(QStringLiteral("F_OrdemCompraDiretaDetalhe"), [&context, &responder, &orders](QWidget *editor) {
        auto &tabs = libraryComponent<QTabWidget>(editor, "PageControl1");
        for (int i = 0; i < tabs.count(); ++i) {
            if (!tabs.isTabVisible(i))
                continue;
            tabs.setCurrentIndex(i);
            QCoreApplication::processEvents();
            context.out << "tab: " << tabs.tabText(i) << Qt::endl;
            save(context);
        }
        tabs.setCurrentIndex(0);
        responder.answer(QStringLiteral("Confirma o Fechamento da Ordem de Compra Direta?"), widgets::ModalResult::Yes);
        click(editor, "B_FecharReabrir");
        context.out << "closed: " << orders.fieldByName(QStringLiteral("SITUACAO_COMPRA")).asString() << Qt::endl;
        save(context);
        editor->close();
    });
    click(list, "btnAltera");
}

} // namespace

int runPurchases(HostContext &context)
{
    const PurchaseOptions options = purchaseOptions(context.options.arguments);
    ensureDatabase(context);
    QTemporaryDir walkDir;
    const QString ownDatabase = context.options.databasePath;
    if (options.walk) {
        const QString copy = QDir(walkDir.path()).filePath(QFileInfo(ownDatabase).fileName());
        if (!walkDir.isValid() || !QFile::copy(ownDatabase, copy))
            throw std::runtime_error("could not copy the demo database for the walk");
        context.options.databasePath = copy;
        context.out << "walking on a copy of " << ownDatabase << Qt::endl;
    }
    {
        HostSession session(context);
        std::unique_ptr<QWidget> list = session.purchaseOrderList(options.exportOrder, context.options.company.toInt());
        list->show();
        QCoreApplication::processEvents();
        context.out << "purchase order list: " << libraryComponent<data::Query>(list.get(), "MainTable").recordCount()
                    << " orders" << Qt::endl;
        if (context.player)
            context.player->drive(&session.session());
        else if (context.options.offscreen)
            tour(list.get(), context);
        else
            QApplication::exec();
    }
    context.options.databasePath = ownDatabase;
    return 0;
}

} // namespace zelta::host
