/*
 * Holds numbers as a sign, a string of decimal digits and a point position, so arithmetic,
 * rounding and printing work digit by digit without binary error. The value is 0.DIGITS ×
 * 10^point: 12.5 is "125" with point 2, 0.05 is "5" with point -1. Integers, doubles and text are
 * converted to this form and pass through normalize(), and comparison and arithmetic rely on the
 * result having no zeros at either end. The mask functions build on it: formatNumber and
 * parseNumber both turn a format model into a NumberMask first, then print or read a Decimal by
 * it.
 */
#include "platform/db/OracleNumber.h"

#include "platform/db/DatabaseError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace zelta::sql {

namespace {

constexpr double kExactIntegerLimit = 9007199254740992.0; // 2^53
constexpr qint64 kMaxShift = 100000;                      // far beyond any digit count
constexpr int kPlainTextLimit = 64;                       // Oracle switches to scientific notation beyond this width
constexpr int kNumericOverflow = 1426;                    // ORA-01426: numeric overflow

[[noreturn]] void invalidNumberModel()
{
    throw db::DatabaseError(1481, QStringLiteral("invalid number format model"));
}

// ASCII digits only. QChar::isDigit would also accept digits of other scripts, and their codes
// would be cut short when parseMarked stores them as char.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

// Throws on every call. parseNumber depends on that: it dereferences its optional right after the
// check that calls this.
void invalidNumber()
{
    throw db::DatabaseError(db::ora::InvalidNumber, QStringLiteral("invalid number"));
}

// ---------------------------------------------------------------------------------------------
// Decimal

Decimal Decimal::fromInteger(qint64 value)
{
    Decimal result;
    result.m_negative = value < 0;
    // The negation is done unsigned because the smallest qint64 has no positive counterpart, so
    // negating it as a signed value would overflow.
    const quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    result.m_digits = std::to_string(magnitude);
    result.m_point = int(result.m_digits.size());
    result.normalize();
    return result;
}

// Takes a non-integral double at 15 significant digits, which hides its binary tail: 0.1 is
// written as 1.00000000000000e-01 and ends as digits "1" with point 0. NaN and the infinities have
// no decimal form and raise ORA-01426.
Decimal Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw db::DatabaseError(kNumericOverflow, QStringLiteral("numeric overflow"));
    // Below 2^53 an integral double is exact and may have 16 digits, one more than the path below
    // keeps. The size test also keeps the cast within qint64. Negative zero leaves here as plain
    // zero.
    if (value == std::trunc(value) && std::fabs(value) < kExactIntegerLimit)
        return fromInteger(qint64(value));
    // d.dddddddddddddde±x: 15 significant digits.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string_view text(buffer, size_t(written.ptr - buffer));
    Decimal result;
    size_t pos = 0;
    if (text[pos] == '-') {
        result.m_negative = true;
        ++pos;
    }
    const size_t exponentAt = text.find('e');
    for (size_t i = pos; i < exponentAt; ++i) {
        if (text[i] != '.')
            result.m_digits.push_back(text[i]);
    }
    int exponent = 0;
    const char *exponentText = text.data() + exponentAt + 1;
    // std::from_chars accepts a leading '-' but not a '+', so the plus has to be stepped over.
    if (*exponentText == '+')
        ++exponentText;
    std::from_chars(exponentText, text.data() + text.size(), exponent);
    // The scientific form has one digit before its point and the stored form has none, hence the
    // extra 1.
    result.m_point = exponent + 1;
    result.normalize();
    return result;
}

// Either character may be the decimal mark, but only one mark may occur: "1,5" reads as 1.5, while
// "1,234.5" gives nullopt because the second mark stops the scan.
std::optional<Decimal> Decimal::parse(QStringView text)
{
    return parseMarked(text, [](QChar c) { return c == u'.' || c == u','; });
}

// Only the given character is a mark, so with ',' the text "1.5" is refused rather than read as
// 1.5.
std::optional<Decimal> Decimal::parse(QStringView text, QChar decimal)
{
    return parseMarked(text, [decimal](QChar c) { return c == decimal; });
}

