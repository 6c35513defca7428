/*
 * Choice controls that show a field's text and write the user's choice back to it. The show
 * callback given to each FieldLink brings data in; a choice goes out through writeChoice(), and a
 * refused one leaves or restores the earlier state. The editable combo box also holds typed text
 * until commitInput() writes it. The lookup combo box takes its rows from a DataSetModel,
 * translates between rows and keys, and moves the list's current row along with the choice.
 * Setters let the link catch up first, so that a pending record cannot replace the new value
 * later.
 */
#include "platform/widgets/ChoiceControls.h"

#include "platform/data/DataSetModel.h"
#include "platform/data/Field.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/ExceptionBoundary.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

namespace zelta::widgets {
namespace {

// An unbound link or a missing field reads as empty text.
QString fieldText(const FieldLink &link)
{
    const data::Field *field = link.field();
    return field ? field->text() : QString();
}

// Writes a choice of the user into the bound field; false (with a beep) when the dataset cannot edit or
// the field refuses the value.
bool writeChoice(FieldLink &link, const QString &value)
{
    if (!link.startEdit()) {
        Dialogs::beep();
        return false;
    }
    return guarded([&] { link.write([&](data::Field &field) { field.setText(value); }); });
}

} // namespace

// The second callback is empty because there is never input waiting to be committed:
// nextCheckState() writes each choice at once.
CheckBox::CheckBox(const QString &caption, QWidget *parent)
    : QCheckBox(caption, parent), m_link(
                                      this, [this] { showField(); }, [] {})
{}

void CheckBox::setValues(const QString &checked, const QString &unchecked)
{
    m_checked = checked;
    m_unchecked = unchecked;
}

void CheckBox::setValue(const QString &value)
{
    m_link.catchUp(); // code sets it after the record it would have shown
    // Only the checked value is compared. With "S" as that value, "s" checks the box, while "N"
    // and any unknown text clear it.
    setChecked(value.compare(m_checked, Qt::CaseInsensitive) == 0);
}

void CheckBox::bind(data::DataSource *source, const QString &fieldName)
{
    m_link.bind(source, fieldName);
}

void CheckBox::showField()
{
    setValue(fieldText(m_link));
}

// Qt calls this when the user toggles the box, while isChecked() still gives the old state. So the
// value written is that of the state to come: with "S" and "N", a checked box writes "N". If the
// write fails, the box does not toggle.
void CheckBox::nextCheckState()
{
    if (!m_link.isBound()) {
        QCheckBox::nextCheckState();
        return;
    }
    const QString value = isChecked() ? m_unchecked : m_checked;
    if (writeChoice(m_link, value))
        QCheckBox::nextCheckState();
}

RadioGroup::RadioGroup(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent), m_buttons(new QButtonGroup(this)),
      m_link(
          this, [this] { setValue(fieldText(m_link)); }, [] {})
{
    // rebuild() casts layout() to a QGridLayout and relies on this one. idClicked comes from
    // clicks, not from setChecked(), so selecting a button in code does not run userChose().
    new QGridLayout(this);
    connect(m_buttons, &QButtonGroup::idClicked, this, &RadioGroup::userChose);
}

void RadioGroup::bind(data::DataSource *source, const QString &fieldName)
{
    m_link.bind(source, fieldName);
}

// The clicked button is already checked when this runs, while m_index still holds the earlier
// choice, which is what lets a refusal restore it. changed() is emitted before clicked(), and
// choose() ignores an unchanged index.
void RadioGroup::userChose(int index)
{
    if (m_link.isBound() && !writeChoice(m_link, valueAt(index))) {
        setItemIndex(m_index); // refused: the previous choice stays
        return;
    }
    choose(index);
    emit clicked(index);
}

void RadioGroup::setItems(const QStringList &captions)
{
    m_items = captions;
    // Dropped without changed(); the old index would otherwise select whatever caption now stands
    // in its place.
    m_index = -1;
    rebuild();
}

// Buttons and selection stay as they are; the new values count from the next lookup.
void RadioGroup::setValues(const QStringList &values)
{
    m_values = values;
}

void RadioGroup::setColumns(int columns)
{
    // At least 1, because rebuild() divides by it.
    m_columns = std::max(1, columns);
    rebuild();
}

void RadioGroup::rebuild()
{
    auto *grid = static_cast<QGridLayout *>(layout());
    // buttons() returns a list by value, so removing buttons from the group does not disturb the
    // loop.
    for (QAbstractButton *button : m_buttons->buttons()) {
        m_buttons->removeButton(button);
        delete button;
    }
    const int count = int(m_items.size());
    // Rounds up and fills column by column: 5 items in 2 columns give (5 + 1) / 2 = 3 rows, and
    // item 3 goes to row 0 of column 1. Without items rows is 0, but then the loop that divides by
    // it does not run.
    const int rows = (count + m_columns - 1) / m_columns;
    for (int i = 0; i < count; ++i) {
        auto *button = new QRadioButton(m_items[i], this);
        m_buttons->addButton(button, i);
        grid->addWidget(button, i % rows, i / rows);
        button->show(); // a group already on screen would show it only from the event loop
    }
    // The new buttons start unchecked, so the current choice is applied to them again.
    setItemIndex(m_index);
}

// The cast holds because rebuild() adds only QRadioButtons, with their item index as id. An
// unknown id gives null.
QRadioButton *RadioGroup::button(int index) const
{
    return static_cast<QRadioButton *>(m_buttons->button(index));
}

void RadioGroup::setItemIndex(int index)
{
    m_link.catchUp();
    if (index < 0 || index >= m_items.size()) {
        // An exclusive group keeps one button checked; lift that for a moment to clear them all.
        m_buttons->setExclusive(false);
        for (QAbstractButton *button : m_buttons->buttons())
            button->setChecked(false);
        m_buttons->setExclusive(true);
        index = -1;
    } else {
        button(index)->setChecked(true);
    }
    choose(index);
}

// m_index changes before the signal, so a handler of changed() already reads the new choice.
// Setting the same index again emits nothing.
void RadioGroup::choose(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    emit changed(index);
}

// An item without a value of its own stands for itself: with items "Sim", "Não", "Outro" and
// values "S", "N", index 2 gives "Outro".
QString RadioGroup::valueAt(int index) const
{
    if (index < 0)
        return {};
    return index < m_values.size() ? m_values[index] : m_items.value(index);
}

QString RadioGroup::value() const
{
    return valueAt(itemIndex());
}

// The first item with an equal value wins, case included; a value no item has clears the choice.
void RadioGroup::setValue(const QString &value)
{
    for (int i = 0; i < m_items.size(); ++i)
        if (valueAt(i) == value) {
            setItemIndex(i);
            return;
        }
    setItemIndex(-1);
}

ComboBox::ComboBox(Style style, QWidget *parent)
    : QComboBox(parent), ExitingControl(this), m_style(style),
      m_link(
          this, [this] { showField(); }, [this] { commitInput(); })
{
    setEditable(style == Style::DropDown);
    // Without this, pressing Enter would add the typed text to the list as a new item.
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this] {
        if (m_link.isBound() && !writeChoice(m_link, value()))
            showField();
        // Picking an item also changes the edit text and so sets the flag; it is cleared here
        // because the choice has already been handled and must not be committed a second time.
        m_typed = false;
    });
    // The signal also comes when code changes the text; m_showing keeps text that came from the
    // field from counting as typed.
    connect(this, &QComboBox::editTextChanged, this, [this] {
        if (!m_showing)
            m_typed = true;
    });
}

