/*
 * Turns doubles and date-times into the text users see and reads such text back, all with one
 * fixed set of separators. Numbers first become at most 15 decimal digits plus a point position;
 * rounding, padding and grouping then work on those digits, not on the binary value. With a format
 * string, the sign picks a section, the digits are rounded to that section's decimals, and only
 * then is it decided whether the value counts as zero. Reading is stricter than showing: grouping
 * separators are not accepted, and text that does not convert as a whole ends in ConversionError.
 */
#include "platform/data/Formats.h"

#include "platform/data/Variant.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdio>

namespace zelta::data {

const FormatSettings &formatSettings()
{
    // Built on first use from the member defaults and constant from then on, so callers may keep
    // the reference.
    static const FormatSettings portuguese;
    return portuguese;
}

namespace {

constexpr int kSignificantDigits = 15;

// A non-negative number as decimal digits: value = 0.d1 d2 d3 ... x 10^pointPosition, with no
// trailing zero digits. Zero has no digits.
struct DecimalDigits
{
    QByteArray digits;
    int pointPosition = 0;

    // The sign is dropped, so callers must take it from the value themselves. Zero, NaN and
    // infinity all come out without digits, which is why floatToText answers the last two
    // beforehand.
    static DecimalDigits of(double value)
    {
        DecimalDigits result;
        if (value == 0 || !std::isfinite(value))
            return result;
        char buffer[40];
        // One digit before the point and 14 after make 15. 1234.5 prints as 1.23450000000000e+03
        // and ends as digits 12345 with pointPosition 4, one more than the exponent because the
        // point here stands before the first digit.
        std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, std::fabs(value));
        // buffer: "d.dddddddddddddde[+-]xx"
        const QByteArray text(buffer);
        const int e = text.indexOf('e');
        result.digits = text.left(1) + text.mid(2, e - 2);
        result.pointPosition = text.mid(e + 1).toInt() + 1;
        result.trimTrailingZeros();
        return result;
    }

    void trimTrailingZeros()
    {
        while (digits.endsWith('0'))
            digits.chop(1);
        // Keeps zero in a single form, for which integerPart and fractionPart both return empty
        // text.
        if (digits.isEmpty())
            pointPosition = 0;
    }

    // Rounds half away from zero to `decimals` digits after the point.
    void roundTo(int decimals)
    {
        // The number of leading digits that survive. For 2.675 to 2 decimals pointPosition is 1
        // and keep is 3, so the fourth digit, 5, rounds 267 up to 268.
        const int keep = pointPosition + decimals;
        if (keep >= digits.size())
            return;
        // The value is below half a unit of the last kept place: 0.04 to 0 decimals has keep -1.
        // With keep 0 the first digit still decides, so 0.5 becomes 1.
        if (keep < 0) {
            digits.clear();
            pointPosition = 0;
            return;
        }
        const bool up = digits[keep] >= '5';
        digits.truncate(keep);
        if (up) {
            // Carries through nines: 9.99 to 1 decimal is cut to 99, turns into 00 and gets a
            // leading 1 while the point moves right, giving 10.
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i < 0) {
                digits.prepend('1');
                ++pointPosition;
            } else {
                ++digits[i];
            }
        }
        trimTrailingZeros();
    }

    bool isZero() const { return digits.isEmpty(); }

    // Empty for values below 1; callers add the zero they want. Places past the stored digits are
    // filled, so digits 12 with pointPosition 4 give 1200.
    QString integerPart() const
    {
        QString result;
        for (int i = 0; i < pointPosition; ++i)
            result += QLatin1Char(i < digits.size() ? digits[i] : '0');
        return result;
    }

    QString fractionPart() const
    {
        QString result;
        // A negative pointPosition stands for zeros right after the point: 0.05 has digits 5 and
        // pointPosition -1 and gives 05.
        for (int i = pointPosition; i < digits.size(); ++i)
            result += QLatin1Char(i < 0 ? '0' : digits[i]);
        return result;
    }
};

QString groupThousands(const QString &integerDigits)
{
    QString result;
    const int n = integerDigits.size();
    for (int i = 0; i < n; ++i) {
        // Counts from the right end: with 7 digits the separators go before indexes 1 and 4, as in
        // 1.234.567.
        if (i > 0 && (n - i) % 3 == 0)
            result += formatSettings().thousandSeparator;
        result += integerDigits[i];
    }
    return result;
}

// One section of a number format, read once.
struct NumberSection
{
    QString prefix;
    QString suffix;
    int integerRequired = 0; // '0' placeholders from the first '0' before the point
    int decimalRequired = 0; // decimals up to the last '0' after the point
    int decimalMaximum = 0;  // all placeholders after the point
    bool grouping = false;

