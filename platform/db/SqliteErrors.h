// SQLite's errors in the server's form: "UNIQUE constraint failed: T.C" becomes
// "ORA-00001: unique constraint (SCHEMA.T.C) violated", and so on. Errors raised by the SQL
// functions already carry an "ORA-nnnnn: " text and keep it. Internal to the session.
#pragma once

#include "platform/db/DatabaseError.h"
#include "platform/sql/Translator.h"

struct sqlite3;

namespace zelta::db::sqlite {

// The error of a SQLite call that returned `resultCode` (extended) with `message`, raised by a
// statement of `kind` (which tells an INSERT's NOT NULL failure from an UPDATE's). A timeout waiting
// for another connection's lock (ORA-00054) names `object`, the table or sequence written, when given.
DatabaseError translateError(int resultCode, const QString &message, sql::StatementKind kind,
                             const QString &object = {});

// The error of the last failed call on `db`, which returned `resultCode`. A write that met a full disk is
// "database or disk is full" (SQLITE_FULL), also where SQLite reports it as an I/O error (growing the
// journal, the write-ahead log or its index).
DatabaseError lastError(sqlite3 *db, int resultCode, sql::StatementKind kind = sql::StatementKind::Select,
                        const QString &object = {});

// Raises lastError.
[[noreturn]] void throwError(sqlite3 *db, int resultCode, sql::StatementKind kind = sql::StatementKind::Select,
                             const QString &object = {});

// The table a translated INSERT, UPDATE or DELETE writes, in Oracle's spelling; empty for anything else.
QString writtenTable(const QString &sqliteText);

// "ZELTA_VEN__INVOICE" -> "ZELTA_VEN.INVOICE": a SQLite object name as the code wrote it.
QString oracleName(const QString &sqliteName);

} // namespace zelta::db::sqlite
