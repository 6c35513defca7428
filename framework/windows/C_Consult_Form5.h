// TF_Consult_Form5: the first generation's consultation window: a single window with Find, Details,
// Print and Chart buttons and the column-title sort of the editors.
#pragma once

#include "framework/windows/C_Form5.h"

class QPrintDialog;

namespace zelta::widgets {
class GridColumn;
}

namespace zelta::windows {

class TF_Consult_Form5 : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget *owner = nullptr);

    QFrame *ToolButton1;
    QToolButton *b_detalhe;
    QToolButton *b_grafico;
    QToolButton *b_imprime;
    QPrintDialog *PrintDialog1;
    QToolButton *B_Localiza;

    // Clears the active control (its pending text goes into its field); descendants then search.
    virtual void B_LocalizaClick();
    virtual void CliqueTitulo(widgets::GridColumn *Column);
};

} // namespace zelta::windows
