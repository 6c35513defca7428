// The text form of a report definition: readable JSON that callers store (in a database table, in a
// file) and load by name. Only values that differ from the defaults are written. Reading is strict: an
// unknown key, a wrong type or an unknown enumeration value is an error that names where it is.
//
//   { "name": "Clientes", "page": { "landscape": true },
//     "pipeline": "main",
//     "pageHeader": { "name": "Header", "height": 12, "elements": [
//         { "type": "label", "text": "Clientes", "left": 0, "top": 2, "width": 100, "height": 6,
//           "font": { "size": 14, "bold": true } } ] },
//     "groups": [ { "name": "ByCity", "field": "CIDADE", "header": { ... }, "footer": { ... } } ],
//     "detail": { "height": 5, "elements": [
//         { "type": "dataField", "field": "VALOR", "format": ",0.00", "align": "right", ... } ] } }
//
// Element types: label, dataField, memo, system, calc, image, line, shape, checkBox. A sub-report is a
// band's "subReports" entry holding "name", "left", "visible" and the same section keys as the report
// ("pipeline", "title", "columnHeader", "groups", "detail", "summary"). Pictures are base64 text.
#pragma once

#include "platform/reports/ReportDefinition.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace zelta::reports {

struct TemplateResult
{
    std::optional<ReportDefinition> definition;
    QString error; // where and what, when the text is not a valid template

    explicit operator bool() const { return definition.has_value(); }
};

[[nodiscard]] TemplateResult parseTemplate(const QByteArray &text);
QByteArray serializeTemplate(const ReportDefinition &definition);

} // namespace zelta::reports
