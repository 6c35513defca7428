// The stored form of a remembered mail password: AES-256-GCM with a random nonce under the installation's
// key (32 bytes, a setting, never in the code), written as "v1:" + base64 of nonce, ciphertext and tag. A
// form that does not open with the key (another key, changed bytes, an older form) opens to nothing.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zelta::mail {

// The key from its base64 text; nullopt unless it is exactly 32 bytes.
std::optional<QByteArray> passwordKey(const QString &base64);

QString sealPassword(const QString &password, const QByteArray &key);
std::optional<QString> openPassword(const QString &stored, const QByteArray &key);

} // namespace zelta::mail
