// Sends one e-mail through an SMTP server (libcurl): a sender, several recipients, a UTF-8 subject and
// text body, an optional attachment. The password crosses the network only as the TLS mode allows: with
// TLS required the connection is implicit TLS on port 465 and STARTTLS everywhere else, never plain text;
// certificates are always verified. A connect limit and an overall limit keep a dead server from hanging
// the caller. Addresses with line breaks are refused and the subject is encoded as a header value, so no
// typed value can add a header.
#pragma once

#include <QString>
#include <QStringList>

namespace zelta::mail {

enum class Tls {
    Opportunistic, // STARTTLS when the server offers it, else plain text
    Required,      // implicit TLS on port 465, STARTTLS required on any other port
};

struct Server
{
    QString host;
    int port = 25;
    bool authenticate = false;
    QString user;
    QString password;
    Tls tls = Tls::Opportunistic;
    QString caFile; // certificates to trust; empty: the system's
};

struct Message
{
    QString from;
    QStringList to;
    QString subject;
    QString body;           // text/plain, UTF-8
    QString attachmentPath; // empty: none
};

// The limits of one sending, in seconds.
inline constexpr int ConnectTimeout = 15;
inline constexpr int SendTimeout = 120;

// Addresses separated by ";" or ",", trimmed, empty ones dropped.
QStringList splitAddresses(const QString &text);

// Sends the message; an empty string when the server accepted it, else why not (never the password).
[[nodiscard]] QString send(const Server &server, const Message &message);

} // namespace zelta::mail
