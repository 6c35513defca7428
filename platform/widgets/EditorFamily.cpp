/*
 * Keeps a control's family as an int in a dynamic Qt property; an unset one converts to 0, which
 * is Standard.
 */
#include "platform/widgets/EditorFamily.h"

#include <QVariant>
#include <QWidget>

namespace zelta::widgets {
namespace {

constexpr const char *FamilyProperty = "editorFamily";

} // namespace

void setEditorFamily(QWidget *editor, EditorFamily family)
{
    editor->setProperty(FamilyProperty, int(family));
}

EditorFamily editorFamily(const QWidget *editor)
{
    return EditorFamily(editor->property(FamilyProperty).toInt());
}

} // namespace zelta::widgets
