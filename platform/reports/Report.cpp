/*
 * Ties a definition to its pipelines and runs it. While generate() works, m_running points to its
 * generator, and that is how field reads from band handlers reach the current rows.
 */
#include "platform/reports/Report.h"

#include "platform/reports/ReportGenerator.h"

namespace zelta::reports {

Element *BandEvent::element(const QString &name)
{
    return m_report.element(name);
}

db::Value BandEvent::value(const QString &field, const QString &pipeline) const
{
    return m_report.currentValue(pipeline.isEmpty() ? m_pipeline : pipeline, field);
}

Report::Report(ReportDefinition definition) : m_definition(std::move(definition)) {}

Report::~Report() = default;

void Report::setPipeline(const QString &name, RowSource *source, PipelineLink link)
{
    // Upper-cased here and in the lookup, so pipeline names ignore case; setting a name again
    // replaces its source and link.
    m_pipelines.insert(name.toUpper(), Binding{source, std::move(link)});
}

RowSource *Report::pipeline(const QString &name) const
{
    return m_pipelines.value(name.toUpper()).source;
}

RenderedDocument Report::generate()
{
    Generator generator(*this);
    m_running = &generator;
    // Clears m_running on every way out, also when run() throws, so currentValue() never follows a
    // pointer to a destroyed generator.
    struct Finished
    {
        Generator *&running;
        ~Finished() { running = nullptr; }
    } finished{m_running};
    return generator.run();
}

db::Value Report::currentValue(const QString &pipeline, const QString &field) const
{
    if (!m_running)
        throw ReportError(QStringLiteral("Field \"%1\" is read while the report is not running").arg(field));
    return m_running->value(pipeline, field);
}

} // namespace zelta::reports
