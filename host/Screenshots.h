// Saves a PNG of every top-level window the host shows, for runs without a display.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QTextStream>

class QTabWidget;
class QWidget;

namespace zelta::host {

class Screenshots : public QObject
{
    Q_OBJECT
public:
    // Watches the application for shown top-level windows and writes them into `dir`, readable by
    // their owner only, numbered after the pictures already there; a picture that cannot be written is
    // reported on `err`.
    Screenshots(const QString &dir, QTextStream &err, QObject *parent = nullptr);

    // Saves every visible top-level window now (windows still open when a command ends).
    void saveVisibleWindows();

    // Each window pictured is also checked for faults of its layout (widgets::layoutFaults), each fault
    // reported once on `err` ("layout: 012-F_Clientes.png: ...").
    void setLayoutCheck(bool on) { m_checkLayout = on; }
    qsizetype layoutFaultCount() const { return m_faults.size(); }

    const QStringList &savedFiles() const { return m_saved; }
    // Whether a picture could not be written.
    bool failed() const { return m_failed; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void save(QWidget *window);
    void checkLayout(QWidget *window, const QString &picture);

    QString m_dir;
    QTextStream &m_err;
    QStringList m_saved;
    bool m_failed = false;
    int m_counter = 0;
    bool m_checkLayout = false;
    QSet<QString> m_faults;
};

// Shows each visible page of `tabs` in turn, and each page of the page controls inside it, naming it on `out`
// ("tab: CAPTION") and saving the visible windows once it shows (when `screenshots` is set); the first page is
// shown again at the end.
void showEveryTab(QTabWidget &tabs, QTextStream &out, Screenshots *screenshots);

} // namespace zelta::host
