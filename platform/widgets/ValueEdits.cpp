/*
 * Edits that keep a number, date or time in three forms: the text on screen, an optional value in
 * a member, and the database field. showField and the setters fill the member and redraw the text.
 * acceptInput goes the other way and throws InputError before the member changes, so a refused
 * text leaves the last good value in place. writeField copies the member, not the text, so typed
 * text must have been through acceptInput first.
 */
#include "platform/widgets/ValueEdits.h"

#include "platform/data/Field.h"
#include "platform/data/Formats.h"
#include "platform/widgets/GridView.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <cmath>

namespace zelta::widgets {
namespace {

const QLocale &portuguese()
{
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

// Scales, rounds to a whole number and scales back: 1234.567 with 2 decimals becomes 123456.7,
// then 123457, then 1234.57. Halves go away from zero, so -0.5 with 0 decimals gives -1.
double roundedTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// The small arrow of a drop-down button.
QIcon dropDownIcon()
{
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(60, 60, 60));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygonF({QPointF(2, 4), QPointF(10, 4), QPointF(6, 9)}));
    return QIcon(pixmap);
}

// The date or time typed in a masked edit: none when the edit is blank; an input error naming the text
// when the mask is not filled in or the text is no valid value.
template<class T>
std::optional<T> typedValue(const EditMask &mask, const QString &shown, const QString &format, const QString &invalid)
{
    const QString typed = mask.valueFromText(shown);
    if (typed.isEmpty())
        return std::nullopt;
    const T parsed = T::fromString(typed, format);
    // Both tests are needed: 31/02/2024 fills the mask but is no date. The message carries the
    // text as shown.
    if (!mask.accepts(shown) || !parsed.isValid())
        throw InputError(invalid.arg(shown));
    return parsed;
}

} // namespace

QString numberText(double value, std::optional<int> decimals, bool thousandsSeparator)
{
    QLocale locale = portuguese();
    locale.setNumberOptions(thousandsSeparator ? QLocale::NumberOptions() : QLocale::OmitGroupSeparator);
    // Without decimals, the shortest digits that read back as the same double are written, so
    // 1234.5 gives "1.234,5"; with 2 decimals it gives "1.234,50".
    return locale.toString(value, 'f', decimals.value_or(QLocale::FloatingPointShortest));
}

