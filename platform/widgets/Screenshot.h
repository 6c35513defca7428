// Pictures of windows for tests and the host's --screenshot: the window laid out and painted as it
// shows, also on the offscreen platform.
#pragma once

#include "platform/settings/PrivateFile.h"

#include <QImage>
#include <QString>

class QWidget;

namespace zelta::widgets {

// Shows `window` if needed (hiding it again afterwards), lets it lay itself out and paint, and returns
// its picture.
QImage windowImage(QWidget *window);
// Writes the picture as PNG, creating the folder.
settings::WriteResult saveWindowImage(QWidget *window, const QString &path);
// Writes `image` as PNG into `path`, all or nothing, readable by its owner only.
settings::WriteResult saveImage(const QImage &image, const QString &path);

} // namespace zelta::widgets
