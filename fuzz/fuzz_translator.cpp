// Fuzz target of the translator: the input is a script, split into statements as zelta-sql splits
// it, and each statement is translated on a catalog that knows the test schema. An ORA error is a
// correct answer; a crash, a sanitizer report or any other exception is a fault.
#include "platform/db/DatabaseError.h"
#include "platform/sql/Translator.h"
#include "tests/platform/sql/FakeCatalog.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const zelta::sql::test::FakeCatalog catalog;
    const QString script = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QString &statement : zelta::sql::splitScript(script)) {
        try {
            zelta::sql::translate(statement, catalog);
        } catch (const zelta::db::DatabaseError &) {
            // refused with an ORA error, as it should be
        }
    }
    return 0;
}
