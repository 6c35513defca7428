#include "host/Screenshots.h"

#include "platform/widgets/LayoutCheck.h"
#include "platform/widgets/Screenshot.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace zelta::host {

namespace {

// The highest number of the pictures already in `dir` ("007-F_Clientes.png"), so that a later run's pictures
// follow them instead of taking their numbers again.
int lastPictureNumber(const QString &dir)
{
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)-.*\\.png$"));
    int last = 0;
    for (const QString &file : QDir(dir).entryList({QStringLiteral("*.png")}, QDir::Files))
        if (const QRegularExpressionMatch match = numbered.match(file); match.hasMatch())
            last = std::max(last, match.captured(1).toInt());
    return last;
}

} // namespace

Screenshots::Screenshots(const QString &dir, QTextStream &err, QObject *parent)
    : QObject(parent), m_dir(dir), m_err(err)
{
    QDir().mkpath(m_dir);
    m_counter = lastPictureNumber(m_dir);
    qApp->installEventFilter(this);
}

bool Screenshots::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends ShowToParent once the window's own show handling (its start-up, which may let events run) has
    // returned; a picture asked for on Show could be taken in the middle of it.
    if (event->type() == QEvent::ShowToParent && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow()) {
            // Grab once the window has laid itself out and painted.
            QPointer<QWidget> window(widget);
            QTimer::singleShot(0, this, [this, window] {
                if (window && window->isVisible())
                    save(window);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void Screenshots::saveVisibleWindows()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            save(window);
}

void Screenshots::save(QWidget *window)
{
    QString name =
        window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : window->objectName();
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    const QString file =
        QDir(m_dir).filePath(QStringLiteral("%1-%2.png").arg(++m_counter, 3, 10, QChar(u'0')).arg(name));
    if (const settings::WriteResult written = widgets::saveImage(window->grab().toImage(), file); written) {
        m_saved << file;
        if (m_checkLayout)
            checkLayout(window, QFileInfo(file).fileName());
    } else {
        m_err << "zelta-host: screenshot: " << written.error() << Qt::endl;
        m_failed = true;
    }
}

void Screenshots::checkLayout(QWidget *window, const QString &picture)
{
    for (const QString &fault : widgets::layoutFaults(window))
        if (!m_faults.contains(fault)) {
            m_faults.insert(fault);
            m_err << "layout: " << picture << ": " << fault << Qt::endl;
        }
}

namespace {

// The page controls of `page` that are not inside another page control of it.
QList<QTabWidget *> innerPageControls(QWidget *page)
{
    QList<QTabWidget *> inner;
    for (QTabWidget *tabs : page->findChildren<QTabWidget *>()) {
        QWidget *parent = tabs->parentWidget();
        while (parent != page && !qobject_cast<QTabWidget *>(parent))
            parent = parent->parentWidget();
        if (parent == page && tabs->isVisibleTo(page))
            inner << tabs;
    }
    return inner;
}

} // namespace

void showEveryTab(QTabWidget &tabs, QTextStream &out, Screenshots *screenshots)
{
    for (int i = 0; i < tabs.count(); ++i) {
        if (!tabs.isTabVisible(i))
            continue;
        tabs.setCurrentIndex(i);
        QCoreApplication::processEvents();
        out << "tab: " << tabs.tabText(i) << Qt::endl;
        if (screenshots)
            screenshots->saveVisibleWindows();
        // A page's own page controls show each of their pages in turn, from their second one.
        for (QTabWidget *inner : innerPageControls(tabs.widget(i)))
            if (inner->count() > 1)
                showEveryTab(*inner, out, screenshots);
    }
    tabs.setCurrentIndex(0);
}

} // namespace zelta::host
