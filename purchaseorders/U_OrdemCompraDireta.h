// TF_OrdemCompraDireta: the list of direct purchase orders, of a company and period (origin 'C') or of an
// export order (origin 'O'). Its login constructor brings the second-generation connection into being
// when there is none and frees it again with the window. New, Change and Delete run on the one order
// editor it creates (TF_OrdemCompraDiretaDetalhe), which edits this window's MainTable.
#pragma once

#include "framework/windows/C_EntryGridXE.h"

#include <QDateTime>

#include <functional>
#include <optional>

namespace zelta::data {
class DataSet;
class Query;
} // namespace zelta::data

namespace zelta::widgets {
class DateEdit;
class Grid;
class GridColumn;
class GridView;
class LookupComboBox;
} // namespace zelta::widgets

namespace zelta::purchaseorders {

class TF_OrdemCompraDiretaDetalhe;

// The situations an order may be in, as the list shows them.
namespace situacao {
inline const QString Pendente = QStringLiteral("Pendente");
inline const QString LiberadoAprovacao = QStringLiteral("Liberado Aprovação");
inline const QString Reprovado = QStringLiteral("Reprovado");
inline const QString AguardandoRecebimento = QStringLiteral("Aguardando Recebimento");
inline const QString RecebimentoEmAtraso = QStringLiteral("Recebimento em Atraso");
} // namespace situacao

// Whether a date field holds a date after day zero of the stored date numbers (30/12/1899).
bool dataPreenchida(const data::Field &field);

class TF_OrdemCompraDireta : public windows::TCF_EntryGridXE
{
    Q_OBJECT
public:
    // The plain constructor (createForm runs FormCreate); destroyGlobalLibrary stays false.
    explicit TF_OrdemCompraDireta(QWidget *owner = nullptr);
    ~TF_OrdemCompraDireta() override;

    // The login constructor: logs Global_Library's connection in with the caller's session when it is not
    // already connected to that server as that user (creating the module when there is none), then
    // creates the window. A refused login throws and leaves neither window nor module behind. The window
    // frees the module only when it created it.
    static TF_OrdemCompraDireta *Create(QWidget *AOwner, const QString &AServerName, const QString &AUserName,
                                        const QString &APassword, const QString &ADefaultCompany);
    static TF_OrdemCompraDireta *Create(QWidget *AOwner);

    QString OrigemOrdemCompra = QStringLiteral("C");
    double IdOrdemVenda = 0;
    int vCodEmpresa = 0;
    bool destroyGlobalLibrary = false;

    QFrame *pnlFiltro;
    widgets::LookupComboBox *cmbEmpresa;
    widgets::DateEdit *edtDateInicial;
    widgets::DateEdit *edtDateFinal;
    widgets::Grid *cxGridPrincipal;
    widgets::GridView *cxGridPrincipalDBTV;
    QToolButton *btnEnviarOrdemCompra;
    QFrame *pnlBotoes;
    QToolButton *btnSelecionarTodos;
    QToolButton *btnDesmarcarTodos;
    QToolButton *btnInverterSelecao;
    data::Query *Q_Parametros;

    TF_OrdemCompraDiretaDetalhe *detalhe() const { return m_detalhe; }

    void FormCreate() override;
    virtual void FormShow();
    virtual void FormDestroy();
    virtual void B_LocalizaClick();
    virtual void B_NovoClick();
    virtual void B_AlteraClick();
    virtual void B_ExcluiClick();
    virtual void B_PrintClick();
    virtual void btnEnviarOrdemCompraClick();
    void MainTableAfterOpen(data::DataSet &DataSet) override;
    virtual void MainTableAfterInsert(data::DataSet &DataSet);
    virtual void MainTableBeforePost(data::DataSet &DataSet);

    bool possuiItens(double anoOrdemCompra, double numeroOrdemCompra);
    bool existeOrdemCompra(double Ano, double Numero);
    // Ticks (1) or unticks (0) every sendable order the grid shows; the others stay as they are.
    void SelecionaTodos(int selecao);
    void InverterSelecao();
    int quantidadeSelecionados();
    // Key lists 20 (numbers) and 21 (years) := the ticked orders, pairwise.
    void gravaSelecionados();
    // The check of a tick typed into the grid: refuses ticking an order that may not be sent.
    void cxGridPrincipalDBTVSELECIONADOPropertiesValidate(QString &text);

private:
    void cxGridPrincipalDblClick();
    void selecionarTodosClick();
    void desmarcarTodosClick();
    // Whether the current order may be ticked for sending.
    bool podeEnviar();
    // Runs `mark` on every sendable order the grid shows (`mark` returns the new tick or nothing),
    // keeping the current record and the controls as they were.
    void marcaEnviaveis(const std::function<std::optional<int>(int atual)> &mark);
    void renumera(data::DataSet &DataSet);
    void setNovoNumero(data::DataSet &DataSet, double numero);

    TF_OrdemCompraDiretaDetalhe *m_detalhe = nullptr;
};

// The newest list window (the order editor's closing reads it); null when none.
extern TF_OrdemCompraDireta *F_OrdemCompraDireta;

} // namespace zelta::purchaseorders
