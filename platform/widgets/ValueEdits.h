// Edits of typed values: the numeric edit (the decimals of its field's format, thousands separator,
// Portuguese number format), the date edit (dd/mm/yyyy, masked, empty for the null date, a calendar to pick from) and
// the time edit. Each holds its value while it is not being typed into, and reads what was typed on exit.
#pragma once

#include "platform/widgets/Edits.h"

#include <QDate>
#include <QTime>

#include <optional>

class QRegularExpressionValidator;

namespace zelta::widgets {

// Its decimals, unless code sets them: a bound edit takes those of its field's display format, else those of
// the format a grid column over that field shows it with; an edit with neither keeps every digit typed.
class NumericEdit : public LineEditControl
{
    Q_OBJECT
public:
    explicit NumericEdit(QWidget *parent = nullptr);

    void setDecimals(int decimals);
    // The decimals typed, kept and shown; nullopt: every digit.
    std::optional<int> decimals() const;
    void setThousandsSeparator(bool on);
    bool thousandsSeparator() const { return m_thousands; }
    // The range a spin edit keeps to: a typed value outside it is brought to the nearer bound.
    void setRange(double minimum, double maximum);

    // The value; nullopt for an empty edit. Rounded to the edit's decimals, when it has any.
    std::optional<double> value() const
    {
        link().catchUp();
        return m_value;
    }
    void setValue(std::optional<double> value);

protected:
    void acceptInput() override;
    void showField(const data::Field *field) override;
    void writeField(data::Field &field) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Plain digits while typing, the formatted number otherwise.
    void display(bool editing);
    void updateValidator();
    std::optional<double> rounded(double value) const;

    std::optional<double> m_value;
    std::optional<int> m_ownDecimals;
    QRegularExpressionValidator *m_validator;
    bool m_thousands = true;
    std::optional<std::pair<double, double>> m_range;
};

class DateEdit : public LineEditControl
{
    Q_OBJECT
public:
    explicit DateEdit(QWidget *parent = nullptr);

    // The date; nullopt is the null date, shown as an empty edit.
    std::optional<QDate> date() const
    {
        link().catchUp();
        return m_date;
    }
    void setDate(std::optional<QDate> date);

    // Opens the calendar under the edit (the edit's drop-down button does the same).
    void showCalendar();

protected:
    void acceptInput() override;
    void showField(const data::Field *field) override;
    // A date without time.
    void writeField(data::Field &field) override;

private:
    EditMask m_mask;
    std::optional<QDate> m_date;
};

class TimeEdit : public LineEditControl
{
    Q_OBJECT
public:
    explicit TimeEdit(QWidget *parent = nullptr, bool withSeconds = false);

    std::optional<QTime> time() const
    {
        link().catchUp();
        return m_time;
    }
    void setTime(std::optional<QTime> time);

protected:
    void acceptInput() override;
    void showField(const data::Field *field) override;
    // The time on the field's own date (day zero of the stored date numbers, 30/12/1899, when it has none).
    void writeField(data::Field &field) override;

private:
    QString format() const;

    EditMask m_mask;
    std::optional<QTime> m_time;
    bool m_withSeconds;
};

// The text forms the edits use: "1.234,56", "dd/mm/yyyy". Without decimals, a number shows every digit it has.
QString numberText(double value, std::optional<int> decimals, bool thousandsSeparator);
std::optional<double> parseNumber(const QString &text);
QString dateText(const QDate &date);

} // namespace zelta::widgets
