/*
 * Routes built-in texts through one process-wide translator, if one is set.
 */
#include "platform/widgets/BuiltInTexts.h"

#include <utility>

namespace zelta::widgets {
namespace {

BuiltInTextTranslator &installed()
{
    // A function-local static is built on first use, so static initializers elsewhere may call in
    // early.
    static BuiltInTextTranslator translator;
    return translator;
}

} // namespace

BuiltInTextTranslator setBuiltInTextTranslator(BuiltInTextTranslator translator)
{
    return std::exchange(installed(), std::move(translator));
}

QString builtInText(const char *resourceName, const QString &builtIn)
{
    const BuiltInTextTranslator &translator = installed();
    // An empty std::function tests false; calling it would throw.
    return translator ? translator(QLatin1String(resourceName), builtIn) : builtIn;
}

} // namespace zelta::widgets
