/*
 * Keeps one hash of translations per INI section and, while active, hooks a lookup into the
 * widgets' built-in text translator. Loading switches the hook off and does not switch it back on,
 * so the caller activates again afterwards.
 */
#include "framework/session/ControlLocalizer.h"

#include "platform/settings/IniFile.h"

#include <QFile>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace zelta {

ControlLocalizer::ControlLocalizer(QObject *parent) : QObject(parent) {}

ControlLocalizer::~ControlLocalizer()
{
    // The installed lambda captures this object, so it must be removed before the object dies.
    setActive(false);
}

void ControlLocalizer::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    if (active)
        m_replaced = widgets::setBuiltInTextTranslator(
            [this](const QString &resourceName, const QString &builtIn) { return text(resourceName, builtIn); });
    else
        widgets::setBuiltInTextTranslator(std::exchange(m_replaced, {}));
}

void ControlLocalizer::loadFromFile(const QString &path)
{
    // If the file then fails to open, the localizer stays inactive but keeps its former languages.
    setActive(false);
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("Cannot open file \"%1\". %2").arg(path, probe.errorString()).toStdString());
    probe.close();

    const settings::IniFile file(path);
    m_languages = file.sections();
    m_texts.clear();
    for (const QString &language : std::as_const(m_languages)) {
        QHash<QString, QString> texts;
        for (const QString &key : file.keys(language))
            texts.insert(key, file.readString(language, key));
        m_texts.append(texts);
    }
    // The chosen index survives a reload but is clamped again: index 3 becomes 2 when the new file
    // has two sections.
    setLanguageIndex(m_languageIndex);
}

void ControlLocalizer::setLanguageIndex(int index)
{
    m_languageIndex = std::clamp(index, 0, int(m_languages.size()));
}

QString ControlLocalizer::text(const QString &resourceName, const QString &builtIn) const
{
    if (!m_active || m_languageIndex == 0)
        return builtIn;
    // Index 0 is the built-in text, so language 1 is m_texts[0]. A missing key falls back to the
    // built-in text.
    return m_texts[m_languageIndex - 1].value(resourceName, builtIn);
}

} // namespace zelta
