// TCF_Global_FormXE: the second generation's tool bar layout with the Enter-key rule (no memo exception),
// and the two routines that mark the key and the non-updatable fields of a cached query for its
// generated update statements.
#pragma once

#include "framework/windows/ToolPanel.h"
#include "platform/data/Field.h"

#include <QStringList>

class QFrame;

namespace zelta::data {
class DataSet;
class Query;
} // namespace zelta::data

namespace zelta::windows {

class TCF_Global_FormXE : public ToolPanelForm
{
    Q_OBJECT
public:
    explicit TCF_Global_FormXE(QWidget *owner = nullptr);

    QFrame *Panel_Separator_1;
    QFrame *Template_Separator1;

    virtual void FormKeyPress(QChar &key);

    // Each named field, in order: provider flags := `Flags`, not required. An unknown name raises the
    // field-not-found error; the fields before it keep their new flags.
    static void SetFlagField(data::DataSet &DataSet, const QStringList &Field, data::ProviderFlags Flags);
    // Fields named in `Keys` (exact names) become update, where and key fields; every other field loses
    // the where flag. Names that match no field are ignored.
    static void SetFlagKey(data::DataSet &DataSet, const QStringList &Keys);

    // The second generation's queries run on Global_Library.DBXConnection, also when Global_Library is
    // created after the window; a connection set on the query itself takes its place.
    static void useGlobalConnection(data::Query &query);
};

} // namespace zelta::windows
