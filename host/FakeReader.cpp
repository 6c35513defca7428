#include "host/FakeReader.h"

#include "platform/db/Session.h"
#include "platform/db/Value.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSocketNotifier>

#include <stdexcept>
#include <unistd.h>

namespace zelta::host {
namespace {

const QString ReaderRow = QStringLiteral(" from zelta_pcp.parametro_balanca where estacao = :estacao "
                                         "and codigo_empresa = :empresa");

} // namespace

const QString FakeReader::Workstation = QStringLiteral("EXPEDICAO-01");

FakeReader::FakeReader(db::Session &session, int company) : m_session(session), m_company(company)
{
    if (!m_terminal.isOpen())
        throw std::runtime_error("--fake-reader: no pseudo-terminal could be opened");
    qputenv("ClientName", Workstation.toLatin1());
    const db::Binds row{{QStringLiteral("estacao"), Workstation}, {QStringLiteral("empresa"), company}};
    db::Cursor previous = m_session.select(QStringLiteral("select porta_leitor") + ReaderRow, row);
    m_rowExisted = previous.next();
    if (m_rowExisted && !previous.value(0).isNull())
        m_previousPort = previous.value(0).toText();
    db::Binds port = row;
    port.set(QStringLiteral("porta"), m_terminal.portName());
    if (m_rowExisted)
        m_session.execute(QStringLiteral("update zelta_pcp.parametro_balanca set porta_leitor = :porta "
                                         "where estacao = :estacao and codigo_empresa = :empresa"),
                          port);
    else
        m_session.execute(QStringLiteral("insert into zelta_pcp.parametro_balanca (codigo_empresa, estacao, "
                                         "porta_leitor) values (:empresa, :estacao, :porta)"),
                          port);
}

FakeReader::~FakeReader()
{
    try {
        const db::Binds row{{QStringLiteral("estacao"), Workstation}, {QStringLiteral("empresa"), m_company}};
        if (!m_rowExisted) {
            m_session.execute(QStringLiteral("delete") + ReaderRow, row);
            return;
        }
        db::Binds port = row;
        port.set(QStringLiteral("porta"), m_previousPort ? db::Value(*m_previousPort) : db::Value());
        m_session.execute(QStringLiteral("update zelta_pcp.parametro_balanca set porta_leitor = :porta "
                                         "where estacao = :estacao and codigo_empresa = :empresa"),
                          port);
    } catch (const std::exception &) {
        // The run is over; a row that cannot be put back keeps the pair's name, which opens nothing later.
    }
}

QString FakeReader::scan(const QString &text)
{
    if (!m_terminal.writeLine(text.toUtf8()))
        return QStringLiteral("the barcode could not be written to the reader's pseudo-terminal");
    // The port reads the line and the window handles it within this loop (a message it shows runs the
    // next steps in its own loop).
    const QDeadlineTimer deadline(5000);
    while (m_terminal.unreadBytes() > 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    return m_terminal.unreadBytes() > 0 ? QStringLiteral("no window read the barcode from the reader's port")
                                        : QString();
}

void FakeReader::forwardStandardInput()
{
    m_input = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(m_input.get(), &QSocketNotifier::activated, [this] {
        char buffer[512];
        const ssize_t size = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (size <= 0) {
            m_input->setEnabled(false); // end of input: nothing more to send
            return;
        }
        // Lines typed end with LF; the reader ends them with CR LF. A line read in parts waits for its end.
        m_typed.append(buffer, int(size));
        for (qsizetype end = m_typed.indexOf('\n'); end >= 0; end = m_typed.indexOf('\n')) {
            const QByteArray line = m_typed.left(end).trimmed();
            m_typed.remove(0, end + 1);
            if (!line.isEmpty())
                (void)m_terminal.writeLine(line);
        }
    });
}

} // namespace zelta::host
