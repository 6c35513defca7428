// Qt's offscreen platform with a desktop of a usual size. Its own screen is 800x800 pixels, smaller than
// the windows are laid out for, so a headless run would show them cut to that size; this one is
// 1920x1080 at 96 dpi. Made before QApplication (which reads the platform's settings once) and kept
// while the application lives.
#pragma once

#include <QByteArray>
#include <QTemporaryFile>

namespace zelta::widgets {

class OffscreenDesktop
{
public:
    OffscreenDesktop()
    {
        QByteArray platform = "offscreen";
        if (m_settings.open()) {
            m_settings.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                             R"( "logicalDpi": 96, "dpr": 1}]})");
            m_settings.flush();
            platform += ":configfile=" + m_settings.fileName().toLocal8Bit();
        }
        qputenv("QT_QPA_PLATFORM", platform);
    }

private:
    QTemporaryFile m_settings;
};

} // namespace zelta::widgets
