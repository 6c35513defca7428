/*
 * Reads an optional date range, opens the movement list in a host session and, when a date was
 * given, filters through the list's own date edits and search button. Control then takes one of
 * three ways: a player drives the session, an offscreen run saves screenshots and shows the editor
 * on up to two movements, or the event loop runs for a user. The dates are checked before the
 * database and session are set up, so a bad range fails early.
 */
#include "host/Movements.h"

#include "host/Commands.h"
#include "host/HostOptions.h"
#include "host/HostSession.h"
#include "host/Screenshots.h"
#include "host/play/Player.h"
#include "platform/data/Query.h"
#include "platform/widgets/ScriptedResponder.h"
#include "platform/widgets/ValueEdits.h"

#include <QAbstractButton>
#include <QApplication>

#include <optional>

namespace zelta::host {
namespace {

// The date after `option` ("--from 01/03/2024"); nullopt when the option is absent.
std::optional<QDate> dateOption(const QStringList &arguments, const char *option)
{
    const qsizetype at = arguments.indexOf(QLatin1String(option));
    if (at < 0)
        return std::nullopt;
    // An option that ends the command line gives an invalid date, so a missing value and a
    // malformed one such as 2024-03-01 raise the same error.
    const QDate date =
        at + 1 < arguments.size() ? QDate::fromString(arguments[at + 1], QStringLiteral("dd/MM/yyyy")) : QDate();
    if (!date.isValid())
        throw CommandLineError(std::string(option) + " needs a date as DD/MM/YYYY");
    return date;
}

void save(HostContext &context)
{
    if (context.screenshots)
        context.screenshots->saveVisibleWindows();
}

// Opens the editor on the first listed movement that is (or is not) liquidated, saves it and closes it.
void showEditor(QWidget *list, HostContext &context, bool liquidated)
{
    // This is the list's own query: its cursor stays on the matching row when the edit button is
    // clicked. Without a match nothing opens.
    data::Query &movements = libraryComponent<data::Query>(list, "MainTable");
    for (movements.first(); !movements.eof(); movements.next()) {
        // A null date means not liquidated, so equal values are the mismatch: with liquidated
        // true, a null date gives true == true and the row is skipped.
        if (movements.fieldByName(QStringLiteral("DATA_LIQUIDACAO")).isNull() == liquidated)
            continue;
        widgets::ScriptedResponder responder;
        // Registered before the click that opens the editor; closing it inside the handler lets
        // the run go on without a user.
        responder.onModal(QStringLiteral("F_MovimentoContratoCambioDetalhe"), [&context](QWidget *editor) {
            QCoreApplication::processEvents();
            save(context);
            editor->close();
        });
        context.out << "editor: movement "
                    << movements.fieldByName(QStringLiteral("ID_MOVIMENTO_CONTRATO_CAMBIO")).asString()
                    << (liquidated ? " (liquidated)" : " (linked)") << Qt::endl;
        libraryComponent<QAbstractButton>(list, "B_Altera").click();
        return;
    }
}

} // namespace

int runMovements(HostContext &context)
{
    const QStringList &arguments = context.options.arguments;
    const std::optional<QDate> from = dateOption(arguments, "--from");
    const std::optional<QDate> to = dateOption(arguments, "--to");
    // Equal dates pass as a one-day range. dateOption has already thrown for an option without a
    // value, so the + 1 lookups stay in range.
    if (from && to && *from > *to)
        throw CommandLineError(QStringLiteral("--from %1 is after --to %2")
                                   .arg(arguments[arguments.indexOf(QLatin1String("--from")) + 1],
                                        arguments[arguments.indexOf(QLatin1String("--to")) + 1])
                                   .toStdString());
    ensureDatabase(context);
    HostSession session(context);
    // Declared after the session, so the list is destroyed first.
    const std::unique_ptr<QWidget> list = session.movementList();
    list->show();
    QCoreApplication::processEvents();
    // With one date given, the other edit keeps the value the list opened with.
    if (from || to) {
        if (from)
            libraryComponent<widgets::DateEdit>(list.get(), "cxDateEdit1").setDate(*from);
        if (to)
            libraryComponent<widgets::DateEdit>(list.get(), "cxDateEdit2").setDate(*to);
        libraryComponent<QAbstractButton>(list.get(), "B_Localiza").click();
    }
    // Not counted: a count reads every movement of the period, and the list opens on its first rows.
    context.out << "movement list: open" << Qt::endl;
    // A player takes precedence over the offscreen tour.
    if (context.player) {
        context.player->drive(&session.session());
    } else if (context.options.offscreen) {
        save(context);
        showEditor(list.get(), context, false);
        showEditor(list.get(), context, true);
    } else {
        QApplication::exec();
    }
    return 0;
}

} // namespace zelta::host
