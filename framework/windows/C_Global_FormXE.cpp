#include "framework/windows/C_Global_FormXE.h"

#include "framework/session/U_Global_Library.h"
#include "framework/windows/EnterKeyRule.h"
#include "framework/windows/ToolPanel.h"

#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QFrame>

namespace zelta::windows {

using data::ProviderFlag;

TCF_Global_FormXE::TCF_Global_FormXE(QWidget *owner) : Form(owner)
{
    setObjectName(QStringLiteral("CF_Global_FormXE"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    const ToolPanel panel = buildToolPanel(this);
    Panel_ToolBar = panel.Panel_ToolBar;
    Panel_TopToolBar = panel.Panel_TopToolBar;
    ToolBar1 = panel.ToolBar1;
    Bevel_Panel = panel.Bevel_Panel;
    Panel_Separator_1 = addSeparatorStrip(panel);
    Template_Separator1 = widgets::toolSeparator(ToolBar1, QStringLiteral("Template_Separator1"));
    setKeyPreview(true);
    OnKeyPress = [this](QChar &key) { FormKeyPress(key); };
}

void TCF_Global_FormXE::FormKeyPress(QChar &key)
{
    enterKeyRule(this, key, EnterVariant::WithoutMemo);
}

void TCF_Global_FormXE::SetFlagField(data::DataSet &DataSet, const QStringList &Field, data::ProviderFlags Flags)
{
    for (const QString &name : Field) {
        data::Field &field = DataSet.fieldByName(name);
        field.setProviderFlags(Flags);
        field.setRequired(false);
    }
}

void TCF_Global_FormXE::SetFlagKey(data::DataSet &DataSet, const QStringList &Keys)
{
    for (int i = 0; i < DataSet.fieldCount(); ++i) {
        data::Field &field = DataSet.field(i);
        if (Keys.contains(field.fieldName(), Qt::CaseSensitive))
            field.setProviderFlags(ProviderFlag::InUpdate | ProviderFlag::InWhere | ProviderFlag::InKey);
        else
            field.setProviderFlags(field.providerFlags() & ~data::ProviderFlags(ProviderFlag::InWhere));
    }
}

void TCF_Global_FormXE::useGlobalConnection(data::Query &query)
{
    query.setDefaultConnection(&globalConnection);
}

} // namespace zelta::windows
