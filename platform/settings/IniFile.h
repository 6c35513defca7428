// An INI file read and written the way the system's INI files are: sections and keys matched without
// regard to case, values taken as raw text (trimmed, one pair of enclosing quotes dropped), every write
// stored in the file at once, and lines it does not touch (comments, other sections) kept as they were.
#pragma once

#include <QString>
#include <QStringList>

namespace zelta::settings {

class IniFile
{
public:
    explicit IniFile(QString path);

    const QString &path() const { return m_path; }

    // The value, or `fallback` when the section or key is missing.
    QString readString(const QString &section, const QString &key, const QString &fallback = {}) const;
    // The value as an integer (decimal, or hexadecimal with "0x"), `fallback` when missing or not a number.
    int readInteger(const QString &section, const QString &key, int fallback = 0) const;
    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    QStringList sections() const;
    QStringList keys(const QString &section) const;

    // Writes and saves at once, readable by its owner only; false when the file cannot be written (the
    // file is then unchanged).
    // A value with a line break cannot be stored in an INI file and is refused.
    [[nodiscard]] bool writeString(const QString &section, const QString &key, const QString &value);
    [[nodiscard]] bool writeInteger(const QString &section, const QString &key, int value);
    // Adds an empty section when it is missing.
    [[nodiscard]] bool addSection(const QString &section);
    [[nodiscard]] bool deleteKey(const QString &section, const QString &key);
    [[nodiscard]] bool eraseSection(const QString &section);

private:
    QStringList load() const;
    bool save(const QStringList &lines) const;

    QString m_path;
};

} // namespace zelta::settings
