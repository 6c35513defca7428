// The texts the controls and dialogs show of their own accord (the buttons and titles of message boxes,
// a grid's empty-grid text, new-row prompt and delete question, the invalid-input message), each known by
// a resource name. The application may install a translator (the control library's localizer); while
// one is installed, it gives each text, and a name it does not know keeps the built-in text.
#pragma once

#include <QString>

#include <functional>

namespace zelta::widgets {

using BuiltInTextTranslator = std::function<QString(const QString &resourceName, const QString &builtIn)>;

// Installs `translator` (an empty one removes it); returns the one it replaces.
BuiltInTextTranslator setBuiltInTextTranslator(BuiltInTextTranslator translator);

// The text under `resourceName` as the installed translator gives it, else `builtIn`.
QString builtInText(const char *resourceName, const QString &builtIn);

} // namespace zelta::widgets
