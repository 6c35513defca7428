// The SMTP client against the local receiver, and the stored password's cipher.
#include "platform/mail/PasswordCipher.h"
#include "platform/mail/SmtpClient.h"
#include "tests/platform/mail/MailSink.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace zelta::mail {
namespace {

using testing::MailSink;
using testing::partContent;

// The header block of a raw message, its lines unfolded.
QStringList headers(const QByteArray &raw)
{
    QString head = QString::fromLatin1(raw.left(raw.indexOf("\r\n\r\n")));
    // A folded header goes on in a line that begins with a blank or tab, so that break and its
    // indentation become one blank before the split. A break followed by anything else stays a
    // header boundary.
    head.replace(QRegularExpression(QStringLiteral("\r\n[ \t]+")), QStringLiteral(" "));
    return head.split(QStringLiteral("\r\n"));
}

// The first match wins and the colon is part of the comparison, so asking for "To" does not find a
// longer name that begins with it. For "Subject: x" the value starts at index 8 and is trimmed to
// "x". A missing header and an empty one both give an empty string.
QString header(const QByteArray &raw, const QString &name)
{
    for (const QString &line : headers(raw))
        if (line.startsWith(name + QLatin1Char(':'), Qt::CaseInsensitive))
            return line.mid(name.size() + 1).trimmed();
    return {};
}

// "=?UTF-8?B?...?=" words decoded.
QString decodeWords(const QString &value)
{
    static const QRegularExpression word(QStringLiteral(R"(=\?UTF-8\?B\?([^?]*)\?=)"));
    QString text;
    // A long subject may be split into several encoded words. Each is decoded by itself and joined
    // without the blanks between them, as adjacent encoded words are meant to be read. Once one
    // word is found, text outside the words is dropped; a value without any comes back as it is.
    for (auto match = word.globalMatch(value); match.hasNext();)
        text += QString::fromUtf8(QByteArray::fromBase64(match.next().captured(1).toLatin1()));
    return text.isEmpty() ? value : text;
}

class SmtpClient : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
    // folder.
    void SetUp() override { ASSERT_TRUE(files.isValid()); }

    // EXPECT is used because the fatal ASSERT macros need a function that returns void. The file
    // closes when the function returns, so its content is written out before a caller uses the
    // path.
    QString file(const QString &name, const QByteArray &content)
    {
        const QString path = files.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return path;
    }

    // The user and default password match what the tests pass to the receiver as --user and
    // --password; a test that wants the login refused gives another password.
    Server server(int port, const QString &password = QStringLiteral("segredo"))
    {
        Server s;
        s.host = QStringLiteral("127.0.0.1");
        s.port = port;
        s.authenticate = true;
        s.user = QStringLiteral("vendas@frigorifico.com.br");
        s.password = password;
        return s;
    }

    Message message()
    {
        Message m;
        m.from = QStringLiteral("vendas@frigorifico.com.br");
        // The list mixes both separators and ends in a comma and nothing after it. The envelope is
        // expected to hold two addresses, so the empty tail must drop out.
        m.to = splitAddresses(QStringLiteral("cliente@importer.cn; banco@bank.com ,"));
        m.subject = QStringLiteral("Documentos da invoice 40/24 – Pré-embarque");
        m.body = QStringLiteral("Segue o documento.\nAtenciosamente");
        // The length is given in bytes: "PK", two control bytes and a blank make 5, and the word
        // after them makes 9 because its accented letter takes two in UTF-8, 14 in all. The blank
        // and the accent in the file name make the client encode it.
        m.attachmentPath = file(QStringLiteral("Packing Lista ç.docx"), QByteArray("PK\x03\x04 conteúdo", 14));
        return m;
    }

    QTemporaryDir files;
};

