#include "platform/widgets/Screenshot.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace zelta::widgets {

QImage windowImage(QWidget *window)
{
    const bool wasVisible = window->isVisible();
    if (!wasVisible)
        window->show();
    // Pending layout requests and deferred work (first paints, resizes) run before the picture.
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    const QImage image = window->grab().toImage();
    if (!wasVisible)
        window->hide();
    return image;
}

bool saveWindowImage(QWidget *window, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return windowImage(window).save(path, "PNG");
}

} // namespace zelta::widgets
