/*
 * Shows consecutive records as a column of identical panels, where the current record's panel is
 * bound to the data source and the others hold copied values. Setting a builder, a panel count or
 * a source rebuilds the panels; after that, dataset events and the scroll bar lead to refresh,
 * which settles the first row and hands each slot to show. The slots carry state between passes:
 * show compares a slot's old live flag with the new one, and binds or unbinds its controls only
 * when that flag changes.
 */
#include "platform/widgets/ControlGrid.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Field.h"
#include "platform/data/Formats.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/ValueEdits.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zelta::widgets {
namespace {

const QColor LivePanel(224, 238, 250);

// Binds a control of the grid's panels to a field of `source` (nullptr unbinds it).
void bindTo(QWidget *control, data::DataSource *source, const QString &field)
{
    if (auto *edit = dynamic_cast<LineEditControl *>(control))
        edit->bind(source, field);
    else if (auto *memo = dynamic_cast<Memo *>(control))
        memo->bind(source, field);
    else if (auto *check = dynamic_cast<CheckBox *>(control))
        check->bind(source, field);
    else if (auto *group = dynamic_cast<RadioGroup *>(control))
        group->bind(source, field);
    else if (auto *combo = dynamic_cast<ComboBox *>(control))
        combo->bind(source, field);
    else if (auto *label = dynamic_cast<DataLabel *>(control))
        label->bind(source, field);
}

// Shows a record's value in an unbound control: `text` is the field's editing text, `shown` its display text.
void fill(QWidget *control, const QString &text, const QString &shown)
{
    // Empty text for a date becomes no date instead of being parsed. DataLabel has no branch of
    // its own and is filled as a QLabel, the one case that takes the display text.
    if (auto *edit = dynamic_cast<Edit *>(control))
        edit->setValue(text);
    else if (auto *number = dynamic_cast<NumericEdit *>(control))
        number->setValue(parseNumber(text));
    else if (auto *date = dynamic_cast<DateEdit *>(control))
        date->setDate(text.isEmpty() ? std::nullopt : std::optional<QDate>(data::textToDateTime(text).date()));
    else if (auto *memo = dynamic_cast<Memo *>(control))
        memo->setPlainText(text);
    else if (auto *check = dynamic_cast<CheckBox *>(control))
        check->setValue(text);
    else if (auto *group = dynamic_cast<RadioGroup *>(control))
        group->setValue(text);
    else if (auto *combo = dynamic_cast<ComboBox *>(control))
        combo->setValue(text);
    else if (auto *label = dynamic_cast<QLabel *>(control))
        label->setText(shown);
}

} // namespace

ControlGrid::ControlGrid(QWidget *parent) : QWidget(parent), m_scroll(new QScrollBar(Qt::Vertical, this))
{
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *panels = new QWidget(this);
    m_layout = new QVBoxLayout(panels);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    outer->addWidget(panels, 1);
    outer->addWidget(m_scroll);
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int top) {
        if (top != m_top) {
            m_top = top;
            refresh();
        }
    });
    m_focusFollower =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusChanged(now); });
}

// The focus leaves the panels while QWidget's destructor deletes them, after this class's part is gone: the
// connection ends here, before that, not in QObject's destructor.
ControlGrid::~ControlGrid()
{
    disconnect(m_focusFollower);
}

void ControlGrid::setPanelBuilder(PanelBuilder builder)
{
    m_builder = std::move(builder);
    rebuild();
}

void ControlGrid::setRowCount(int rows)
{
    m_wanted = std::max(1, rows);
    rebuild();
}

void ControlGrid::setDataSource(data::DataSource *source)
{
    DataLink::setDataSource(source);
    delete m_rows;
    m_rows = source ? new data::DataSetModel(source, this, data::DataSetModel::Rows::AsFetched) : nullptr;
    // Fresh slots start as not live, so the next pass binds the live controls to the new source; a
    // slot kept as live would be skipped and stay on the old one.
    rebuild();
}

void ControlGrid::bindControl(QWidget *control, const QString &fieldName)
{
    // Has an effect only while the builder runs, when m_building points at the slot being filled.
    // The object name is read here, so the builder has to name a control before calling this.
    if (m_building)
        m_building->bindings.append({control, control->objectName(), fieldName});
}

void ControlGrid::rebuild()
{
    for (Slot &slot : m_slots)
        delete slot.panel;
    m_slots.clear();
    if (!m_builder)
        return;
    // Sized before the loop, because m_building points into the vector and growing it could move
    // the slots.
    m_slots.resize(size_t(m_wanted));
    for (Slot &slot : m_slots) {
        auto *frame = new QFrame;
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Plain);
        frame->setAutoFillBackground(true);
        slot.panel = frame;
        m_building = &slot;
        m_builder(frame);
        m_building = nullptr;
        m_layout->addWidget(frame);
    }
    m_layout->addStretch(1);
    refresh();
}

