// The localizer of the control library: the translations of the controls' built-in texts (grid
// prompts, message box buttons, the invalid-input message) loaded from an INI file with one section per
// language, each holding resource-name=text entries. Language index 0 is the controls' own texts; index
// n is the file's n-th section. While active it is the platform's translator of those texts.
#pragma once

#include "platform/widgets/BuiltInTexts.h"

#include <QHash>
#include <QObject>
#include <QStringList>

namespace zelta {

class ControlLocalizer : public QObject
{
    Q_OBJECT
public:
    explicit ControlLocalizer(QObject *parent = nullptr);
    ~ControlLocalizer() override;

    // Stops the localizer and loads the languages of `path`; throws when the file cannot be read.
    void loadFromFile(const QString &path);
    const QStringList &languages() const { return m_languages; }

    int languageIndex() const { return m_languageIndex; }
    // Clamped to the languages loaded (0 when there are none).
    void setLanguageIndex(int index);

    bool isActive() const { return m_active; }
    // Activating installs the localizer as the translator of the controls' built-in texts; deactivating
    // gives back the translator it replaced.
    void setActive(bool active);

    // The translation of a built-in text in the selected language while active, else `builtIn`.
    QString text(const QString &resourceName, const QString &builtIn) const;

private:
    QStringList m_languages;
    QList<QHash<QString, QString>> m_texts; // per language, by resource name
    int m_languageIndex = 0;
    bool m_active = false;
    widgets::BuiltInTextTranslator m_replaced; // the translator before this one was installed
};

} // namespace zelta
