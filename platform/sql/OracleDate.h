// Oracle's DATE as the database layer stores it, text "YYYY-MM-DD HH:MM:SS": reading and writing
// that text, the date format models of TO_CHAR and TO_DATE, and Oracle's date arithmetic. Dates
// are wall-clock values without a time zone, so arithmetic is plain calendar arithmetic.
#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace zelta::sql {

struct DateValue
{
    QDate date;
    int seconds = 0; // since midnight

    // "YYYY-MM-DD HH:MM:SS" or "YYYY-MM-DD"; anything else, or an impossible date, is no date.
    static std::optional<DateValue> fromText(QStringView text);
    QString toText() const;

    bool operator==(const DateValue &other) const = default;
};

// TO_CHAR(date, mask): YYYY RRRR YY RR MM MON DD HH24 HH12 HH MI SS AM PM A.M. P.M., FM (toggles the
// suppression of leading zeros), punctuation and "quoted" literals. Anything else raises ORA-01821.
QString formatDate(const DateValue &value, QStringView mask);

// TO_DATE(text, mask), lenient about separators: any punctuation in the text matches any
// punctuation of the mask ('31/01/2024' reads with 'DD-MM-YYYY'). Fields the text leaves out
// default as Oracle's do: the current year and month of `today`, day 1, midnight.
// Raises Oracle's errors (ORA-01843 not a valid month, ORA-01830, ORA-01858, ...).
DateValue parseDate(QStringView text, QStringView mask, QDate today);

// TRUNC(date, unit): 'DD' (midnight), 'MM', 'YYYY', 'HH', 'MI' and their synonyms.
DateValue truncateDate(const DateValue &value, QStringView unit);

// ADD_MONTHS: the last day of a month maps to the last day of the target month, and a day the
// target month lacks becomes its last day.
DateValue addMonths(const DateValue &value, qint64 months);
DateValue lastDay(const DateValue &value);
// MONTHS_BETWEEN: whole months when the days of month match or both are last days, else the
// remainder in 31-day months.
double monthsBetween(const DateValue &later, const DateValue &earlier);
// date + days (fractional days allowed, rounded to the second) and date1 - date2 in days.
DateValue addDays(const DateValue &value, double days);
double daysBetween(const DateValue &later, const DateValue &earlier);

} // namespace zelta::sql
