// A text that acts as a link: the hand cursor and bold underlined text under the mouse, underlined text
// otherwise; red while pressed, navy once released; a click (press and release on it) runs onClick
// through the exception boundary.
#pragma once

#include <QLabel>

#include <functional>

namespace zelta::widgets {

class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

    std::function<void()> onClick;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setLook(bool bold, const QColor &colour);
};

} // namespace zelta::widgets
