/*
 * Builds a MIME message and hands it to libcurl for one blocking SMTP transfer. send first has
 * checkMessage vet the server and addresses, then reads the attachment, sets up the connection,
 * the envelope and the headers, and performs the transfer. The helpers above it encode values for
 * the place they go into: headerValue for the subject, dispositionOf for the file name. Errors are
 * returned as text, and an empty text means success throughout. Lists and MIME parts are held by
 * owning pointers that must outlive the transfer, since libcurl keeps only pointers to them.
 */
#include "platform/mail/SmtpClient.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace zelta::mail {
namespace {

// One encoded word carries at most 45 bytes of text, so that it stays within 75 characters.
constexpr int EncodedWordBytes = 45;

// Global setup has to happen once before any handle is made; call_once makes simultaneous first
// sends wait for it instead of repeating it.
void initialiseCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool isPlainAscii(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    return true;
}

// A header value as RFC 2047 encoded words (folded), unless it is plain printable ASCII: a line break in
// it can then never start a header of its own.
QByteArray headerValue(const QString &text)
{
    if (isPlainAscii(text))
        return text.toLatin1();
    QByteArray encoded;
    QString chunk;
    const auto flush = [&] {
        if (chunk.isEmpty())
            return;
        if (!encoded.isEmpty())
            encoded += "\r\n ";
        encoded += "=?UTF-8?B?" + chunk.toUtf8().toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString character(text.at(i));
        // Both halves of a surrogate pair are taken together, because each encoded word must
        // decode to whole characters on its own.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            character += text.at(++i);
        // With 44 bytes in the chunk, a two-byte "é" would make 46, so the chunk is written out
        // first and "é" opens the next word. A full 45 bytes become 60 base64 characters, 72 with
        // the 12 of the markers.
        if ((chunk + character).toUtf8().size() > EncodedWordBytes)
            flush();
        chunk += character;
    }
    flush();
    return encoded;
}

// An attachment's file name for Content-Disposition: an ASCII fallback and the UTF-8 name (RFC 2231).
QByteArray dispositionOf(const QString &name)
{
    // Quotes and backslashes are replaced too, as they would end or alter the quoted string.
    // "relatório.pdf" gives filename="relat_rio.pdf" here, and relat%C3%B3rio.pdf in the UTF-8
    // form added below.
    QString fallback;
    for (QChar c : name)
        fallback += (c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char('"') && c != QLatin1Char('\\'))
                        ? c
                        : QLatin1Char('_');
    QByteArray header = "Content-Disposition: attachment; filename=\"" + fallback.toLatin1() + "\"";
    if (!isPlainAscii(name))
        header += "; filename*=UTF-8''" + QUrl::toPercentEncoding(name);
    return header;
}

// No blank and no control character (a line break, a NUL, an escape, DEL): each could end or change the
// SMTP command the address goes into.
bool isSafeAddress(const QString &address)
{
    static const QRegularExpression form(QStringLiteral(R"(^[^\s\p{Cc}<>()\[\],;:"@]+@[^\s\p{Cc}<>()\[\],;:"@]+$)"));
    return form.match(address).hasMatch();
}

bool isSafeHost(const QString &host)
{
    // The host is pasted into the URL, so ":", "/" and "@", which would start a port, a path or a
    // user part, do not match. This also refuses IPv6 addresses.
    static const QRegularExpression form(QStringLiteral(R"(^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$)"));
    return form.match(host).hasMatch();
}

struct CurlDeleter
{
    void operator()(CURL *curl) const { curl_easy_cleanup(curl); }
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
    void operator()(curl_mime *mime) const { curl_mime_free(mime); }
};
template<typename T> using Owned = std::unique_ptr<T, CurlDeleter>;

void append(Owned<curl_slist> &list, const QByteArray &line)
{
    curl_slist *grown = curl_slist_append(list.get(), line.constData());
    if (grown) {
        // curl_slist_append returns the head of the list, which is the same pointer unless the
        // list was empty. Without release(), reset() would free the very list it is taking over.
        list.release();
        list.reset(grown);
    }
}

// Returns the first reason to refuse the message, or an empty text if there is none. It runs
// before the attachment is opened or the network is touched, and send relies on it when it puts
// the host and addresses into the URL and the envelope.
QString checkMessage(const Server &server, const Message &message)
{
    if (!isSafeHost(server.host))
        return QStringLiteral("servidor de e-mail inválido: \"%1\"").arg(server.host);
    if (server.port <= 0 || server.port > 65535)
        return QStringLiteral("porta do servidor de e-mail inválida: %1").arg(server.port);
    if (!isSafeAddress(message.from))
        return QStringLiteral("remetente inválido: \"%1\"").arg(message.from);
    if (message.to.isEmpty())
        return QStringLiteral("nenhum destinatário");
    for (const QString &to : message.to)
        if (!isSafeAddress(to))
            return QStringLiteral("destinatário inválido: \"%1\"").arg(to);
    return {};
}

} // namespace

