/*
 * Sets up the tool bar window with its Enter-key rule and offers static helpers that prepare a
 * query: its connection and its fields' provider flags. The two flag helpers write the same flags,
 * so their order matters when both touch a field.
 */
#include "framework/windows/C_Global_FormXE.h"

#include "framework/session/U_Global_Library.h"
#include "framework/windows/EnterKeyRule.h"
#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QFrame>

namespace zelta::windows {

using data::ProviderFlag;

TCF_Global_FormXE::TCF_Global_FormXE(QWidget *owner)
    : ToolPanelForm(owner), Panel_Separator_1(addSeparatorStrip(*this)),
      Template_Separator1(widgets::toolSeparator(ToolBar1, QStringLiteral("Template_Separator1")))
{
    setObjectName(QStringLiteral("CF_Global_FormXE"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    setKeyPreview(true);
    widgets::LayoutBuilder(this).bind(OnKeyPress, &TCF_Global_FormXE::FormKeyPress);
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
    // With Keys = {"ID"}, ID gets exactly the three flags, while a field holding InUpdate and
    // InWhere keeps InUpdate. The match is case-sensitive: "id" would leave ID without InWhere.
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
    // The address is handed over, not a current connection, so the window need not wait for
    // Global_Library.
    query.setDefaultConnection(&globalConnection);
}

} // namespace zelta::windows
