#include "platform/widgets/ChoiceControls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace zelta::widgets {

CheckBox::CheckBox(const QString &caption, QWidget *parent) : QCheckBox(caption, parent) {}

void CheckBox::setValues(const QString &checked, const QString &unchecked)
{
    m_checked = checked;
    m_unchecked = unchecked;
}

void CheckBox::setValue(const QString &value)
{
    setChecked(value.compare(m_checked, Qt::CaseInsensitive) == 0);
}

RadioGroup::RadioGroup(const QString &caption, QWidget *parent) : QGroupBox(caption, parent), m_buttons(new QButtonGroup(this))
{
    new QGridLayout(this);
    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int index) {
        choose(index);
        emit clicked(index);
    });
}

void RadioGroup::setItems(const QStringList &captions)
{
    m_items = captions;
    m_index = -1;
    rebuild();
}

void RadioGroup::setValues(const QStringList &values)
{
    m_values = values;
}

void RadioGroup::setColumns(int columns)
{
    m_columns = std::max(1, columns);
    rebuild();
}

void RadioGroup::rebuild()
{
    auto *grid = static_cast<QGridLayout *>(layout());
    for (QAbstractButton *button : m_buttons->buttons()) {
        m_buttons->removeButton(button);
        delete button;
    }
    const int count = int(m_items.size());
    const int rows = (count + m_columns - 1) / m_columns;
    for (int i = 0; i < count; ++i) {
        auto *button = new QRadioButton(m_items[i], this);
        m_buttons->addButton(button, i);
        grid->addWidget(button, i % rows, i / rows);
    }
    setItemIndex(m_index);
}

QRadioButton *RadioGroup::button(int index) const
{
    return static_cast<QRadioButton *>(m_buttons->button(index));
}

void RadioGroup::setItemIndex(int index)
{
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

void RadioGroup::choose(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    emit changed(index);
}

QString RadioGroup::valueAt(int index) const
{
    if (index < 0)
        return {};
    return index < m_values.size() ? m_values[index] : m_items.value(index);
}

QString RadioGroup::value() const
{
    return valueAt(m_index);
}

void RadioGroup::setValue(const QString &value)
{
    for (int i = 0; i < m_items.size(); ++i)
        if (valueAt(i) == value) {
            setItemIndex(i);
            return;
        }
    setItemIndex(-1);
}

ComboBox::ComboBox(Style style, QWidget *parent) : QComboBox(parent), m_style(style)
{
    setEditable(style == Style::DropDown);
    setInsertPolicy(QComboBox::NoInsert);
}

void ComboBox::setItems(const QStringList &captions, const QStringList &values)
{
    clear();
    for (qsizetype i = 0; i < captions.size(); ++i)
        addItem(captions[i], i < values.size() ? values[i] : captions[i]);
    setCurrentIndex(-1);
}

QString ComboBox::value() const
{
    if (m_style == Style::DropDown && currentText() != itemText(currentIndex()))
        return currentText();
    return currentIndex() < 0 ? QString() : currentData().toString();
}

void ComboBox::setValue(const QString &value)
{
    const int index = findData(value);
    setCurrentIndex(index);
    if (index < 0 && m_style == Style::DropDown)
        setEditText(value);
}

} // namespace zelta::widgets
