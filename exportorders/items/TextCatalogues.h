// What the two catalogues of standard order texts (requirement texts, bank observation texts) share: the
// list window over the catalogue's table, whose New, Change and Delete run on its record editor and whose
// new rows take their key from the catalogue's sequence, and the editor's text memo.
#pragma once

#include "framework/windows/C_EntryGrid5.h"
#include "platform/widgets/LayoutBuilder.h"

#include <initializer_list>

namespace zelta::data {
class DataSet;
class DataSource;
} // namespace zelta::data

namespace zelta::widgets {
class DataGrid;
class Memo;
} // namespace zelta::widgets

namespace zelta::windows {
class TF_DetailGrid5;
}

namespace zelta::exportorders {

class TextCatalogueList : public windows::TF_EntryGrid5
{
public:
    // The catalogue's statements, its key and the sequence of its keys.
    struct Table
    {
        QString select, insert, modify, remove, keyField, sequence;
    };
    TextCatalogueList(QWidget *owner, const Table &table);

    virtual void B_NovoClick();
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    virtual void MainTableAfterInsert(data::DataSet &DataSet);

protected:
    // The list's grid over MainTable: read-only (no typing, inserting or deleting), a double click clicks
    // "&Altera"; it is what the list prints.
    widgets::DataGrid *catalogueGrid(const QString &name, std::initializer_list<widgets::Column> columns);

    // The record editor of the rows, which the descendant makes in its FormCreate.
    windows::TF_DetailGrid5 *m_editor = nullptr;

private:
    QString m_keyField;
    QString m_sequence;
};

// The editor's text: a memo bound to `field` with a vertical scroll bar.
widgets::Memo *catalogueMemo(QWidget *parent, const QString &name, const QString &caption, data::DataSource *source,
                             const QString &field);

} // namespace zelta::exportorders
