// TCF_DetailGridXE: the second generation's record editor (see RecordEditor) over a query on a
// connection. Its window menu items (Novo, Grava, Sair Ctrl+F4) and child-grid menu (Adiciona Ctrl+Ins,
// Modifica Ctrl+Enter, Exclui Ctrl+Del) have no handlers of their own. The base binds the activation
// (read-only mode) and the Enter-key rule with the memo exception; a descendant binds the create, show and
// close events, to these handlers or to its own that call them.
#pragma once

#include "framework/windows/C_Global_FormXE.h"
#include "framework/windows/RecordEditor.h"

namespace zelta::windows {

class TCF_DetailGridXE : public RecordEditor<TCF_Global_FormXE>
{
    Q_OBJECT
public:
    explicit TCF_DetailGridXE(QWidget *owner = nullptr);

    QMenu *Detail_PopupMenu;
    QMenu *Child_PopupMenu;

protected:
    // The event bindings a descendant's definition makes.
    void bindFormCreate();
    void bindFormShow();
    void bindFormClose();
};

} // namespace zelta::windows
