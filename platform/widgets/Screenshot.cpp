/*
 * Paints a window into an image and writes images as PNG through the private-file writer, so that
 * saveWindowImage() is just the two steps joined after making the folder.
 */
#include "platform/widgets/Screenshot.h"

#include "platform/settings/PrivateFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace zelta::widgets {

QImage windowImage(QWidget *window)
{
    // Remembered so that only a window shown here is hidden again; one already on screen stays
    // there.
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

settings::WriteResult saveWindowImage(QWidget *window, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return saveImage(windowImage(window), path);
}

settings::WriteResult saveImage(const QImage &image, const QString &path)
{
    return settings::writePrivateFile(path, [&image](QFile &file) {
        // The callback reports success with an empty string and failure with the text to show.
        return image.save(&file, "PNG") ? QString() : QStringLiteral("the picture cannot be encoded as PNG");
    });
}

} // namespace zelta::widgets
