// Report throughput: a 2 000-row listing generated and written to PDF. The pages per second are the
// number to watch (counter "pages/s"), per second of wall time, which is what a user waits.
#include "platform/reports/ListingBuilder.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPainter.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zelta::reports;

namespace {

constexpr int rowCount = 2000;

// Builds the rows in memory, so no database time enters the measurement. Values follow the order
// of the declared fields. Month 1 + n % 12 and day 1 + n % 28 stay within 1 to 12 and 1 to 28, so
// every date exists: row 2000 gets 13 September 2024 and the value 2 469 000.
TableRowSource listingRows()
{
    TableRowSource rows({{QStringLiteral("CODIGO"), FieldKind::Integer},
                         {QStringLiteral("NOME")},
                         {QStringLiteral("CIDADE")},
                         {QStringLiteral("VALOR"), FieldKind::Float},
                         {QStringLiteral("DATA"), FieldKind::Date}});
    for (int n = 1; n <= rowCount; ++n)
        rows.addRow({n, QStringLiteral("Cliente número %1").arg(n), QStringLiteral("Campo Grande"), n * 1234.5,
                     QDateTime(QDate(2024, 1 + n % 12, 1 + n % 28), QTime(0, 0))});
    return rows;
}

// The second entry of each column names a field of listingRows(), so a field renamed there must be
// renamed here too.
Listing listing()
{
    return buildListing({
        {QStringLiteral("Código"), QStringLiteral("CODIGO"), 60, FieldKind::Integer},
        {QStringLiteral("Cliente"), QStringLiteral("NOME"), 220},
        {QStringLiteral("Cidade"), QStringLiteral("CIDADE"), 120},
        {QStringLiteral("Valor"), QStringLiteral("VALOR"), 110, FieldKind::Float, std::nullopt,
         QStringLiteral(",0.00")},
        {QStringLiteral("Data"), QStringLiteral("DATA"), 80, FieldKind::Date, std::nullopt,
         QStringLiteral("dd/mm/yyyy")},
    });
}

void generateOnly(benchmark::State &state)
{
    TableRowSource rows = listingRows();
    // The report is given the address of rows, which therefore has to be declared first and
    // outlive it.
    Report report(listing().definition);
    report.setPipeline(QStringLiteral("main"), &rows);
    int pages = 0;
    for (auto _ : state) {
        const RenderedDocument document = report.generate();
        pages += document.pageCount();
    }
    // pages adds up over all iterations and kIsRate divides it by the measured time, which
    // UseRealTime makes wall time.
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}
BENCHMARK(generateOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void listingToPdf(benchmark::State &state)
{
    TableRowSource rows = listingRows();
    Report report(listing().definition);
    report.setPipeline(QStringLiteral("main"), &rows);
    // Every iteration writes to the same path; the directory and the PDF are removed when the
    // function returns.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("listing.pdf"));
    int pages = 0;
    for (auto _ : state) {
        const RenderedDocument document = report.generate();
        if (!writePdf(document, file))
            state.SkipWithError("the PDF could not be written");
        pages += document.pageCount();
    }
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}
BENCHMARK(listingToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while the application object is constructed, so this has to
    // come first; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts need a GUI application
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