void ComboBox::setItems(const QStringList &captions, const QStringList &values)
{
    // Filling the list makes Qt select its first item; the blocker hides that from listeners, and
    // the index is set back to -1 at the end. Captions beyond the end of values serve as their own
    // value.
    const QSignalBlocker blocker(this);
    clear();
    for (qsizetype i = 0; i < captions.size(); ++i)
        addItem(captions[i], i < values.size() ? values[i] : captions[i]);
    setCurrentIndex(-1);
}

QString ComboBox::value() const
{
    // Typed text wins once it differs from the current item's caption. With the item "São Paulo"
    // and value "SP" current, typing "Rio" gives "Rio", while the untouched caption gives "SP".
    if (m_style == Style::DropDown && currentText() != itemText(currentIndex()))
        return currentText();
    return currentIndex() < 0 ? QString() : currentData().toString();
}

void ComboBox::setValue(const QString &value)
{
    m_link.catchUp();
    // A value outside the list gives -1: the drop-down style then shows the value itself as text,
    // the other style shows no choice.
    const int index = findData(value);
    setCurrentIndex(index);
    if (index < 0 && m_style == Style::DropDown)
        setEditText(value);
}

void ComboBox::bind(data::DataSource *source, const QString &fieldName)
{
    m_link.bind(source, fieldName);
}

void ComboBox::showField()
{
    m_showing = true;
    setValue(fieldText(m_link));
    m_showing = false;
    m_typed = false;
}

void ComboBox::commitInput()
{
    if (!m_typed || !m_link.isBound())
        return;
    // Cleared before the edit starts, so one entry is committed at most once, and a refused edit
    // is not tried again until the text changes.
    m_typed = false;
    if (!m_link.startEdit())
        return;
    const QString typed = value();
    m_link.write([&](data::Field &field) { field.setText(typed); });
}

void ComboBox::focusInEvent(QFocusEvent *event)
{
    focusEntered();
    QComboBox::focusInEvent(event);
}

void ComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    focusLeft(event->reason());
}

LookupComboBox::LookupComboBox(QWidget *parent)
    : QComboBox(parent), m_link(
                             this, [this] { showField(); }, [] {})
{
    // The field is written first, then m_key, then the list's row, and the close-up comes last, so
    // handlers of the later steps find the new key. A refused choice shows the field again and
    // leaves the list's row alone; its close-up then comes from the call queued in hidePopup().
    connect(this, &QComboBox::activated, this, [this](int row) {
        if (m_link.isBound() && !writeChoice(m_link, keyAt(row))) {
            showField();
            return;
        }
        m_key = keyAt(row);
        guarded([&] { choose(row); });
        finishCloseUp();
    });
}

