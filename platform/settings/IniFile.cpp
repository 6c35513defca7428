/*
 * Treats the file as a list of text lines and finds sections and keys by scanning it. No parsed
 * state is kept between calls: each read loads the file again, and each change loads it, edits the
 * list and saves the whole list through writePrivateFile(). Reads and writes share findSection()
 * and findKey(), so both settle on the same line when a name occurs twice.
 */
#include "platform/settings/IniFile.h"

#include "platform/settings/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace zelta::settings {
namespace {

// The name in a header line, or nothing for another kind of line. "[ Printer ] text" gives
// "Printer": what follows the first "]" is ignored, and a line without "]" is no header.
std::optional<QString> sectionOf(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

bool isComment(const QString &line)
{
    const QString trimmed = line.trimmed();
    return trimmed.startsWith(u';') || trimmed.startsWith(u'#');
}

// The text before the first "=", so "Port = a=b" has the key "Port". A comment that contains "=",
// such as ";Port=1", has no key and cannot be matched or overwritten as one.
std::optional<QString> keyOf(const QString &line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0 || isComment(line))
        return std::nullopt;
    return line.left(equals).trimmed();
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The lines of one section: the header's index and the index just past its last line.
struct SectionRange
{
    qsizetype header = -1;
    qsizetype end = -1;
};

// The first section with the name wins, and it runs to the next header of whatever name. For the
// lines "[A]", "x=1", "", "[B]", section A is header 0 and end 3, so its trailing blank line
// belongs to it.
std::optional<SectionRange> findSection(const QStringList &lines, const QString &section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QString> name = sectionOf(lines[i]);
        if (!name || !sameName(*name, section))
            continue;
        qsizetype end = i + 1;
        while (end < lines.size() && !sectionOf(lines[end]))
            ++end;
        return SectionRange{i, end};
    }
    return std::nullopt;
}

qsizetype findKey(const QStringList &lines, const SectionRange &range, const QString &key)
{
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        const std::optional<QString> name = keyOf(lines[i]);
        if (name && sameName(*name, key))
            return i;
    }
    return -1;
}

// The raw value of a key line: trimmed, with one pair of enclosing quotes (double or single) dropped.
QString valueOf(const QString &line)
{
    QString value = line.mid(line.indexOf(u'=') + 1).trimmed();
    // The length test keeps a lone quote from being taken as both ends of a pair. Only the outer
    // pair goes: '"x"' in single quotes keeps its double ones.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

QStringList IniFile::load() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // Text that ends in a line feed splits into one extra empty item. save() ends every line with
    // a line feed, so keeping that item would add a blank line to the file at each write.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool IniFile::save(const QStringList &lines) const
{
    // writePrivateFile() refuses a folder that does not exist, so it is created first. The result
    // of mkpath() is not needed: if the folder is still missing, the write reports failure.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QByteArray text;
    for (const QString &line : lines)
        text += (line + u'\n').toUtf8();
    return bool(writePrivateFile(m_path, text));
}

QString IniFile::readString(const QString &section, const QString &key, const QString &fallback) const
{
    const QStringList lines = load();
    const std::optional<SectionRange> range = findSection(lines, section);
    if (!range)
        return fallback;
    const qsizetype index = findKey(lines, *range, key);
    return index < 0 ? fallback : valueOf(lines[index]);
}

// "0x1F" gives 31 and "010" gives 10, since a leading zero does not mean octal. A missing key
// reads as empty text, which fails to convert like "12abc" or a number too large for int, and so
// yields the fallback.
int IniFile::readInteger(const QString &section, const QString &key, int fallback) const
{
    const QString text = readString(section, key).trimmed();
    bool ok = false;
    int value = 0;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toInt(&ok, 16);
    else
        value = text.toInt(&ok, 10);
    return ok ? value : fallback;
}

bool IniFile::sectionExists(const QString &section) const
{
    return findSection(load(), section).has_value();
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    const QStringList lines = load();
    const std::optional<SectionRange> range = findSection(lines, section);
    return range && findKey(lines, *range, key) >= 0;
}

// Names come in file order and spelling; a section that appears twice is listed twice.
QStringList IniFile::sections() const
{
    QStringList names;
    for (const QString &line : load())
        if (const std::optional<QString> name = sectionOf(line))
            names << *name;
    return names;
}

QStringList IniFile::keys(const QString &section) const
{
    const QStringList lines = load();
    const std::optional<SectionRange> range = findSection(lines, section);
    QStringList names;
    if (range)
        for (qsizetype i = range->header + 1; i < range->end; ++i)
            if (const std::optional<QString> name = keyOf(lines[i]))
                names << *name;
    return names;
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // Refused before loading: the rest of such a value would become a line of its own and could be
    // read as another key or section.
    if (value.contains(u'\n') || value.contains(u'\r'))
        return false;
    QStringList lines = load();
    const QString entry = key + u'=' + value;
    std::optional<SectionRange> range = findSection(lines, section);
    if (!range) {
        // A blank line sets the new section apart, unless the file is empty or already ends in
        // one.
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        lines << u'[' + section + u']' << entry;
        return save(lines);
    }
    const qsizetype index = findKey(lines, *range, key);
    if (index >= 0) {
        // The whole line is replaced, so the key takes the caller's spelling and old spacing or
        // quotes go.
        lines[index] = entry;
        return save(lines);
    }
    // After the section's last non-blank line, so that a blank line before the next section stays.
    qsizetype at = range->end;
    // With "[A]", "x=1", "", "[B]", the position moves from 3 to 2 and the entry lands right under
    // "x=1". Stopping at the line after the header keeps the entry inside a section that has only
    // blank lines.
    while (at > range->header + 1 && lines[at - 1].trimmed().isEmpty())
        --at;
    lines.insert(at, entry);
    return save(lines);
}

bool IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    return writeString(section, key, QString::number(value));
}

bool IniFile::addSection(const QString &section)
{
    QStringList lines = load();
    if (findSection(lines, section))
        return true;
    if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
        lines << QString();
    lines << u'[' + section + u']';
    return save(lines);
}

// A key or section that is not there counts as deleted, and the file is not written. Of duplicate
// keys only the first is removed, so the next one then becomes the value read.
bool IniFile::deleteKey(const QString &section, const QString &key)
{
    QStringList lines = load();
    const std::optional<SectionRange> range = findSection(lines, section);
    const qsizetype index = range ? findKey(lines, *range, key) : -1;
    if (index < 0)
        return true;
    lines.removeAt(index);
    return save(lines);
}

bool IniFile::eraseSection(const QString &section)
{
    QStringList lines = load();
    const std::optional<SectionRange> range = findSection(lines, section);
    if (!range)
        return true;
    // Removes everything from the header up to the next header, blank lines and comments in
    // between included.
    lines.remove(range->header, range->end - range->header);
    return save(lines);
}

} // namespace zelta::settings
