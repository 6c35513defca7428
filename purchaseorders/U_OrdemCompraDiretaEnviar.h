// TF_OrdemCompraDiretaEnviar: sends the ticked approved purchase orders to their suppliers. A supplier
// gets its orders printed (previewed, from which the user prints) or e-mailed (the document written as a
// PDF and queued, with the purchase-order text, in the notification queue). Every order whose document
// is produced is marked as sent.
#pragma once

#include "framework/windows/C_Single_FormXE.h"

#include <QHash>
#include <QString>

#include <memory>

class QAction;
class QToolButton;

namespace zelta::data {
class DataSet;
class DataSource;
class Query;
class Variant;
} // namespace zelta::data

namespace zelta::reports {
class BandEvent;
class DataSetRowSource;
class Report;
} // namespace zelta::reports

namespace zelta::widgets {
class Grid;
class GridView;
class LookupComboBox;
} // namespace zelta::widgets

namespace zelta::windows {
class TEntidade;
class TCF_PreviewXE;
} // namespace zelta::windows

namespace zelta::purchaseorders {

class TF_OrdemCompraDiretaEnviar : public windows::TCF_Single_FormXE
{
    Q_OBJECT
public:
    explicit TF_OrdemCompraDiretaEnviar(QWidget *owner = nullptr);
    ~TF_OrdemCompraDiretaEnviar() override;

    data::Query *Q_FornecedorGrid;
    data::DataSource *DS_FornecedorGrid;
    data::Query *Q_Fornecedor;
    data::Query *Q_Relatorio;
    data::Query *Q_PagamentoCompra;
    data::Query *Q_CondicaoFE;
    data::Query *Q_CondicaoF;
    data::Query *QR_Obs;
    data::Query *Q_Solicitacao;
    data::Query *Q_Dados_Empresa;
    data::Query *qryDadosEmail;
    data::Query *qryRemetente;
    data::DataSource *DS_Remetente;
    data::Query *qryEntidade;
    widgets::LookupComboBox *cmbRemetente;
    widgets::Grid *cxGridFornecedor;
    widgets::GridView *DBTVFornecedor;
    QToolButton *b_Enviar;
    QToolButton *b_SelecionarTodos;
    QAction *Enviar1;
    QAction *SelecionarTodos1;
    // The preview of the printed orders, owned by this window while it shows.
    windows::TCF_PreviewXE *preview() const { return m_preview; }

    void FormShow();
    virtual void Q_FornecedorGridAfterOpen(data::DataSet &DataSet);
    // The supplier's and the company's CNPJ (digits only) shown through the configured CNPJ mask.
    virtual void Q_RelatorioAfterOpen(data::DataSet &DataSet);
    // The supplier's send form and tick as they were before the user's change, and that change carried
    // to every order of the supplier once the grid posts it.
    virtual void Q_FornecedorGridBeforeEdit(data::DataSet &DataSet);
    virtual void Q_FornecedorGridAfterPost(data::DataSet &DataSet);
    virtual void b_SelecionarTodosClick();
    virtual void SelecionarTodos1Click();
    virtual void b_EnviarClick();
    virtual void Enviar1Click();
    // Queues the e-mail of the current Q_Fornecedor row with the file `Arquivo` attached, on the data
    // verificaDadosEmail checked; false when the queue refused it (the user was told).
    [[nodiscard]] bool enviaNotificacao(const std::shared_ptr<windows::TEntidade> &Entidade, const QString &Arquivo);
    QString emailsEntidade(const data::Variant &IdEntidade);
    void AtualizarOrdemCompra(double Numero, double Ano);

    // The purchase-order document over Q_Relatorio; its group header marks each order sent.
    std::unique_ptr<reports::Report> ppReport1();

private:
    // Every Q_Fornecedor row of `supplier` gets `value` in `column`.
    void copiaParaOrdens(const QString &supplier, const char *column, const QString &value);
    void reabreRelatorio(const data::Variant &ano, const data::Variant &numero, int chave);
    void enviaPorEmail();
    // The e-mail data of the current Q_Fornecedor row (qryDadosEmail: text, process, sender) and its
    // supplier's purchase addresses, before anything of the order is produced: the first that is
    // missing is told and ends the sending.
    void verificaDadosEmail(const data::Variant &idEntidade);
    // ppGroupFooterBand1BeforePrint: the totals' captions and the end block that applies to the order.
    void rodapeOrdemBeforePrint(reports::BandEvent &event);
    // ppDetailBand1BeforePrint: the purchase requests of the item about to print.
    void itemBeforePrint(reports::BandEvent &event);
    // ppDetailBand2BeforePrint: a request's observation only when it has one.
    void solicitacaoBeforePrint(reports::BandEvent &event);

    std::unique_ptr<reports::DataSetRowSource> m_relatorioRows;
    std::unique_ptr<reports::DataSetRowSource> m_parcelasRows;
    std::unique_ptr<reports::DataSetRowSource> m_condicoesFERows;
    std::unique_ptr<reports::DataSetRowSource> m_condicoesFRows;
    std::unique_ptr<reports::DataSetRowSource> m_obsRows;
    std::unique_ptr<reports::DataSetRowSource> m_solicitacaoRows;
    windows::TCF_PreviewXE *m_preview = nullptr;
    // Whether printing an order's header marks it sent: in the preview; an e-mailed order is marked
    // once it is queued.
    bool m_marcaAoImprimir = true;
    QHash<QString, QString> m_escolhaAntes; // the grid row's choices when its edit began
};

// Key list of the ticked orders as year/number texts, written beside key lists 20 and 21.
constexpr int ListaOrdensMarcadas = 22;
// An order's year and number as one text, as the key lists of the sending hold them ("2024/5").
QString parOrdem(const data::Variant &ano, const data::Variant &numero);

// The one instance while a sending is on screen.
extern TF_OrdemCompraDiretaEnviar *F_OrdemCompraDiretaEnviar;

} // namespace zelta::purchaseorders
