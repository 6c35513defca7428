// TF_DetailGrid5: the first generation's record editor (see RecordEditor): its tool panel, the window
// menu (Novo Ins, Grava Ctrl+S, Sair Esc) whose items click the buttons, the child-grid menu that
// descendants bind (Adiciona Ins, Modifica Enter, Exclui Ctrl+Del), and the translator of its questions.
//
// A descendant declares its controls (bound to the list's DS_MainTable), focuses its first control in its
// constructor, and calls FormCreate, FormShow, FormClose and FormActivate as the inherited part of its own.
#pragma once

#include "framework/windows/RecordEditor.h"

namespace zelta::windows {

class TF_DetailGrid5 : public RecordEditor<ToolPanelForm>
{
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget *owner = nullptr);

    QMenu *PopupMenu1;
    QMenu *PopupMenu2;
    QFrame *Template_Separator1;
    widgets::Translator *siLang_F_DetailGrid5;
};

} // namespace zelta::windows
