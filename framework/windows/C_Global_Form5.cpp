/*
 * Adds a separator strip to the tool panel base and gives the window a placeholder title.
 */
#include "framework/windows/C_Global_Form5.h"

namespace zelta::windows {

TF_Global_Form5::TF_Global_Form5(QWidget *owner) : ToolPanelForm(owner), Panel_Separator_1(addSeparatorStrip(*this))
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
}

} // namespace zelta::windows
