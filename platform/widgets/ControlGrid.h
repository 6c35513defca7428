// The control grid: one panel per record, several records at once, each panel built alike from the
// window's controls. The panel of the current record holds the live controls, bound to the data source;
// the other panels show their records' values. Focusing a control of another panel makes its record
// the current one. Controls carry their names in the live panel only (the others get "@n" after it),
// so that code finds the current record's controls by name. The scroll bar spans the records the
// dataset has fetched; scrolling to the end of them fetches the next packet.
#pragma once

#include "platform/data/DataSource.h"
#include "platform/widgets/PendingRow.h"

#include <QWidget>

#include <functional>

class QScrollBar;
class QVBoxLayout;

namespace zelta::data {
class DataSetModel;
}

namespace zelta::widgets {

class ControlGrid : public QWidget, public PendingRowControl, private data::DataLink
{
    Q_OBJECT
public:
    // Builds the controls of one panel, calling bindControl for each control that shows a field.
    using PanelBuilder = std::function<void(QWidget *panel)>;

    explicit ControlGrid(QWidget *parent = nullptr);
    ~ControlGrid() override;

    void setPanelBuilder(PanelBuilder builder);
    // How many panels show at once.
    void setRowCount(int rows);
    int rowCount() const { return int(m_slots.size()); }
    void setDataSource(data::DataSource *source);

    // Called by the panel builder: `control` (an edit, combo, check box, memo, label...) shows `fieldName`.
    void bindControl(QWidget *control, const QString &fieldName);

    // Posts the record being typed in the live panel (its controls write their text as the focus leaves
    // them); a refused record stays in edit and its panel's first control takes the focus.
    void postPendingRow() override;

    // The record (0-based) shown by the first panel, and the panel of a record (-1 when not shown).
    int topRow() const { return m_top; }
    int slotOf(int row) const;
    QWidget *panel(int slot) const;

private:
    struct Binding
    {
        QWidget *control;
        QString name;
        QString field;
    };
    struct Slot
    {
        QWidget *panel = nullptr;
        QList<Binding> bindings;
        int row = -1;
        bool live = false;
    };

    void dataEvent(data::DataEvent event, data::Field *field) override;
    void rebuild();
    void refresh();
    void show(Slot &slot, int row, int currentRow);
    void focusChanged(QWidget *now);

    PanelBuilder m_builder;
    std::vector<Slot> m_slots;
    Slot *m_building = nullptr;
    int m_top = 0;
    int m_wanted = 8;
    QVBoxLayout *m_layout;
    QScrollBar *m_scroll;
    data::DataSetModel *m_rows = nullptr;
    QMetaObject::Connection m_focusFollower; // the application's focus changes, to focusChanged
};

} // namespace zelta::widgets
