/*
 * Runs the list of standard requirement texts over MainTable. The constructor sets the select and
 * update statements and builds the grid; FormCreate then makes the editor on the same data source.
 * New, Change and Delete hand MainTable to that editor, so they work only between FormCreate and
 * FormDestroy. An inserted row gets its key from a sequence through MainTable's afterInsert event.
 */
#include "exportorders/U_OrdemVendaDetalheExigencia.h"

#include "exportorders/ItemStatements.h"
#include "exportorders/TextCatalogues.h"
#include "exportorders/U_OrdemVendaDetalheExigenciaDetalhe.h"
#include "framework/session/U_ZELTA.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QAction>
#include <QToolButton>

namespace zelta::exportorders {

TF_OrdemVendaDetalheExigencia::TF_OrdemVendaDetalheExigencia(QWidget *owner) : TF_EntryGrid5(owner)
{
    using W = TF_OrdemVendaDetalheExigencia;
    setObjectName(QStringLiteral("F_OrdemVendaDetalheExigencia"));
    setWindowTitle(QStringLiteral("Exigências Ordem Venda"));
    widgets::LayoutBuilder ui(this);

    MainTable->setDatabaseName(QStringLiteral("Data_Base"));
    MainTable->sql().setText(statements::items::Exigencias);
    UPD_MainTable->setInsertSql(statements::items::InsereExigencia);
    UPD_MainTable->setModifySql(statements::items::AlteraExigencia);
    UPD_MainTable->setDeleteSql(statements::items::ExcluiExigencia);
    ui.bind(MainTable->afterInsert, &W::MainTableAfterInsert);

    for (QToolButton *hidden : {B_Localiza, B_Filtro, B_Print})
        hidden->hide();
    for (QAction *hidden : {Filtro1, Imprime1})
        hidden->setVisible(false);

    grdExigencia = catalogueGrid(*this, QStringLiteral("grdExigencia"),
                                 {{QStringLiteral("ID_ORDEM_VENDA_EXIGENCIA"), QStringLiteral("Código"), 70},
                                  {QStringLiteral("OBSERVACAO"), QStringLiteral("Observação"), 460}});
    // B_NovoClick is introduced by this class rather than overridden, so its button is bound here;
    // Change and Delete override base handlers.
    ui.bind(B_Novo, &W::B_NovoClick);
}

TF_OrdemVendaDetalheExigencia::~TF_OrdemVendaDetalheExigencia() = default;

void TF_OrdemVendaDetalheExigencia::FormCreate()
{
    TF_EntryGrid5::FormCreate();
    F_OrdemVendaDetalheExigenciaDetalhe = windows::createForm<TF_OrdemVendaDetalheExigenciaDetalhe>(this, DS_MainTable);
}

void TF_OrdemVendaDetalheExigencia::FormDestroy()
{
    TF_EntryGrid5::FormDestroy();
    // The exchange clears the member before the delete starts, so code running during destruction
    // finds null instead of a half-destroyed editor, and a second call deletes null, which does
    // nothing.
    delete std::exchange(F_OrdemVendaDetalheExigenciaDetalhe, nullptr);
}

void TF_OrdemVendaDetalheExigencia::B_NovoClick()
{
    F_OrdemVendaDetalheExigenciaDetalhe->NovoRegistro(*MainTable);
}

void TF_OrdemVendaDetalheExigencia::B_AlteraClick()
{
    TF_EntryGrid5::B_AlteraClick();
    F_OrdemVendaDetalheExigenciaDetalhe->AlteraRegistro(*MainTable);
}

void TF_OrdemVendaDetalheExigencia::B_ExcluiClick()
{
    TF_EntryGrid5::B_ExcluiClick();
    F_OrdemVendaDetalheExigenciaDetalhe->ExcluiRegistro(*MainTable, true, 0);
}

void TF_OrdemVendaDetalheExigencia::MainTableAfterInsert(data::DataSet &DataSet)
{
    // The number is drawn at insert, before the text is typed, so a cancelled insert has already
    // used one and the codes can have gaps.
    DataSet.fieldByName(QStringLiteral("ID_ORDEM_VENDA_EXIGENCIA"))
        .setValue(U_ZELTA::ProximaSequencia(statements::items::SequenciaExigencia));
}

} // namespace zelta::exportorders
