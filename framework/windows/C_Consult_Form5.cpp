/*
 * Adds consultation buttons to the toolbar that the single-window base has already built, and a
 * print dialog. Find is bound here, while Details, Chart and Print get no handler and wait for a
 * descendant to bind them. CliqueTitulo sorts the query behind a clicked column.
 */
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
    widgets::LayoutBuilder ui(this);
    B_Localiza = ui.button(ToolBar1, "B_Localiza", {"&Localizar"}, {"Localiza um registro"}, Glyph::Find,
                           &TF_Consult_Form5::B_LocalizaClick);
    b_detalhe =
        ui.button(ToolBar1, "b_detalhe", {"&Detalhes"}, {"Exibir detalhes do item selecionado"}, Glyph::Details);
    b_grafico = ui.button(ToolBar1, "b_grafico", {"&Gráfico"}, {"Exibir o gráfico da consulta"}, Glyph::Chart);
    b_grafico->hide();
    b_imprime = ui.button(ToolBar1, "b_imprime", {"&Imprime"}, {"Imprimir os dados da consulta"}, Glyph::Print);
    ToolButton1 = ui.separator(ToolBar1, "ToolButton1");
    // The base constructor made the exit button first, so it has to be moved behind the buttons
    // added here.
    moveToEnd(B_Sair);
    PrintDialog1 = ui.component<QPrintDialog>("PrintDialog1");
}

void TF_Consult_Form5::B_LocalizaClick()
{
    setActiveControl(nullptr);
}

void TF_Consult_Form5::CliqueTitulo(widgets::GridColumn *Column)
{
    // A column with no query behind it is ignored.
    if (data::Query *query = queryOfColumn(Column))
        sortByTitle(*query, Column->fieldName(), TitleSort::Detail);
}

} // namespace zelta::windows
