/*
 * Runs the work of an export, turns what it throws into one stored text and lets the call return
 * normally.
 */
#include "library/ExportBoundary.h"

#include "platform/data/Abort.h"

#include <cstdio>
#include <exception>

namespace zelta::library {
namespace {

QByteArray &lastError()
{
    static QByteArray error;
    return error;
}

void report(const char *exportName, const char *message)
{
    lastError() = QByteArray(exportName) + ": " + message;
    std::fprintf(stderr, "libzelta: %s\n", lastError().constData());
}

} // namespace

void atExportBoundary(const char *exportName, const std::function<void()> &work) noexcept
{
    // Cleared at the start, so success leaves an empty text. An export that reads the error must
    // therefore not run through here itself.
    lastError().clear();
    try {
        work();
    } catch (const data::Abort &abort) {
        lastError() = QByteArray(exportName) + ": " + abort.what();
    } catch (const std::exception &error) {
        report(exportName, error.what());
    } catch (...) {
        report(exportName, "unknown error");
    }
}

const QByteArray &lastExportError()
{
    return lastError();
}

} // namespace zelta::library
