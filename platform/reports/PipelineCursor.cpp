/*
 * Walks a row source and, when linked to a master, stops only on rows whose linked fields equal
 * the master's current ones. first() and next() both end in skipToMatch(), so callers see a
 * matching row or the end. value() and text() read either the source's row or the one kept by
 * remember(), depending on the switch.
 */
#include "platform/reports/PipelineCursor.h"

#include "platform/reports/DisplayFormat.h"

namespace zelta::reports {

namespace {

bool sameValue(const db::Value &a, const db::Value &b)
{
    // Numbers compare by value, so an integer 5 matches a 5.0. Otherwise the texts decide, with
    // two nulls equal but a null different from an empty text.
    if (a.isNumber() && b.isNumber())
        return a.toDouble() == b.toDouble();
    return a.isNull() == b.isNull() && a.toText() == b.toText();
}

} // namespace

PipelineCursor::PipelineCursor(QString name, RowSource &source, PipelineLink link, const PipelineCursor *master)
    : m_name(std::move(name)), m_source(source), m_link(std::move(link)), m_master(master)
{}

void PipelineCursor::first()
{
    // Dropped before the source moves, because skipToMatch() reads through value() and would
    // otherwise compare the old row.
    m_remembered.reset();
    m_useRemembered = false;
    m_source.first();
    skipToMatch();
}

void PipelineCursor::next()
{
    m_source.next();
    skipToMatch();
}

bool PipelineCursor::eof() const
{
    return m_source.eof();
}

int PipelineCursor::index(const QString &field) const
{
    auto it = m_indexes.constFind(field);
    if (it == m_indexes.constEnd()) {
        // Positions found are kept for the cursor's lifetime, so the source's field order must not
        // change. A failed lookup is not kept.
        const int i = m_source.fieldIndex(field);
        if (i < 0)
            throw ReportError(QStringLiteral("Field \"%1\" not found in pipeline \"%2\"").arg(field, m_name));
        it = m_indexes.insert(field, i);
    }
    return *it;
}

db::Value PipelineCursor::value(const QString &field) const
{
    // Looked up before the row is tested, so an unknown field throws even when there is no row.
    const int i = index(field);
    if (m_useRemembered)
        return m_remembered->values[i];
    return m_source.eof() ? db::Value() : m_source.value(i);
}

QString PipelineCursor::text(const QString &field, const QString &format) const
{
    const int i = index(field);
    if (!format.isEmpty())
        return formatValue(value(field), m_source.fieldKind(i), format);
    if (m_useRemembered)
        return m_remembered->texts[i];
    return m_source.eof() ? QString() : m_source.displayText(i);
}

void PipelineCursor::remember()
{
    Row row;
    const int count = m_source.fieldCount();
    row.values.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Needs the source to be on a row, as nothing here tests for the end.
        row.values.push_back(m_source.value(i));
        row.texts.append(m_source.displayText(i));
    }
    m_remembered = std::move(row);
}

bool PipelineCursor::matchesMaster() const
{
    for (const auto &[detailField, masterField] : m_link.fields) {
        if (!sameValue(value(detailField), m_master->value(masterField)))
            return false;
    }
    return true;
}

void PipelineCursor::skipToMatch()
{
    if (!m_master)
        return;
    while (!m_source.eof() && !matchesMaster())
        m_source.next();
}

} // namespace zelta::reports
