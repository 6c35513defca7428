// The language dispatcher and the per-window translators. The dispatcher holds the active language
// (1 Portuguese, 2 Spanish, 3 English); each window's translator holds the captions, hints and texts
// that the window has in the three languages and applies them to the window's components, found by
// their object names, whenever the language changes.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

namespace zelta::widgets {

enum class Language { Portuguese = 1, Spanish = 2, English = 3 };

// One text in the three languages; a missing translation falls back to the Portuguese text.
struct Texts
{
    QString portuguese;
    QString spanish;
    QString english;

    QString in(Language language) const;
};

class LanguageDispatcher : public QObject
{
    Q_OBJECT
public:
    explicit LanguageDispatcher(QObject *parent = nullptr);

    Language active() const { return m_active; }
    void setActive(Language language);
    // The stored numbering: 1, 2 or 3; any other number is ignored.
    void setActiveNumber(int number);

signals:
    void languageChanged(zelta::widgets::Language language);

private:
    Language m_active = Language::Portuguese;
};

class Translator : public QObject
{
    Q_OBJECT
public:
    // Translates `window` and its components; follows `dispatcher` (Portuguese when there is none).
    Translator(QWidget *window, LanguageDispatcher *dispatcher);

    // The caption of the component named `component` (the window itself when it is the window's name).
    void caption(const QString &component, const Texts &texts);
    void hint(const QString &component, const Texts &texts);
    // A text that code reads by id ("IDS_0").
    void string(const QString &id, const Texts &texts);

    Language language() const;
    // The id's text in the active language; empty when the id is unknown.
    QString text(const QString &id) const;
    // Applies every caption and hint in the active language.
    void apply();

private:
    QObject *component(const QString &name) const;

    QWidget *m_window;
    QPointer<LanguageDispatcher> m_dispatcher;
    QHash<QString, Texts> m_captions;
    QHash<QString, Texts> m_hints;
    QHash<QString, Texts> m_strings;
};

// Sets the visible caption of any component: button, menu item, label, group box, tab page, window, or
// anything with a "caption" property (grid columns, bands).
void setCaption(QObject *component, const QString &caption);
void setHint(QObject *component, const QString &hint);

} // namespace zelta::widgets
