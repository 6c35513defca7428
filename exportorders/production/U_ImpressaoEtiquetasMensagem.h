// The label reader's message window: borderless and centred, a panel carrying the main text, a centred
// word-wrapped label for a second text, and "&Sim", "&Não" and "&OK" (the caller shows the ones it
// needs). Showing it sounds the system beep. `resultado` tells which button closed it.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace zelta::exportorders {

class TF_ImpressaoEtiquetasMensagem : public QWidget
{
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasMensagem(QWidget *owner = nullptr);

    QLabel *Panel1;
    QLabel *Label1;
    QPushButton *BtnSim;
    QPushButton *BtnNao;
    QPushButton *BtnOk;

    int resultado = 0; // 6 after "&Sim", 7 after "&Não", 1 after "&OK"
    bool montagem_pallet = false;

    // Shows the main text (and a second one) with only "&OK".
    void mostraAviso(const QString &principal, const QString &detalhe = {});

protected:
    void showEvent(QShowEvent *event) override;

private:
    void answer(int result, int modalResult, bool leaveActiveControl);
};

} // namespace zelta::exportorders
