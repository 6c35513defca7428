// The report preview window that both generations use (TF_Preview and TCF_PreviewXE, below, are this
// window under their own names): the viewer with a tool bar of Exit and Print, page navigation with a page
// field, a zoom list, a status line, and keyboard navigation inside the page field. A caller creates
// the window, calls Execute with the report (or sets the viewer's report itself and shows the window
// modally) and releases the window afterwards.
#pragma once

#include "framework/windows/Form.h"
#include "platform/widgets/LayoutBuilder.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QToolButton;

namespace zelta::reports {
class Report;
}
namespace zelta::widgets {
class NumericEdit;
}

namespace zelta::windows {

class PreviewViewer;

class PreviewWindow : public Form
{
    Q_OBJECT
public:
    PreviewWindow(QWidget *owner, const QString &name);

    PreviewViewer *ppViewer1;
    QFrame *Panel1;
    QLabel *L_Status;
    QFrame *ToolBar1;
    QToolButton *B_Imprime;
    QFrame *ToolButton7;
    QToolButton *B_Sair;
    QFrame *Panel4;
    QFrame *Panel2;
    QToolButton *SpeedButton3;
    QToolButton *SpeedButton4;
    QToolButton *SpeedButton5;
    QToolButton *SpeedButton6;
    widgets::NumericEdit *NumEdit1;
    QLabel *Label2;
    QFrame *Panel3;
    QLabel *Label3;
    QComboBox *AdrockComboBox1;
    QMenu *PopupMenu1;
    QAction *Imprime1;
    QAction *N1;
    QAction *Irparapgina1;
    QAction *Zoom1;
    QAction *N3;
    QAction *Sair1;

    // Shows the report (not owned) modally; the viewer stays on it afterwards.
    void Execute(reports::Report *Report);

    virtual void FormShow();
    virtual void NumEdit1Enter();
    virtual void NumEdit1Exit();
    // Keyboard navigation in the page field; returns whether the key was used.
    virtual bool NumEdit1KeyDown(int Key, Qt::KeyboardModifiers Shift);
    virtual void ppViewer1PageChange();
    virtual void ppViewer1StatusChange();
    virtual void AdrockComboBox1Change();
    virtual void SpeedButton1Click();
    virtual void SpeedButton2Click();
    virtual void SpeedButton3Click();
    virtual void SpeedButton4Click();
    virtual void SpeedButton5Click();
    virtual void SpeedButton6Click();
    virtual void B_ImprimeClick();
    virtual void B_SairClick();
    virtual void Imprime1Click();
    virtual void Irparapgina1Click();
    virtual void Zoom1Click();
    virtual void Sair1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolBar(widgets::LayoutBuilder<PreviewWindow> &ui);
    void scrollBy(Qt::Orientation orientation, int steps);
    void scrollTo(int position);
    int scrollBottom() const;

    bool Executed = false; // the report has been generated for the page field
};

// The first generation's preview (unit U_Preview).
class TF_Preview : public PreviewWindow
{
    Q_OBJECT
public:
    explicit TF_Preview(QWidget *owner = nullptr);
};

// The second generation's twin (unit U_PreviewXE), identical in components, texts and behaviour.
class TCF_PreviewXE : public PreviewWindow
{
    Q_OBJECT
public:
    explicit TCF_PreviewXE(QWidget *owner = nullptr);
};

} // namespace zelta::windows
