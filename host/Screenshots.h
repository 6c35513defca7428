// Saves a PNG of every top-level window the host shows, for runs without a display.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class QWidget;

namespace zelta::host {

class Screenshots : public QObject
{
    Q_OBJECT
public:
    // Watches the application for shown top-level windows and writes them into `dir`.
    explicit Screenshots(const QString &dir, QObject *parent = nullptr);

    // Saves every visible top-level window now (windows still open when a command ends).
    void saveVisibleWindows();

    const QStringList &savedFiles() const { return m_saved; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void save(QWidget *window);

    QString m_dir;
    QStringList m_saved;
    int m_counter = 0;
};

} // namespace zelta::host
