// Qt's offscreen platform with a desktop of a usual size. Its own screen is 800x800 pixels, smaller than
// the windows are laid out for, so a headless run would show them cut to that size; this one is
// 1920x1080 at 96 dpi. Made before QApplication (which reads the platform's settings once) and kept
// while the application lives. The platform stops the program on a settings file it cannot read, so a
// file that could not be written whole (a full temporary folder) is not given to it: the run then
// keeps Qt's own screen, and problem() says why.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

namespace zelta::widgets {

class OffscreenDesktop
{
public:
    OffscreenDesktop()
    {
        QByteArray platform = "offscreen";
        const QByteArray settings = R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, )"
                                    R"("height": 1080, "logicalDpi": 96, "dpr": 1}]})";
        if (!m_settings.open())
            m_problem = m_settings.errorString();
        else if (m_settings.write(settings) != settings.size() || !m_settings.flush())
            m_problem = QStringLiteral("%1: %2").arg(m_settings.fileName(), m_settings.errorString());
        else
            platform += ":configfile=" + m_settings.fileName().toLocal8Bit();
        qputenv("QT_QPA_PLATFORM", platform);
    }

    // Why the desktop's settings could not be written; empty when they were.
    const QString &problem() const { return m_problem; }

private:
    QTemporaryFile m_settings;
    QString m_problem;
};

} // namespace zelta::widgets
