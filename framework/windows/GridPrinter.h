// The component printer of the second generation's list windows (their PrintGrid): it prints a grid view
// as a listing of its visible columns, with the company logo and a title, in a preview window that opens
// maximised and not modally. The view it prints is its current report link.
#pragma once

#include <QObject>
#include <QPointer>

namespace zelta::reports {
class ReportPreview;
}
namespace zelta::widgets {
class GridView;
}

namespace zelta::windows {

class GridPrinter : public QObject
{
    Q_OBJECT
public:
    explicit GridPrinter(QObject *owner = nullptr);

    widgets::GridView *currentLink() const;
    void setCurrentLink(widgets::GridView *view);
    const QString &title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }

    // Opens the preview of the current link and returns it (it frees itself when closed); nullptr when
    // there is no link.
    reports::ReportPreview *preview();

private:
    QPointer<widgets::GridView> m_link;
    QString m_title;
};

} // namespace zelta::windows
