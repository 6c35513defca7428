// Oracle's NUMBER on top of SQLite's integers and doubles: a small decimal type that rounds and
// truncates on the decimal digits (2.675 rounds to 2.68, as Oracle's NUMBER does, not to the binary
// double's 2.67), Oracle's canonical text, and the number format models of TO_CHAR and TO_NUMBER.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <string>

namespace zelta::sql {

// A decimal number: a sign, its significant digits and the position of the decimal point
// (value = 0.<digits> × 10^point). Zero has no digits.
class Decimal
{
public:
    Decimal() = default;
    static Decimal fromInteger(qint64 value);
    // Doubles carry 15 reliable significant digits; the rest is binary noise and is rounded away,
    // so 0.1 + 0.2 reads as 0.3. Integral doubles below 2^53 are taken exactly.
    // A non-finite double raises ORA-01426.
    static Decimal fromDouble(double value);
    // "[+-]digits[.digits][E[+-]digits]" with blanks around it. Either '.' or ',' is read as the
    // decimal mark; a text with both, or with anything else, is not a number.
    static std::optional<Decimal> parse(QStringView text);
    // The same, as Oracle converts text without a format model: only `decimal` is read as the
    // decimal mark (no group separators), so "1.5" is no number when the mark is ','.
    static std::optional<Decimal> parse(QStringView text, QChar decimal);

    bool isZero() const { return m_digits.empty(); }
    bool isNegative() const { return m_negative; }
    bool isIntegral() const { return int(m_digits.size()) <= m_point; }

    // Half away from zero at `decimals` places right of the point (negative: left of it).
    Decimal rounded(qint64 decimals) const;
    Decimal truncated(qint64 decimals) const;

    // Digits left of the point without leading zeros ("" below 1).
    std::string integerDigits() const;
    // The first `count` digits right of the point.
    std::string fractionDigits(int count) const;

    // Oracle's canonical text: "125", ".5", "-1.25"; `decimal` is the session's decimal character.
    QString toText(QChar decimal = u'.') const;
    double toDouble() const;
    // The value as an integer when it is integral and fits.
    std::optional<qint64> toInteger() const;

    // Exact sums, differences and products.
    friend Decimal operator+(const Decimal &a, const Decimal &b);
    friend Decimal operator-(const Decimal &a, const Decimal &b);
    friend Decimal operator*(const Decimal &a, const Decimal &b);
    Decimal negated() const;

    bool operator==(const Decimal &other) const = default;

private:
    // |a| + |b|, or |a| - |b| when `subtract` (|a| >= |b|), on the digits; the sign is the caller's.
    static Decimal combineMagnitudes(const Decimal &a, const Decimal &b, bool subtract);
    static int compareMagnitudes(const Decimal &a, const Decimal &b);
    template<typename IsMark> static std::optional<Decimal> parseMarked(QStringView text, IsMark isMark);

    Decimal cut(qint64 decimals, bool roundHalfUp) const;
    void normalize();

    bool m_negative = false;
    std::string m_digits; // significant digits, no leading or trailing zeros
    int m_point = 0;
};

// NLS_NUMERIC_CHARACTERS: the decimal character, then the group separator.
struct NumericCharacters
{
    QChar decimal = u',';
    QChar group = u'.';

    // From the two-character setting (",."); anything else gives the default.
    static NumericCharacters fromSetting(const QString &setting);
    // From TO_CHAR's third argument, "NLS_NUMERIC_CHARACTERS=,." (blanks and quotes allowed).
    // Another parameter or a malformed one raises ORA-12702.
    static NumericCharacters fromParameter(QStringView parameter);
};

// Raises "ORA-01722: invalid number", the error of every text that does not read as a number.
[[noreturn]] void invalidNumber();

// TO_CHAR(number, mask): 9 0 G D . , FM, a leading or trailing S, a trailing MI. Without FM the
// result has a fixed width (one position more than the mask for the sign, unless S or MI holds
// it); a value too wide for the mask prints as that many '#'. An unknown element raises ORA-01481.
QString formatNumber(const Decimal &value, QStringView mask, NumericCharacters characters);

// TO_NUMBER(text, mask): reads text written by the same mask. Raises ORA-01722 when it does not
// match, ORA-01481 for an unknown mask element.
Decimal parseNumber(QStringView text, QStringView mask, NumericCharacters characters);

} // namespace zelta::sql