// Accepts outer blanks, an optional sign, digits with at most one mark, and an optional exponent.
// The whole text must be used up; anything left over, or no digit at all, gives nullopt instead of
// an exception, so the caller decides which error to raise.
template<typename IsMark> std::optional<Decimal> Decimal::parseMarked(QStringView text, IsMark isMark)
{
    text = text.trimmed();
    Decimal result;
    qsizetype pos = 0;
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
        result.m_negative = text[pos] == u'-';
        ++pos;
    }
    int integerCount = 0;
    bool seenMark = false;
    bool seenDigit = false;
    for (; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (isDigit(c)) {
            result.m_digits.push_back(char(c.unicode()));
            seenDigit = true;
            if (!seenMark)
                ++integerCount;
        } else if (isMark(c) && !seenMark) {
            seenMark = true;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    int exponent = 0;
    if (pos < text.size() && (text[pos] == u'e' || text[pos] == u'E')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+'))
            negativeExponent = text[pos++] == u'-';
        const qsizetype start = pos;
        // At most five exponent digits are read, which keeps the int from overflowing. A sixth
        // stays unread and makes the final length check fail.
        for (; pos < text.size() && isDigit(text[pos]) && pos - start < 5; ++pos)
            exponent = exponent * 10 + text[pos].digitValue();
        if (pos == start)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (pos != text.size())
        return std::nullopt;
    // Digits before the mark give the point and the exponent shifts it: "12.5e3" has digits "125",
    // two of them before the mark, so the point is 2 + 3 = 5 and the value 12500.
    result.m_point = integerCount + exponent;
    result.normalize();
    return result;
}

// Brings the value to its one normal form. Each leading zero removed moves the point down by one
// ("05" with point 0 becomes "5" with point -1); trailing zeros go without touching it. All zeros
// reset the whole object, so zero never keeps a minus sign or a stray point.
void Decimal::normalize()
{
    const size_t first = m_digits.find_first_not_of('0');
    if (first == std::string::npos) {
        *this = Decimal();
        return;
    }
    m_digits.erase(0, first);
    m_point -= int(first);
    m_digits.erase(m_digits.find_last_not_of('0') + 1);
}

Decimal Decimal::rounded(qint64 decimals) const
{
    return cut(decimals, true);
}

Decimal Decimal::truncated(qint64 decimals) const
{
    return cut(decimals, false);
}

// Shared by rounding and truncation. It works on the magnitude, so a half rounds away from zero
// (-2.5 becomes -3) and truncation goes towards zero. Negative decimals cut to the left of the
// point: -2 keeps whole hundreds.
Decimal Decimal::cut(qint64 decimals, bool roundHalfUp) const
{
    decimals = std::clamp(decimals, -kMaxShift, kMaxShift);
    // The number of stored digits that survive. Zero is still a live case: 0.5 rounded to 0
    // decimals keeps no digit, but its first dropped digit is 5, so the carry below makes it 1.
    // Below zero even the first digit lies too far right to round up.
    const qint64 keep = m_point + decimals;
    if (keep >= qint64(m_digits.size()))
        return *this;
    if (keep < 0)
        return {};
    Decimal result = *this;
    result.m_digits.resize(size_t(keep));
    if (roundHalfUp && m_digits[size_t(keep)] >= '5') {
        qint64 i = keep - 1;
        for (; i >= 0 && result.m_digits[size_t(i)] == '9'; --i)
            result.m_digits[size_t(i)] = '0';
        if (i >= 0) {
            ++result.m_digits[size_t(i)];
        } else {
            // The carry ran through every kept digit, so a new leading 1 moves the point: 9.96 to
            // one decimal keeps "99", turns it into "00", then "100" with point 2, which is 10.
            result.m_digits.insert(0, 1, '1');
            ++result.m_point;
        }
    }
    result.normalize();
    return result;
}

std::string Decimal::integerDigits() const
{
    // A magnitude below 1 yields an empty string, not "0"; toText and the mask code rely on this
    // to print .5 without a leading zero.
    if (m_point <= 0)
        return {};
    std::string digits = m_digits.substr(0, size_t(m_point));
    digits.append(size_t(m_point) - digits.size(), '0');
    return digits;
}

std::string Decimal::fractionDigits(int count) const
{
    std::string digits(size_t(std::max(count, 0)), '0');
    for (int i = 0; i < count; ++i) {
        // The index is negative for zeros between the point and the first stored digit: for 0.05
        // the point is -1, so place 0 stays '0' and place 1 takes the '5'.
        const qint64 index = qint64(m_point) + i;
        if (index >= 0 && index < qint64(m_digits.size()))
            digits[size_t(i)] = m_digits[size_t(index)];
    }
    return digits;
}

QString Decimal::toText(QChar decimal) const
{
    if (isZero())
        return QStringLiteral("0");
    std::string text = m_negative ? "-" : "";
    text += integerDigits();
    const int fractionCount = int(m_digits.size()) - m_point;
    if (fractionCount > 0) {
        text += char(decimal.unicode());
        text += fractionDigits(fractionCount);
    }
    // The limit counts the sign and the decimal character as well as the digits. A 1 followed by
    // 70 zeros is 71 characters long and becomes "1E+70"; the exponent gets at least two digits.
    if (text.size() > size_t(kPlainTextLimit)) {
        // d.dddE±x
        text = m_negative ? "-" : "";
        text += m_digits[0];
        if (m_digits.size() > 1) {
            text += char(decimal.unicode());
            text += m_digits.substr(1);
        }
        const int exponent = m_point - 1;
        text += exponent < 0 ? "E-" : "E+";
        const std::string exponentText = std::to_string(std::abs(exponent));
        text += exponentText.size() < 2 ? "0" + exponentText : exponentText;
    }
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

Decimal Decimal::negated() const
{
    Decimal result = *this;
    // Zero must stay unsigned, or it would print or compare as a negative number.
    result.m_negative = !isZero() && !m_negative;
    return result;
}

int Decimal::compareMagnitudes(const Decimal &a, const Decimal &b)
{
    if (a.isZero() || b.isZero())
        return int(!a.isZero()) - int(!b.isZero());
    // Without leading zeros the first digit is significant, so the higher point alone decides and
    // the digits matter only when the points are equal.
    if (a.m_point != b.m_point)
        return a.m_point < b.m_point ? -1 : 1;
    const int order = a.m_digits.compare(b.m_digits); // no trailing zeros: the longer is larger
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

namespace {
// Both magnitudes as digit strings over one span of positions: from the higher point down to the
// lower last digit.
struct Aligned
{
    std::string a, b;
    int point = 0; // of both
};

// Pads both strings with zeros to equal length so they can be combined index by index. 12.5 and
// 0.75 become "1250" and "0075", both with point 2. The length grows with the distance between the
// two numbers, as nothing is rounded away.
Aligned align(const std::string &aDigits, int aPoint, const std::string &bDigits, int bPoint)
{
    const int point = std::max(aPoint, bPoint);
    const int lowest = std::min(aPoint - int(aDigits.size()), bPoint - int(bDigits.size()));
    const auto spread = [&](const std::string &digits, int ownPoint) {
        std::string out(size_t(point - ownPoint), '0');
        out += digits;
        out.append(size_t(point - lowest) - out.size(), '0');
        return out;
    };
    return {spread(aDigits, aPoint), spread(bDigits, bPoint), point};
}
} // namespace

// Adds or subtracts the magnitudes from the last digit to the first and returns an unsigned
// result; operator+ sets the sign. When subtracting, a must be at least as large as b, otherwise a
// borrow would be left over at the end.
Decimal Decimal::combineMagnitudes(const Decimal &a, const Decimal &b, bool subtract)
{
    const Aligned x = align(a.m_digits, a.m_point, b.m_digits, b.m_point);
    Decimal result;
    result.m_digits.assign(x.a.size(), '0');
    int carry = 0; // a carry when adding, a borrow when subtracting
    for (size_t i = x.a.size(); i-- > 0;) {
        const int other = (x.b[i] - '0') + carry;
        const int digit = (x.a[i] - '0') + (subtract ? -other : other);
        carry = digit < 0 || digit > 9;
        // A column lies between -10 and 19, so adding 10 before the remainder gives the right
        // digit for a borrow as well as for a carry.
        result.m_digits[i] = char('0' + (digit + 10) % 10);
    }
    result.m_point = x.point;
    if (carry) { // only an addition ends with one: |a| >= |b| when subtracting
        result.m_digits.insert(0, 1, '1');
        ++result.m_point;
    }
    result.normalize();
    return result;
}

Decimal operator+(const Decimal &a, const Decimal &b)
{
    if (a.isZero())
        return b;
    if (b.isZero())
        return a;
    if (a.m_negative == b.m_negative) {
        Decimal sum = Decimal::combineMagnitudes(a, b, false);
        sum.m_negative = a.m_negative && !sum.isZero();
        return sum;
    }
    // With opposite signs the smaller magnitude is taken from the larger, and the result has the
    // sign of the larger: 2 + -5 computes 5 - 2 and returns -3.
    const int order = Decimal::compareMagnitudes(a, b);
    if (order == 0)
        return {};
    Decimal difference = order > 0 ? Decimal::combineMagnitudes(a, b, true) : Decimal::combineMagnitudes(b, a, true);
    difference.m_negative = (order > 0 ? a.m_negative : b.m_negative) && !difference.isZero();
    return difference;
}

Decimal operator-(const Decimal &a, const Decimal &b)
{
    return a + b.negated();
}

// Long multiplication: column sums are collected first, then carried leftwards in one pass. For
// 1.5 × 0.4 the columns are 0, 4, 20, which carry to 0, 6, 0; with point 1 + 0 that is 0.60,
// normalized to 0.6. No digit is rounded away.
Decimal operator*(const Decimal &a, const Decimal &b)
{
    if (a.isZero() || b.isZero())
        return {};
    std::vector<int> product(a.m_digits.size() + b.m_digits.size(), 0);
    for (size_t i = a.m_digits.size(); i-- > 0;) {
        for (size_t j = b.m_digits.size(); j-- > 0;)
            product[i + j + 1] += (a.m_digits[i] - '0') * (b.m_digits[j] - '0');
    }
    for (size_t k = product.size(); k-- > 1;) {
        product[k - 1] += product[k] / 10;
        product[k] %= 10;
    }
    Decimal result;
    result.m_negative = a.m_negative != b.m_negative;
    for (const int digit : product)
        result.m_digits.push_back(char('0' + digit));
    result.m_point = a.m_point + b.m_point;
    result.normalize();
    return result;
}

// The nearest double; beyond the largest double raises ORA-01426.
double Decimal::toDouble() const
{
    if (isZero())
        return 0.0;
    // Spells the stored form directly, such as "0.125e2" for 12.5. std::from_chars reports
    // overflow and underflow with the same error, so the sign of the point tells them apart.
    const std::string text = (m_negative ? "-0." : "0.") + m_digits + "e" + std::to_string(m_point);
    double value = 0.0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        // Beyond the largest number is Oracle's overflow; below the smallest, zero.
        if (m_point > 0)
            throw db::DatabaseError(kNumericOverflow, QStringLiteral("numeric overflow"));
        return 0.0;
    }
    return value;
}

std::optional<qint64> Decimal::toInteger() const
{
    // The largest qint64 has 19 digits, so a higher point cannot fit, and the check also bounds
    // the loop.
    if (!isIntegral() || m_point > 19)
        return std::nullopt;
    quint64 magnitude = 0;
    for (int i = 0; i < m_point; ++i) {
        const unsigned digit = i < int(m_digits.size()) ? unsigned(m_digits[size_t(i)] - '0') : 0;
        if (magnitude > (std::numeric_limits<quint64>::max() - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    // The negative side reaches one further, to 2^63. The result is negated while still unsigned
    // so that this smallest value works too.
    const quint64 limit = (quint64(1) << 63) - (m_negative ? 0 : 1);
    if (magnitude > limit)
        return std::nullopt;
    return m_negative ? qint64(0 - magnitude) : qint64(magnitude);
}

// ---------------------------------------------------------------------------------------------
// NLS numeric characters

NumericCharacters NumericCharacters::fromSetting(const QString &setting)
{
    // An unusable setting falls back to the default characters instead of failing. Digits are
    // refused because a mask stores the group character among its '9' and '0' positions, where a
    // digit would count as a position.
    if (setting.size() != 2 || setting[0] == setting[1] || isDigit(setting[0]) || isDigit(setting[1]))
        return {};
    return {setting[0], setting[1]};
}

// Reads a single NLS_NUMERIC_CHARACTERS = ',.' assignment, with the name in any case. Unlike
// fromSetting, it raises ORA-12702 for anything malformed.
NumericCharacters NumericCharacters::fromParameter(QStringView parameter)
{
    const auto invalid = [] {
        return db::DatabaseError(12702, QStringLiteral("invalid NLS parameter string used in SQL function"));
    };
    const qsizetype equals = parameter.indexOf(u'=');
    if (equals < 0)
        throw invalid();
    const QStringView name = parameter.left(equals).trimmed();
    if (name.compare(QLatin1String("NLS_NUMERIC_CHARACTERS"), Qt::CaseInsensitive) != 0)
        throw invalid();
    // Trimming comes before the quotes are removed, so a blank inside them survives and can serve
    // as the group character.
    QString value = parameter.mid(equals + 1).trimmed().toString();
    value.remove(u'\'');
    value.remove(u'"');
    if (value.size() != 2 || value[0] == value[1] || isDigit(value[0]) || isDigit(value[1]))
        throw invalid();
    return {value[0], value[1]};
}

// ---------------------------------------------------------------------------------------------
// Number format models

namespace {

enum class SignPlace { Floating, LeadingS, TrailingS, TrailingMinus };

// A parsed mask. Integer positions are '9' or '0' digits and group separators; fraction
// positions are digits only.
struct NumberMask
{
    bool fillMode = false;
    SignPlace sign = SignPlace::Floating;
    QString integerPart; // '9', '0', or the group character to print
    bool hasPoint = false;
    QChar point;
    QString fraction; // '9' and '0'

    int integerDigitCount() const
    {
        return int(
            std::count_if(integerPart.begin(), integerPart.end(), [](QChar c) { return c == u'9' || c == u'0'; }));
    }
    // The width of the result without FM: every position plus one for the sign (S and MI take
    // that position themselves).
    int width() const { return int(integerPart.size()) + (hasPoint ? 1 : 0) + int(fraction.size()) + 1; }
};

// Strips the modifiers from the ends first (FM, then one sign element), so the loop sees only
// digits, separators and the point. A second sign, a second point or a separator after the point
// is therefore an invalid model. G and D are replaced by the session's characters here; ',' and
// '.' stay literal.
NumberMask parseNumberMask(QStringView mask, NumericCharacters characters)
{
    NumberMask result;
    QString text = mask.toString().toUpper();
    if (text.startsWith(QLatin1String("FM"))) {
        result.fillMode = true;
        text.remove(0, 2);
    }
    if (text.startsWith(u'S')) {
        result.sign = SignPlace::LeadingS;
        text.remove(0, 1);
    } else if (text.endsWith(QLatin1String("MI"))) {
        result.sign = SignPlace::TrailingMinus;
        text.chop(2);
    } else if (text.endsWith(u'S')) {
        result.sign = SignPlace::TrailingS;
        text.chop(1);
    }
    for (const QChar c : std::as_const(text)) {
        if (c == u'9' || c == u'0') {
            (result.hasPoint ? result.fraction : result.integerPart).append(c);
        } else if ((c == u'G' || c == u',') && !result.hasPoint) {
            result.integerPart.append(c == u'G' ? characters.group : c);
        } else if ((c == u'D' || c == u'.') && !result.hasPoint) {
            result.hasPoint = true;
            result.point = c == u'D' ? characters.decimal : c;
        } else {
            invalidNumberModel();
        }
    }
    if (result.integerDigitCount() == 0 && result.fraction.isEmpty())
        invalidNumberModel();
    return result;
}

bool isMaskDigit(QChar c)
{
    return c == u'9' || c == u'0';
}

// The integer part as printed: digits from the first significant or forced ('0') position,
// group separators only to the right of a printed digit. Positions before are blanks.
QString formatIntegerPart(const NumberMask &mask, const std::string &digits, bool forceLastDigit)
{
    // Requires no more digits than the mask has positions; formatNumber checks this before
    // calling.
    const int positions = mask.integerDigitCount();
    const int firstForced = [&] {
        int digit = 0;
        for (const QChar c : mask.integerPart) {
            if (c == u'0')
                return digit;
            if (isMaskDigit(c))
                ++digit;
        }
        return positions;
    }();
    // Printing starts at the number's first digit or the mask's first '0', whichever is further
    // left. Under 99G990, 1234 starts at position 1 and gives " 1,234" with ',' as group
    // character; under 0999, 7 starts at position 0 and gives "0007".
    int firstPrinted = std::min(positions - int(digits.size()), firstForced);
    if (forceLastDigit && firstPrinted >= positions)
        firstPrinted = positions - 1;
    QString result;
    int digit = 0;
    bool printing = false;
    for (const QChar c : mask.integerPart) {
        if (isMaskDigit(c)) {
            printing = digit >= firstPrinted;
            const int index = digit - (positions - int(digits.size()));
            result.append(!printing ? u' ' : index >= 0 ? QChar(digits[size_t(index)]) : u'0');
            ++digit;
        } else {
            result.append(printing ? c : u' ');
        }
    }
    return result;
}

QString formatFraction(const NumberMask &mask, const std::string &digits)
{
    QString result = QString::fromLatin1(digits.data(), qsizetype(digits.size()));
    if (mask.fillMode) {
        // FM drops trailing zeros at '9' positions after the last '0' position.
        const qsizetype lastForced = mask.fraction.lastIndexOf(u'0');
        // With no '0' in the fraction lastForced is -1, so everything may go. With fraction mask
        // 909 it is 1, so "500" shrinks only to "50".
        while (result.size() > lastForced + 1 && result.endsWith(u'0'))
            result.chop(1);
    }
    return result;
}

bool hasDigit(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

QString formatNumber(const Decimal &number, QStringView maskText, NumericCharacters characters)
{
    const NumberMask mask = parseNumberMask(maskText, characters);
    // Rounding comes before the width check and the sign. 99.96 under 99.9 becomes 100.0 and
    // prints "#####", and -0.004 under 9.99 becomes an unsigned zero without a minus.
    const Decimal value = number.rounded(mask.fraction.size());
    const int width = mask.width();
    const std::string integerDigits = value.integerDigits();
    if (int(integerDigits.size()) > mask.integerDigitCount())
        return QString(width, u'#');

    QString fraction = formatFraction(mask, value.fractionDigits(int(mask.fraction.size())));
    QString integer = formatIntegerPart(mask, integerDigits, false);
    if (!hasDigit(integer) && !hasDigit(fraction))
        integer = formatIntegerPart(mask, integerDigits, true); // zero still shows one digit
    // The padding blanks are dropped so that the sign lands right beside the first digit; the full
    // width is restored at the end.
    QString body = integer.trimmed();
    // The point is printed even if FM emptied the fraction: 12 under FM99.99 gives "12.".
    if (mask.hasPoint)
        body += mask.point + fraction;

    const bool negative = value.isNegative();
    switch (mask.sign) {
    case SignPlace::Floating:
        if (negative)
            body.prepend(u'-');
        break;
    case SignPlace::LeadingS: body.prepend(negative ? u'-' : u'+'); break;
    case SignPlace::TrailingS: body.append(negative ? u'-' : u'+'); break;
    case SignPlace::TrailingMinus:
        // Without FM a non-negative number gets a blank where the minus would stand, so columns
        // line up: 12 under 999MI is " 12 ".
        if (negative || !mask.fillMode)
            body.append(negative ? u'-' : u' ');
        break;
    }
    if (mask.fillMode)
        return body;
    return body.rightJustified(width, u' ');
}

// The reverse of formatNumber, but nothing is rounded: text with more digits than the mask allows
// on either side of the point raises the invalid number error. With ',' as decimal and '.' as
// group character, "1.234,5" under 9G999D9 reads as 1234.5.
Decimal parseNumber(QStringView text, QStringView maskText, NumericCharacters characters)
{
    const NumberMask mask = parseNumberMask(maskText, characters);
    QString input = text.trimmed().toString();
    bool negative = false;
    if (input.startsWith(u'-') || input.startsWith(u'+')) {
        negative = input.startsWith(u'-');
        input.remove(0, 1);
    } else if (mask.sign != SignPlace::Floating && mask.sign != SignPlace::LeadingS &&
               (input.endsWith(u'-') || input.endsWith(u'+'))) {
        negative = input.endsWith(u'-');
        input.chop(1);
    }
    const qsizetype pointAt = mask.hasPoint ? input.indexOf(mask.point) : -1;
    QString integer = pointAt < 0 ? input : input.left(pointAt);
    const QString fraction = pointAt < 0 ? QString() : input.mid(pointAt + 1);
    for (const QChar c : std::as_const(mask.integerPart)) {
        if (!isMaskDigit(c))
            integer.remove(c);
    }
    const bool digitsOnly =
        std::all_of(integer.begin(), integer.end(), isDigit) && std::all_of(fraction.begin(), fraction.end(), isDigit);
    if (!digitsOnly || integer.size() > mask.integerDigitCount() || fraction.size() > mask.fraction.size() ||
        (integer.isEmpty() && fraction.isEmpty()))
        invalidNumber();
    // The text is rebuilt with '.', which the one-argument parse accepts, so the session's
    // characters no longer matter. An empty integer part is fine here, as ".5" parses.
    const std::optional<Decimal> value =
        Decimal::parse(QString(negative ? QStringLiteral("-") : QString()) + integer + u'.' + fraction);
    if (!value)
        invalidNumber();
    return *value;
}

} // namespace zelta::sql
