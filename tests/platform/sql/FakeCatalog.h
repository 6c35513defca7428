// A small catalog for the translator tests: a few tables of the application schema, stored-code
// stand-ins and sequences, declared in place.
#pragma once

#include "platform/sql/Catalog.h"

#include <QHash>
#include <QSet>

namespace zelta::sql::test {

// Answers a translator's questions about tables, columns, stored code and sequences from
// containers that the constructor fills and nothing changes afterwards. addTable files each table
// under the name sqliteName gives it; resolveTable leads from a schema and name to that stored
// name, which columns and columnType then expect as their table argument. Functions, procedures
// and sequences keep their dotted upper-case names and match only in exactly that form.
class FakeCatalog : public Catalog
{
public:
    FakeCatalog()
    {
        // The only table declared without a schema, as statements name it bare.
        addTable(QStringLiteral("DUAL"), {{"DUMMY", "VARCHAR2(1)"}});
        addTable(QStringLiteral("ZELTA.CLAUSULA_IN"), {{"CHAVE", "NUMBER"}, {"CODIGO", "NUMBER"}, {"DATA", "DATE"}});
        addTable(QStringLiteral("ZELTA.EMPRESA"), {{"CODIGO_EMPRESA", "NUMBER"}, {"RAZAO_SOCIAL", "VARCHAR2(60)"}});
        // Some column names recur in other tables, such as DESCRICAO here and in PRODUTO, or
        // CODIGO_EMPRESA here and in EMPRESA. Renaming one changes which unqualified columns are
        // ambiguous in a join.
        addTable(QStringLiteral("ZELTA_VEN.ORDEM_VENDA"), {{"ID_ORDEM_VENDA", "NUMBER"},
                                                           {"CODIGO_EMPRESA", "NUMBER"},
                                                           {"CODIGO_CLIENTE", "NUMBER"},
                                                           {"DATA_CRIACAO", "DATE"},
                                                           {"PREVISAO_ENTREGA", "DATE"},
                                                           {"DESCRICAO", "VARCHAR2(100)"},
                                                           {"SITUACAO", "VARCHAR2(2)"},
                                                           {"ID_CONTRATO", "NUMBER"}});
        addTable(QStringLiteral("ZELTA_VEN.ORDEM_VENDA_ITEM"), {{"ID_ORDEM_VENDA_ITEM", "NUMBER"},
                                                                {"ID_ORDEM_VENDA", "NUMBER"},
                                                                {"SEQUENCIAL_PRODUTO", "NUMBER"},
                                                                {"QUANTIDADE", "NUMBER"}});
        addTable(QStringLiteral("ZELTA_VEN.PRODUTO"),
                 {{"SEQUENCIAL_PRODUTO", "NUMBER"}, {"DESCRICAO", "VARCHAR2(60)"}});
        addTable(QStringLiteral("ZELTA_FIN.CLIENTE"), {{"CODIGO_CLIENTE", "NUMBER"},
                                                       {"RAZAO_SOCIAL", "VARCHAR2(60)"},
                                                       {"ID_ENTIDADE", "NUMBER"},
                                                       {"NUMERO", "VARCHAR2(10)"}});
        addTable(QStringLiteral("ZELTA_FIN.CONTRATO_CAMBIO"), {{"ID_CONTRATO", "NUMBER"}, {"CODIGO_BANCO", "NUMBER"}});
        addTable(QStringLiteral("ZELTA_FIN.BANCO"), {{"CODIGO_BANCO", "NUMBER"}, {"NOME", "VARCHAR2(60)"}});
        addTable(QStringLiteral("ZELTA_PCP.LOTE_ENTRADA"),
                 {{"ID_LOTE_ENTRADA", "NUMBER"}, {"ID_ORDEM_VENDA", "NUMBER"}, {"DATA_PRODUCAO", "DATE"}});
        // Each function carries the kind of its result, which functionType hands out. A name
        // listed here should stay out of m_procedures, or both isFunction and isProcedure would
        // claim it.
        m_functions = {{QStringLiteral("ZELTA.PKG_ZELTA.GET_EMPRESA"), TypeHint::Number},
                       {QStringLiteral("ZELTA.PKG_ZELTA.GET_NO_INSERT"), TypeHint::Number},
                       {QStringLiteral("ZELTA.PERMISSAO_EMPRESA"), TypeHint::Number},
                       {QStringLiteral("ZELTA_VEN.NOTAS_PEDIDO"), TypeHint::Text},
                       {QStringLiteral("ZELTA.PKG_ERRO.MENSAGEM_ERRO"), TypeHint::Text},
                       {QStringLiteral("ZELTA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO"), TypeHint::Date}};
        m_procedures = {QStringLiteral("ZELTA.SET_NLS_PARAMETERS"), QStringLiteral("ZELTA.PKG_ZELTA.SET_EMPRESA")};
        m_sequences = {QStringLiteral("ZELTA_VEN.SQ_ORDEM_VENDA"), QStringLiteral("ZELTA.SQ_NOTIFICACAO")};
    }

