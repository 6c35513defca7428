// Cost of translating Oracle text to SQLite text, without the cache the session keeps: the export
// order list query (a wrapper over 23 tables with 20 outer joins, DECODEs and scalar subqueries, read
// from the test statement files), a lookup query and a PL/SQL block.
#include "platform/db/DatabaseError.h"
#include "platform/sql/Translator.h"
#include "tests/support/StatementFiles.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zelta::sql;

// Every table exists with unknown columns; dotted names are functions, SQ_ names sequences.
class AnyCatalog : public Catalog
{
public:
    QString resolveTable(const QString &schema, const QString &name) const override
    {
        return schema.isEmpty() ? name : sqliteName(schema + u'.' + name);
    }
    QStringList columns(const QString &) const override { return {}; }
    QString columnType(const QString &, const QString &) const override { return {}; }
    bool isFunction(const QString &name) const override { return name.contains(u'.'); }
    TypeHint functionType(const QString &) const override { return TypeHint::Number; }
    bool isProcedure(const QString &name) const override { return name.contains(u'.'); }
    bool isSequence(const QString &name) const override { return name.contains(QLatin1String(".SQ_")); }
};

const char *const lookup = R"(SELECT /*PRG# 7313*/ codigo_forma_pagamento "Código", descricao "Descrição"
  FROM zelta_ven.forma_pagamento_exportacao f
 WHERE nvl(f.ativo, 1) = 1
 ORDER BY descricao)";

const char *const block = R"(BEGIN
FOR REG IN (SELECT LE.ID_LOTE_ENTRADA
              FROM ZELTA_PCP.LOTE_ENTRADA LE, ZELTA_FIS.EMPRESA E
             WHERE TO_CHAR(E.SIF) = LE.CODIGO_SIF
               AND LE.ID_ORDEM_VENDA = :ID_ORDEM_VENDA)
 LOOP
   UPDATE ZELTA_PCP.LOTE_ENTRADA SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;
 END LOOP;
END;)";

void translateText(benchmark::State &state, const std::string &text)
{
    const AnyCatalog catalog;
    const QString oracle = QString::fromStdString(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(translate(oracle, catalog));
    state.SetBytesProcessed(qint64(state.iterations()) * oracle.size());
}

void BM_TranslateOrderList(benchmark::State &state)
{
    translateText(state, statementText(ZELTA_TEST_DATA "/statements/export_orders.sql", "export-order-list"));
}
void BM_TranslateLookup(benchmark::State &state)
{
    translateText(state, lookup);
}
void BM_TranslateBlock(benchmark::State &state)
{
    translateText(state, block);
}

// A chain of N `||` terms: below the nesting limit it translates, above it it is refused
// (ORA-03001); either way the cost grows with the length of the text, not faster.
void BM_TranslateConcatChain(benchmark::State &state)
{
    const AnyCatalog catalog;
    const qsizetype terms = state.range(0);
    const QString oracle =
        QStringLiteral("SELECT 'a'") + QStringLiteral(" || 'a'").repeated(terms - 1) + QStringLiteral(" X FROM DUAL");
    bool refused = false;
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(translate(oracle, catalog));
        } catch (const ::zelta::db::SqlError &) {
            refused = true;
        }
    }
    state.SetLabel(refused ? "refused" : "translated");
    state.SetBytesProcessed(qint64(state.iterations()) * oracle.size());
}

BENCHMARK(BM_TranslateOrderList);
BENCHMARK(BM_TranslateConcatChain)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslateLookup);
BENCHMARK(BM_TranslateBlock);

} // namespace

BENCHMARK_MAIN();
