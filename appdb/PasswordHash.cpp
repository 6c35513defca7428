#include "appdb/PasswordHash.h"

#include <QByteArray>
#include <QSet>
#include <QStringList>

#include <atomic>
#include <mutex>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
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

// The credentials this process has verified, so that checking one again costs no derivation. Each is kept
// as an HMAC of the stored hash and the password under a key drawn at random for this process: a changed
// hash or another password gives another tag, and neither the password nor a cheap hash of it is kept.
// Only matches are kept, so a wrong password is derived and refused every time. Nothing leaves memory.
class VerifiedCredentials
{
public:
    bool contains(const QString &password, const QString &storedHash)
    {
        const QByteArray t = tag(password, storedHash);
        const std::lock_guard lock(m_mutex);
        return m_tags.contains(t);
    }

    void insert(const QString &password, const QString &storedHash)
    {
        const QByteArray t = tag(password, storedHash);
        const std::lock_guard lock(m_mutex);
        m_tags.insert(t);
    }

private:
    QByteArray tag(const QString &password, const QString &storedHash) const
    {
        // The hash's text has no NUL, so the NUL after it keeps every (hash, password) pair distinct.
        QByteArray message = storedHash.toUtf8();
        message.append('\0');
        message.append(password.toUtf8());
        QByteArray out(EVP_MAX_MD_SIZE, Qt::Uninitialized);
        unsigned int length = 0;
        if (!HMAC(EVP_sha256(), m_key.constData(), int(m_key.size()),
                  reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()),
                  reinterpret_cast<unsigned char *>(out.data()), &length))
            throw std::runtime_error("password check failed");
        OPENSSL_cleanse(message.data(), size_t(message.size()));
        out.resize(int(length));
        return out;
    }

    const QByteArray m_key = randomBytes(HashBytes);
    std::mutex m_mutex;
    QSet<QByteArray> m_tags;
};

VerifiedCredentials &verifiedCredentials()
{
    static VerifiedCredentials credentials;
    return credentials;
}

bool derivedMatch(const QString &password, const QString &storedHash)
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
    VerifiedCredentials &verified = verifiedCredentials();
    if (verified.contains(password, storedHash))
        return true;
    if (!derivedMatch(password, storedHash))
        return false;
    verified.insert(password, storedHash);
    return true;
}

quint64 keyDerivations()
{
    return derivations.load();
}

} // namespace zelta::appdb
