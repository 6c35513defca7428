#include "framework/windows/C_Consult_Form5.h"

#include "framework/windows/QueryMarkers.h"
#include "framework/windows/ToolPanel.h"

#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QFrame>
#include <QPrintDialog>
#include <QToolButton>

namespace zelta::windows {

TF_Consult_Form5::TF_Consult_Form5(QWidget *owner) : TF_Single_Form5(owner)
{
    setObjectName(QStringLiteral("F_Consult_Form5"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    B_Sair->setToolTip(QStringLiteral("Fechar a janela"));
    B_Localiza = toolButton(ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                            QStringLiteral("Localiza um registro"), Glyph::Find);
    b_detalhe = toolButton(ToolBar1, QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"),
                           QStringLiteral("Exibir detalhes do item selecionado"), Glyph::Details);
    b_grafico = toolButton(ToolBar1, QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"),
                           QStringLiteral("Exibir o gráfico da consulta"), Glyph::Chart);
    b_grafico->hide();
    b_imprime = toolButton(ToolBar1, QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                           QStringLiteral("Imprimir os dados da consulta"), Glyph::Print);
    ToolButton1 = widgets::toolSeparator(ToolBar1, QStringLiteral("ToolButton1"));
    moveToEnd(B_Sair);
    PrintDialog1 = new QPrintDialog(this);
    PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
    bindClick(B_Localiza, [this] { B_LocalizaClick(); });
}

void TF_Consult_Form5::B_LocalizaClick()
{
    setActiveControl(nullptr);
}

void TF_Consult_Form5::CliqueTitulo(widgets::GridColumn *Column)
{
    if (data::Query *query = queryOfColumn(Column))
        sortByTitle(*query, Column->fieldName(), TitleSort::Detail);
}

} // namespace zelta::windows
