/*
 * Sets up the shared column search for a dialog whose single query on "Data_Base" is both the text
 * that gets rewritten and the rows the grid shows. Open hands its arguments to openLookup, and the
 * base's menu actions reach B_PesquisaClick through search(), so an override of it covers them and
 * the button alike.
 */
#include "framework/windows/C_PesquisaGlobal2.h"

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QLineEdit>
#include <QPushButton>

namespace zelta::windows {

TF_PesquisaGlobal2 *F_PesquisaGlobal2 = nullptr;

// The operator names must be spelled as in the table that Predicado searches, since a name it does
// not find gives an empty predicate.
TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *parent)
    : ColumnSearchLookup(
          parent, {.pesquisar1Caption = QStringLiteral("&Pesquisar"),
                   .localizar1Caption = QStringLiteral("&Localizar"),
                   .operators = {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                 QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                                 QStringLiteral(">="), QStringLiteral("<>")},
                   .enterSearchesWholePanel = true,
                   .hidesRowid = false})
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    B_Pesquisa = widgets::make<QPushButton>(Panel1, QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"));
    B_Pesquisa->setAutoDefault(false);
    widgets::LayoutBuilder ui(this);
    ui.bind(B_Pesquisa, &TF_PesquisaGlobal2::B_PesquisaClick);
    Query = ui.component<data::Query>("Query", data::Generation::First);
    Query->setDatabaseName(QStringLiteral("Data_Base"));
    DataSource1->setDataSet(Query);
}

data::Variant TF_PesquisaGlobal2::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                       pgStyle Style)
{
    return openLookup(SQL, ResultField, DefaultField, DefaultOperator, Style, {});
}

void TF_PesquisaGlobal2::B_PesquisaClick()
{
    searchColumn();
}

void TF_PesquisaGlobal2::FormShow()
{
    // A pgSingle call hides the search panel, and isVisibleTo(this) then keeps the focus off the
    // box; unlike isVisible(), it does not depend on the window itself being on screen yet.
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled())
        Word_Search->setFocus();
}

void TF_PesquisaGlobal2::DBGrid3D1DblClick()
{
    DBGrid1DblClick();
}

data::DataSet &TF_PesquisaGlobal2::shownData()
{
    return *Query;
}

QWidget *TF_PesquisaGlobal2::searchButton() const
{
    return B_Pesquisa;
}

} // namespace zelta::windows
