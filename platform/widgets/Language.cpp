/*
 * Keeps one active language and pushes it into the captions and hints of the windows. The
 * dispatcher signals a change, and each connected translator finds its components by object name
 * and hands their texts to setCaption or setHint, which choose the property that suits the
 * component's type. Registering a text does not show it: apply() must run afterwards, directly or
 * through the next change. Texts read by id are resolved at the moment of the call.
 */
#include "platform/widgets/Language.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

namespace zelta::widgets {

QString Texts::in(Language language) const
{
    // With "Sim", "Sí" and an empty English text, English yields "Sim".
    const QString &chosen = language == Language::Spanish   ? spanish
                            : language == Language::English ? english
                                                            : portuguese;
    return chosen.isEmpty() ? portuguese : chosen;
}

LanguageDispatcher::LanguageDispatcher(QObject *parent) : QObject(parent) {}

void LanguageDispatcher::setActive(Language language)
{
    // Choosing the current language again emits nothing, so it does not reapply the texts.
    if (language == m_active)
        return;
    // Stored before the signal, because Translator::apply reads the language back from the
    // dispatcher instead of taking it from the signal.
    m_active = language;
    emit languageChanged(language);
}

void LanguageDispatcher::setActiveNumber(int number)
{
    // The range is checked before the cast, so 0 or 4 never becomes a Language value.
    if (number >= 1 && number <= 3)
        setActive(Language(number));
}

Translator::Translator(QWidget *window, LanguageDispatcher *dispatcher)
    : QObject(window), m_window(window), m_dispatcher(dispatcher)
{
    if (dispatcher)
        connect(dispatcher, &LanguageDispatcher::languageChanged, this, &Translator::apply);
}

void Translator::caption(const QString &component, const Texts &texts)
{
    m_captions.insert(component, texts);
}

void Translator::hint(const QString &component, const Texts &texts)
{
    m_hints.insert(component, texts);
}

void Translator::string(const QString &id, const Texts &texts)
{
    m_strings.insert(id, texts);
}

Language Translator::language() const
{
    // The pointer turns null if the dispatcher is deleted, and the window then falls back to
    // Portuguese.
    return m_dispatcher ? m_dispatcher->active() : Language::Portuguese;
}

QString Translator::text(const QString &id) const
{
    return m_strings.value(id).in(language());
}

QObject *Translator::component(const QString &name) const
{
    // findChild searches only descendants, so the window's own name needs this test.
    if (m_window->objectName() == name)
        return m_window;
    return m_window->findChild<QObject *>(name);
}

void Translator::apply()
{
    const Language active = language();
    for (auto it = m_captions.cbegin(); it != m_captions.cend(); ++it)
        if (QObject *target = component(it.key()))
            setCaption(target, it.value().in(active));
    for (auto it = m_hints.cbegin(); it != m_hints.cend(); ++it)
        if (QObject *target = component(it.key()))
            setHint(target, it.value().in(active));
}

namespace {

// The tab widget that shows `page`, with the page's index in it.
std::pair<QTabWidget *, int> tabOf(QWidget *page)
{
    // QTabWidget keeps its pages inside an inner stack, so the tab widget is not the page's direct
    // parent.
    for (QWidget *parent = page->parentWidget(); parent; parent = parent->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(parent)) {
            const int index = tabs->indexOf(page);
            // The nearest tab widget decides. A control lying deeper inside a page has index -1
            // there and gets a null tab widget, which keeps its caption from renaming the tab.
            return {index >= 0 ? tabs : nullptr, index};
        }
    return {nullptr, -1};
}

} // namespace

void setCaption(QObject *component, const QString &caption)
{
    // The specific types come before QWidget, since most of them are widgets too: a QMenu is
    // usually a window of its own and would otherwise get a window title.
    if (auto *button = qobject_cast<QAbstractButton *>(component))
        button->setText(caption);
    else if (auto *action = qobject_cast<QAction *>(component))
        action->setText(caption);
    else if (auto *label = qobject_cast<QLabel *>(component))
        label->setText(caption);
    else if (auto *group = qobject_cast<QGroupBox *>(component))
        group->setTitle(caption);
    else if (auto *menu = qobject_cast<QMenu *>(component))
        menu->setTitle(caption);
    else if (auto *widget = qobject_cast<QWidget *>(component)) {
        if (widget->isWindow())
            widget->setWindowTitle(caption);
        else if (auto [tabs, index] = tabOf(widget); tabs)
            tabs->setTabText(index, caption);
        else
            widget->setProperty("caption", caption);
    } else
        component->setProperty("caption", caption);
}

void setHint(QObject *component, const QString &hint)
{
    if (auto *action = qobject_cast<QAction *>(component)) {
        action->setToolTip(hint);
        action->setStatusTip(hint);
    } else if (auto *widget = qobject_cast<QWidget *>(component))
        widget->setToolTip(hint);
    else
        component->setProperty("hint", hint);
}

} // namespace zelta::widgets