    // Literals before the first placeholder or point form the prefix, those after the last
    // placeholder the suffix. For example, ,0.0# gives grouping, one required integer digit, one
    // required decimal and at most two decimals.
    static NumberSection parse(const QString &section)
    {
        NumberSection result;
        bool seenPlaceholder = false;
        bool afterPoint = false;
        bool seenIntegerZero = false;
        QString pendingLiteral;
        for (int i = 0; i < section.size(); ++i) {
            const QChar c = section[i];
            if (c == u'"' || c == u'\'') {
                // An unclosed quote takes the rest of the section as literal text and ends the
                // loop.
                const int end = section.indexOf(c, i + 1);
                const QString literal = section.mid(i + 1, (end < 0 ? section.size() : end) - i - 1);
                (seenPlaceholder ? pendingLiteral : result.prefix) += literal;
                i = end < 0 ? section.size() : end;
            } else if (c == u'0' || c == u'#') {
                seenPlaceholder = true;
                pendingLiteral.clear(); // literals between placeholders are not kept
                if (afterPoint) {
                    ++result.decimalMaximum;
                    if (c == u'0')
                        result.decimalRequired = result.decimalMaximum;
                } else if (c == u'0' || seenIntegerZero) {
                    // After the first 0 each integer placeholder counts, # included: #0## requires
                    // three digits. With #.0 none is required, so 0.5 shows as ,5.
                    seenIntegerZero = true;
                    ++result.integerRequired;
                }
            } else if (c == u'.' && !afterPoint) {
                afterPoint = true;
                seenPlaceholder = true;
            } else if (c == u',') {
                result.grouping = true;
            } else {
                (seenPlaceholder ? pendingLiteral : result.prefix) += c;
            }
        }
        result.suffix = pendingLiteral;
        return result;
    }

    // Expects digits already rounded to decimalMaximum, since it pads the fraction but does not
    // cut it. The minus goes before the prefix.
    QString format(DecimalDigits digits, bool negative) const
    {
        QString integer = digits.integerPart();
        while (integer.size() < integerRequired)
            integer.prepend(u'0');
        // Done after the padding, so filled-in zeros are grouped too: 12 through ,0000 gives
        // 0.012.
        if (grouping)
            integer = groupThousands(integer);
        QString fraction = digits.fractionPart();
        while (fraction.size() < decimalRequired)
            fraction += u'0';
        QString result = prefix + integer;
        if (!fraction.isEmpty())
            result += formatSettings().decimalSeparator + fraction;
        result += suffix;
        return negative ? u'-' + result : result;
    }
};

// A semicolon inside quotes does not split. The quote marks stay in the sections because
// NumberSection::parse needs them to recognise literals. There is at least one section, so callers
// can take the first unchecked.
QStringList splitSections(const QString &format)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

[[noreturn]] void notValid(const QString &text, const char *what)
{
    throw ConversionError(QStringLiteral("'%1' is not a valid %2").arg(text, QLatin1String(what)));
}

} // namespace

QString floatToText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    const DecimalDigits digits = DecimalDigits::of(value);
    // Negative zero ends here too and shows no sign.
    if (digits.isZero())
        return QStringLiteral("0");
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const int exponent = digits.pointPosition - 1;
    // Plain notation covers exponents -5 to 14: 0.00001 stays 0,00001, while 0.000001 becomes 1E-6
    // and 1e15 becomes 1E15.
    if (exponent >= kSignificantDigits || exponent < -5) {
        QString mantissa = QString(QLatin1Char(digits.digits[0]));
        if (digits.digits.size() > 1)
            mantissa += formatSettings().decimalSeparator + QString::fromLatin1(digits.digits.mid(1));
        return sign + mantissa + QStringLiteral("E") + QString::number(exponent);
    }
    QString integer = digits.integerPart();
    if (integer.isEmpty())
        integer = QStringLiteral("0");
    const QString fraction = digits.fractionPart();
    return sign + integer + (fraction.isEmpty() ? QString() : formatSettings().decimalSeparator + fraction);
}

QString formatFloat(const QString &format, double value)
{
    if (format.isEmpty())
        return floatToText(value);
    const QStringList sections = splitSections(format);
    const bool negative = value < 0;
    // A negative section brings its own marking, so no minus is added: -5 through 0.00;(0.00)
    // gives (5,00). When it is absent or empty, the positive section is used with a minus.
    const bool ownNegative = negative && sections.size() > 1 && !sections[1].isEmpty();
    NumberSection section = NumberSection::parse(sections[ownNegative ? 1 : 0]);
    DecimalDigits digits = DecimalDigits::of(value);
    // Must come before the zero test: -0.004 with two decimals shows as 0,00, not as -0,00.
    digits.roundTo(section.decimalMaximum);
    if (digits.isZero()) {
        // A value that rounds to zero takes the zero section, or the positive one without a sign.
        const bool ownZero = sections.size() > 2 && !sections[2].isEmpty();
        return NumberSection::parse(sections[ownZero ? 2 : 0]).format(digits, false);
    }
    return section.format(digits, negative && !ownNegative);
}