TEST_F(SmtpClient, SendsEnvelopeSubjectBodyAndAttachment)
{
    MailSink sink({"--user", "vendas@frigorifico.com.br", "--password", "segredo"});
    ASSERT_NE(sink.port(), 0);
    const Message sent = message();
    // send() answers with an error text, and an empty one means the message was accepted.
    ASSERT_EQ(send(server(sink.port()), sent), QString());

    // This has to be fatal, because first() on an empty list is undefined.
    ASSERT_EQ(sink.messages().size(), 1);
    const QByteArray raw = sink.messages().first();
    const QJsonObject envelope = sink.envelope(0);
    EXPECT_EQ(envelope.value("from").toString(), sent.from);
    EXPECT_EQ(envelope.value("to").toVariant().toStringList(), QStringList({"cliente@importer.cn", "banco@bank.com"}));
    EXPECT_EQ(envelope.value("user").toString(), sent.from);
    EXPECT_EQ(decodeWords(header(raw, "Subject")), sent.subject);
    EXPECT_TRUE(raw.contains("Segue o documento."));
    // The name appears without its folder and percent-encoded from UTF-8: the blank is %20 and the
    // accented letter its two bytes, C3 and A7.
    EXPECT_TRUE(raw.contains("filename*=UTF-8''Packing%20Lista%20%C3%A7.docx"));
    QFile attachment(sent.attachmentPath);
    ASSERT_TRUE(attachment.open(QIODevice::ReadOnly));
    // Decoding from Base64 skips the line breaks of the wrapped text, so the result can be
    // compared with the file byte for byte.
    EXPECT_EQ(partContent(raw, "Content-Disposition: attachment"), attachment.readAll());
}

