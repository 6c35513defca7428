/*
 * Converts dates between text and a calendar day plus seconds since midnight, and does
 * Oracle-style arithmetic on them. A format mask is first cut into tokens; formatting walks those
 * tokens to print a value, while parsing walks the same tokens over the input, collects whichever
 * fields it finds and then assembles and range-checks them. The stored ISO form bypasses masks and
 * has its own fixed-position reader and writer. The reader of that form reports unsuitable text
 * with an empty optional, whereas masks, parsing and out-of-range arithmetic raise DatabaseError
 * with an ORA number. No state outlives a call, and the current day is passed in by the caller.
 */
#include "platform/db/OracleDate.h"

#include "platform/db/DatabaseError.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zelta::sql {

namespace {

constexpr int kSecondsPerDay = 86400;

// Being noreturn, this can end a branch without a return value, which the callers rely on: code
// after a failed check may assume that the check held.
[[noreturn]] void fail(int oraCode, const char *text)
{
    throw db::DatabaseError(oraCode, QString::fromLatin1(text));
}

[[noreturn]] void formatNotRecognized()
{
    fail(1821, "date format not recognized");
}

bool isDigit(QChar c)
{
    // Compares with ASCII digits on purpose: QChar::isDigit also accepts the decimal digits of
    // other scripts.
    return c >= u'0' && c <= u'9';
}

// Reads `count` digits at `pos`; -1 when one is not a digit.
int fixedNumber(QStringView text, qsizetype pos, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = text[pos + i];
        if (!isDigit(c))
            return -1;
        value = value * 10 + c.digitValue();
    }
    return value;
}

// ---------------------------------------------------------------------------------------------
// Format model tokens

enum class DateField {
    Year4,
    Year2,
    RoundYear4,
    RoundYear2,
    Month,
    MonthName, // MON: JAN ... DEC (the default date format DD-MON-RR)
    Day,
    Hour24,
    Hour12,
    Minute,
    Second,
    Meridian,     // AM / PM
    MeridianDots, // A.M. / P.M.
    FillMode,
    Literal,
};

// One step of a mask. HH24:MI becomes Hour24 "HH24", Literal ":" and Minute "MI".
struct DateToken
{
    DateField field;
    QString text; // the literal, or the element as written (its case decides AM's case)
};

struct Keyword
{
    const char *name;
    DateField field;
};

// Longest first, so that HH24 wins over HH and YYYY over YY.
constexpr Keyword kKeywords[] = {
    {"HH24", DateField::Hour24},     {"HH12", DateField::Hour12},       {"YYYY", DateField::Year4},
    {"RRRR", DateField::RoundYear4}, {"A.M.", DateField::MeridianDots}, {"P.M.", DateField::MeridianDots},
    {"HH", DateField::Hour12},       {"YY", DateField::Year2},          {"RR", DateField::RoundYear2},
    {"MON", DateField::MonthName},   {"MM", DateField::Month},          {"DD", DateField::Day},
    {"MI", DateField::Minute},       {"SS", DateField::Second},         {"AM", DateField::Meridian},
    {"PM", DateField::Meridian},     {"FM", DateField::FillMode},
};

