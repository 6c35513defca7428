// TF_DetailGrid5: the first generation's record editor (see RecordEditor, where it is declared beside its
// twin): its tool panel, the window menu (Novo Ins, Grava Ctrl+S, Sair Esc) whose items click the buttons,
// the child-grid menu that descendants bind (Adiciona Ins, Modifica Enter, Exclui Ctrl+Del), and the
// translator of its questions.
//
// A descendant declares its controls (bound to the list's DS_MainTable), focuses its first control in its
// constructor, and calls FormCreate, FormShow, FormClose and FormActivate as the inherited part of its own.
#pragma once

#include "framework/windows/RecordEditor.h"
