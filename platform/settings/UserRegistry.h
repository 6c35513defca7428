// The current user's preferences in place of the Windows registry: keys such as
// "\Software\Morvanta\Preferencias\OrdemVendaExportacao" holding named string values, kept in one
// settings file in the user's configuration folder (one section per key). Key and value names are
// matched without regard to case, as the registry does, and values come back exactly as written.
#pragma once

#include "platform/settings/IniFile.h"

#include <QString>

namespace zelta::settings {

class UserRegistry
{
public:
    // The settings file: "zelta/preferencias.ini" in the user's configuration folder.
    static QString defaultFilePath();

    explicit UserRegistry(const QString &filePath = defaultFilePath());

    bool keyExists(const QString &key) const;
    // Makes `key` the current key; a key without a leading backslash is relative to the current one.
    // With `canCreate` a missing key is created; false when it is missing (or cannot be created).
    bool openKey(const QString &key, bool canCreate);
    void closeKey() { m_current.clear(); }
    const QString &currentKey() const { return m_current; }

    // Values of the current key; reading a missing value gives empty text.
    bool valueExists(const QString &name) const;
    QString readString(const QString &name) const;
    // False when no key is open or the file cannot be written; the stored settings are then unchanged.
    [[nodiscard]] bool writeString(const QString &name, const QString &value);
    [[nodiscard]] bool deleteValue(const QString &name);

private:
    QString resolve(const QString &key) const;
    bool exists(const QString &path) const;

    IniFile m_file;
    QString m_current;
};

} // namespace zelta::settings
