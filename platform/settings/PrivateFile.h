// Files that hold the user's data (printed documents, screenshots, call logs, attachments, spreadsheets,
// field contents) are written all or nothing and readable by their owner only. The content goes to a
// temporary file in the target's folder (mode 0600); only once every byte is written, flushed to the
// disk and closed does it replace the target. A write that fails leaves the target as it was, removes
// the temporary file and names the file and the cause.
#pragma once

#include <QFile>
#include <QString>

#include <functional>

namespace zelta::settings {

inline constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The outcome of writing a file: converts to true when the file was written.
class [[nodiscard]] WriteResult
{
public:
    static WriteResult written() { return WriteResult(QString()); }
    static WriteResult failed(const QString &error) { return WriteResult(error); }

    explicit operator bool() const { return m_error.isEmpty(); }
    // "cannot write FILE: CAUSE"; empty when the file was written.
    const QString &error() const { return m_error; }

private:
    explicit WriteResult(QString error) : m_error(std::move(error)) {}
    QString m_error;
};

// Fills the temporary file: writes to it as a device, or closes it and hands its name to a library that
// writes files by name. Returns why the content could not be made, or an empty string.
using FileContent = std::function<QString(QFile &temporary)>;

// Writes `path` with what `content` puts into the temporary file, as described above.
WriteResult writePrivateFile(const QString &path, const FileContent &content);
WriteResult writePrivateFile(const QString &path, const QByteArray &bytes);

} // namespace zelta::settings
