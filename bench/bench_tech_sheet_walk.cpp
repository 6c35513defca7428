// The technical sheet's walk of its tree of sheets (CONNECT BY, checked for loops on every row): the
// primary packaging materials of a sheet whose tree is one chain of N levels, each level a sheet holding
// the next and one packaging material. BM_TechSheetWalk/N runs the sheet's statement through the session
// and reads every row; counter levels is N and time_per_level the time per level, which stays flat when
// the walk's cost grows with the rows it walks (a walk copying its path on every row grows with N²).
#include "appdb/AppDb.h"
#include "exportorders/techsheet/TechSheetStatements.h"
#include "platform/db/Session.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace zelta;

namespace {

constexpr qint64 kFirstSheet = 1000000;

// A session holding one chain of `levels` sheets from kFirstSheet, each with its packaging material. The
// last one made is left to the process's end: a session destroyed after the database layer's own statics
// would reach them freed.
db::Session &chainSession(int levels)
{
    static int built = 0;
    static auto *session = new std::unique_ptr<db::Session>;
    if (built == levels)
        return **session;
    *session = appdb::openTestSession(QStringLiteral("bench_tech_sheet_walk_%1").arg(levels));
    db::Session &chain = **session;
    chain.log().setEnabled(false);
    chain.startTransaction();
    for (qint64 level = 0; level < levels; ++level) {
        const qint64 material = kFirstSheet + level;
        chain.execute(QStringLiteral("INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, ESPECIE, "
                                     "TIPO_EMBALAGEM) VALUES (:M, :N, 'E', 'P')"),
                      {{QStringLiteral("M"), material}, {QStringLiteral("N"), QStringLiteral("Saco %1").arg(level)}});
        chain.execute(QStringLiteral("INSERT INTO ZELTA_PCP.FICHA_TECNICA_ITEM (CODIGO_MATERIAL, ID_FICHA_TECNICA, "
                                     "ID_FICHA_TECNICA_COMPONENTE) VALUES (:M, :F, :C)"),
                      {{QStringLiteral("M"), material},
                       {QStringLiteral("F"), kFirstSheet + level},
                       {QStringLiteral("C"), kFirstSheet + level + 1}});
    }
    chain.commit();
    built = levels;
    return chain;
}

void BM_TechSheetWalk(benchmark::State &state)
{
    const int levels = int(state.range(0));
    db::Session &session = chainSession(levels);
    const db::Binds binds{{QStringLiteral("ID_FICHA_TECNICA"), kFirstSheet}};
    qint64 rows = 0;
    for (auto _ : state) {
        db::Cursor cursor = session.select(exportorders::statements::techsheet::EmbalagemPrimaria, binds);
        rows = 0;
        while (cursor.next())
            ++rows;
    }
    if (rows != levels)
        state.SkipWithError("the walk did not find one material per level");
    state.counters["levels"] = double(levels);
    state.counters["time_per_level"] =
        benchmark::Counter(double(levels), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_TechSheetWalk)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
