// The component printer of the second-generation list window: it previews its current report link, a
// grid view, as a listing of the view's visible columns over the rows of its dataset, in a preview window
// of its own that opens maximised and not modally.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace zelta::widgets {
class GridView;
}

namespace zelta::windows {

class ComponentPrinter : public QObject
{
    Q_OBJECT
public:
    explicit ComponentPrinter(QObject *owner = nullptr);
    ~ComponentPrinter() override;

    // The grid view that preview() prints; none until a descendant links one.
    widgets::GridView *currentLink() const;
    void setCurrentLink(widgets::GridView *view);
    // The listing's title.
    QString title;

    // Opens the preview of the current link and returns at once; the preview window frees itself when
    // closed. Nothing happens without a link over a dataset. Returns the preview window.
    QWidget *preview();

private:
    QPointer<widgets::GridView> m_link;
};

} // namespace zelta::windows