void ControlGrid::dataEvent(data::DataEvent event, data::Field *)
{
    // A changed field needs no pass over the panels: the current record's controls are bound and
    // follow it themselves.
    if (event != data::DataEvent::FieldChanged && event != data::DataEvent::UpdateRecord)
        refresh();
}

void ControlGrid::refresh()
{
    // With 8 panels from row 0 and current row 10, the first row becomes 10 - 8 + 1 = 3, so rows 3
    // to 10 show.
    const int current = m_rows ? m_rows->currentRow() : -1;
    const int panels = int(m_slots.size());
    // The current record's panel stays in view.
    if (current >= 0 && current < m_top)
        m_top = current;
    else if (current >= m_top + panels)
        m_top = current - panels + 1;
    // Panels that reach the last record held fetch the next packet.
    if (m_rows && m_top + panels >= m_rows->rowCount())
        m_rows->fetchMore();
    // Counted again after the fetch, which may have added rows. The inner maximum keeps the
    // clamp's upper bound from going below zero: with 8 panels, 3 rows give 0 and 20 rows give 12.
    const int rows = m_rows ? m_rows->rowCount() : 0;
    m_top = std::clamp(m_top, 0, std::max(0, rows - panels));
    {
        // Changing the range can move the bar's value, and its handler would then overwrite m_top
        // and enter refresh again in the middle of this pass.
        const QSignalBlocker blocker(m_scroll);
        m_scroll->setRange(0, std::max(0, rows - panels));
        m_scroll->setPageStep(panels);
        m_scroll->setValue(m_top);
    }
    for (int i = 0; i < panels; ++i) {
        const int row = m_top + i;
        show(m_slots[size_t(i)], row < rows ? row : -1, current);
    }
}

void ControlGrid::show(Slot &slot, int row, int currentRow)
{
    // The test for 0 or more matters when there is no current record: an empty panel's row and the
    // current row are then both -1 and would compare equal.
    const bool live = row >= 0 && row == currentRow;
    const bool wasLive = slot.live;
    slot.row = row;
    slot.live = live;
    slot.panel->setVisible(row >= 0);
    QPalette palette = slot.panel->palette();
    palette.setColor(QPalette::Window, live ? LivePanel : QPalette().color(QPalette::Window));
    slot.panel->setPalette(palette);
    const int index = int(&slot - m_slots.data());
    for (const Binding &binding : std::as_const(slot.bindings)) {
        if (live) {
            binding.control->setObjectName(binding.name);
            if (!wasLive)
                bindTo(binding.control, dataSource(), binding.field);
            continue;
        }
        // In the third panel a control named edName becomes edName@2. Building on the stored name
        // keeps suffixes from piling up over repeated passes.
        binding.control->setObjectName(binding.name + QStringLiteral("@%1").arg(index));
        if (wasLive)
            bindTo(binding.control, nullptr, binding.field);
        const int column = [&] {
            for (int c = 0; m_rows && c < m_rows->columnCount(); ++c)
                if (const data::Field *field = m_rows->fieldAt(c);
                    field && field->fieldName().compare(binding.field, Qt::CaseInsensitive) == 0)
                    return c;
            return -1;
        }();
        // An invalid index yields empty text, so a panel without a record, or a field the model
        // has no column for, gets blank values.
        const QModelIndex cell = row >= 0 && column >= 0 ? m_rows->index(row, column) : QModelIndex();
        fill(binding.control, cell.data(Qt::EditRole).toString(), cell.data(Qt::DisplayRole).toString());
    }
}

void ControlGrid::postPendingRow()
{
    data::DataSet *rows = dataSource() ? dataSource()->dataSet() : nullptr;
    if (!rows || !rows->isEditing())
        return;
    try {
        rows->post();
    } catch (...) {
        // At most one slot is live, so one control at most takes the focus. The exception then
        // goes on, so that the caller learns the record was not posted.
        for (const Slot &slot : m_slots)
            if (slot.live && !slot.bindings.isEmpty())
                revealAndFocus(slot.bindings.first().control);
        throw;
    }
}

int ControlGrid::slotOf(int row) const
{
    // Expects a row of 0 or more, since panels without a record hold -1.
    for (size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].row == row)
            return int(i);
    return -1;
}

QWidget *ControlGrid::panel(int slot) const
{
    return slot >= 0 && slot < int(m_slots.size()) ? m_slots[size_t(slot)].panel : nullptr;
}

void ControlGrid::focusChanged(QWidget *now)
{
    if (!now || !m_rows)
        return;
    for (const Slot &slot : m_slots) {
        if (slot.live || slot.row < 0 || !slot.panel->isAncestorOf(now))
            continue;
        // A control of another record's panel: that record becomes the current one.
        const int row = slot.row;
        // Moving the current row can bring on a refresh that rewrites the slots, so the row is
        // copied out first and the loop ends right after.
        guarded([&] { m_rows->setCurrentRow(row); });
        return;
    }
}

} // namespace zelta::widgets
