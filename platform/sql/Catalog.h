// What the translator asks of the database: which tables, columns, sequences and stored-code
// stand-ins exist. The session implements it over the SQLite schema and the package registry.
//
// Naming on SQLite: every schema lives in one database, so `SCHEMA.OBJECT` becomes the single
// identifier `SCHEMA__OBJECT` (upper case), and a package routine `SCHEMA.PKG.NAME` becomes the
// function `SCHEMA__PKG__NAME`. Connection-private tables (the key list, the session hand-over rows)
// are TEMP tables with the same name, which SQLite finds before the main ones.
#pragma once

#include <QString>
#include <QStringList>

namespace zelta::sql {

// "ZELTA_VEN.ORDEM_VENDA" -> "ZELTA_VEN__ORDEM_VENDA"; "ZELTA.PKG_ZELTA.GET_EMPRESA" ->
// "ZELTA__PKG_ZELTA__GET_EMPRESA".
inline QString sqliteName(const QString &qualifiedName)
{
    return qualifiedName.toUpper().replace(QLatin1Char('.'), QLatin1String("__"));
}

// What is known of a value's type from the statement alone (a DATE column, SYSDATE, TRUNC of a
// date, TO_DATE, NVL/DECODE/MAX/MIN of a date, a number literal, a stored function's declared
// result ...).
enum class TypeHint { Unknown, Date, Number, Text };

class Catalog
{
public:
    virtual ~Catalog() = default;

    // The SQLite name of a table or view, from `schema` (may be empty) and `name`, both upper case.
    // An unqualified name resolves to the one schema that has it (as a public synonym would), or to
    // a table of main such as DUAL. Empty when there is no such object.
    virtual QString resolveTable(const QString &schema, const QString &name) const = 0;

    // The columns of a table or view (SQLite name) as stored (unquoted names upper case, quoted ones
    // in their case), in declaration order.
    virtual QStringList columns(const QString &sqliteTable) const = 0;

    // The declared Oracle type of a column ("NUMBER", "DATE", "VARCHAR2(30)", "BLOB"); empty when unknown.
    virtual QString columnType(const QString &sqliteTable, const QString &column) const = 0;

    // Stand-in stored code and sequences, by upper-case qualified name ("ZELTA.PERMISSAO_EMPRESA",
    // "ZELTA_VEN.PKG_CONTAINER.COPIAR", "ZELTA_VEN.SQ_INVOICE").
    virtual bool isFunction(const QString &qualifiedName) const = 0;
    // The declared result type of a stand-in function (Unknown for no such function).
    virtual TypeHint functionType(const QString &qualifiedName) const = 0;
    virtual bool isProcedure(const QString &qualifiedName) const = 0;
    virtual bool isSequence(const QString &qualifiedName) const = 0;
};

} // namespace zelta::sql