QStringList splitAddresses(const QString &text)
{
    QStringList addresses;
    for (const QString &part : text.split(QRegularExpression(QStringLiteral("[;,]"))))
        if (!part.trimmed().isEmpty())
            addresses << part.trimmed();
    return addresses;
}

QString send(const Server &server, const Message &message)
{
    if (const QString refused = checkMessage(server, message); !refused.isEmpty())
        return refused;
    QByteArray attachment;
    if (!message.attachmentPath.isEmpty()) {
        QFile file(message.attachmentPath);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("anexo %1: %2").arg(message.attachmentPath, file.errorString());
        // The whole file is held in memory for the sending.
        attachment = file.readAll();
    }

    initialiseCurl();
    Owned<CURL> curl(curl_easy_init());
    if (!curl)
        return QStringLiteral("libcurl não iniciou");
    CURL *handle = curl.get();
    // Port 465 expects TLS from the first byte, hence smtps; with TLS required on port 587, say,
    // the URL stays smtp and the connection is upgraded by the option below.
    const bool implicitTls = server.tls == Tls::Required && server.port == 465;
    const QByteArray url =
        QStringLiteral("%1://%2:%3").arg(implicitTls ? "smtps" : "smtp", server.host).arg(server.port).toUtf8();
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // curl_easy_setopt is variadic and reads numeric options as long, so int values need the cast
    // here and for the timeouts below.
    curl_easy_setopt(handle, CURLOPT_USE_SSL, long(server.tls == Tls::Required ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // With no file given the option is left unset, and libcurl keeps its default certificates.
    const QByteArray caFile = QFile::encodeName(server.caFile);
    if (!caFile.isEmpty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, long(ConnectTimeout));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, long(SendTimeout));
    // Keeps libcurl from using signals for its timeouts, which would be unsound in a program with
    // several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    const QByteArray user = server.user.toUtf8();
    const QByteArray password = server.password.toUtf8();
    if (server.authenticate) {
        curl_easy_setopt(handle, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, password.constData());
    }
    const QByteArray from = "<" + message.from.toUtf8() + ">";
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.constData());
    // libcurl does not copy this list, so it has to live until the transfer is over; the same
    // holds for headers and partHeaders.
    Owned<curl_slist> recipients;
    for (const QString &to : message.to)
        append(recipients, "<" + to.toUtf8() + ">");
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get());

    Owned<curl_slist> headers;
    append(headers, "From: <" + message.from.toUtf8() + ">");
    // join supplies only the brackets between neighbours, so the outer pair is added around its
    // result.
    append(headers, "To: " + ("<" + message.to.join(QStringLiteral(">, <")) + ">").toUtf8());
    append(headers, "Subject: " + headerValue(message.subject));
    // The C locale gives the English day and month names mail requires, whatever the user's
    // language. The fixed +0000 is right only because the time is taken in UTC.
    append(headers,
           "Date: " + QLocale::c()
                          .toString(QDateTime::currentDateTimeUtc(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss +0000"))
                          .toLatin1());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());

    Owned<curl_mime> mime(curl_mime_init(handle));
    curl_mimepart *text = curl_mime_addpart(mime.get());
    const QByteArray body = message.body.toUtf8();
    // The explicit size keeps a NUL in the body from cutting it short.
    curl_mime_data(text, body.constData(), size_t(body.size()));
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "quoted-printable");
    // Declared outside the block so that it is still there when the transfer runs.
    Owned<curl_slist> partHeaders;
    if (!message.attachmentPath.isEmpty()) {
        curl_mimepart *file = curl_mime_addpart(mime.get());
        curl_mime_data(file, attachment.constData(), size_t(attachment.size()));
        curl_mime_type(file, "application/octet-stream");
        curl_mime_encoder(file, "base64");
        append(partHeaders, dispositionOf(QFileInfo(message.attachmentPath).fileName()));
        // The final 0 leaves ownership with partHeaders; with 1, the list would be freed twice.
        curl_mime_headers(file, partHeaders.get(), 0);
    }
    curl_easy_setopt(handle, CURLOPT_MIMEPOST, mime.get());

    // Zeroed so that a failure for which libcurl writes no detail leaves it empty, and only the
    // general text is returned.
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
    const CURLcode result = curl_easy_perform(handle);
    curl.reset(); // the handle goes before the lists and the message it uses
    if (result == CURLE_OK)
        return {};
    QString why = QString::fromUtf8(curl_easy_strerror(result));
    if (error[0])
        why += QStringLiteral(": ") + QString::fromUtf8(error);
    // A server's reply may echo what was sent, so the password is masked. The check for empty
    // matters: replacing an empty text would insert "***" between the characters of the message.
    if (!server.password.isEmpty())
        why.replace(server.password, QStringLiteral("***"));
    return why;
}

} // namespace zelta::mail