LookupComboBox::~LookupComboBox() = default;

void LookupComboBox::setListSource(data::DataSource *list, const QString &keyField, const QString &listField)
{
    delete m_list;
    m_keyField = keyField;
    m_listField = listField;
    m_list = new data::DataSetModel(list, this);
    // Each time the list is read again, the combo shows its list field and its key again.
    auto follow = [this] {
        const QSignalBlocker blocker(this);
        // An unknown list field gives -1, and column 0 is shown instead.
        setModelColumn(std::max(0, columnOf(m_listField)));
        showField();
    };
    connect(m_list, &QAbstractItemModel::modelReset, this, follow);
    setModel(m_list);
    // Called once by hand, because modelReset reports only later reads of the list.
    follow();
}

void LookupComboBox::bind(data::DataSource *source, const QString &fieldName)
{
    m_link.bind(source, fieldName);
}

// Names match without regard to case. Without a list the loop does not start, and the result is
// -1.
int LookupComboBox::columnOf(const QString &fieldName) const
{
    for (int column = 0; m_list && column < m_list->columnCount(); ++column)
        if (const data::Field *field = m_list->fieldAt(column);
            field && field->fieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return column;
    return -1;
}

// Empty when there is no list, no such key column or no row; a row of -1 stands for no choice.
QString LookupComboBox::keyAt(int row) const
{
    const int column = columnOf(m_keyField);
    if (!m_list || column < 0 || row < 0)
        return {};
    return m_list->data(m_list->index(row, column), Qt::EditRole).toString();
}

int LookupComboBox::rowOfKey(const QString &key) const
{
    // An empty key means no choice, so it does not select a row whose key happens to be empty.
    if (!m_list || key.isEmpty())
        return -1;
    for (int row = 0; row < m_list->rowCount(); ++row)
        if (keyAt(row) == key)
            return row;
    return -1;
}

void LookupComboBox::choose(int row)
{
    // Moves the list only when the row differs, so that choosing the current record again does not
    // trigger another move.
    if (m_list && row >= 0 && m_list->currentRow() != row)
        m_list->setCurrentRow(row);
}

QString LookupComboBox::keyValue() const
{
    // With a bound field the field is the source of the key; m_key counts only for an unbound
    // combo.
    return m_link.isBound() ? fieldText(m_link) : m_key;
}

// Does not write the bound field. A key missing from the list shows no choice, but m_key keeps it,
// so an unbound combo can find it after the list is read again.
void LookupComboBox::setKeyValue(const QString &key)
{
    m_link.catchUp();
    m_key = key;
    const int row = rowOfKey(key);
    const QSignalBlocker blocker(this);
    setCurrentIndex(row);
    choose(row);
}

// Unlike setKeyValue(), this leaves the list's current row where it is and changes only what the
// combo shows.
void LookupComboBox::showField()
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(rowOfKey(keyValue()));
}

void LookupComboBox::showPopup()
{
    m_poppedUp = true;
    QComboBox::showPopup();
}

// Qt closes the list before it reports the row picked in it; the close-up is reported once the choice is
// written, so that its handler reads the new key. A list closed without a choice (Esc, a click elsewhere)
// reports it as soon as control returns to the event loop.
void LookupComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // hidePopup() may be called with no list open; only the first call after showPopup() counts as
    // a close-up.
    if (!std::exchange(m_poppedUp, false))
        return;
    m_closeUpPending = true;
    QMetaObject::invokeMethod(this, &LookupComboBox::finishCloseUp, Qt::QueuedConnection);
}

// Reached both from the activated handler and from the queued call; whichever comes first clears
// the flag, so one close-up emits one signal.
void LookupComboBox::finishCloseUp()
{
    if (std::exchange(m_closeUpPending, false))
        emit closedUp();
}

namespace {

// A label given a width of its own grows to show a longer text whole (a company's full name), never shrinks.
void showWhole(QLabel *label)
{
    // With a maximum of 200 and a text that needs 260, both limits become 260; a later text that
    // needs 120 changes nothing. Word-wrapped labels are left alone, as they can break the text
    // over lines.
    const int needed = label->minimumSizeHint().width();
    if (label->wordWrap() || needed <= label->maximumWidth())
        return;
    label->setMaximumWidth(needed);
    label->setMinimumWidth(std::max(label->minimumWidth(), needed));
}

} // namespace

DataLabel::DataLabel(QWidget *parent)
    : QLabel(parent), m_link(
                          this,
                          [this] {
                              const data::Field *field = m_link.field();
                              // Shows the field's display text, where the other controls use
                              // text(), since nothing is written back from a label.
                              setText(field ? field->displayText() : QString());
                              showWhole(this);
                          },
                          [] {})
{}

void DataLabel::bind(data::DataSource *source, const QString &fieldName)
{
    m_link.bind(source, fieldName);
}

} // namespace zelta::widgets
