// Text forms of numbers and dates as the system shows and reads them: the process-wide Portuguese
// settings (decimal ",", thousands ".", dates "dd/mm/yyyy"), floats in their shortest form ("1",
// "1,5"), and the format strings of display formats (",0.00", "###,###,##0.00", "dd/mm/yyyy hh:nn").
#pragma once

#include <QChar>
#include <QDateTime>
#include <QString>

#include <optional>

namespace zelta::data {

struct FormatSettings
{
    QChar decimalSeparator = u',';
    QChar thousandSeparator = u'.';
    QChar dateSeparator = u'/';
    QChar timeSeparator = u':';
    QString shortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString longTimeFormat = QStringLiteral("hh:nn:ss");
};

// The process-wide settings (Portuguese).
const FormatSettings &formatSettings();

// Shortest general form with 15 significant digits: "1", "1,5", "0,0001", "1E-6", "1,5E20".
QString floatToText(double value);

// A number through a format string of sections "positive;negative;zero" made of the placeholders
// '0' (a digit, always shown) and '#' (a digit when significant), '.' (the decimal point), ','
// (thousand grouping when present anywhere) and quoted or plain literal text before and after the
// digits. Rounds half away from zero on the 15-digit decimal form: ",0.00" gives 1234,5 as
// "1.234,50" and 2,675 as "2,68".
QString formatFloat(const QString &format, double value);
// The most decimals a number format shows (its positive section's placeholders after the point):
// 4 for ",0.0000;(,0.0000)", 0 for ",0"; nullopt for an empty format.
std::optional<int> formatDecimals(const QString &format);

// A date-time through a format of yyyy/yy, mm/m (minutes right after an hour), dd/d, hh/h, nn/n,
// ss/s, zzz/z, '/' and ':' (the separators) and literal text.
QString formatDateTime(const QString &format, const QDateTime &value);
// "dd/mm/yyyy", followed by " hh:nn:ss" when the time is not midnight.
QString dateTimeToText(const QDateTime &value);

// Text to values with the process-wide settings; text that does not convert throws
// ConversionError with the message callers show and compare ("'x' is not a valid floating point value").
double textToFloat(const QString &text);
qint64 textToInteger(const QString &text);
// "dd/mm/yyyy" (or "dd/mm/yy"), optionally followed by "hh:nn" or "hh:nn:ss".
QDateTime textToDateTime(const QString &text);

} // namespace zelta::data