// Splits a mask into tokens, raising ORA-01821 for an unclosed quote or for letters and digits
// that start no known element. Keywords match as prefixes at the current position, so MONTH yields
// MON and then fails at TH.
std::vector<DateToken> tokenize(QStringView mask)
{
    std::vector<DateToken> tokens;
    qsizetype pos = 0;
    while (pos < mask.size()) {
        const QChar c = mask[pos];
        if (c == u'"') {
            const qsizetype end = mask.indexOf(u'"', pos + 1);
            if (end < 0)
                formatNotRecognized();
            // The quotes are dropped and the content is kept verbatim, so letters inside them are
            // never taken for elements.
            tokens.push_back({DateField::Literal, mask.mid(pos + 1, end - pos - 1).toString()});
            pos = end + 1;
        } else if (c.isLetterOrNumber()) {
            const auto keyword = std::find_if(std::begin(kKeywords), std::end(kKeywords), [&](const Keyword &k) {
                return mask.mid(pos).startsWith(QLatin1String(k.name), Qt::CaseInsensitive);
            });
            if (keyword == std::end(kKeywords))
                formatNotRecognized();
            const qsizetype length = qsizetype(qstrlen(keyword->name));
            tokens.push_back({keyword->field, mask.mid(pos, length).toString()});
            pos += length;
        } else {
            // Runs of punctuation and blanks collect in one literal token, which may also be a
            // quoted literal just before them.
            if (tokens.empty() || tokens.back().field != DateField::Literal)
                tokens.push_back({DateField::Literal, {}});
            tokens.back().text.append(c);
            ++pos;
        }
    }
    return tokens;
}

// Digits a numeric element prints.
int printWidth(DateField field)
{
    return field == DateField::Year4 || field == DateField::RoundYear4 ? 4 : 2;
}

// Digits a numeric element reads at most (RR also takes a full year).
int readWidth(DateField field)
{
    switch (field) {
    case DateField::Year4:
    case DateField::RoundYear4:
    case DateField::RoundYear2: return 4;
    default: return 2;
    }
}