std::optional<double> parseNumber(const QString &text)
{
    QString plain = text.trimmed();
    // The dots must go before the comma becomes one, or the decimal point would be removed too:
    // "1.234,56" turns into "1234,56" and then "1234.56". A dot is thus never a decimal point
    // here, and "1.5" reads as 15.
    plain.remove(u'.');
    plain.replace(u',', u'.');
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString dateText(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

NumericEdit::NumericEdit(QWidget *parent) : LineEditControl(parent), m_validator(new QRegularExpressionValidator(this))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(m_validator);
    updateValidator();
}

void NumericEdit::setDecimals(int decimals)
{
    // A negative count becomes 0. The held value itself is rounded, so lost digits do not come
    // back: 1,239 cut to 2 decimals is 1,24, and raising the count to 3 then shows 1,240.
    m_ownDecimals = std::max(0, decimals);
    updateValidator();
    if (m_value)
        m_value = rounded(*m_value);
    display(hasFocus());
}

// Worked out afresh on each call, so it follows the bound field. The validator's pattern is the
// one place that keeps an earlier answer, hence the updateValidator calls where the field or its
// format may have changed.
std::optional<int> NumericEdit::decimals() const
{
    if (m_ownDecimals)
        return m_ownDecimals;
    const data::Field *field = link().field();
    if (!field)
        return std::nullopt;
    if (const std::optional<int> own = data::formatDecimals(field->displayFormat()))
        return own;
    return data::formatDecimals(GridView::columnFormatOf(*field));
}

std::optional<double> NumericEdit::rounded(double value) const
{
    const std::optional<int> places = decimals();
    return places ? roundedTo(value, *places) : value;
}

void NumericEdit::setThousandsSeparator(bool on)
{
    m_thousands = on;
    display(hasFocus());
}

void NumericEdit::setValue(std::optional<double> value)
{
    link().catchUp(); // code sets it after the record it would have shown
    m_value = value ? rounded(*value) : std::nullopt;
    display(hasFocus());
    clearUserModified();
}

// Two decimals give -?\d*(,\d{0,2})?, zero leaves no room for a comma, and an unknown count allows
// any number of digits after it. The pattern has no thousands dot, so text being edited must be
// the ungrouped form that display(true) writes.
void NumericEdit::updateValidator()
{
    const std::optional<int> places = decimals();
    const QString fraction = !places       ? QStringLiteral("(,\\d*)?")
                             : *places > 0 ? QStringLiteral("(,\\d{0,%1})?").arg(*places)
                                           : QString();
    m_validator->setRegularExpression(QRegularExpression(QStringLiteral("-?\\d*") + fraction));
}

void NumericEdit::display(bool editing)
{
    const QString shown = m_value ? numberText(*m_value, decimals(), m_thousands && !editing) : QString();
    // setText moves the cursor to the end and drops the selection and undo history, so text that
    // is already right is left alone.
    if (shown != text())
        setText(shown);
}

void NumericEdit::acceptInput()
{
    const QString typed = text().trimmed();
    if (typed.isEmpty()) {
        m_value.reset();
    } else {
        // The validator lets unfinished text through, such as a lone minus, and it is refused
        // here.
        const std::optional<double> parsed = parseNumber(typed);
        if (!parsed)
            throw InputError(QStringLiteral("'%1' não é um valor numérico válido").arg(typed));
        // Rounding comes before the range, so the bounds win: with one decimal and a maximum of
        // 9,99, a typed 9,97 becomes 10,0 and then 9,99. An empty edit stays empty whatever the
        // range.
        m_value = rounded(*parsed);
        if (m_range)
            m_value = std::clamp(*m_value, m_range->first, m_range->second);
    }
}

void NumericEdit::setRange(double minimum, double maximum)
{
    // The minimum must not exceed the maximum, as std::clamp is undefined otherwise. The value
    // already held is not touched, and setValue and showField do not apply the range.
    m_range = std::pair{minimum, maximum};
}

void NumericEdit::showField(const data::Field *field)
{
    updateValidator(); // the field's format may have changed with the record or the dataset
    m_value = field && !field->isNull() ? rounded(field->asFloat()) : std::nullopt;
    display(hasFocus());
    clearUserModified();
}

void NumericEdit::writeField(data::Field &field)
{
    if (m_value)
        field.setAsFloat(*m_value);
    else
        field.clear();
}

void NumericEdit::focusInEvent(QFocusEvent *event)
{
    // Text the user has changed is not yet in m_value, so redrawing would lose it. Otherwise the
    // plain digits go in before the base class handles the focus, because setText would undo a
    // selection made there.
    if (!userModified()) {
        updateValidator();
        display(true);
    }
    LineEditControl::focusInEvent(event);
}

void NumericEdit::focusOutEvent(QFocusEvent *event)
{
    LineEditControl::focusOutEvent(event);
    // Read after the base class has handled the event. Text still marked as modified stays as
    // typed; otherwise the grouped form returns, 1234,5 becoming 1.234,50 with two decimals.
    if (!userModified())
        display(false);
}

// An unset decimals() also differs from 0, so an edit that keeps every digit gets the comma too.
// With 0 decimals the dot is passed on unchanged, and the validator's pattern has no place for it.
void NumericEdit::keyPressEvent(QKeyEvent *event)
{
    // The keypad's decimal point types the decimal comma.
    if (event->text() == QLatin1String(".") && decimals() != 0) {
        QKeyEvent comma(event->type(), Qt::Key_Comma, event->modifiers(), QStringLiteral(","));
        LineEditControl::keyPressEvent(&comma);
        return;
    }
    LineEditControl::keyPressEvent(event);
}

DateEdit::DateEdit(QWidget *parent) : LineEditControl(parent), m_mask(QStringLiteral("00/00/0000;1;_"))
{
    setInputMask(m_mask.inputMask());
    QAction *dropDown = addAction(dropDownIcon(), QLineEdit::TrailingPosition);
    connect(dropDown, &QAction::triggered, this, &DateEdit::showCalendar);
}

void DateEdit::setDate(std::optional<QDate> date)
{
    link().catchUp();
    // An invalid QDate counts as no date, so m_date is either empty or valid.
    m_date = date && date->isValid() ? date : std::nullopt;
    loadText(m_date ? dateText(*m_date) : QString());
}

void DateEdit::showCalendar()
{
    if (isReadOnly() || !isEnabled())
        return;
    // Built anew for each opening, since WA_DeleteOnClose destroys it when it closes.
    auto *calendar = new QCalendarWidget(this);
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    calendar->setLocale(portuguese());
    calendar->setGridVisible(true);
    calendar->setSelectedDate(m_date.value_or(QDate::currentDate()));
    connect(calendar, &QCalendarWidget::clicked, this, [this, calendar](QDate picked) {
        // The picked day goes in as text in the same form acceptInput parses; m_date is not set
        // here directly.
        typeText(dateText(picked));
        calendar->close();
        setFocus(Qt::PopupFocusReason);
    });
    calendar->move(mapToGlobal(QPoint(0, height())));
    calendar->show();
}

void DateEdit::acceptInput()
{
    m_date = typedValue<QDate>(m_mask, displayText(), QStringLiteral("dd/MM/yyyy"),
                               QStringLiteral("'%1' não é uma data válida"));
}

void DateEdit::showField(const data::Field *field)
{
    setDate(field && !field->isNull() ? std::optional<QDate>(field->asDateTime().date()) : std::nullopt);
}

void DateEdit::writeField(data::Field &field)
{
    // A date is stored at midnight, replacing any time of day the field had.
    field.setAsDateTime(m_date ? QDateTime(*m_date, QTime(0, 0)) : QDateTime());
}

TimeEdit::TimeEdit(QWidget *parent, bool withSeconds)
    : LineEditControl(parent), m_mask(withSeconds ? QStringLiteral("00:00:00;1;_") : QStringLiteral("00:00;1;_")),
      m_withSeconds(withSeconds)
{
    setInputMask(m_mask.inputMask());
}

// Must match the mask chosen in the constructor: both depend on withSeconds, and a text of hours
// and minutes would not parse with a format that has seconds.
QString TimeEdit::format() const
{
    return m_withSeconds ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm");
}

void TimeEdit::setTime(std::optional<QTime> time)
{
    link().catchUp();
    m_time = time && time->isValid() ? time : std::nullopt;
    // Without seconds, 14:30:45 shows as 14:30, while m_time keeps the 45 seconds until the text
    // is next accepted.
    loadText(m_time ? m_time->toString(format()) : QString());
}

void TimeEdit::acceptInput()
{
    m_time = typedValue<QTime>(m_mask, displayText(), format(), QStringLiteral("'%1' não é uma hora válida"));
}

void TimeEdit::showField(const data::Field *field)
{
    setTime(field && !field->isNull() ? std::optional<QTime>(field->asDateTime().time()) : std::nullopt);
}

void TimeEdit::writeField(data::Field &field)
{
    // An empty time clears the whole field, its date included.
    if (!m_time) {
        field.clear();
        return;
    }
    // Only the time of day changes: 05/03/2024 08:00 with 14:30 typed becomes 05/03/2024 14:30.
    const QDate day = field.isNull() ? QDate(1899, 12, 30) : field.asDateTime().date();
    field.setAsDateTime(QDateTime(day, *m_time));
}

} // namespace zelta::widgets
