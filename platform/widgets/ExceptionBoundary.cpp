#include "platform/widgets/ExceptionBoundary.h"

#include "platform/data/Abort.h"
#include "platform/widgets/Dialogs.h"

#include <QString>
#include <QtDebug>

namespace zelta::widgets {
namespace {

ExceptionHandler &installedHandler()
{
    static ExceptionHandler handler;
    return handler;
}

QString messageOf(std::exception_ptr exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
}

// Until the session installs the error window: an error box with the message.
void showErrorBox(std::exception_ptr exception)
{
    Dialogs::error(messageOf(exception));
}

} // namespace

ExceptionHandler setApplicationExceptionHandler(ExceptionHandler handler)
{
    return std::exchange(installedHandler(), std::move(handler));
}

void handleException(std::exception_ptr exception) noexcept
{
    try {
        std::rethrow_exception(exception);
    } catch (const data::Abort &) {
        return;
    } catch (...) {
    }
    try {
        const ExceptionHandler &handler = installedHandler();
        if (handler)
            handler(exception);
        else
            showErrorBox(exception);
    } catch (...) {
        // The handler itself failed: nothing is left to show it with, and it must not cross the event loop.
        qCritical().noquote() << "exception handler failed while handling:" << messageOf(exception);
    }
}

bool guarded(const std::function<void()> &handler) noexcept
{
    try {
        handler();
        return true;
    } catch (const data::Abort &) {
        return false; // the silent abort: the operation ends here, and nobody is told
    } catch (...) {
        handleException(std::current_exception());
        return false;
    }
}

} // namespace zelta::widgets
