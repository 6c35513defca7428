// Controls that choose among values: the check box with its checked and unchecked values ('1'/'0'),
// the radio group (items in several columns, each with its stored value) and the combo box (free text
// or a fixed drop-down list, each item with an optional stored value).
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace zelta::widgets {

class CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBox(const QString &caption = {}, QWidget *parent = nullptr);

    // The values that stand for ticked and not ticked; "True" and "False" unless set.
    void setValues(const QString &checked, const QString &unchecked);
    const QString &valueChecked() const { return m_checked; }
    const QString &valueUnchecked() const { return m_unchecked; }

    QString value() const { return isChecked() ? m_checked : m_unchecked; }
    // Ticks the box when `value` is the checked value (ignoring case); anything else leaves it clear.
    void setValue(const QString &value);

private:
    QString m_checked = QStringLiteral("True");
    QString m_unchecked = QStringLiteral("False");
};

class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit RadioGroup(const QString &caption = {}, QWidget *parent = nullptr);

    // The items' captions; the buttons are laid out top to bottom, column after column.
    void setItems(const QStringList &captions);
    const QStringList &items() const { return m_items; }
    // The value each item stores (for a bound group); without values an item stores its caption.
    void setValues(const QStringList &values);
    void setColumns(int columns);
    int columns() const { return m_columns; }

    int itemIndex() const { return m_index; }
    // -1 clears the choice. Emits changed(), not clicked().
    void setItemIndex(int index);
    QString value() const;
    void setValue(const QString &value);
    QRadioButton *button(int index) const;

signals:
    // The user chose an item.
    void clicked(int index);
    // The chosen item changed, by the user or by code.
    void changed(int index);

private:
    void rebuild();
    void choose(int index);
    QString valueAt(int index) const;

    QStringList m_items;
    QStringList m_values;
    int m_columns = 1;
    int m_index = -1;
    QButtonGroup *m_buttons;
};

class ComboBox : public QComboBox
{
    Q_OBJECT
public:
    enum class Style { DropDown, DropDownList };

    explicit ComboBox(Style style = Style::DropDownList, QWidget *parent = nullptr);

    // Items with the values they store; without values an item stores its caption.
    void setItems(const QStringList &captions, const QStringList &values = {});
    // The chosen item's value, or the typed text of a free-text combo.
    QString value() const;
    // Chooses the item with `value`; a free-text combo shows an unknown value as typed text.
    void setValue(const QString &value);

private:
    Style m_style;
};

} // namespace zelta::widgets
