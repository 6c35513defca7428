#include "appdb/PasswordHash.h"

#include <QByteArray>
#include <QStringList>

#include <atomic>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace zelta::appdb {
namespace {

constexpr auto Scheme = "pbkdf2_sha256";
constexpr int SaltBytes = 16;
constexpr int HashBytes = 32;

std::atomic<quint64> derivations{0};

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    ++derivations;
    const QByteArray secret = password.toUtf8();
    QByteArray out(HashBytes, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()), iterations,
                          EVP_sha256(), HashBytes, reinterpret_cast<unsigned char *>(out.data())) != 1)
        throw std::runtime_error("password hashing failed");
    return out;
}

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(bytes.data()), count) != 1)
        throw std::runtime_error("no random bytes for a password hash");
    return bytes;
}

void checkIterations(int iterations)
{
    if (iterations < 1)
        throw std::invalid_argument("password hash iterations must be positive");
}

QString storedForm(int iterations, const QByteArray &salt, const QByteArray &hash)
{
    return QStringList{QString::fromLatin1(Scheme), QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(hash.toBase64())}
        .join(QLatin1Char('$'));
}

} // namespace

QString hashPassword(const QString &password, int iterations)
{
    checkIterations(iterations);
    const QByteArray salt = randomBytes(SaltBytes);
    return storedForm(iterations, salt, derive(password, salt, iterations));
}

QString decoyHash(int iterations)
{
    checkIterations(iterations);
    return storedForm(iterations, randomBytes(SaltBytes), randomBytes(HashBytes));
}

bool verifyPassword(const QString &password, const QString &storedHash)
{
    const QStringList parts = storedHash.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != QLatin1String(Scheme))
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    if (salt.isEmpty() || expected.size() != HashBytes)
        return false;
    const QByteArray actual = derive(password, salt, iterations);
    return CRYPTO_memcmp(actual.constData(), expected.constData(), HashBytes) == 0;
}

quint64 keyDerivations()
{
    return derivations.load();
}

} // namespace zelta::appdb
