// The generator's position in one pipeline: walks a row source, keeps to the rows that match its
// master's current row when it is linked, and can remember a row so that group footers and summaries,
// printed after the source has moved on, still read the last row of their group.
#pragma once

#include "platform/reports/Report.h"

#include <optional>
#include <vector>

namespace zelta::reports {

class PipelineCursor
{
public:
    PipelineCursor(QString name, RowSource &source, PipelineLink link, const PipelineCursor *master);

    const QString &name() const { return m_name; }

    void first();
    void next();
    bool eof() const;

    // Throw ReportError when the field does not exist; null on no row.
    db::Value value(const QString &field) const;
    QString text(const QString &field, const QString &format) const;

    // remember() keeps the current row; while useRemembered(true) holds, reads see that row.
    void remember();
    void useRemembered(bool on) { m_useRemembered = on && m_remembered.has_value(); }

private:
    struct Row
    {
        std::vector<db::Value> values;
        QStringList texts;
    };

    int index(const QString &field) const;
    bool matchesMaster() const;
    void skipToMatch();

    QString m_name;
    RowSource &m_source;
    PipelineLink m_link;
    const PipelineCursor *m_master;
    mutable QHash<QString, int> m_indexes;
    std::optional<Row> m_remembered;
    bool m_useRemembered = false;
};

} // namespace zelta::reports
