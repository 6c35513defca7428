/*
 * Lists the standard bank observation texts and gives the base list the statements it reads,
 * inserts, changes, deletes and numbers rows with. FormCreate builds a private editor on the
 * list's own data source, so the editor works on the row that is current in the grid, and hands it
 * to the base through m_editor. FormDestroy undoes this, clearing the shared pointers before the
 * editor is deleted. FormShow runs the query again at each showing.
 */
#include "exportorders/items/U_OrdemVendaExportacaoObservacaoBanco.h"

#include "exportorders/items/ItemStatements.h"
#include "exportorders/items/U_OrdemVendaExportacaoObservacaoBancoDetalhe.h"
#include "platform/data/Query.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/ExceptionBoundary.h"

#include <QAction>
#include <QToolButton>

namespace zelta::exportorders {

namespace items = statements::items;

TF_OrdemVendaExportacaoObservacaoBanco::TF_OrdemVendaExportacaoObservacaoBanco(QWidget *owner)
    : TextCatalogueList(owner, {items::ObservacoesBanco, items::InsereObservacaoBanco, items::AlteraObservacaoBanco,
                                items::ExcluiObservacaoBanco, QStringLiteral("ID_ORDEM_VENDA_OBS_BANCO"),
                                items::SequenciaObservacaoBanco})
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoObservacaoBanco"));
    setWindowTitle(QStringLiteral("Observação Banco Exportação"));
    // These controls are inherited, so they are hidden here rather than deleted, and base code
    // that refers to them still finds them.
    for (QToolButton *hidden : {B_Localiza, B_Print})
        hidden->hide();
    Imprime1->setVisible(false);
    DBGrid1 = catalogueGrid(QStringLiteral("DBGrid1"), {{QStringLiteral("CODIGO_BANCO"), QStringLiteral("Banco"), 70},
                                                        {QStringLiteral("NOME_BANCO"), QStringLiteral("Nome"), 420}});
    // Qt does not support exceptions that leave a slot, so the sort handler is connected through
    // guard and not directly.
    connect(DBGrid1, &widgets::DataGrid::titleClicked, this,
            widgets::guard([this](widgets::GridColumn *column) { CliqueTitulo(column); }));
}

// The destructor does not release the editor. That is left to FormDestroy, which also has to clear
// the global variable.
TF_OrdemVendaExportacaoObservacaoBanco::~TF_OrdemVendaExportacaoObservacaoBanco() = default;

// The editor has no owner: this window releases it.
void TF_OrdemVendaExportacaoObservacaoBanco::FormCreate()
{
    TextCatalogueList::FormCreate();
    // Passing DS_MainTable makes both windows share one data set: what the editor's fields write
    // goes into the list's current row, with no copying back and forth.
    m_detalhe = windows::createForm<TF_OrdemVendaExportacaoObservacaoBancoDetalhe>(nullptr, DS_MainTable);
    F_OrdemVendaExportacaoObservacaoBancoDetalhe = m_detalhe;
    // m_editor is the base list's view of the same object as m_detalhe. It must be set before New,
    // Change or Delete is used, and it does not own the editor.
    m_editor = m_detalhe;
}

void TF_OrdemVendaExportacaoObservacaoBanco::FormDestroy()
{
    TextCatalogueList::FormDestroy();
    // The global variable may already name the editor of a list window opened later. If list A is
    // opened and then list B, closing A leaves B's editor in the global; only the window whose
    // editor is named there resets it.
    if (F_OrdemVendaExportacaoObservacaoBancoDetalhe == m_detalhe)
        F_OrdemVendaExportacaoObservacaoBancoDetalhe = nullptr;
    m_editor = nullptr;
    // The member becomes null before the editor is destroyed, so nothing reached from the editor's
    // destruction sees a stale pointer here, and a second call would delete null, which does
    // nothing.
    delete std::exchange(m_detalhe, nullptr);
}

void TF_OrdemVendaExportacaoObservacaoBanco::FormShow()
{
    TextCatalogueList::FormShow();
    // Closing first forces the query to run again, so the grid shows the rows as they are now and
    // not as they were when the data set was last opened.
    MainTable->close();
    MainTable->open();
}

} // namespace zelta::exportorders
