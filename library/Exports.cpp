// The session exports and the diagnostics: each crosses the C boundary through atExportBoundary; the
// work lives in U_Library.
//
// The start-up block runs from a load-time constructor of this file, which is linked last (see
// library/CMakeLists.txt), so that the namespace-scope objects of every other file exist by then.
#include "library/Exports.h"

#include "library/ExportBoundary.h"
#include "library/U_Library.h"
#include "platform/db/Value.h"
#include "prints/contract/WorkstationClock.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

using zelta::library::atExportBoundary;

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
    atExportBoundary("start-up", [] { zelta::library::InicializaBiblioteca(); });
}

[[gnu::destructor]] void libraryUnloaded()
{
    atExportBoundary("unload", [] { zelta::library::FinalizaBiblioteca(); });
}

} // namespace

ZELTA_EXPORT void DBSync(void * /*unused1*/, void *hostDatabase, void * /*unused3*/)
{
    atExportBoundary("DBSync",
                     [hostDatabase] { zelta::library::DBSync(static_cast<zelta::db::Session *>(hostDatabase)); });
}

ZELTA_EXPORT void LibExit()
{
    atExportBoundary("LibExit", [] { zelta::library::LibExit(); });
}

ZELTA_EXPORT int ZeltaSessionReport(char *buffer, int capacity)
{
    QByteArray text;
    atExportBoundary("ZeltaSessionReport", [&text] { text = zelta::library::sessionReport().toUtf8(); });
    return copyOut(text, buffer, capacity);
}

ZELTA_EXPORT int ZeltaLastError(char *buffer, int capacity)
{
    return copyOut(zelta::library::lastExportError(), buffer, capacity);
}

ZELTA_EXPORT int ZeltaSetWorkstationClock(const char *dateTime)
{
    int result = -1;
    atExportBoundary("ZeltaSetWorkstationClock", [dateTime, &result] {
        const QString text = QString::fromUtf8(dateTime);
        if (text.isEmpty()) {
            zelta::prints::setWorkstationClock({});
        } else {
            const QDateTime fixed = zelta::db::parseDateText(text);
            if (!fixed.isValid())
                throw std::invalid_argument("no date YYYY-MM-DD[ HH:MM:SS]: " + text.toStdString());
            zelta::prints::setWorkstationClock([fixed] { return fixed; });
        }
        result = 0;
    });
    return result;
}
