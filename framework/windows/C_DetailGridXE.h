// TCF_DetailGridXE: the second generation's record editor (see RecordEditor, where it is declared beside
// its twin) over a query on a connection. Its window menu items (Novo, Grava, Sair Ctrl+F4) and child-grid
// menu (Adiciona Ctrl+Ins, Modifica Ctrl+Enter, Exclui Ctrl+Del) have no handlers of their own. The base
// binds the activation (read-only mode) and the Enter-key rule with the memo exception; a descendant binds
// the create, show and close events, to these handlers or to its own that call them.
#pragma once

#include "framework/windows/RecordEditor.h"