TEST_F(SmtpClient, RefusalsAndUnreachableServersAreErrorsThatNeverShowThePassword)
{
    MailSink sink({"--user", "vendas@frigorifico.com.br", "--password", "segredo", "--refuse", "banco@bank.com"});
    ASSERT_NE(sink.port(), 0);
    struct Case
    {
        const char *name;
        Server server;
        Message message;
    };
    // Left as message() builds it: its second recipient is the one the receiver was told to
    // refuse, and one refusal must fail the whole send.
    Message refused = message();
    Message noSender = message();
    noSender.from.clear();
    Message injected = message();
    injected.to = QStringList{QStringLiteral("cliente@importer.cn\r\nBcc: outro@x.com")};
    // Every control character, not only line breaks: NUL, SOH, ESC, DEL and a C1 control.
    const auto withControl = [this](const QString &to, const QString &from = {}) {
        // The list is cut to one recipient that --refuse does not name, so a refused recipient
        // cannot be what makes these cases fail.
        Message m = message();
        m.to = QStringList{to};
        if (!from.isEmpty())
            m.from = from;
        return m;
    };
    const Case cases[] = {
        {"wrong password", server(sink.port(), QStringLiteral("senha-errada")), message()},
        {"refused recipient", server(sink.port()), refused},
        {"no sender (the user is no employee)", server(sink.port()), noSender},
        {"an address with a line break", server(sink.port()), injected},
        {"an address with a NUL", server(sink.port()),
         withControl(QStringLiteral("cliente@importer.cn%1x").arg(QChar(0)))},
        {"an address with SOH", server(sink.port()), withControl(QStringLiteral("cli\x01ente@importer.cn"))},
        {"an address with ESC", server(sink.port()), withControl(QStringLiteral("cliente@importer\x1b.cn"))},
        {"an address with DEL", server(sink.port()), withControl(QStringLiteral("cliente\x7f@importer.cn"))},
        {"an address with a C1 control", server(sink.port()), withControl(QStringLiteral("cliente@importer.cn\u0085"))},
        {"a sender with a control character", server(sink.port()),
         withControl(QStringLiteral("cliente@importer.cn"), QStringLiteral("vendas\x01@frigorifico.com.br"))},
        {"nobody listening", server(1, QStringLiteral("senha-errada")), message()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString error = send(c.server, c.message);
        EXPECT_FALSE(error.isEmpty());
        // The check needs a password that is not empty, since every string contains the empty one;
        // each case has one.
        EXPECT_FALSE(error.contains(c.server.password));
    }
    // One receiver serves the whole table, so this also proves that the refused recipient did not
    // leave a copy for the accepted one.
    EXPECT_TRUE(sink.messages().isEmpty());
}

TEST_F(SmtpClient, ASubjectWithALineBreakCannotAddAHeader)
{
    MailSink sink;
    ASSERT_NE(sink.port(), 0);
    Message m = message();
    // Unlike an address with a line break, such a subject is still sent. Had the break gone out
    // raw, the second part would start a line of its own and header() would find it as a Bcc.
    m.subject = QStringLiteral("Invoice\r\nBcc: espiao@x.com");
    ASSERT_EQ(send(server(sink.port()), m), QString());
    ASSERT_EQ(sink.messages().size(), 1);
    EXPECT_TRUE(header(sink.messages().first(), "Bcc").isEmpty());
    EXPECT_EQ(sink.envelope(0).value("to").toVariant().toStringList(),
              QStringList({"cliente@importer.cn", "banco@bank.com"}));
}

TEST_F(SmtpClient, TlsRequiredNeverFallsBackToPlainText)
{
    MailSink sink({"--user", "vendas@frigorifico.com.br", "--password", "segredo"});
    ASSERT_NE(sink.port(), 0);
    Server s = server(sink.port());
    // The login is right and the receiver was started without --starttls, so this setting is what
    // separates the test from the successful send above.
    s.tls = Tls::Required;
    EXPECT_FALSE(send(s, message()).isEmpty());
    EXPECT_TRUE(sink.messages().isEmpty());
}

TEST_F(SmtpClient, TlsRequiredSendsThroughStartTlsWithAVerifiedCertificate)
{
    const QString certificate = files.filePath(QStringLiteral("cert.pem"));
    const QString key = files.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    // The client connects to an IP address, so the certificate must name that address in
    // subjectAltName to pass verification. With -nodes the key has no passphrase to ask for.
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                   "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate});
    ASSERT_TRUE(openssl.waitForFinished(60000) && openssl.exitCode() == 0) << openssl.readAllStandardError().data();
    MailSink sink({"--user", "vendas@frigorifico.com.br", "--password", "segredo", "--starttls", certificate, key});
    ASSERT_NE(sink.port(), 0);
    Server s = server(sink.port());
    s.tls = Tls::Required;
    EXPECT_FALSE(send(s, message()).isEmpty()) << "the system does not trust the test's certificate";
    // A self-signed certificate is its own issuer, so giving it as the authority file completes
    // the chain. The single message counted below also shows that the send before this one
    // delivered nothing.
    s.caFile = certificate;
    EXPECT_EQ(send(s, message()), QString());
    EXPECT_EQ(sink.messages().size(), 1);
}

TEST(PasswordCipher, SealedFormOpensOnlyWithItsKeyAndHoldsNoPassword)
{
    const QByteArray key = *passwordKey(QString::fromLatin1(QByteArray(32, 'k').toBase64()));
    const QByteArray other = *passwordKey(QString::fromLatin1(QByteArray(32, 'o').toBase64()));
    const QString password = QStringLiteral("s3nh@ secreta ç");
    const QString sealed = sealPassword(password, key);
    EXPECT_TRUE(sealed.startsWith(QLatin1String("v1:")));
    EXPECT_FALSE(sealed.contains(password));
    EXPECT_NE(sealPassword(password, key), sealed) << "a random nonce per sealing";
    EXPECT_EQ(openPassword(sealed, key), password);
    QString tampered = sealed;
    // Index 10 lies past the three characters of "v1:", inside the sealed data. Choosing between
    // two letters guarantees a change whichever character stood there.
    tampered[10] = tampered[10] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    // A wrong key, an altered text, a text without the prefix and an empty one must each give no
    // value, never a wrong password.
    for (const auto &[stored, with] : {std::pair{sealed, other}, std::pair{tampered, key},
                                       std::pair{QStringLiteral("senha antiga"), key}, std::pair{QString(), key}})
        EXPECT_EQ(openPassword(stored, with), std::nullopt) << stored.toStdString();
    EXPECT_EQ(passwordKey(QStringLiteral("curta")), std::nullopt);
}

} // namespace
} // namespace zelta::mail
