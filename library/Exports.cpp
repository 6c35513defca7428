// The exports: each crosses the C boundary through atBoundary; the work lives in U_Library.
//
// The start-up block runs from a load-time constructor of this file. Code it reaches must not rely on
// namespace-scope objects of other files being constructed yet: use function-local statics there.
#include "library/Exports.h"

#include "library/U_Library.h"
#include "platform/data/Abort.h"
#include "platform/db/Session.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>

namespace {

QByteArray &lastError()
{
    static QByteArray error;
    return error;
}

void report(const char *call, const QByteArray &message)
{
    lastError() = QByteArray(call) + ": " + message;
    std::fprintf(stderr, "libzelta: %s\n", lastError().constData());
}

// Runs an export's work; whatever it throws stays on this side of the boundary.
template<typename Work>
void atBoundary(const char *call, Work &&work) noexcept
{
    lastError().clear();
    try {
        work();
    } catch (const zelta::data::Abort &) {
        // The silent abort: the call ends, nobody is told.
    } catch (const std::exception &error) {
        report(call, error.what());
    } catch (...) {
        report(call, "unknown error");
    }
}

// Copies `text` into the caller's buffer without cutting a UTF-8 character; returns its whole length.
int copyOut(const QByteArray &text, char *buffer, int capacity)
{
    if (buffer && capacity > 0) {
        qsizetype length = std::min<qsizetype>(text.size(), capacity - 1);
        while (length > 0 && length < text.size() && (uchar(text[length]) & 0xC0) == 0x80)
            --length;
        std::memcpy(buffer, text.constData(), size_t(length));
        buffer[length] = '\0';
    }
    return int(text.size());
}

[[gnu::constructor]] void libraryLoaded()
{
    atBoundary("start-up", [] { zelta::library::InicializaBiblioteca(); });
}

[[gnu::destructor]] void libraryUnloaded()
{
    atBoundary("unload", [] { zelta::library::FinalizaBiblioteca(); });
}

} // namespace

ZELTA_EXPORT void DBSync(void * /*unused1*/, void *hostDatabase, void * /*unused3*/)
{
    atBoundary("DBSync", [hostDatabase] { zelta::library::DBSync(static_cast<zelta::db::Session *>(hostDatabase)); });
}

ZELTA_EXPORT void LibExit()
{
    atBoundary("LibExit", [] { zelta::library::LibExit(); });
}

ZELTA_EXPORT int ZeltaSessionReport(char *buffer, int capacity)
{
    QByteArray text;
    atBoundary("ZeltaSessionReport", [&text] { text = zelta::library::sessionReport().toUtf8(); });
    return copyOut(text, buffer, capacity);
}

ZELTA_EXPORT int ZeltaLastError(char *buffer, int capacity)
{
    return copyOut(lastError(), buffer, capacity);
}
