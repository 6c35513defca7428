// The text of printed values: through a display format (",0.00", "dd/mm/yyyy hh:nn") with the
// dataset layer's Portuguese formats, or in the plain text form when there is none.
#pragma once

#include "platform/reports/RowSource.h"

#include <QString>

namespace zelta::reports {

// A number through a display format; the shortest form ("1234,5") when the format is empty.
QString formatNumber(const QString &format, double value);

// A value through a display format: numbers and dates by their kind (or their own type in a text
// field), anything else as its text. A null value is empty; an empty format gives the plain text.
QString formatValue(const db::Value &value, FieldKind kind, const QString &format);

// The plain text form: numbers without grouping ("1234,5"), dates "dd/mm/yyyy" followed by
// " hh:nn:ss" when the time is not midnight, blobs as nothing.
QString plainText(const db::Value &value, FieldKind kind);

} // namespace zelta::reports
