// Number and date display formats. Numbers are rounded on their decimal digits, not on the binary
// value, so that 2.675 shows as "2,68" the way the system's users see it on screen.
#include "platform/reports/DisplayFormat.h"

#include <algorithm>
#include <cmath>

namespace zelta::reports {

namespace {

constexpr QChar decimalSeparator = u',';
constexpr QChar thousandSeparator = u'.';

bool isQuote(QChar c) { return c == u'"' || c == u'\''; }

// Splits "a;b;c" into sections, leaving semicolons inside quoted text alone.
QStringList splitSections(const QString &format)
{
    QStringList sections{QString()};
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == u';') {
            sections.append(QString());
            continue;
        }
        sections.last().append(c);
    }
    return sections;
}

struct NumberPattern
{
    QString prefix;
    QString suffix;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
    bool hasDigits = false;
};

NumberPattern parsePattern(const QString &section)
{
    NumberPattern p;
    bool afterPoint = false;
    bool inSuffix = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        QString literal;
        if (isQuote(c)) {
            const qsizetype end = section.indexOf(c, i + 1);
            literal = section.mid(i + 1, (end < 0 ? section.size() : end) - i - 1);
            i = end < 0 ? section.size() : end;
        } else if (!inSuffix && (c == u'0' || c == u'#' || c == u'.' || c == u',')) {
            p.hasDigits = p.hasDigits || c == u'0' || c == u'#';
            if (c == u',')
                p.grouping = true;
            else if (c == u'.')
                afterPoint = true;
            else if (afterPoint) {
                ++p.maxDecimals;
                if (c == u'0')
                    p.minDecimals = p.maxDecimals;
            } else if (c == u'0') {
                ++p.minIntegerDigits;
            }
            continue;
        } else {
            literal = c;
        }
        if (p.hasDigits) {
            inSuffix = true;
            p.suffix += literal;
        } else {
            p.prefix += literal;
        }
    }
    return p;
}

struct DecimalDigits
{
    QString integer;  // without leading zeros; empty for zero
    QString fraction; // exactly the requested decimals
};

// The number's 15 significant digits rounded half away from zero at `decimals` places.
DecimalDigits roundDecimal(double value, int decimals)
{
    const QString scientific = QString::number(std::fabs(value), 'e', 14); // d.dddddddddddddde+XX
    QString digits = scientific.left(1) + scientific.mid(2, 14);
    int point = scientific.mid(scientific.indexOf(u'e') + 1).toInt() + 1;
    if (value == 0)
        digits = QStringLiteral("0"), point = 1;
    if (point < 0)
        digits.prepend(QString(-point, u'0')), point = 0;
    const qsizetype wanted = point + decimals;
    if (digits.size() < wanted)
        digits.append(QString(wanted - digits.size(), u'0'));
    if (digits.size() > wanted) {
        const bool roundUp = digits[wanted] >= u'5';
        digits.truncate(wanted);
        for (qsizetype i = wanted - 1; roundUp && i >= -1; --i) {
            if (i < 0) {
                digits.prepend(u'1');
                ++point;
                break;
            }
            if (digits[i] != u'9') {
                digits[i] = QChar(digits[i].unicode() + 1);
                break;
            }
            digits[i] = u'0';
        }
    }
    DecimalDigits result{digits.left(point), digits.mid(point)};
    while (result.integer.startsWith(u'0'))
        result.integer.remove(0, 1);
    return result;
}

QString groupThousands(const QString &integer)
{
    QString grouped;
    for (qsizetype i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0)
            grouped += thousandSeparator;
        grouped += integer[i];
    }
    return grouped;
}

// The absolute value through one section; `isZero` tells whether every printed digit is zero.
QString applyPattern(const NumberPattern &p, double value, bool *isZero)
{
    if (!p.hasDigits) {
        *isZero = false;
        return p.prefix + p.suffix;
    }
    DecimalDigits d = roundDecimal(value, p.maxDecimals);
    *isZero = d.integer.isEmpty() && std::all_of(d.fraction.begin(), d.fraction.end(), [](QChar c) { return c == u'0'; });
    while (d.fraction.size() > p.minDecimals && d.fraction.endsWith(u'0'))
        d.fraction.chop(1);
    if (d.integer.size() < p.minIntegerDigits)
        d.integer.prepend(QString(p.minIntegerDigits - d.integer.size(), u'0'));
    QString text = p.grouping ? groupThousands(d.integer) : d.integer;
    if (!d.fraction.isEmpty())
        text += decimalSeparator + d.fraction;
    return p.prefix + text + p.suffix;
}

// Shortest form with up to 15 significant digits: "1234,5", "1", "0,001".
QString generalNumber(double value)
{
    QString text = QString::number(value, 'g', 15);
    return text.replace(u'.', decimalSeparator);
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

QString formatNumber(const QString &format, double value)
{
    if (format.isEmpty())
        return generalNumber(value);
    const QStringList sections = splitSections(format);
    bool isZero = false;
    if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty())
        return applyPattern(parsePattern(sections[1]), -value, &isZero);
    if (value == 0 && sections.size() >= 3 && !sections[2].isEmpty())
        return applyPattern(parsePattern(sections[2]), 0, &isZero);
    const QString text = applyPattern(parsePattern(sections[0]), std::fabs(value), &isZero);
    return value < 0 && !isZero ? QLatin1Char('-') + text : text;
}

QString formatDateTime(const QString &format, const QDateTime &value)
{
    const QDate date = value.date();
    const QTime time = value.time();
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (isQuote(c)) {
            const qsizetype end = format.indexOf(c, i + 1);
            out += format.mid(i + 1, (end < 0 ? format.size() : end) - i - 1);
            i = end < 0 ? format.size() : end + 1;
            continue;
        }
        const QChar lower = c.toLower();
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run].toLower() == lower)
            ++run;
        const bool two = run >= 2;
        bool isHour = false;
        switch (lower.unicode()) {
        case u'y':
            out += run >= 3 ? QString::number(date.year()) : twoDigits(date.year() % 100);
            break;
        case u'm':
            if (afterHour)
                out += two ? twoDigits(time.minute()) : QString::number(time.minute());
            else
                out += two ? twoDigits(date.month()) : QString::number(date.month());
            break;
        case u'd':
            out += two ? twoDigits(date.day()) : QString::number(date.day());
            break;
        case u'h':
            out += two ? twoDigits(time.hour()) : QString::number(time.hour());
            isHour = true;
            break;
        case u'n':
            out += two ? twoDigits(time.minute()) : QString::number(time.minute());
            break;
        case u's':
            out += two ? twoDigits(time.second()) : QString::number(time.second());
            break;
        case u'z':
            out += run >= 3 ? QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0')) : QString::number(time.msec());
            break;
        default:
            out += format.mid(i, run); // separators and other literal text
            i += run;
            continue;
        }
        afterHour = isHour;
        i += run;
    }
    return out;
}

QString formatValue(const db::Value &value, FieldKind kind, const QString &format)
{
    if (value.isNull())
        return {};
    if (format.isEmpty())
        return plainText(value, kind);
    switch (kind) {
    case FieldKind::Integer:
    case FieldKind::Float:
        return formatNumber(format, value.toDouble());
    case FieldKind::Date:
    case FieldKind::DateTime:
        return formatDateTime(format, value.toDateTime());
    case FieldKind::Text:
        if (value.isNumber())
            return formatNumber(format, value.toDouble());
        if (value.type() == db::ValueType::Date)
            return formatDateTime(format, value.toDateTime());
        return value.toText();
    case FieldKind::Blob:
        break;
    }
    return {};
}

} // namespace zelta::reports
