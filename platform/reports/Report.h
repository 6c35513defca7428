// A report at run time: a definition, the pipelines its sections read by name, and the code that runs
// before the report starts and before and after each band prints. generate() lays the bands out on
// pages; the devices (PDF, printer, preview) take the pages it returns.
#pragma once

#include "platform/reports/RenderedDocument.h"
#include "platform/reports/RowSource.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>

#include <functional>
#include <memory>
#include <stdexcept>

namespace zelta::reports {

// A report that cannot be generated: a pipeline or field named in the layout that does not exist.
class ReportError : public std::runtime_error
{
public:
    explicit ReportError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// Restricts a detail pipeline to the rows whose fields equal fields of the master's current row.
struct PipelineLink
{
    QString master;
    QList<QPair<QString, QString>> fields; // (detail field, master field)
};

class Report;
class Generator;

// What a band's code sees: the band (which it may hide for this printing), any element of the report
// (whose text, visibility, picture or geometry it may change), and the current rows.
class BandEvent
{
public:
    BandEvent(Report &report, Band &band, const QString &pipeline, int pageNumber)
        : m_report(report), m_band(band), m_pipeline(pipeline), m_pageNumber(pageNumber)
    {}

    Band &band() { return m_band; }
    Report &report() { return m_report; }
    Element *element(const QString &name);
    // A field of the current row of a pipeline (the band's own when none is given).
    db::Value value(const QString &field, const QString &pipeline = QString()) const;
    int pageNumber() const { return m_pageNumber; }

    bool printBand = true; // set to false to leave the band out this time

private:
    Report &m_report;
    Band &m_band;
    QString m_pipeline;
    int m_pageNumber;
};

using BandHandler = std::function<void(BandEvent &)>;

class Report
{
public:
    explicit Report(ReportDefinition definition = {});
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    ReportDefinition &definition() { return m_definition; }
    const ReportDefinition &definition() const { return m_definition; }

    // The source is not owned and must outlive generate().
    void setPipeline(const QString &name, RowSource *source, PipelineLink link = {});
    RowSource *pipeline(const QString &name) const;

    void setBeforeGenerate(std::function<void(Report &)> handler) { m_beforeGenerate = std::move(handler); }
    void setBeforePrint(const QString &band, BandHandler handler) { m_beforePrint[band] = std::move(handler); }
    void setAfterPrint(const QString &band, BandHandler handler) { m_afterPrint[band] = std::move(handler); }

    Element *element(const QString &name) { return findElement(m_definition, name); }
    Band *band(const QString &name) { return findBand(m_definition, name); }
    SubReport *subReport(const QString &name) { return findSubReport(m_definition, name); }

    // The moment printed by the date and time fields; the current time when not set.
    void setPrintTime(const QDateTime &when) { m_printTime = when; }

    // Runs the report over its pipelines. Throws ReportError for a pipeline or field that does not
    // exist, and passes on whatever the band handlers throw.
    RenderedDocument generate();

    // While generate() runs: the current row's value of a pipeline's field.
    db::Value currentValue(const QString &pipeline, const QString &field) const;

private:
    friend class Generator;
    struct Binding
    {
        RowSource *source = nullptr;
        PipelineLink link;
    };

    ReportDefinition m_definition;
    QHash<QString, Binding> m_pipelines;
    std::function<void(Report &)> m_beforeGenerate;
    QHash<QString, BandHandler> m_beforePrint;
    QHash<QString, BandHandler> m_afterPrint;
    QDateTime m_printTime;
    Generator *m_running = nullptr;
};

} // namespace zelta::reports
