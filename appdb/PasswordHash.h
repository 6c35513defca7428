// Salted password hashes for the stand-in server's logins and roles: PBKDF2-HMAC-SHA256 with a
// random 16-byte salt, stored as "pbkdf2_sha256$<iterations>$<salt>$<hash>" (base64 parts).
#pragma once

#include <QString>

namespace zelta::appdb {

QString hashPassword(const QString &password, int iterations);

// True when `password` matches the stored hash; false for a malformed hash.
bool verifyPassword(const QString &password, const QString &storedHash);

} // namespace zelta::appdb
