// Display formats of printed values, in the Portuguese settings (decimal ",", thousands "."):
// numbers through ",0.00"-style patterns and dates through "dd/mm/yyyy hh:nn"-style patterns.
#pragma once

#include "platform/reports/RowSource.h"

#include <QDateTime>
#include <QString>

namespace zelta::reports {

// A number through sections "positive;negative;zero" made of '0' (a digit, always shown), '#' (a digit
// when significant), '.' (the decimal point), ',' (thousands grouping when present anywhere in the
// section) and literal text, plain or quoted, before and after the digits. Halves round away from
// zero on the number's 15-digit decimal form: ",0.00" gives 1234.5 as "1.234,50" and 2.675 as "2,68".
QString formatNumber(const QString &format, double value);

// A date and time through yyyy/yy, mm/m (minutes right after an hour), dd/d, hh/h, nn/n, ss/s, zzz,
// in either case, with quoted or plain literal text.
QString formatDateTime(const QString &format, const QDateTime &value);

// A value through a display format: numbers with formatNumber, dates with formatDateTime, anything
// else as its plain text. A null value is empty.
QString formatValue(const db::Value &value, FieldKind kind, const QString &format);

} // namespace zelta::reports