std::optional<int> formatDecimals(const QString &format)
{
    if (format.isEmpty())
        return std::nullopt;
    return NumberSection::parse(splitSections(format).first()).decimalMaximum;
}

QString formatDateTime(const QString &format, const QDateTime &value)
{
    const QDate date = value.date();
    const QTime time = value.time();
    QString result;
    // Tells minutes from months for the letter m: set by an hour, kept across spaces, colons and
    // quoted text, cleared by anything else. In mm/yyyy hh:mm the first mm is the month and the
    // second the minute.
    bool afterHour = false;
    auto run = [&](int i) {
        int n = 1;
        while (i + n < format.size() && format[i + n].toLower() == format[i].toLower())
            ++n;
        return n;
    };
    auto twoDigits = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    for (int i = 0; i < format.size();) {
        const QChar c = format[i].toLower();
        const int n = run(i);
        if (c == u'"' || c == u'\'') {
            const int end = format.indexOf(format[i], i + 1);
            result += format.mid(i + 1, (end < 0 ? format.size() : end) - i - 1);
            i = end < 0 ? format.size() : end + 1;
            continue;
        }
        switch (c.unicode()) {
        case 'y': result += n >= 3 ? QString::number(date.year()) : twoDigits(date.year() % 100); break;
        case 'm':
            if (afterHour)
                result += n >= 2 ? twoDigits(time.minute()) : QString::number(time.minute());
            else
                result += n >= 2 ? twoDigits(date.month()) : QString::number(date.month());
            break;
        case 'd': result += n >= 2 ? twoDigits(date.day()) : QString::number(date.day()); break;
        case 'h': result += n >= 2 ? twoDigits(time.hour()) : QString::number(time.hour()); break;
        case 'n': result += n >= 2 ? twoDigits(time.minute()) : QString::number(time.minute()); break;
        case 's': result += n >= 2 ? twoDigits(time.second()) : QString::number(time.second()); break;
        case 'z':
            result +=
                n >= 3 ? QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0')) : QString::number(time.msec());
            break;
        case '/': result += QString(n, formatSettings().dateSeparator); break;
        case ':': result += QString(n, formatSettings().timeSeparator); break;
        // Copied from the format itself, not from the lowered c, so capitals in literal text
        // survive.
        default: result += format.mid(i, n); break;
        }
        if (c != u' ' && c != u':')
            afterHour = c == u'h';
        i += n;
    }
    return result;
}

QString dateTimeToText(const QDateTime &value)
{
    // The empty text is one-way: textToDateTime throws on it.
    if (!value.isValid())
        return {};
    QString text = formatDateTime(formatSettings().shortDateFormat, value);
    if (value.time() != QTime(0, 0))
        text += u' ' + formatDateTime(formatSettings().longTimeFormat, value);
    return text;
}

double textToFloat(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Digits are needed on at least one side of the comma, so ,5 passes, while 1.234,50 fails. The
    // comma is spelled out here and has to agree with decimalSeparator.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(,\\d*)?|,\\d+)([eE][+-]?\\d+)?$"));
    if (!number.match(trimmed).hasMatch())
        notValid(text, "floating point value");
    QString plain = trimmed;
    plain.replace(formatSettings().decimalSeparator, u'.');
    return plain.toDouble();
}

qint64 textToInteger(const QString &text)
{
    bool ok = false;
    // Fails on empty text, decimals, grouping and values beyond 64 bits.
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok)
        notValid(text, "integer value");
    return value;
}

QDateTime textToDateTime(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})(?:\\s+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?$"));
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        notValid(text, "date");
    int year = match.captured(3).toInt();
    // Two digits cover 1950 to 2049: 49 gives 2049 and 50 gives 1950.
    if (match.captured(3).size() == 2)
        year += year < 50 ? 2000 : 1900;
    const QDate date(year, match.captured(2).toInt(), match.captured(1).toInt());
    // Groups missing from the text convert to 0, so a date alone gets midnight.
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    // The pattern checks only the shape; 31/02/2024 or an hour of 25 is caught here.
    if (!date.isValid() || !time.isValid())
        notValid(text, "date");
    return QDateTime(date, time);
}

} // namespace zelta::data
