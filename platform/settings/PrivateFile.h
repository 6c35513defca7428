// Files that hold the user's data (printed documents, screenshots) are readable by their owner only:
// a new file is created 0600, and an existing one is set so before it is written again.
#pragma once

#include <QFile>

namespace zelta::settings {

inline constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Opens `file` for writing from its start, readable by its owner only; false (with the file's
// errorString) when it cannot.
[[nodiscard]] bool openPrivateForWriting(QFile &file);

} // namespace zelta::settings
