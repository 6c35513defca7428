// Controls that choose among values: the check box with its checked and unchecked values ('1'/'0'),
// the radio group (items in several columns, each with its stored value), the combo box (free text
// or a fixed drop-down list, each item with an optional stored value), the lookup combo over the rows
// of a small dataset, and the data label. Each may be bound to a field: it shows the field, and a choice
// of the user starts an edit and writes the field at once (a free-text combo writes when left).
#pragma once

#include "platform/widgets/ExitingControl.h"
#include "platform/widgets/FieldLink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace zelta::data {
class DataSetModel;
}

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

    // The state, caught up with the current record first.
    bool isChecked() const
    {
        m_link.catchUp();
        return QCheckBox::isChecked();
    }
    Qt::CheckState checkState() const
    {
        m_link.catchUp();
        return QCheckBox::checkState();
    }
    QString value() const { return isChecked() ? m_checked : m_unchecked; }
    // Ticks the box when `value` is the checked value (ignoring case); anything else leaves it clear.
    void setValue(const QString &value);

    void bind(data::DataSource *source, const QString &fieldName);
    const FieldLink &link() const { return m_link; }

protected:
    void nextCheckState() override;

private:
    void showField();

    QString m_checked = QStringLiteral("True");
    QString m_unchecked = QStringLiteral("False");
    FieldLink m_link;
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

    int itemIndex() const
    {
        m_link.catchUp();
        return m_index;
    }
    // -1 clears the choice. Emits changed(), not clicked().
    void setItemIndex(int index);
    QString value() const;
    void setValue(const QString &value);
    QRadioButton *button(int index) const;

    void bind(data::DataSource *source, const QString &fieldName);
    const FieldLink &link() const { return m_link; }

signals:
    // The user chose an item.
    void clicked(int index);
    // The chosen item changed, by the user or by code.
    void changed(int index);

private:
    void rebuild();
    void choose(int index);
    QString valueAt(int index) const;

    void userChose(int index);

    QStringList m_items;
    QStringList m_values;
    int m_columns = 1;
    int m_index = -1;
    QButtonGroup *m_buttons;
    FieldLink m_link;
};

class ComboBox : public QComboBox, public ExitingControl
{
    Q_OBJECT
public:
    enum class Style { DropDown, DropDownList };

    explicit ComboBox(Style style = Style::DropDownList, QWidget *parent = nullptr);

    // Items with the values they store; without values an item stores its caption.
    void setItems(const QStringList &captions, const QStringList &values = {});
    // The chosen item's value, or the typed text of a free-text combo.
    QString value() const;
    // The chosen item and the text shown, caught up with the current record first.
    int currentIndex() const
    {
        m_link.catchUp();
        return QComboBox::currentIndex();
    }
    QString currentText() const
    {
        m_link.catchUp();
        return QComboBox::currentText();
    }
    // Chooses the item with `value`; a free-text combo shows an unknown value as typed text.
    void setValue(const QString &value);

    void bind(data::DataSource *source, const QString &fieldName);
    const FieldLink &link() const { return m_link; }

protected:
    void commitInput() override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void showField();

    Style m_style;
    FieldLink m_link;
    bool m_showing = false;
    bool m_typed = false;
};

// A drop-down over the rows of a list dataset: shows the list field, stores the key field. Bound to a field,
// it shows the list text of the row whose key is the field's value and writes the chosen key into it;
// unbound, it keeps a key of its own. Either way choosing a row moves the list dataset to it.
class LookupComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit LookupComboBox(QWidget *parent = nullptr);
    ~LookupComboBox() override;

    void setListSource(data::DataSource *list, const QString &keyField, const QString &listField);
    void bind(data::DataSource *source, const QString &fieldName);
    const FieldLink &link() const { return m_link; }

    // The key of the chosen row, as text; empty when none.
    QString keyValue() const;
    // The chosen row and the text shown, caught up with the current record first.
    int currentIndex() const
    {
        m_link.catchUp();
        return QComboBox::currentIndex();
    }
    QString currentText() const
    {
        m_link.catchUp();
        return QComboBox::currentText();
    }
    // Chooses the row with this key (moving the list dataset there); no row matches: nothing chosen.
    void setKeyValue(const QString &key);

signals:
    // The drop-down that was open closed (the close-up event), after the row picked in it is
    // chosen; hiding the control alone does not count.
    void closedUp();

protected:
    void showPopup() override;
    void hidePopup() override;

private:
    void showField();
    int rowOfKey(const QString &key) const;
    void choose(int row);
    // Reports the close-up still pending, once.
    void finishCloseUp();

    int columnOf(const QString &fieldName) const;
    QString keyAt(int row) const;

    data::DataSetModel *m_list = nullptr;
    QString m_key; // the key of an unbound combo
    QString m_keyField;
    QString m_listField;
    FieldLink m_link;
    bool m_showing = false;
    bool m_poppedUp = false;
    bool m_closeUpPending = false; // the list closed; its close-up waits for the choice made in it
};

// Shows a field's display text.
class DataLabel : public QLabel
{
    Q_OBJECT
public:
    explicit DataLabel(QWidget *parent = nullptr);
    void bind(data::DataSource *source, const QString &fieldName);
    // The text shown, caught up with the current record first.
    QString text() const
    {
        m_link.catchUp();
        return QLabel::text();
    }

private:
    FieldLink m_link;
};

} // namespace zelta::widgets
