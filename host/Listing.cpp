/*
 * Runs three report commands, each with the same course: check the arguments, ensure the database,
 * open a session, then print or preview through it. Arguments are checked first, so a bad command
 * line ends with status 2 before the database is touched. An error while printing is written to
 * the error stream and gives status 1; success gives 0. Without a PDF file the order and product
 * commands show a preview, which a scripted responder pages through when there is neither a
 * display nor a play script.
 */
#include "host/Listing.h"

#include "host/Commands.h"
#include "host/HostSession.h"
#include "host/Screenshots.h"
#include "platform/data/Query.h"
#include "platform/widgets/ScriptedResponder.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>

namespace zelta::host {
namespace {

// The file named by "--out FILE"; empty when the arguments do not name one.
QString outputFile(const QStringList &arguments)
{
    // Only exactly these two arguments count: anything extra also gives an empty name, and so the
    // usage message.
    return arguments.size() == 2 && arguments[0] == QLatin1String("--out") ? arguments[1] : QString();
}

// Without a display nobody turns the pages: each page of the preview window is saved as a PNG, then it closes.
void previewPageByPage(widgets::ScriptedResponder &responder, HostContext &context)
{
    // The handler keeps a reference to the context, so the context must outlive the responder.
    responder.onModal(QStringLiteral("F_Preview"), [&context](QWidget *preview) {
        auto &next = libraryComponent<QAbstractButton>(preview, "SpeedButton5");
        const auto &pageNumber = libraryComponent<QLineEdit>(preview, "NumEdit1");
        int page = 0;
        // With three pages the field reads 1, 2, 3; the third click leaves it at 3, equal to
        // `shown`, and the loop ends with `page` at 3. `shown` starts empty, so the first page
        // passes the test.
        for (QString shown; pageNumber.text() != shown;) { // the last page is reached when "next" changes nothing
            shown = pageNumber.text();
            ++page;
            // Lets pending paint events run, so that the picture shows the current page.
            QCoreApplication::processEvents();
            if (context.screenshots)
                context.screenshots->saveVisibleWindows();
            next.click();
            QCoreApplication::processEvents();
        }
        context.out << "preview: " << page << (page == 1 ? " page" : " pages") << " shown" << Qt::endl;
        preview->close();
    });
}

} // namespace

int runListing(HostContext &context)
{
    const QString file = outputFile(context.options.arguments);
    if (file.isEmpty()) {
        context.err << "zelta-host: listing needs --out FILE.pdf" << Qt::endl;
        return 2;
    }
    ensureDatabase(context);
    // The session's company gives the listing its logo and company.
    HostSession session(context);
    // The list window opens its query when shown; its grid is what the listing prints.
    const std::unique_ptr<QWidget> list = session.demoClientList();
    list->show();
    QCoreApplication::processEvents();
    try {
        const int pages = session.demoListing(list.get(), file);
        // The count comes from the list window's own query, the one behind the printed grid.
        const int clients = libraryComponent<data::Query>(list.get(), "MainTable").recordCount();
        context.out << "listing of " << clients << " clients: " << pages << (pages == 1 ? " page" : " pages")
                    << " written to " << file << Qt::endl;
        return 0;
    } catch (const std::exception &error) {
        context.err << "zelta-host: " << error.what() << Qt::endl;
        return 1;
    }
}

int runOrderPrint(HostContext &context)
{
    const QStringList &arguments = context.options.arguments;
    bool isNumber = false;
    // With no arguments value(0) is an empty string, which is not a number, so the usage message
    // below covers that case too.
    const qint64 order = arguments.value(0).toLongLong(&isNumber);
    QString layout;
    QString file;
    bool techSheets = false;
    bool understood = isNumber && order > 0;
    // Options are read in pairs of name and value. For "7 --tech-sheets --out a.pdf" the flag at 1
    // steps i back to 0, the loop adds 2, and "--out" is read at 2 with its value at 3.
    for (qsizetype i = 1; understood && i < arguments.size(); i += 2) {
        // Past the end this is an empty string, so a trailing "--layout" or "--out" without its
        // value is refused below.
        const QString value = arguments.value(i + 1);
        if (arguments[i] == QLatin1String("--tech-sheets")) {
            techSheets = true;
            --i; // a flag without a value
        } else if (arguments[i] == QLatin1String("--layout") &&
                   (value == QLatin1String("A") || value == QLatin1String("B"))) {
            layout = value;
        } else if (arguments[i] == QLatin1String("--out") && !value.isEmpty()) {
            file = value;
        } else {
            understood = false;
        }
    }
    if (!understood) {
        context.err << "zelta-host: order-print needs ORDER [--layout A|B] [--tech-sheets] [--out FILE.pdf]"
                    << Qt::endl;
        return 2;
    }
    ensureDatabase(context);
    HostSession session(context);
    // Both exports take the same arguments, so the choice is made once here; an empty `into` asks
    // for the preview.
    const auto print = [&](const QString &into) {
        return techSheets ? session.orderPrintWithTechSheets(order, layout, into)
                          : session.orderPrint(order, layout, into);
    };
    try {
        // All three conditions matter: a file needs no preview, a display has a person to close
        // it, and a player has its script do so.
        if (file.isEmpty() && context.options.offscreen && !context.player) {
            // The responder must exist before print opens the preview, and stay alive until it
            // returns.
            widgets::ScriptedResponder responder;
            previewPageByPage(responder, context);
            print({});
            return 0;
        }
        if (file.isEmpty()) { // a person, or the play script, reads the preview and closes it
            print({});
            return 0;
        }
        const int pages = print(file);
        context.out << "order " << order << (techSheets ? " with its technical sheets: " : ": ") << pages
                    << (pages == 1 ? " page" : " pages") << " written to " << file << Qt::endl;
        return 0;
    } catch (const std::exception &error) {
        context.err << "zelta-host: " << error.what() << Qt::endl;
        return 1;
    }
}

int runTechSheet(HostContext &context)
{
    const QStringList &arguments = context.options.arguments;
    bool isNumber = false;
    const qint64 product = arguments.value(0).toLongLong(&isNumber);
    // Unlike order-print, which passes no layout when none is given, this command starts from a
    // layout of its own.
    QString layout = QStringLiteral("C");
    QString file;
    bool understood = isNumber && product > 0;
    for (qsizetype i = 1; understood && i < arguments.size(); i += 2) {
        const QString value = arguments.value(i + 1);
        // The length test is needed because contains() looks for a substring: "EF" or an empty
        // value would otherwise pass.
        if (arguments[i] == QLatin1String("--layout") && value.size() == 1 && QStringLiteral("CEFPI").contains(value))
            layout = value;
        else if (arguments[i] == QLatin1String("--out") && !value.isEmpty())
            file = value;
        else
            understood = false;
    }
    if (!understood) {
        context.err << "zelta-host: tech-sheet needs CODE [--layout C|E|F|P|I] [--out FILE.pdf]" << Qt::endl;
        return 2;
    }
    ensureDatabase(context);
    HostSession session(context);
    try {
        if (file.isEmpty() && context.options.offscreen && !context.player) {
            widgets::ScriptedResponder responder;
            previewPageByPage(responder, context);
            session.techSheet(product, layout, {});
            return 0;
        }
        // Handles the PDF and also the preview that a person or the play script closes; only the
        // PDF gets a message, since a preview writes no file.
        session.techSheet(product, layout, file);
        if (!file.isEmpty())
            context.out << "technical sheet of product " << product << " (layout " << layout << ") written to " << file
                        << Qt::endl;
        return 0;
    } catch (const std::exception &error) {
        context.err << "zelta-host: " << error.what() << Qt::endl;
        return 1;
    }
}

} // namespace zelta::host