    // Returns the stored table name, or an empty string when there is no single match. With a
    // schema given, only that exact table counts; there is no fallback to a table of the same name
    // elsewhere.
    QString resolveTable(const QString &schema, const QString &name) const override
    {
        if (!schema.isEmpty())
            return m_columns.contains(sqliteName(schema + u'.' + name)) ? sqliteName(schema + u'.' + name) : QString();
        // An exact key wins before the search by suffix.
        if (m_columns.contains(name))
            return name;
        QString found;
        for (auto it = m_columns.begin(); it != m_columns.end(); ++it) {
            // Relies on sqliteName joining schema and table with two underscores. ORDEM_VENDA
            // finds its own table but not ORDEM_VENDA_ITEM, which ends differently, and a bare
            // ITEM finds nothing because only one underscore stands before it.
            if (it.key().endsWith(QStringLiteral("__") + name)) {
                // A second schema holding the same table name makes the bare name ambiguous. The
                // result is then empty, so the caller cannot tell it from an unknown table. The
                // hash's arbitrary order does not matter, because the answer never depends on
                // which match came first.
                if (!found.isEmpty())
                    return QString();
                found = it.key();
            }
        }
        return found;
    }
    // Gives the columns in the order declared, or an empty list for an unknown table.
    QStringList columns(const QString &table) const override { return m_columns.value(table); }
    // Gives the Oracle type as declared, length included, such as VARCHAR2(60), and an empty
    // string when table or column is unknown.
    QString columnType(const QString &table, const QString &column) const override
    {
        return m_types.value(table + u'.' + column);
    }
    bool isFunction(const QString &name) const override { return m_functions.contains(name); }
    TypeHint functionType(const QString &name) const override { return m_functions.value(name, TypeHint::Unknown); }
    bool isProcedure(const QString &name) const override { return m_procedures.contains(name); }
    bool isSequence(const QString &name) const override { return m_sequences.contains(name); }

private:
    // Records the column order and the types under the same translated name, so the lookups agree.
    // Names and types pass through QLatin1String and must stay within Latin-1. Declaring a table
    // twice would replace its column list but leave types of dropped columns behind.
    void addTable(const QString &qualified, std::initializer_list<std::pair<const char *, const char *>> columns)
    {
        const QString table = sqliteName(qualified);
        QStringList names;
        for (const auto &[column, type] : columns) {
            names.push_back(QLatin1String(column));
            m_types.insert(table + u'.' + QLatin1String(column), QLatin1String(type));
        }
        m_columns.insert(table, names);
    }

    QHash<QString, QStringList> m_columns;
    // Keyed by stored table name, a dot and the column name.
    QHash<QString, QString> m_types;
    QHash<QString, TypeHint> m_functions;
    QSet<QString> m_procedures, m_sequences;
};

} // namespace zelta::sql::test
