// Which of the windows' two families of editors a control stands for. One platform class serves both
// (an Edit is a plain edit box or the rich library's text editor), and a few rules of the windows treat
// the families differently: enabling a window's controls leaves most rich editors alone.
#pragma once

class QWidget;

namespace zelta::widgets {

enum class EditorFamily {
    Standard, // edit box, memo, masked and numeric edits, check box, lookup combo box, radio group
    Rich,     // the rich control library's text, currency, memo, lookup, date, check box and radio editors
};

// A control is Standard unless it was declared Rich.
void setEditorFamily(QWidget *editor, EditorFamily family);
EditorFamily editorFamily(const QWidget *editor);

} // namespace zelta::widgets
