// TF_MovimentoContratoCambioDetalhe: the editor of one exchange-contract movement of the list's MainTable:
// contract, invoice, link and liquidation dates, fiscal note, rate, value and advance flag, with the live
// balances of the contract and of the invoice, and the undoing of a liquidation.
#pragma once

#include "framework/windows/C_DetailGrid5.h"

#include <QDateTime>

class QCheckBox;
class QLabel;

namespace zelta::data {
class DataSet;
class DataSource;
class Query;
} // namespace zelta::data

namespace zelta::widgets {
class CheckBox;
class DataLabel;
class DateEdit;
class Edit;
class NumericEdit;
} // namespace zelta::widgets

namespace zelta::exportorders {

class TF_MovimentoContratoCambio;

class TF_MovimentoContratoCambioDetalhe : public windows::TF_DetailGrid5
{
    Q_OBJECT
public:
    TF_MovimentoContratoCambioDetalhe(QWidget *owner, TF_MovimentoContratoCambio &list);

    data::Query *Q_Total;
    data::DataSource *DS_Total;
    data::Query *Q_Invoice;
    data::Query *Q_Parametro;
    data::Query *Q_Cotacao;
    QToolButton *B_DesfazLiquidacao;

    QFrame *pnlCodigo, *pnlContrato, *pnlInvoice, *pnlSaldoContrato, *pnlSaldoInvoice;
    widgets::DataLabel *dbCodigo;
    widgets::DataLabel *dbEmpresa;
    QLabel *Label1; // "Contrato Cambio"
    widgets::Edit *DBEdit1;
    QToolButton *SpeedButton1;
    widgets::DataLabel *dbNumeroContrato;
    QLabel *Label2; // "Invoice"
    widgets::Edit *DBEdit2;
    QToolButton *SpeedButton2;
    widgets::DataLabel *dbNumeroInvoice;
    widgets::DateEdit *cxDBDateEdit1;
    widgets::Edit *edtNotaFiscal;
    QToolButton *btnNotaFiscal;
    widgets::DataLabel *dbDescNotaSaida;
    widgets::DateEdit *cxDBDateEdit2;
    widgets::NumericEdit *edtCotacao;
    QLabel *Label6;
    widgets::Edit *DBEdit3;
    widgets::CheckBox *DBCheckBox1;
    widgets::DataLabel *dbSaldoContrato;
    widgets::DataLabel *dbSaldoAplicacao;

    void FormShow() override;
    void DesfazLiquidacao();
    void B_DesfazLiquidacaoClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void btnNotaFiscalClick();
    void DBEdit1Exit();
    void DBEdit2Exit();
    void edtNotaFiscalExit();
    void cxDBDateEdit1Exit();
    void cxDBDateEdit2Enter();
    void cxDBDateEdit2Exit();
    void Q_TotalBeforeOpen(data::DataSet &DataSet);
    void Q_TotalAfterOpen(data::DataSet &DataSet);
    void Q_ParametroBeforeOpen(data::DataSet &DataSet);
    void Q_CotacaoBeforeOpen(data::DataSet &DataSet);

    // Reopens Q_Total with the movement's current keys and date.
    void reabreTotal();
    // Swaps the invoice and contract rows and the two balance rows (invoice mode).
    void inverteLinhas();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The liquidation dates as the editor tracks them: the date control's null date counts as
    // NullDate, a null field as 0 (no date).
    static constexpr double NullDate = -700000;
    double oldDataLiquidacao = 0;
    double newDataLiquidacao = 0;
    double codigo_indice = 0;

    data::Query &movimento() const;
    bool inserindo() const;
    void mostraLegendaValor(const QString &cifra);
    void propoeValor(const char *saldoInvoice);
    void aplicaTrava();
    void abreDatas();
    // The lookup dialog over `sql`; the chosen code goes into `field` and `exit` runs.
    void pesquisa(const QString &sql, const char *field, void (TF_MovimentoContratoCambioDetalhe::*exit)());
    void limpaNotaFiscal();

    TF_MovimentoContratoCambio &m_list;
};

} // namespace zelta::exportorders
