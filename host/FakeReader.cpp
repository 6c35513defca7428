/*
 * Points a workstation's reader row at a pseudo-terminal and feeds barcodes into it. The
 * constructor saves the row's former state in a second table and commits both changes together;
 * the destructor, or the next constructor after a killed run, restores from that table. Text from
 * scan() and from standard input goes through send() into one queue, which flush() empties as far
 * as the terminal takes it, and a notifier calls flush() again when there is room.
 */
#include "host/FakeReader.h"

#include "platform/db/Session.h"
#include "platform/db/Transaction.h"
#include "platform/db/Value.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSocketNotifier>

#include <stdexcept>
#include <unistd.h>

namespace zelta::host {
namespace {

// The tail of a statement, put after a column list or after "delete", so the leading blank is
// needed.
const QString ReaderRow = QStringLiteral(" from zelta_pcp.parametro_balanca where estacao = :estacao "
                                         "and codigo_empresa = :empresa");
const QString SetPort = QStringLiteral("update zelta_pcp.parametro_balanca set porta_leitor = :porta "
                                       "where estacao = :estacao and codigo_empresa = :empresa");
const QString SavedRow = QStringLiteral(" from zelta.leitor_substituido where estacao = :estacao "
                                        "and codigo_empresa = :empresa");

// A scan waits this long for the port to read its line.
constexpr int ScanMs = 5000;

} // namespace

const QString FakeReader::Workstation = QStringLiteral("EXPEDICAO-01");

FakeReader::FakeReader(db::Session &session, int company) : m_session(session), m_company(company)
{
    if (!m_terminal.isOpen())
        throw std::runtime_error("--fake-reader: no pseudo-terminal could be opened");
    qputenv("ClientName", Workstation.toLatin1());
    // Must come before the row is read: otherwise the device left by a killed run would be saved
    // as the row's own port.
    restoreLeftRow();
    const db::Binds row{{QStringLiteral("estacao"), Workstation}, {QStringLiteral("empresa"), company}};
    db::Transaction transaction(m_session);
    bool rowExisted = false;
    db::Value previousPort;
    {
        // The cursor lives in its own block, so it is gone before the statements below write to
        // the same row.
        db::Cursor previous = m_session.select(QStringLiteral("select porta_leitor") + ReaderRow, row);
        rowExisted = previous.next();
        if (rowExisted)
            previousPort = previous.value(0);
    }
    db::Binds saved = row;
    // Tells a row with an empty port from no row at all: the first is restored by an update, the
    // second by deleting what this run inserts.
    saved.set(QStringLiteral("existia"), rowExisted ? 1 : 0);
    saved.set(QStringLiteral("porta"), previousPort);
    m_session.execute(QStringLiteral("insert into zelta.leitor_substituido (codigo_empresa, estacao, linha_existia, "
                                     "porta_leitor) values (:empresa, :estacao, :existia, :porta)"),
                      saved);
    db::Binds port = row;
    port.set(QStringLiteral("porta"), m_terminal.portName());
    if (rowExisted)
        m_session.execute(SetPort, port);
    else
        m_session.execute(QStringLiteral("insert into zelta_pcp.parametro_balanca (codigo_empresa, estacao, "
                                         "porta_leitor) values (:empresa, :estacao, :porta)"),
                          port);
    // The saved state and the changed row become permanent together, so a changed row has its
    // former state on record.
    transaction.commit();
    m_room = std::make_unique<QSocketNotifier>(m_terminal.masterDescriptor(), QSocketNotifier::Write);
    // A write notifier starts enabled and would fire again and again while the terminal has room;
    // flush() turns it on only when bytes are left.
    m_room->setEnabled(false);
    QObject::connect(m_room.get(), &QSocketNotifier::activated, [this] { flush(); });
}

FakeReader::~FakeReader()
{
    // An exception that left a destructor would end the program.
    try {
        restoreLeftRow();
    } catch (const std::exception &) {
        // The run is over; the row left on the pair's device is put back by the next run, and names no
        // device any port opens meanwhile.
    }
}

void FakeReader::restoreLeftRow()
{
    const db::Binds row{{QStringLiteral("estacao"), Workstation}, {QStringLiteral("empresa"), m_company}};
    db::Transaction transaction(m_session);
    bool rowExisted = false;
    db::Value port;
    {
        db::Cursor saved = m_session.select(QStringLiteral("select linha_existia, porta_leitor") + SavedRow, row);
        // No saved state means no row to put back, as on a first run or after a run that ended
        // normally.
        if (!saved.next())
            return;
        rowExisted = saved.value(0).toInteger() == 1;
        port = saved.value(1);
    }
    if (rowExisted) {
        db::Binds restored = row;
        restored.set(QStringLiteral("porta"), port);
        m_session.execute(SetPort, restored);
    } else {
        m_session.execute(QStringLiteral("delete") + ReaderRow, row);
    }
    // Removed in the same transaction as the restore, so a later run cannot apply the old state a
    // second time.
    m_session.execute(QStringLiteral("delete") + SavedRow, row);
    transaction.commit();
}

void FakeReader::send(const QByteArray &line)
{
    m_outgoing += line + "\r\n";
    flush();
}

void FakeReader::flush()
{
    // A short write keeps the rest queued: of the 5 bytes of "ABC" with CR LF, a write of 3 leaves
    // 2 and turns the notifier on. A negative result drops the queue and turns it off.
    const qsizetype written = m_terminal.writeSome(m_outgoing);
    if (written < 0) {
        m_failed = true;
        m_outgoing.clear();
    } else {
        m_outgoing.remove(0, written);
    }
    m_room->setEnabled(!m_outgoing.isEmpty());
}

QString FakeReader::scan(const QString &text)
{
    // Reset before send(), whose first write may already set it.
    m_failed = false;
    send(text.toUtf8());
    // The port reads the line and the window handles it within this loop (a message it shows runs the
    // next steps in its own loop).
    const QDeadlineTimer deadline(ScanMs);
    // An empty queue is not enough, since bytes may still lie unread in the terminal. The deadline
    // is checked between passes, so a handler that runs its own loop can outlast it.
    while (!m_failed && (!m_outgoing.isEmpty() || m_terminal.unreadBytes() > 0) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    // Checked first: a failed write also empties the queue, which would otherwise pass for a line
    // that was read.
    if (m_failed)
        return QStringLiteral("the barcode could not be written to the reader's pseudo-terminal");
    return !m_outgoing.isEmpty() || m_terminal.unreadBytes() > 0
               ? QStringLiteral("no window read the barcode from the reader's port")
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
        // One read can hold several lines or part of one: "12", LF, "34" sends "12" and keeps "34"
        // for the next read. Blank lines are dropped.
        for (qsizetype end = m_typed.indexOf('\n'); end >= 0; end = m_typed.indexOf('\n')) {
            const QByteArray line = m_typed.left(end).trimmed();
            m_typed.remove(0, end + 1);
            if (!line.isEmpty())
                send(line);
        }
    });
}

} // namespace zelta::host
