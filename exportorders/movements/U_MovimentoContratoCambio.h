// TF_MovimentoContratoCambio: the exchange-contract movements of a company and a period (list mode), or
// of one invoice when the invoice window drives it (invoice mode, CadastroInvoice). It owns the movement
// dataset with its save and delete checks; New, Change and Delete run on its one editor,
// TF_MovimentoContratoCambioDetalhe.
#pragma once

#include "framework/windows/C_EntryGrid5.h"
#include "platform/data/Variant.h"

namespace zelta::widgets {
class DateEdit;
class Grid;
class GridView;
class LookupComboBox;
} // namespace zelta::widgets

namespace zelta::exportorders {

class TF_MovimentoContratoCambioDetalhe;

class TF_MovimentoContratoCambio : public windows::TF_EntryGrid5
{
    Q_OBJECT
public:
    explicit TF_MovimentoContratoCambio(QWidget *owner = nullptr);
    ~TF_MovimentoContratoCambio() override;

    data::Query *Q_Empresa;
    data::DataSource *DS_Empresa;
    QFrame *pnlFiltro;
    widgets::LookupComboBox *DBLookupComboBox1;
    widgets::DateEdit *cxDateEdit1;
    widgets::DateEdit *cxDateEdit2;
    widgets::Grid *cxGrid1;
    widgets::GridView *cxGrid1DBTableView1;

    // Set by the opener before it calls a button handler; FormCreate gives the defaults.
    bool CadastroInvoice = false;
    QString OperacaoContrato = QStringLiteral("C");
    double vId_Invoice = 0;
    bool vAdiantamentoInvoice = false;
    bool vPermitirLiquidar = false;

    void FormCreate() override;
    void FormDestroy() override;
    void FormShow() override;
    void B_LocalizaClick() override;
    virtual void B_NovoClick();
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void DBLookupComboBox1CloseUp();
    void cxDateEdit2Exit();
    virtual void MainTableAfterInsert(data::DataSet &DataSet);
    void MainTableAfterOpen(data::DataSet &DataSet) override;
    virtual void MainTableBeforePost(data::DataSet &DataSet);
    virtual void MainTableBeforeDelete(data::DataSet &DataSet);
    // Lays the editor out for invoice mode: the invoice row above the contract row, the invoice fixed.
    void InverterCamposInvoiceContratoCambio();

    // The company the box shows (the current row of Q_Empresa); Null when none.
    data::Variant empresaEscolhida() const;

private:
    // This window's editor; the global variable names the editor of the newest list window only.
    TF_MovimentoContratoCambioDetalhe *m_detalhe = nullptr;

    void grdDblClick();
    // Save step 6: the NF of the movement looked up among the invoice's notes.
    void conferirNotaFiscal(data::DataSet &DataSet);
};

// The checks of a movement's value on storing, which rows typed into the invoice window's grids pass as
// the movement windows' do. The balances come from the SaldosMovimento statement, bound to the movement's
// id, invoice and contract (0 when empty) and its link date (the server's date when it has none).
void bindSaldosMovimento(data::Query &saldos, const data::DataSet &movimento);
// Whether storing checks the balances: a new movement, or one that was not liquidated when it was stored.
bool confereSaldos(const data::DataSet &movimento);
// The invoice and the contract have a balance to link, and the value does not exceed the contract's.
void conferirSaldosMovimento(const data::DataSet &movimento, const data::DataSet &saldos);
// The value is above 0.
void conferirValorMovimento(const data::DataSet &movimento);
// Each check refuses with the movement windows' error text and the silent abort.

// The editor of the newest list window (its FormCreate sets it; its FormDestroy clears it).
extern TF_MovimentoContratoCambioDetalhe *F_MovimentoContratoCambioDetalhe;

} // namespace zelta::exportorders
