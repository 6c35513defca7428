/*
 * Encrypts a password for storage and decrypts it again with the same key. passwordKey decodes the
 * key both directions take; sealPassword packs nonce, ciphertext and tag into one text, and
 * openPassword cuts it apart by the same fixed sizes. The two must change together, or stored
 * passwords stop opening.
 */
#include "platform/mail/PasswordCipher.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace zelta::mail {
namespace {

constexpr int KeySize = 32;
constexpr int NonceSize = 12;
constexpr int TagSize = 16;
const QString Prefix = QStringLiteral("v1:");

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Context newContext()
{
    return Context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

unsigned char *bytes(QByteArray &data)
{
    return reinterpret_cast<unsigned char *>(data.data());
}

} // namespace

std::optional<QByteArray> passwordKey(const QString &base64)
{
    // Strict decoding: a stray character gives nullopt, where the lenient decoder would skip it
    // and could yield a different key.
    const auto decoded =
        QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != KeySize)
        return std::nullopt;
    return decoded.decoded;
}

QString sealPassword(const QString &password, const QByteArray &key)
{
    if (key.size() != KeySize)
        return {};
    const QByteArray plain = password.toUtf8();
    QByteArray nonce(NonceSize, '\0');
    QByteArray cipher(plain.size(), '\0');
    QByteArray tag(TagSize, '\0');
    Context context = newContext();
    int length = 0;
    // The nonce is drawn afresh on each call, because GCM loses its protection when one repeats
    // under the same key.
    if (!context || RAND_bytes(bytes(nonce), NonceSize) != 1 ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce)) != 1 ||
        EVP_EncryptUpdate(context.get(), bytes(cipher), &length, bytes(plain), int(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), bytes(cipher) + length, &length) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) != 1)
        return {};
    // A 10-byte password gives 12 + 10 + 16 = 38 bytes, so 52 base64 characters and 55 with the
    // prefix.
    return Prefix + QString::fromLatin1((nonce + cipher + tag).toBase64());
}

std::optional<QString> openPassword(const QString &stored, const QByteArray &key)
{
    if (key.size() != KeySize || !stored.startsWith(Prefix))
        return std::nullopt;
    const auto decoded =
        QByteArray::fromBase64Encoding(stored.mid(Prefix.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Exactly 28 bytes is accepted: an empty password leaves no ciphertext between nonce and tag.
    if (!decoded || decoded.decoded.size() < NonceSize + TagSize)
        return std::nullopt;
    const QByteArray &all = decoded.decoded;
    const QByteArray nonce = all.left(NonceSize);
    const QByteArray cipher = all.mid(NonceSize, all.size() - NonceSize - TagSize);
    QByteArray tag = all.right(TagSize);
    QByteArray plain(cipher.size(), '\0');
    Context context = newContext();
    int length = 0;
    // The tag must be set before the final call, which checks it; until that call succeeds, the
    // bytes in plain are unverified and must not be returned.
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce)) != 1 ||
        EVP_DecryptUpdate(context.get(), bytes(plain), &length, bytes(cipher), int(cipher.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(context.get(), bytes(plain) + length, &length) != 1)
        return std::nullopt;
    return QString::fromUtf8(plain);
}

} // namespace zelta::mail
