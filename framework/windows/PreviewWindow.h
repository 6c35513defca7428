// The report preview window that both generations use (TF_Preview and TCF_PreviewXE are this window
// under their own names): the viewer with a tool bar of Exit and Print, page navigation with a page
// field, a zoom list, a status line, and keyboard navigation inside the page field. A caller creates
// the window, calls Execute with the report (or sets the viewer's report itself and shows the window
// modally) and releases the window afterwards.
#pragma once

#include "framework/windows/Form.h"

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
    explicit PreviewWindow(QWidget *owner = nullptr);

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

    void FormShow();
    void NumEdit1Enter();
    void NumEdit1Exit();
    // Keyboard navigation in the page field; returns whether the key was used.
    bool NumEdit1KeyDown(int Key, Qt::KeyboardModifiers Shift);
    void ppViewer1PageChange();
    void ppViewer1StatusChange();
    void AdrockComboBox1Change();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void B_ImprimeClick();
    void B_SairClick();
    void Imprime1Click();
    void Irparapgina1Click();
    void Zoom1Click();
    void Sair1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolBar();
    void buildMenu();
    void scrollBy(Qt::Orientation orientation, int steps);
    void scrollTo(int position);
    int scrollBottom() const;

    bool Executed = false; // the report has been generated for the page field
};

} // namespace zelta::windows
