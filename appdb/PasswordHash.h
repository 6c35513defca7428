// Salted password hashes for the stand-in server's logins and roles: PBKDF2-HMAC-SHA256 with a
// random 16-byte salt, stored as "pbkdf2_sha256$<iterations>$<salt>$<hash>" (base64 parts).
#pragma once

#include <QString>

namespace zelta::appdb {

// The fewest iterations that the server settings may ask for: fewer make stored hashes cheap to attack.
constexpr int MinimumPasswordIterations = 100000;

QString hashPassword(const QString &password, int iterations);

// A well-formed hash of `iterations` that no password matches (random salt and key). Making it derives
// nothing; checking a password against it costs one derivation, as against a stored hash.
QString decoyHash(int iterations);

// True when `password` matches the stored hash; false for a malformed hash. A match is remembered for the
// life of the process (in memory only), so the same password against the same stored hash is not derived
// again; a mismatch is derived every time.
bool verifyPassword(const QString &password, const QString &storedHash);

// How many key derivations this process has run (what a login costs, counted instead of timed).
quint64 keyDerivations();

} // namespace zelta::appdb