constexpr const char *kMonthNames[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// MON as written: "MON" gives "JAN", "Mon" gives "Jan", "mon" gives "jan".
QString monthNameText(const DateToken &token, const DateValue &value)
{
    const QString name = QLatin1String(kMonthNames[value.date.month() - 1]);
    if (token.text.front().isLower())
        return name.toLower();
    return token.text.at(1).isLower() ? name.front() + name.mid(1).toLower() : name;
}

// True for the elements that readNumber handles; the others have readers of their own or consume
// no digits.
bool isNumeric(DateField field)
{
    return field != DateField::MonthName && field != DateField::Meridian && field != DateField::MeridianDots &&
           field != DateField::FillMode && field != DateField::Literal;
}

int fieldValue(DateField field, const DateValue &value)
{
    const int hour = value.seconds / 3600;
    switch (field) {
    case DateField::Year4:
    case DateField::RoundYear4: return value.date.year();
    case DateField::Year2:
    case DateField::RoundYear2: return value.date.year() % 100;
    case DateField::Month: return value.date.month();
    case DateField::Day: return value.date.day();
    case DateField::Hour24: return hour;
    // A 12-hour clock has no zero: hour 0 prints as 12, 12 as 12 and 13 as 1.
    case DateField::Hour12: return hour % 12 == 0 ? 12 : hour % 12;
    case DateField::Minute: return value.seconds / 60 % 60;
    case DateField::Second: return value.seconds % 60;
    // Reached only by non-numeric elements, which formatDate handles before calling this.
    default: return 0;
    }
}

// The time of day picks AM or PM, not the mask: PM in a mask still prints AM for 09:00. The mask
// decides only the dots and, by its first letter, the case.
QString meridianText(const DateToken &token, const DateValue &value)
{
    const bool morning = value.seconds < 12 * 3600;
    QString text = token.field == DateField::MeridianDots ? (morning ? QStringLiteral("A.M.") : QStringLiteral("P.M."))
                                                          : (morning ? QStringLiteral("AM") : QStringLiteral("PM"));
    return token.text.front().isLower() ? text.toLower() : text;
}

// ---------------------------------------------------------------------------------------------
// Reading text by a model

struct ParsedFields
{
    std::optional<int> year, month, day, hour, minute, second;
    bool twelveHour = false;
    std::optional<bool> afternoon;
};

// RR's rule: the two digits land in the half-century nearest to the current year's half. In 2024,
// 24 gives 2024 and 75 gives 1975; in 2060, 24 gives 2124 and 75 gives 2075. Expects twoDigits in
// 0 to 99.
int roundYear(int twoDigits, int currentYear)
{
    const int century = currentYear - currentYear % 100;
    const bool currentLow = currentYear % 100 < 50;
    if (twoDigits < 50)
        return currentLow ? century + twoDigits : century + 100 + twoDigits;
    return currentLow ? century - 100 + twoDigits : century + twoDigits;
}

// A single-use cursor over the input: each reader method consumes its part from m_pos and stores
// the result in m_fields. It keeps only a view, so the text must outlive the reader.
class DateReader
{
public:
    DateReader(QStringView text, QDate today) : m_text(text), m_today(today) {}

    // Drives the readers token by token. Text may end before the mask does: '05-MAR' read with
    // DD-MON-RR leaves the year unset. Text left over after the last token raises ORA-01830.
    ParsedFields read(const std::vector<DateToken> &tokens)
    {
        for (const DateToken &token : tokens) {
            if (token.field == DateField::Literal) {
                readLiteral(token.text);
                continue;
            }
            // FM only affects printing, so it consumes nothing here.
            if (token.field == DateField::FillMode)
                continue;
            skipBlanks();
            if (atEnd())
                return m_fields; // the rest keeps its defaults
            if (isNumeric(token.field))
                readNumber(token.field);
            else if (token.field == DateField::MonthName)
                readMonthName();
            else
                readMeridian();
        }
        skipBlanks();
        if (!atEnd())
            fail(1830, "date format picture ends before converting entire input string");
        return m_fields;
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    void skipBlanks()
    {
        while (!atEnd() && m_text[m_pos].isSpace())
            ++m_pos;
    }

    // Punctuation is matched loosely: whatever non-alphanumeric characters stand in the text are
    // skipped, even none, so '2024/03/01' and '20240301' both read with YYYY-MM-DD. Only the
    // letters and digits of a quoted literal must really be present, in either case.
    void readLiteral(const QString &literal)
    {
        while (!atEnd() && !m_text[m_pos].isLetterOrNumber())
            ++m_pos;
        QString word = literal;
        word.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
        if (word.isEmpty() || atEnd())
            return;
        if (!m_text.mid(m_pos).startsWith(word, Qt::CaseInsensitive))
            fail(1861, "literal does not match format string");
        m_pos += word.size();
    }

    // Takes digits up to the element's width, which is how adjoining elements are separated:
    // '20240301' with YYYYMMDD splits into 2024, 03 and 01. Fewer digits are accepted, but at
    // least one is required. Hours, minutes and seconds are range-checked later, in buildDate.
    void readNumber(DateField field)
    {
        const qsizetype start = m_pos;
        int value = 0;
        while (!atEnd() && isDigit(m_text[m_pos]) && m_pos - start < readWidth(field))
            value = value * 10 + m_text[m_pos++].digitValue();
        const qsizetype digits = m_pos - start;
        if (digits == 0)
            fail(1858, "a non-numeric character was found where a numeric was expected");
        switch (field) {
        case DateField::Year4: m_fields.year = value; break;
        // YY stays in the current century, unlike RR: in 2024, 75 gives 2075.
        case DateField::Year2: m_fields.year = m_today.year() - m_today.year() % 100 + value; break;
        case DateField::RoundYear4:
        // One or two digits go through the RR rule; three or four are taken as the full year.
        case DateField::RoundYear2: m_fields.year = digits <= 2 ? roundYear(value, m_today.year()) : value; break;
        case DateField::Month:
            if (value < 1 || value > 12)
                fail(1843, "not a valid month");
            m_fields.month = value;
            break;
        case DateField::Day:
            if (value < 1 || value > 31)
                fail(1847, "day of month must be between 1 and last day of month");
            m_fields.day = value;
            break;
        case DateField::Hour24: m_fields.hour = value; break;
        case DateField::Hour12:
            m_fields.hour = value;
            m_fields.twelveHour = true;
            break;
        case DateField::Minute: m_fields.minute = value; break;
        case DateField::Second: m_fields.second = value; break;
        default: break;
        }
    }

    // Matches English abbreviations whatever the locale, and only their three letters are
    // consumed.
    void readMonthName()
    {
        for (int month = 0; month < 12; ++month) {
            const QLatin1String name(kMonthNames[month]);
            if (m_text.mid(m_pos).startsWith(name, Qt::CaseInsensitive)) {
                m_fields.month = month + 1;
                m_pos += name.size();
                return;
            }
        }
        fail(1843, "not a valid month");
    }

    // Accepts any of the four spellings, whether the mask wrote the element with dots or without.
    void readMeridian()
    {
        for (const char *word : {"A.M.", "P.M.", "AM", "PM"}) {
            const QLatin1String candidate(word);
            if (m_text.mid(m_pos).startsWith(candidate, Qt::CaseInsensitive)) {
                m_fields.afternoon = word[0] == 'P';
                m_pos += candidate.size();
                return;
            }
        }
        fail(1855, "AM/A.M. or PM/P.M. required");
    }

    QStringView m_text;
    QDate m_today;
    qsizetype m_pos = 0;
    ParsedFields m_fields;
};

// Fills the gaps and validates the whole. A missing year or month comes from today, a missing day
// is 1 and a missing time is midnight, so '2024' read with YYYY gives the first day of the current
// month in 2024.
DateValue buildDate(const ParsedFields &fields, QDate today)
{
    const int year = fields.year.value_or(today.year());
    const int month = fields.month.value_or(today.month());
    const int day = fields.day.value_or(1);
    int hour = fields.hour.value_or(0);
    const int minute = fields.minute.value_or(0);
    const int second = fields.second.value_or(0);
    if (year < 1 || year > 9999)
        fail(1841, "(full) year must be between -4713 and +9999, and not be 0");
    if (month < 1 || month > 12)
        fail(1843, "not a valid month");
    if (day < 1 || day > 31)
        fail(1847, "day of month must be between 1 and last day of month");
    // Must follow the year and month checks, because the month's length is only defined for a
    // valid year and month.
    if (day > QDate(year, month, 1).daysInMonth())
        fail(1839, "date not valid for month specified");
    // A meridian puts even an HH24 hour under the 1 to 12 limit. The limit applies only to an hour
    // that was read, since the default of 0 would fail it.
    if (fields.twelveHour || fields.afternoon) {
        if (fields.hour && (hour < 1 || hour > 12))
            fail(1849, "hour must be between 1 and 12");
        if (fields.afternoon)
            hour = hour % 12 + (*fields.afternoon ? 12 : 0);
    } else if (hour > 23) {
        fail(1850, "hour must be between 0 and 23");
    }
    if (minute > 59)
        fail(1851, "minutes must be between 0 and 59");
    if (second > 59)
        fail(1852, "seconds must be between 0 and 59");
    return {QDate(year, month, day), hour * 3600 + minute * 60 + second};
}

// Seconds on a continuous day count, so that differences and sums cross months and years without
// special cases. The Julian day is 64-bit, which keeps the product from overflowing an int.
qint64 absoluteSeconds(const DateValue &value)
{
    return value.date.toJulianDay() * kSecondsPerDay + value.seconds;
}

bool isLastDayOfMonth(QDate date)
{
    return date.day() == date.daysInMonth();
}

} // namespace

// ---------------------------------------------------------------------------------------------

std::optional<DateValue> DateValue::fromText(QStringView text)
{
    if (text.size() != 10 && text.size() != 19)
        return std::nullopt;
    if (text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    const int year = fixedNumber(text, 0, 4);
    const int month = fixedNumber(text, 5, 2);
    const int day = fixedNumber(text, 8, 2);
    const QDate date(year, month, day);
    // The explicit year test is needed because QDate accepts negative years, so the -1 of an
    // unreadable year could otherwise pass as valid.
    if (year < 1 || month < 0 || day < 0 || !date.isValid())
        return std::nullopt;
    if (text.size() == 10)
        return DateValue{date, 0};
    if (text[10] != u' ' || text[13] != u':' || text[16] != u':')
        return std::nullopt;
    const int hour = fixedNumber(text, 11, 2);
    const int minute = fixedNumber(text, 14, 2);
    const int second = fixedNumber(text, 17, 2);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    return DateValue{date, hour * 3600 + minute * 60 + second};
}

// The stored form is written for every date a statement computes (TRUNC, ADD_MONTHS, ... per row), so
// its digits are put in place directly rather than through a format string.
QString DateValue::toText() const
{
    const int year = date.year();
    // A year outside four digits would not fit the fixed 19-character buffer below.
    if (year < 0 || year > 9999)
        return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", year, date.month(), date.day(), seconds / 3600,
                                 seconds / 60 % 60, seconds % 60);
    QChar text[19];
    // Writes digits from right to left, padding with zeros: 7 in two digits gives "07". A zero
    // `after` means no separator, which the last field needs since its end is also the buffer's
    // end.
    const auto put = [&text](int at, int value, int digits, char after) {
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            text[at + i] = QLatin1Char(char('0' + value % 10));
        if (after)
            text[at + digits] = QLatin1Char(after);
    };
    put(0, year, 4, '-');
    put(5, date.month(), 2, '-');
    put(8, date.day(), 2, ' ');
    put(11, seconds / 3600, 2, ':');
    put(14, seconds / 60 % 60, 2, ':');
    put(17, seconds % 60, 2, 0);
    return QString(text, 19);
}

QString formatDate(const DateValue &value, QStringView mask)
{
    QString result;
    bool fillMode = false;
    for (const DateToken &token : tokenize(mask)) {
        switch (token.field) {
        // FM is a switch, and each occurrence flips it. For 1 March, FMDD/MM gives "1/3", while
        // FMDD/FMMM gives "1/03".
        case DateField::FillMode: fillMode = !fillMode; break;
        case DateField::Literal: result += token.text; break;
        case DateField::Meridian:
        case DateField::MeridianDots: result += meridianText(token, value); break;
        case DateField::MonthName: result += monthNameText(token, value); break;
        default: {
            const QString digits = QString::number(fieldValue(token.field, value));
            result += fillMode ? digits : digits.rightJustified(printWidth(token.field), u'0');
            break;
        }
        }
    }
    return result;
}

// The mask is tokenized before any text is read, so a bad mask raises ORA-01821 whatever the text
// holds.
DateValue parseDate(QStringView text, QStringView mask, QDate today)
{
    const std::vector<DateToken> tokens = tokenize(mask);
    return buildDate(DateReader(text, today).read(tokens), today);
}

// Cuts a date down to the start of the given unit. The unit is trimmed and compared as a whole
// name in either case, unlike mask elements, so the order of the table does not matter; an unknown
// name raises ORA-01821.
DateValue truncateDate(const DateValue &value, QStringView unit)
{
    enum class Unit { Year, Month, Day, Hour, Minute };
    struct UnitName
    {
        const char *name;
        Unit unit;
    };
    static constexpr UnitName kUnits[] = {
        {"YYYY", Unit::Year}, {"SYYYY", Unit::Year},  {"YEAR", Unit::Year}, {"SYEAR", Unit::Year},
        {"YYY", Unit::Year},  {"YY", Unit::Year},     {"Y", Unit::Year},    {"MM", Unit::Month},
        {"MON", Unit::Month}, {"MONTH", Unit::Month}, {"RM", Unit::Month},  {"DD", Unit::Day},
        {"DDD", Unit::Day},   {"J", Unit::Day},       {"HH", Unit::Hour},   {"HH12", Unit::Hour},
        {"HH24", Unit::Hour}, {"MI", Unit::Minute},
    };
    const QStringView name = unit.trimmed();
    const auto found = std::find_if(std::begin(kUnits), std::end(kUnits), [&](const UnitName &u) {
        return name.compare(QLatin1String(u.name), Qt::CaseInsensitive) == 0;
    });
    if (found == std::end(kUnits))
        formatNotRecognized();
    const QDate date = value.date;
    switch (found->unit) {
    case Unit::Year: return {QDate(date.year(), 1, 1), 0};
    case Unit::Month: return {QDate(date.year(), date.month(), 1), 0};
    case Unit::Day: return {date, 0};
    // Drops the part below the hour: 12:34:56 is 45296 seconds and becomes 43200, which is
    // 12:00:00. The minute case gives 45240.
    case Unit::Hour: return {date, value.seconds - value.seconds % 3600};
    case Unit::Minute: return {date, value.seconds - value.seconds % 60};
    }
    return value;
}

// Shifts by calendar months and keeps the time of day. The last day of a month maps to the last
// day of the target month: 29 February 2024 plus 1 is 31 March. Other days are only capped: 30
// January 2024 plus 1 is 29 February.
DateValue addMonths(const DateValue &value, qint64 months)
{
    const QDate date = value.date;
    // Starts from the 1st so that the shift itself never shortens the day. The clamp makes the
    // narrowing to int lossless, and 120000 months are 10000 years, enough to push any supported
    // date out of range and into the error below.
    const QDate target =
        QDate(date.year(), date.month(), 1).addMonths(int(std::clamp<qint64>(months, -120000, 120000)));
    if (target.year() < 1 || target.year() > 9999)
        fail(1841, "(full) year must be between -4713 and +9999, and not be 0");
    const int day = isLastDayOfMonth(date) ? target.daysInMonth() : std::min(date.day(), target.daysInMonth());
    return {QDate(target.year(), target.month(), day), value.seconds};
}

DateValue lastDay(const DateValue &value)
{
    const QDate date = value.date;
    return {QDate(date.year(), date.month(), date.daysInMonth()), value.seconds};
}

// Whole months when both days of the month are equal or both are month ends, with the times of day
// then ignored. Otherwise the remainder counts in 31-day months: 15 March against 1 February at
// the same time gives 1 + 14/31, about 1.45. The result is negative when `later` is the earlier
// date.
double monthsBetween(const DateValue &later, const DateValue &earlier)
{
    const QDate a = later.date;
    const QDate b = earlier.date;
    const int months = (a.year() - b.year()) * 12 + (a.month() - b.month());
    if (a.day() == b.day() || (isLastDayOfMonth(a) && isLastDayOfMonth(b)))
        return months;
    const double seconds = double(a.day() - b.day()) * kSecondsPerDay + (later.seconds - earlier.seconds);
    return months + seconds / (31.0 * kSecondsPerDay);
}

// Adds a possibly fractional number of days, rounded to the nearest second: 0.5 adds 43200
// seconds.
DateValue addDays(const DateValue &value, double days)
{
    const double total = double(absoluteSeconds(value)) + std::round(days * kSecondsPerDay);
    const qint64 maxSeconds = QDate(9999, 12, 31).toJulianDay() * kSecondsPerDay + kSecondsPerDay - 1;
    const qint64 minSeconds = QDate(1, 1, 1).toJulianDay() * kSecondsPerDay;
    // The range is tested on the double, before the conversion to qint64, because converting an
    // infinite, NaN or oversized value is undefined.
    if (!std::isfinite(total) || total < double(minSeconds) || total > double(maxSeconds))
        fail(1841, "(full) year must be between -4713 and +9999, and not be 0");
    const qint64 seconds = qint64(total);
    // Seconds are positive throughout the permitted range, so quotient and remainder give the day
    // and a time of 0 to 86399.
    return {QDate::fromJulianDay(seconds / kSecondsPerDay), int(seconds % kSecondsPerDay)};
}

double daysBetween(const DateValue &later, const DateValue &earlier)
{
    // Subtracts as integers first and divides once, so whole days come out exact; 12 hours give
    // 0.5.
    return double(absoluteSeconds(later) - absoluteSeconds(earlier)) / kSecondsPerDay;
}

} // namespace zelta::sql
