// The sale tab "Venda" of the export order detail window: the order's commercial header (parties, country
// and port, currency, payment and delivery conditions, commission, banks, requirements), the lookups behind
// its code edits and the exit steps that fetch names and refuse inactive parties.
#include "exportorders/orders/OrderHeaderStatements.h"
#include "exportorders/orders/OrderParties.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoComplemento.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/session/U_ZELTA.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Param.h"
#include "platform/data/Query.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>
#include <stdexcept>
#include <tuple>

namespace zelta::exportorders {

using namespace U_ZELTA;
using W = TF_OrdemVendaExportacaoDetalhe;

namespace {

// Builds the order's sale tab and runs the steps that turn its codes into names. Most lookup
// buttons go through lookup, which writes the chosen code and calls the edit's exit step, so typed
// and chosen codes take the same path. Exit steps write through assign, which starts an edit only
// on a real change; this lets startSaleTab repeat the country step on an order that is merely
// shown. The six parties share partyExit, and a step that refuses a value outright shows a message
// and aborts. buildSaleTab must come first, since the other methods use its controls.
constexpr int Contendo = 3;
// The default limit of a memo; the memos of the conditions page's text row pass 0 in its place.
constexpr int MemoLength = 500;

// Ends inside an open parenthesis: the caller appends the country and " )", as in "p.codigo_pais =
// 105 )". It refers to the table by the alias d, which the caller's table name must carry. A null
// in ativo counts as active.
const QString SlaughterDestinationCondition = QStringLiteral(
    " tipo_destino = 'D' and nvl(ativo,1) = 1 and  exists (select 1                     from zelta_fis.pais p ,     "
    "                    zelta_pec.destino_abate_pais dp                  where dp.id_pais = p.id_pais               "
    "             and dp.id_destino_abate  = d.id_destino_abate                   and p.codigo_pais = ");
// The search form of the same filter, left open in the same way; btnDestinoAbateClick appends the
// country and closes it. Keep both filters alike, or the search will offer destinations that the
// exit step then refuses.
const QString SlaughterDestinationLookup = QStringLiteral(
    "SELECT /*PRG# 7313*/ id_destino_abate \"Código\", descricao \"Descrição\", sigla \"Sigla\"  FROM "
    "zelta_pec.destino_abate d  where tipo_destino = 'D'  and nvl(ativo,1) = 1       and exists (select 1           "
    "          from zelta_fis.pais p ,                         zelta_pec.destino_abate_pais dp                  where "
    "dp.id_pais = p.id_pais                            and dp.id_destino_abate  = d.id_destino_abate                 "
    "  and p.codigo_pais = ");

// The layout is created with the box as parent, which installs it, so callers can add controls at
// once.
QGroupBox *groupBox(QWidget *parent, const char *name, const QString &caption,
                    Qt::Orientation orientation = Qt::Vertical)
{
    auto *box = widgets::make<QGroupBox>(parent, QLatin1String(name), caption);
    if (orientation == Qt::Vertical)
        new QVBoxLayout(box);
    else
        new QHBoxLayout(box);
    return box;
}

// A row of controls packed to the left.
QWidget *row(QWidget *parent)
{
    QFrame *made = widgets::panel(parent, QString(), Qt::Horizontal);
    if (auto *box = qobject_cast<QBoxLayout *>(made->layout()))
        box->addStretch();
    return made;
}

// Gives the edit a caption cell as its parent, which is why other code climbs two parents to reach
// the row it stands in. Without a width the cell keeps its own size policy.
widgets::Edit *edit(QWidget *parent, const char *name, const char *caption, data::DataSource *source, const char *field,
                    int width = -1)
{
    auto *made = widgets::labelled<widgets::Edit>(parent, QLatin1String(name), QString::fromUtf8(caption), width);
    made->bind(source, QLatin1String(field));
    if (width > 0) // the caption's cell as wide as it needs, not sharing the row's room
        made->parentWidget()->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    return made;
}

widgets::Memo *memo(QWidget *parent, const char *name, const char *caption, data::DataSource *source, const char *field,
                    int maxLength = MemoLength)
{
    auto *made = widgets::labelled<widgets::Memo>(parent, QLatin1String(name), QString::fromUtf8(caption));
    made->bind(source, QLatin1String(field));
    made->setMaxLength(maxLength);
    made->setMinimumHeight(54); // at least two lines; it grows with the room its page leaves
    return made;
}

// A code edit with its lookup button and the name beside it.
widgets::Edit *codeEdit(QWidget *parent, const char *name, const char *caption, data::DataSource *source,
                        const char *field, const char *buttonName, QToolButton *&button, const char *nameField)
{
    // Edit, button and name share a row of their own, so a caller can add another button beside
    // them later.
    QWidget *line = row(parent);
    widgets::Edit *code = edit(line, name, caption, source, field, 70);
    // The button goes back through the reference parameter, and buildSaleTab connects it once the
    // controls exist.
    button = widgets::lookupButton(line, QLatin1String(buttonName), code);
    if (nameField) {
        // The label is bound to the name field, so it follows what the exit step writes there.
        auto *shown = widgets::labelled<widgets::DataLabel>(line, QString(), QString(), 260);
        shown->bind(source, QLatin1String(nameField));
    }
    return code;
}

// Items and values are matched by position: choosing the first consignee type, "Normal", stores
// "N". One column per item puts the choices side by side.
widgets::RadioGroup *radioGroup(QWidget *parent, const char *name, const char *caption, data::DataSource *source,
                                const char *field, const QStringList &items, const QStringList &values)
{
    auto *group = widgets::make<widgets::RadioGroup>(parent, QLatin1String(name), QString::fromUtf8(caption));
    group->setItems(items);
    group->setValues(values);
    group->setColumns(int(items.size()));
    group->bind(source, QLatin1String(field));
    return group;
}

// Enters "Comissão" while its type is locked: explains why.
class CommissionGuard : public QObject
{
public:
    // The box owns the filter, so the filter goes together with the controls it watches.
    CommissionGuard(QGroupBox *box, widgets::RadioGroup *type) : QObject(box), m_type(type) {}

protected:
    // A disabled type group is the sign that commission is locked, as ConfiguraCamposComissao sets
    // both together. Returning false lets the focus event through, so the control still gains
    // focus and stays read-only.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && !m_type->isEnabled())
            widgets::Dialogs::information(QStringLiteral("Não é possivel aterar a comissão de uma ordem de venda que "
                                                         "ja gerou invoices!\nAltere a comissão dentro do detalhe "
                                                         "invoice!"));
        return false;
    }

private:
    // Not owned; it sits in the same box as the filter.
    widgets::RadioGroup *m_type;
};

// A small button beside a control, without F3.
QToolButton *sideButton(QWidget *parent, const char *name, const char *hint = nullptr)
{
    auto *button = widgets::make<QToolButton>(parent, QLatin1String(name));
    button->setText(QStringLiteral("..."));
    // Without a focus policy, a click on the button leaves the focus in the control being edited.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(24);
    if (hint)
        button->setToolTip(QString::fromUtf8(hint));
    return button;
}

// The button may be null for an edit that has none.
void setLocked(widgets::Edit *edit, QToolButton *button, bool locked, const QColor &lockedColor)
{
    edit->setReadOnly(locked);
    edit->setColor(locked ? lockedColor : widgets::Colors::Window);
    if (button)
        button->setEnabled(!locked);
}

} // namespace

// Turns a field's value into text that can be put straight into a statement: 105 gives "105",
// while an empty value, 12.5 or a text that is no number throws. The statements built here by
// joining text depend on it.
QString sqlInteger(const data::Variant &value, const QString &what)
{
    if (!value.isNullOrEmpty() && value.isNumeric()) {
        const double number = value.toDouble();
        // Below 1e15 a double holds whole numbers exactly and the cast to qint64 cannot overflow.
        if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 1e15)
            return QString::number(qint64(number));
    }
    // The message carries the caller's name for the value, so the user can tell which field is
    // wrong.
    throw std::runtime_error(QStringLiteral("%1 inválido: '%2'.").arg(what, value.toText()).toStdString());
}

// Looks up the name in the party's own table by its own key column; partyExit takes an empty
// result as an unknown code.
data::Variant partyName(const OrderParty &party, const data::Variant &code)
{
    return BuscaValor(QLatin1String(party.table), QLatin1String(party.nameColumn), QLatin1String(party.keyColumn), {},
                      code);
}

// Gives the id under which a party is known as an entity, which the active check needs.
std::optional<double> partyEntity(const OrderParty &party, const data::Variant &code)
{
    // For some parties the code is already that id, and no lookup is made.
    if (party.codeIsEntity)
        return code.toDouble();
    const data::Variant entity =
        BuscaValor(QLatin1String(party.table), QStringLiteral("id_entidade"), QLatin1String(party.keyColumn), {}, code);
    // No entity means that the active check is skipped, not that the party counts as inactive.
    if (entity.isNullOrEmpty())
        return std::nullopt;
    return entity.toDouble();
}

QString inactivePartyMessage(const OrderParty &party)
{
    return QStringLiteral("Atenção! Esse %1 encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")
        .arg(QString::fromUtf8(party.role));
}

QString unknownPartyMessage(const OrderParty &party)
{
    return QStringLiteral("Atenção! %1 não cadastrado no Sistema. Por favor verifique!")
        .arg(QString::fromUtf8(party.role));
}

void W::buildSaleTab()
{
    data::DataSource *source = m_list.DS_MainTable;
    // The pages are taken by position, so their order in PageControl2 must match these four names.
    QWidget *negociacao = PageControl2->widget(0);
    QWidget *condicoes = PageControl2->widget(1);
    QWidget *bancos = PageControl2->widget(2);
    QWidget *exigencias = PageControl2->widget(3);

    // Top of the tab, above the inner pages.
    QFrame *top = widgets::panel(TabDados, QStringLiteral("pnlVendaTopo"));
    // The panel is taken out of its place in the layout and put back at position 0, so it stands
    // above the inner pages.
    if (auto *box = qobject_cast<QBoxLayout *>(TabDados->layout())) {
        box->removeWidget(top);
        box->insertWidget(0, top);
    }
    QWidget *line = row(top);
    edit(line, "DBEdit2", "No. Referência Frigorífico", source, "NUMERO_REFERENCIA_FRIGORIFICO", 140);
    edit(line, "DBEdit3", "No. Referência Cliente", source, "NUMERO_REFERENCIA_CLIENTE", 140);
    DBEdit6 = codeEdit(line, "DBEdit6", "País", source, "CODIGO_PAIS", "b_pais", b_pais, "DESCRICAO_PAIS");
    line = row(top);
    DBEdit11 = codeEdit(line, "DBEdit11", "Moeda", source, "CODIGO_MOEDA", "b_moeda", b_moeda, "DESCRICAO_MOEDA");
    dbedtDestinoAbate = codeEdit(line, "dbedtDestinoAbate", "Mercado Destino", source, "ID_DESTINO_ABATE",
                                 "btnDestinoAbate", btnDestinoAbate, "DESCRICAO_DESTINO_ABATE");
    line = row(top);
    edtProforma = edit(line, "edtProforma", "Proforma", source, "NUMERO_PROFORMA", 110);
    btnProforma = widgets::lookupButton(line, QStringLiteral("btnProforma"), edtProforma);
    widgets::labelled<widgets::DataLabel>(line, QString(), QString(), 260)
        ->bind(source, QStringLiteral("IMPORTADOR_PROFORMA"));
    // The language has no F3: its button is an ordinary one.
    edtIdioma = edit(line, "edtIdioma", "Idioma", source, "ID_IDIOMA", 50);
    btnIdioma = sideButton(line, "btnIdioma");
    widgets::labelled<widgets::DataLabel>(line, QString(), QString(), 140)
        ->bind(source, QStringLiteral("DESCRICAO_IDIOMA"));
    QWidget *typeCell = widgets::captionCell(line, QStringLiteral("Tipo Exportação"), 200);
    // The whole cell is kept, so that ConfiguraControlesDuza hides the caption together with the
    // combo box.
    lblTipoExportacao = typeCell;
    dbTipoExportacao = widgets::make<widgets::LookupComboBox>(typeCell, QStringLiteral("dbTipoExportacao"));
    // The first column is the key that goes into the order, the second the text the user reads.
    dbTipoExportacao->setListSource(DS_TipoExportacao, QStringLiteral("COD_TP_EXPORTACAO"),
                                    QStringLiteral("DESC_TP_EXPORTACAO"));
    dbTipoExportacao->bind(source, QStringLiteral("TIPO_EXPORTACAO_DUZA"));

    // "Negociação".
    DBEdit14 = codeEdit(negociacao, "DBEdit14", "Despachante Padrão", source, "CODIGO_DESPACHANTE", "b_despachante",
                        b_despachante, "RAZAO_SOCIAL_DESPACHANTE");
    DBEdit15 = codeEdit(negociacao, "DBEdit15", "Notificado", source, "CODIGO_NOTIFICADO", "b_notificado", b_notificado,
                        "RAZAO_SOCIAL_NOTIFICADO");
    // The first parent is the edit's caption cell and the second its row, so the button lands
    // beside the code it belongs to.
    SpeedButton10 = sideButton(DBEdit15->parentWidget()->parentWidget(), "SpeedButton10", "Endereço Notificado");
    line = row(negociacao);
    DBEdit5 = codeEdit(line, "DBEdit5", "Consignatário", source, "CODIGO_CONSIGNATARIO", "b_consignatario",
                       b_consignatario, "RAZAO_SOCIAL_CONSIGNATARIO");
    SpeedButton11 = sideButton(DBEdit5->parentWidget()->parentWidget(), "SpeedButton11", "Endereço Consignatário");
    rgTipoConsignatario =
        radioGroup(line, "rgTipoConsignatario", "Tipo", source, "TIPO_CONSIGNATARIO",
                   {QStringLiteral("Normal"), QStringLiteral("Ao Portador"), QStringLiteral("A Ordem de")},
                   {QStringLiteral("N"), QStringLiteral("P"), QStringLiteral("O")});
    edit(negociacao, "DBEdit7", "Shipper", source, "SHIPPER_BL", 400);
    line = row(negociacao);
    DBEdit4 = codeEdit(line, "DBEdit4", "Importador", source, "CODIGO_CLIENTE", "b_cliente", b_cliente,
                       "RAZAO_SOCIAL_CLIENTE");
    SpeedButton9 = sideButton(DBEdit4->parentWidget()->parentWidget(), "SpeedButton9", "Endereço Importador");
    edit(line, "DBEdit9", "Marca", source, "MARCA", 160);
    dbeComprador = codeEdit(negociacao, "dbeComprador", "Comprador", source, "CODIGO_COMPRADOR", "b_Comprador",
                            b_Comprador, "NOME_COMPRADOR");
    gbComissao = groupBox(negociacao, "gbComissao", QStringLiteral("Comissão"));
    line = row(gbComissao);
    DBEdit13 = edit(line, "DBEdit13", "Percentual", source, "PERCENTUAL_COMISSAO", 80);
    // The stored letters matter elsewhere: partyExit skips its agent warning when the type is "S".
    AdrockDBRadioGroup2 = radioGroup(
        line, "AdrockDBRadioGroup2", "Tipo", source, "TIPO_COMISSAO",
        {QStringLiteral("Conta Gráfica"), QStringLiteral("Remeter"), QStringLiteral("Sem Comissão"),
         QStringLiteral("Pago em Território Nacional"), QStringLiteral("Deduzido da Fatura")},
        {QStringLiteral("G"), QStringLiteral("R"), QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("D")});
    DBMemo1 = memo(gbComissao, "DBMemo1", "Dados Bancários", source, "DADOS_BANCO");
    DBEdit12 = codeEdit(gbComissao, "DBEdit12", "Agente", source, "CODIGO_AGENTE", "b_agente", b_agente,
                        "RAZAO_SOCIAL_AGENTE");
    // Made after the type group, whose state it reads, and shared by the three controls below.
    auto *guard = new CommissionGuard(gbComissao, AdrockDBRadioGroup2);
    for (QWidget *control :
         {static_cast<QWidget *>(DBEdit13), static_cast<QWidget *>(DBMemo1), static_cast<QWidget *>(DBEdit12)})
        control->installEventFilter(guard);

    // "Condições".
    memo(condicoes, "DBMemo2", "Shiping Marks", source, "SHIPPING_MARKS");
    DBEdit10 = codeEdit(condicoes, "DBEdit10", "Forma Pagamento", source, "CODIGO_FORMA_PAGAMENTO", "b_FormaPagamento",
                        b_FormaPagamento, "DESCRICAO_FORMA_PAGAMENTO");
    widgets::labelled<widgets::DataLabel>(condicoes, QStringLiteral("dbBrand"), QStringLiteral("Brand"), 260)
        ->bind(m_list.DS_Empresa, QStringLiteral("NOME_FANTASIA"));
    line = row(condicoes);
    for (const auto &[name, caption, field] :
         {std::tuple{"DBMemoValidity", "Validity", "VALIDITY"},
          std::tuple{"DBMemoTemperature", "Temperature", "TEMPERATURE"},
          std::tuple{"DBMemoPacking", "Packing", "PACKING"}, std::tuple{"DBMemoInsurance", "Insurance", "INSURANCE"},
          std::tuple{"DBMemoObservacao", "Observação", "OBSERVACAO_CONDICAO"}})
        memo(line, name, caption, source, field, 0);
    line = row(condicoes);
    // Builds a year edit and its week list side by side and returns only the year, as the week is
    // reached through its binding alone.
    const auto shipment = [&](const char *yearName, const char *caption, const char *yearField, const char *weekName,
                              const char *weekField) {
        auto *year =
            widgets::labelled<widgets::NumericEdit>(line, QLatin1String(yearName), QString::fromUtf8(caption), 70);
        year->setDecimals(0);
        // A year must show as 2024, without a separator after the first digit.
        year->setThousandsSeparator(false);
        year->setRange(2003, 2100);
        year->bind(source, QLatin1String(yearField));
        auto *week = widgets::labelled<widgets::LookupComboBox>(line, QLatin1String(weekName), QString(), 100);
        week->setListSource(m_list.dsSemanas, QStringLiteral("NUMERO_SEMANA"), QStringLiteral("SEMANA"));
        week->bind(source, QLatin1String(weekField));
        return year;
    };
    edtAnoInicio =
        shipment("edtAnoInicio", "Shipments Date", "SHIP_ANO_INICIO", "cbSemanaInicio", "SHIP_SEMANA_INICIO");
    edtAnoFinal =
        shipment("edtAnoFinal", "Shipments Date Finish", "SHIP_ANO_FINAL", "cbSemanaFinal", "SHIP_SEMANA_FINAL");
    edtPortoDestino = codeEdit(condicoes, "edtPortoDestino", "Porto Destino", source, "PORTO_DESTINO",
                               "btnPortoDestino", btnPortoDestino, "DESCRICAO_PORTO");
    QGroupBox *incoterms = groupBox(condicoes, "gbIncoterms", QStringLiteral("Incoterms"), Qt::Horizontal);
    DBEdit8 = codeEdit(incoterms, "DBEdit8", "Código", source, "CODIGO_INCOTERMS", "b_incoterms", b_incoterms,
                       "DESCRICAO_INCOTERMS");
    edit(incoterms, "DBEditObsIncoterms", "Observações", source, "OBSERVACAO_INCOTERMS", 260);
    rgPrePagamento = radioGroup(condicoes, "rgPrePagamento", "Pré-Pagamento", source, "PRE_PAGAMENTO",
                                {QStringLiteral("Produção"), QStringLiteral("Faturamento")},
                                {QStringLiteral("P"), QStringLiteral("F")});

    // "Dados Bancários".
    DBEdit16 =
        codeEdit(bancos, "DBEdit16", "Banco Beneficiário", source, "CODIGO_BANCO", "b_banco", b_banco, "NOME_BANCO");
    SpeedButton12 =
        sideButton(DBEdit16->parentWidget()->parentWidget(), "SpeedButton12", "Observação Banco Exportação");
    line = row(bancos);
    DBMemo6 = memo(line, "DBMemo6", "", source, "BANCO_BRASIL");
    SpeedButton13 = sideButton(line, "SpeedButton13", "Pesquisa Observação");
    line = row(bancos);
    DBMemo3 = memo(line, "DBMemo3", "Banco do Cliente", source, "BANCO_EXTERIOR");
    btnBancoCliente = sideButton(line, "btnBancoCliente", "Pesquisa Observação");
    line = row(bancos);
    DBMemo4 = memo(line, "DBMemo4", "Banco Co-responsável", source, "BANCO_CO_RESPONSAVEL");
    SpeedButton14 = sideButton(line, "SpeedButton14", "Pesquisa Observação");

    // "Exigências".
    line = row(exigencias);
    for (const auto &[name, caption, field] : {std::tuple{"cbExigencia", "Possui Exigências", "EXIGENCIA"},
                                               std::tuple{"cbRequerInspecao", "Requer Inspeção", "REQUER_INSPECAO"}}) {
        auto *check = widgets::make<widgets::CheckBox>(line, QLatin1String(name), QString::fromUtf8(caption));
        // The fields store the texts "1" and "0", not a boolean.
        check->setValues(QStringLiteral("1"), QStringLiteral("0"));
        check->bind(source, QLatin1String(field));
    }
    edit(exigencias, "DBEditInspetor", "Inspetor", source, "INSPETOR", 300);
    edit(exigencias, "DBEditLicenca", "Licença Importação", source, "LICENCA_IMPORTACAO", 300);
    edit(exigencias, "DBEditOutras", "Outras Instruções", source, "OUTRAS_INSTRUCOES", 400);
    line = row(exigencias);
    DBMemoObsExigencia = memo(line, "DBMemoObsExigencia", "Observação", source, "OBSERVACAO_EXIGENCIA");
    btnObservacaoExigencia = sideButton(line, "btnObservacaoExigencia");
    btnAddObservacaoExigencia = sideButton(line, "btnAddObservacaoExigencia", "Endereço Importador");

    // Lookups: each button fills its field and runs the edit's exit step.
    const QString companyCode = QStringLiteral("CODIGO_EMPRESA");
    // The statement is a function so that it is built at the click, with the company or country
    // the order has at that moment.
    struct Lookup
    {
        QToolButton *button;
        widgets::Edit *edit;
        const char *field;
        std::function<QString()> statement;
    };
    // Wraps a constant statement so that it fits beside the ones built on demand.
    const auto fixed = [](const QString &text) { return [text] { return text; }; };
    const Lookup lookups[] = {
        {b_cliente, DBEdit4, "codigo_cliente", fixed(statements::PesquisaImportador)},
        {b_notificado, DBEdit15, "codigo_notificado", fixed(statements::PesquisaImportador)},
        {b_consignatario, DBEdit5, "codigo_consignatario", fixed(statements::PesquisaConsignatario)},
        {b_despachante, DBEdit14, "codigo_despachante", fixed(statements::PesquisaDespachante)},
        {b_Comprador, dbeComprador, "codigo_comprador", fixed(statements::PesquisaComprador)},
        {b_agente, DBEdit12, "codigo_agente", fixed(statements::PesquisaAgente)},
        {b_pais, DBEdit6, "codigo_pais", fixed(statements::PesquisaPais)},
        {b_incoterms, DBEdit8, "codigo_incoterms", fixed(statements::PesquisaIncoterms)},
        {b_moeda, DBEdit11, "codigo_moeda", fixed(statements::PesquisaMoeda)},
        {b_banco, DBEdit16, "codigo_banco", fixed(statements::PesquisaBanco)},
        {btnIdioma, edtIdioma, "id_idioma", fixed(statements::PesquisaIdioma)},
        {b_FormaPagamento, DBEdit10, "codigo_forma_pagamento",
         [this] {
             return statements::PesquisaFormaPagamento.arg(
                 sqlInteger(order().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value(), QStringLiteral("Empresa")));
         }},
        {btnPortoDestino, edtPortoDestino, "PORTO_DESTINO",
         [this] {
             const data::Variant country = order().fieldByName(QStringLiteral("CODIGO_PAIS")).value();
             // Ports are searched within a country; the abort stops the click before the search
             // window opens.
             if (country.isNullOrEmpty()) {
                 widgets::Dialogs::error(QStringLiteral("Informe o País de Origem!"));
                 data::silentAbort();
             }
             DBEdit10->setFocus();
             return statements::PesquisaPorto.arg(sqlInteger(country, QStringLiteral("País")));
         }},
    };
    // Each handler keeps its own copy of the entry, because the array ends with this method while
    // the buttons live on.
    for (const Lookup &entry : lookups)
        widgets::onClick(entry.button, this, [this, entry] {
            // The edit gets the focus before the search, so the user returns to the field the
            // choice belongs to.
            entry.edit->setFocus();
            lookup(entry.edit, QLatin1String(entry.field), entry.statement());
        });
    widgets::onClick(btnDestinoAbate, this, [this] { btnDestinoAbateClick(); });
    widgets::onClick(btnProforma, this, [this] { btnProformaClick(); });
    edtProforma->onExit = [this](QWidget *) { edtProformaExit(); };
    widgets::onClick(btnBancoCliente, this, [this] { btnBancoClienteClick(); });
    // The init-capture is needed because a lambda in C++17 cannot capture a structured binding
    // directly.
    for (auto [button, handler] :
         {std::pair{btnObservacaoExigencia, &W::btnObservacaoExigenciaClick},
          std::pair{btnAddObservacaoExigencia, &W::btnAddObservacaoExigenciaClick},
          std::pair{SpeedButton12, &W::SpeedButton12Click}, std::pair{SpeedButton13, &W::SpeedButton13Click},
          std::pair{SpeedButton14, &W::SpeedButton14Click}})
        widgets::onClick(button, this, [this, handler = handler] { (this->*handler)(); });
    for (auto [button, box] :
         {std::pair{SpeedButton9, "gbEnderecoImportador"}, std::pair{SpeedButton10, "gbEnderecoNotificado"},
          std::pair{SpeedButton11, "gbEnderecoConsignatario"}})
        widgets::onClick(button, this, [this, name = QLatin1String(box)] {
            // The address boxes live in a separate form and are found by object name, so the names
            // in the list above must match those given there.
            auto *complement = static_cast<TF_OrdemVendaExportacaoComplemento *>(
                satellite(QStringLiteral("F_OrdemVendaExportacaoComplemento")));
            showAddress(complement->findChild<QGroupBox *>(name));
        });

    // Exit steps.
    const std::pair<widgets::Edit *, int> parties[] = {{DBEdit4, Importer},     {DBEdit5, Consignee},
                                                       {DBEdit15, NotifyParty}, {DBEdit14, Forwarder},
                                                       {DBEdit12, Agent},       {dbeComprador, Buyer}};
    // The exit step gets the party's index in OrderParties; lookup calls the same onExit, so a
    // chosen code is checked like a typed one.
    for (auto [control, party] : parties)
        control->onExit = [this, party = party](QWidget *) { partyExit(party); };
    const std::pair<widgets::Edit *, void (W::*)()> exits[] = {
        {DBEdit6, &W::DBEdit6Exit},     {DBEdit8, &W::DBEdit8Exit},
        {DBEdit10, &W::DBEdit10Exit},   {DBEdit11, &W::DBEdit11Exit},
        {DBEdit16, &W::DBEdit16Exit},   {edtPortoDestino, &W::edtPortoDestinoExit},
        {edtIdioma, &W::edtIdiomaExit}, {dbedtDestinoAbate, &W::dbedtDestinoAbateExit},
    };
    for (auto [control, step] : exits)
        control->onExit = [this, step = step](QWidget *) { (this->*step)(); };
    // Coming back to the tab refreshes it. The visibility test leaves out page changes made before
    // the window shows, when startSaleTab does this work.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == TabDados && isVisible())
            widgets::guarded([this] { TabDadosShow(); });
    });
}

// Start-up of the tab for an order.
void W::startSaleTab()
{
    // The order's parameters and the commission lock are refreshed first, then come the currency
    // lock, the country's derived fields and the pre-payment choice.
    TabDadosShow();
    HabilitaMoeda(order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
    DBEdit6Exit();
    HabilitaPrePagamento();
}

// Opens the search and, when something was chosen, stores it and runs the edit's exit step; a
// cancelled search leaves the order untouched.
void W::lookup(widgets::LineEditControl *edit, const QString &field, const QString &sql)
{
    const data::Variant chosen = windows::F_PesquisaGlobal5->Open(sql, 1, 2, Contendo, windows::pgWordSearch, {});
    if (chosen.isNullOrEmpty())
        return;
    // The edit starts only after a choice, so that opening the search does not mark the order as
    // being changed.
    if (!order().isEditing())
        order().edit();
    order().fieldByName(field).setValue(chosen);
    // A field set from code does not leave its edit, so without this call the name would stay that
    // of the former code. An abort in the step passes on to the caller.
    if (edit->onExit)
        edit->onExit(edit);
}

// One form holds the address boxes; just the requested one is shown.
void W::showAddress(QGroupBox *box)
{
    auto *complement = box->window();
    for (QGroupBox *other : complement->findChildren<QGroupBox *>())
        other->setVisible(other == box);
    // The form's height follows the visible box plus 65 pixels: a box that asks for 200 gives 265,
    // with the width unchanged.
    complement->resize(complement->width(), box->sizeHint().height() + 65);
    widgets::Dialogs::runModal(complement);
}

// Writes a field of the order only when the value changes (the start-up steps leave an unchanged order
// unmodified).
static void assign(data::Query &order, const char *field, const data::Variant &value)
{
    data::Field &target = order.fieldByName(QLatin1String(field));
    const data::Variant current = target.value();
    // Null and empty text count as the same, so clearing an empty field does not start an edit.
    if (current.isNullOrEmpty() && value.isNullOrEmpty())
        return;
    // Compared as text, so a number 5 and the text "5" are no change.
    if (!current.isNullOrEmpty() && !value.isNullOrEmpty() && current.toText() == value.toText())
        return;
    if (!order.isEditing())
        order.edit();
    // Empty text is stored as null, which keeps the null tests elsewhere working, such as the one
    // on the buyer's code.
    target.setValue(value.isEmpty() ? data::Variant::null() : value);
}

// Shared by the six parties: fetches the name, warns about an agent, refuses an inactive party
// and, for an importer, may propose the buyer.
void W::partyExit(int index)
{
    const OrderParty &party = OrderParties[size_t(index)];
    const data::Variant code = order().fieldByName(QLatin1String(party.codeField)).value();
    const data::Variant name = code.isNullOrEmpty() ? data::Variant::null() : partyName(party, code);
    // Written before the checks below, so a refused party leaves its name beside its code. An
    // unknown or emptied code clears the name.
    assign(order(), party.nameField, name);
    // Only a warning: the agent stays on the order. It is left out when the commission type is
    // "S".
    if (index == Agent && !name.isNullOrEmpty() &&
        order().fieldByName(QStringLiteral("TIPO_COMISSAO")).asString() != QLatin1String("S") &&
        !AgentePossuiTipoComissao(code))
        widgets::Dialogs::warning(QStringLiteral("Agente não possui \"Tipo de Comissão\" informada no seu cadastro.\n"
                                                 "Somente agentes com Tipo de Comissão serão aceitos!"),
                                  widgets::Titles::Warning);
    // A code of 0 counts as no party for the active check.
    const bool codeSet = !code.isNullOrEmpty() && code.toDouble() != 0;
    std::optional<double> entity;
    if (codeSet && !name.isNullOrEmpty())
        entity = partyEntity(party, code);
    // Only a known entity that reads as 0 is refused; the abort also stops a caller such as
    // CopiaDadosProforma.
    if (entity && EntidadeAtiva(*entity) == 0) {
        widgets::Dialogs::error(inactivePartyMessage(party));
        data::silentAbort();
    }
    // The proposal is only for the importer, and only while the order has no buyer, so a buyer
    // already chosen is not replaced.
    if (index != Importer || !order().fieldByName(QStringLiteral("CODIGO_COMPRADOR")).isNull())
        return;
    data::Query required(data::Generation::First);
    required.setDatabaseName(QStringLiteral("Data_Base"));
    required.sql().setText(statements::ObrigaComprador);
    required.paramByName(QStringLiteral("codigo_empresa"))
        .setValue(order().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    required.open();
    // The company's setting must be 1 and the importer must have an entity, because the buyer's
    // code is that entity's id and not the importer's code.
    if (entity && !required.isEmpty() &&
        required.fieldByName(QStringLiteral("OBRIGA_COMPRADOR_ORDEM_VENDA")).asFloat() == 1) {
        assign(order(), "CODIGO_COMPRADOR", *entity);
        // The importer's name was stored further up in this same step, so it is already the new
        // one.
        assign(order(), "NOME_COMPRADOR", order().fieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE")).value());
    }
}

void W::DBEdit4Exit()
{
    partyExit(Importer);
}

// Unlike the language and the port, a code without a description is not refused; the description
// just follows the lookup's result.
void W::DBEdit8Exit()
{
    assign(order(), "DESCRICAO_INCOTERMS",
           BuscaValor(QStringLiteral("zelta_ven.incoterms"), QStringLiteral("descricao"),
                      QStringLiteral("codigo_incoterms"), {},
                      order().fieldByName(QStringLiteral("CODIGO_INCOTERMS")).value()));
}

void W::DBEdit16Exit()
{
    assign(order(), "NOME_BANCO",
           BuscaValor(QStringLiteral("zelta_fin.banco"), QStringLiteral("nome"), QStringLiteral("codigo_banco"), {},
                      order().fieldByName(QStringLiteral("CODIGO_BANCO")).value()));
}

// The description and the symbol come from one query, and a code that is not found clears both, so
// the symbol of a former currency does not stay behind.
void W::DBEdit11Exit()
{
    data::Query currency(data::Generation::First);
    currency.setDatabaseName(QStringLiteral("Data_Base"));
    currency.sql().setText(statements::DescricaoMoeda);
    currency.paramByName(QStringLiteral("codigo_indice"))
        .setValue(order().fieldByName(QStringLiteral("CODIGO_MOEDA")).value());
    currency.open();
    const bool found = !currency.isEmpty();
    assign(order(), "DESCRICAO_MOEDA",
           found ? currency.fieldByName(QStringLiteral("descricao")).value() : data::Variant::null());
    assign(order(), "CIFRA_MOEDA",
           found ? currency.fieldByName(QStringLiteral("cifra")).value() : data::Variant::null());
    // Last, so that the captions are set after the new currency is in the order.
    setInvoiceValueCaptions();
}

// Needs two lookups, because the second statement asks for the payment form by id within the
// order's company while the order holds only its code.
void W::DBEdit10Exit()
{
    const data::Variant code = order().fieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).value();
    // An unknown code has no id: it counts as 0 and leaves the description alone.
    const data::Variant id = code.isNullOrEmpty() ? data::Variant::null()
                                                  : BuscaValor(QStringLiteral("zelta_ven.forma_pagamento_exportacao"),
                                                               QStringLiteral("id_forma_pagamento_exportacao"),
                                                               QStringLiteral("codigo_forma_pagamento"), {}, code);
    if (!id.isNullOrEmpty() && id.toDouble() > 0) {
        data::Query check(data::Generation::First);
        check.setDatabaseName(QStringLiteral("Data_Base"));
        check.sql().setText(statements::VerificaFormaPagamento);
        check.paramByName(QStringLiteral("codigo_empresa"))
            .setValue(order().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
        check.paramByName(QStringLiteral("ID_forma_pagamento_exportacao")).setValue(id);
        check.open();
        // A payment form that exists but is not found for this company gets no description.
        assign(order(), "DESCRICAO_FORMA_PAGAMENTO",
               check.isEmpty() ? data::Variant::null() : check.fieldByName(QStringLiteral("descricao")).value());
        setInvoiceValueCaptions();
    } else if (!code.isNullOrEmpty()) {
        // Reached by a filled code without an id, whose description is cleared. An emptied code
        // takes neither branch, and the description keeps its value.
        assign(order(), "DESCRICAO_FORMA_PAGAMENTO", data::Variant::null());
    }
    // Runs in each case, since a change of payment form can open or close the pre-payment choice.
    HabilitaPrePagamento();
}

// The choice is open only when there is a payment form with an advance and no proforma: 30 percent
// opens it, while 0, no percentage or a linked proforma closes it.
void W::HabilitaPrePagamento()
{
    const data::Variant code = order().fieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).value();
    const double proforma = order().fieldByName(QStringLiteral("ID_PROFORMA")).asFloat();
    bool enabled = false;
    if (!code.isNullOrEmpty() && proforma == 0) {
        const data::Variant advance =
            BuscaValor(QStringLiteral("zelta_ven.forma_pagamento_exportacao"),
                       QStringLiteral("percentual_adiantamento"), QStringLiteral("codigo_forma_pagamento"), {}, code);
        enabled = !advance.isNullOrEmpty() && advance.toDouble() > 0;
    }
    rgPrePagamento->setEnabled(enabled);
}

// Fetches the country's name and settles the slaughter destination that goes with it. It runs on
// leaving the edit, at start-up and during the proforma copy, so it must leave an unchanged order
// as it is.
void W::DBEdit6Exit()
{
    const data::Variant country = order().fieldByName(QStringLiteral("CODIGO_PAIS")).value();
    // Id, description and lock are set together, so that a destination does not stay locked after
    // its country is gone.
    const auto destination = [this](const data::Variant &id, const data::Variant &description, bool locked) {
        assign(order(), "ID_DESTINO_ABATE", id);
        assign(order(), "DESCRICAO_DESTINO_ABATE", description);
        setLocked(dbedtDestinoAbate, btnDestinoAbate, locked, widgets::Colors::BtnFace);
    };
    // Without a country no destination can hold; it is cleared and left open for entry.
    if (country.isNullOrEmpty() || country.toDouble() == 0) {
        destination(data::Variant::null(), data::Variant::null(), false);
        return;
    }
    const data::Variant name = BuscaValor(QStringLiteral("zelta_fis.pais"), QStringLiteral("descricao"),
                                          QStringLiteral("codigo_pais"), {}, country);
    // An unknown country is cleared with a warning but without an abort, so start-up and the
    // proforma copy go on.
    if (name.isNullOrEmpty()) {
        widgets::Dialogs::warning(QStringLiteral("País não cadastrado no Sistema"));
        assign(order(), "DESCRICAO_PAIS", data::Variant::null());
        assign(order(), "CODIGO_PAIS", data::Variant::null());
        destination(data::Variant::null(), data::Variant::null(), false);
        return;
    }
    assign(order(), "DESCRICAO_PAIS", name);
    data::Query destinations(data::Generation::First);
    destinations.setDatabaseName(QStringLiteral("Data_Base"));
    destinations.sql().setText(statements::DestinosAbatePais);
    destinations.paramByName(QStringLiteral("codigo_pais")).setValue(country);
    destinations.open();
    if (destinations.isEmpty()) {
        destination(data::Variant::null(), data::Variant::null(), false);
    } else {
        // The first destination is proposed, unless the order already has one of the country's: this step
        // also runs when an order is shown, and must not replace the destination chosen for it.
        const QString current = order().fieldByName(QStringLiteral("ID_DESTINO_ABATE")).asString();
        // Stops on the order's present destination if the country has it, leaving the query on
        // that row.
        for (; !destinations.eof(); destinations.next())
            if (destinations.fieldByName(QStringLiteral("id_destino_abate")).asString() == current)
                break;
        // Running off the end means no match, so the query goes back to its first row, which
        // becomes the proposal.
        if (destinations.eof())
            destinations.first();
        // The edit is locked when the row's qtde is 1. With destinations 4 and 7 and an order
        // holding 7, the loop stops at 7 and the order keeps it.
        destination(destinations.fieldByName(QStringLiteral("id_destino_abate")).value(),
                    destinations.fieldByName(QStringLiteral("descricao")).value(),
                    destinations.fieldByName(QStringLiteral("qtde")).asFloat() == 1);
    }
    // Brings the fields that depend on the destination, and the page they control, into line with
    // what was just set.
    dbedtDestinoAbateExit();
}

// Checks the destination against the country and takes over its counter-mark settings, which
// decide whether the tbContraMarca page is shown.
void W::dbedtDestinoAbateExit()
{
    const data::Variant id = order().fieldByName(QStringLiteral("ID_DESTINO_ABATE")).value();
    if (!id.isNullOrEmpty() && id.toDouble() != 0) {
        const data::Variant country = order().fieldByName(QStringLiteral("CODIGO_PAIS")).value();
        // The check below needs a country, so the step ends here with the focus on the country
        // edit.
        if (country.isNullOrEmpty()) {
            widgets::Dialogs::warning(QStringLiteral("Informe o País"));
            FocaControle(DBEdit6);
            return;
        }
        // The condition limits the search to active destinations of this country, so an id that
        // exists only for another country counts as not found.
        const auto found = BuscaRegistro(
            QStringLiteral("zelta_pec.destino_abate d"),
            QStringLiteral("descricao, exige_controle_contra_marca, volume_maximo_contra_marca , "
                           "peso_maximo_contra_marca "),
            QStringLiteral("id_destino_abate"),
            SlaughterDestinationCondition + sqlInteger(country, QStringLiteral("País")) + QStringLiteral(" )     "),
            id);
        if (found) {
            const auto column = [&found](const char *name) { return found->paramByName(QLatin1String(name)).value(); };
            assign(order(), "DESCRICAO_DESTINO_ABATE", column("descricao"));
            assign(order(), "EXIGE_CONTROLE_CONTRA_MARCA", column("exige_controle_contra_marca"));
            // The limits are copied only when the control is required; otherwise the order's
            // present limits are not touched.
            if (column("exige_controle_contra_marca").toText() == QLatin1String("1")) {
                assign(order(), "QUANTIDADE_MAXIMA_VOLUME", column("volume_maximo_contra_marca"));
                assign(order(), "QUANTIDADE_MAXIMA_PESO", column("peso_maximo_contra_marca"));
            }
        } else {
            // The wrong destination is taken out and the focus goes back to it; there is no abort,
            // so callers continue.
            widgets::Dialogs::information(QStringLiteral("Destino não cadastrado ou inativo!"));
            FocaControle(dbedtDestinoAbate);
            for (const char *field : {"ID_DESTINO_ABATE", "DESCRICAO_DESTINO_ABATE", "EXIGE_CONTROLE_CONTRA_MARCA"})
                assign(order(), field, data::Variant::null());
        }
    } else {
        // With no destination the two limits are cleared as well, which the not-found case above
        // does not do.
        for (const char *field : {"DESCRICAO_DESTINO_ABATE", "EXIGE_CONTROLE_CONTRA_MARCA", "QUANTIDADE_MAXIMA_VOLUME",
                                  "QUANTIDADE_MAXIMA_PESO"})
            assign(order(), field, data::Variant::null());
    }
    // Follows the field and not the lookup, so the page is right in each case that reaches this
    // line.
    widgets::setTabPageVisible(tbContraMarca,
                               order().fieldByName(QStringLiteral("EXIGE_CONTROLE_CONTRA_MARCA")).asString() ==
                                   QLatin1String("1"));
}

void W::btnDestinoAbateClick()
{
    const data::Variant country = order().fieldByName(QStringLiteral("CODIGO_PAIS")).value();
    // Checked here because the search text needs a country; 0 counts as none.
    if (country.isNullOrEmpty() || country.toDouble() == 0) {
        widgets::Dialogs::warning(QStringLiteral("Informe um País"));
        return;
    }
    dbedtDestinoAbate->setFocus();
    // Adds the country and the closing parenthesis that the constant leaves open.
    lookup(dbedtDestinoAbate, QStringLiteral("ID_DESTINO_ABATE"),
           SlaughterDestinationLookup + sqlInteger(country, QStringLiteral("País")) + QStringLiteral(" ) "));
}

// Demands a country even when the port is empty, and accepts only a port of that country.
void W::edtPortoDestinoExit()
{
    const data::Variant country = order().fieldByName(QStringLiteral("CODIGO_PAIS")).value();
    if (country.isNullOrEmpty()) {
        widgets::Dialogs::error(QStringLiteral("Informe o País de Origem!"));
        // The abort ends the step, so the code below can count on a country being there.
        data::silentAbort();
    }
    const data::Variant port = order().fieldByName(QStringLiteral("PORTO_DESTINO")).value();
    if (port.isNullOrEmpty()) {
        assign(order(), "DESCRICAO_PORTO", data::Variant::null());
        return;
    }
    // The extra condition joins the two tables and fixes the country, so a port number that
    // belongs elsewhere gives no description.
    const data::Variant description = BuscaValor(QStringLiteral("zelta_ven.porto p, zelta_fis.pais pais "),
                                                 QStringLiteral("p.descricao"), QStringLiteral("p.sequencial_porto"),
                                                 QStringLiteral("p.id_pais = pais.id_pais and pais.codigo_pais = ") +
                                                     sqlInteger(country, QStringLiteral("País")),
                                                 port);
    if (description.isNullOrEmpty()) {
        widgets::Dialogs::error(
            QStringLiteral("Porto não cadastrado no Sistema ou não corresponte ao país informado!"));
        // The order keeps the refused port and its former description; when called from
        // CopiaDadosProforma, the abort ends the copy here.
        data::silentAbort();
    }
    assign(order(), "DESCRICAO_PORTO", description);
}

void W::edtIdiomaExit()
{
    const data::Variant language = order().fieldByName(QStringLiteral("ID_IDIOMA")).value();
    // An empty language or 0 is allowed and only clears the description.
    if (language.isNullOrEmpty() || language.toDouble() == 0) {
        assign(order(), "DESCRICAO_IDIOMA", data::Variant::null());
        return;
    }
    const data::Variant description = BuscaValor(QStringLiteral("zelta_pcp.idioma"), QStringLiteral("descricao"),
                                                 QStringLiteral("id_idioma"), {}, language);
    if (description.isNullOrEmpty()) {
        widgets::Dialogs::error(QStringLiteral("Idioma não cadastrado no Sistema!"));
        // Unlike a refused port, an unknown language is removed from the order before the abort,
        // so the edit does not keep a code without a name.
        assign(order(), "DESCRICAO_IDIOMA", data::Variant::null());
        assign(order(), "ID_IDIOMA", data::Variant::null());
        data::silentAbort();
    }
    assign(order(), "DESCRICAO_IDIOMA", description);
}

// False both for an agent that is not found and for one whose commission type is empty.
bool W::AgentePossuiTipoComissao(const data::Variant &CodigoAgente)
{
    data::Query agent(data::Generation::First);
    agent.setDatabaseName(QStringLiteral("Data_Base"));
    agent.sql().setText(statements::TipoComissaoAgente);
    agent.paramByName(QStringLiteral("codigo_representante")).setValue(CodigoAgente);
    agent.open();
    return !agent.isEmpty() && !agent.fieldByName(QStringLiteral("id_tipo_comissao")).asString().isEmpty();
}

// True opens the commission fields and false locks them. The edits become read-only instead of
// disabled, so they can still gain focus and CommissionGuard can explain the lock.
void W::ConfiguraCamposComissao(bool OnOff)
{
    for (widgets::Edit *control : {DBEdit12, DBEdit13}) {
        control->setReadOnly(!OnOff);
        control->setColor(OnOff ? widgets::Colors::Window : widgets::Colors::Menu);
    }
    DBMemo1->setReadOnly(!OnOff);
    DBMemo1->setColor(OnOff ? widgets::Colors::Window : widgets::Colors::Menu);
    // Besides locking the choice, this state is what CommissionGuard reads, so it must change
    // together with the edits.
    AdrockDBRadioGroup2->setEnabled(OnOff);
    b_agente->setEnabled(OnOff);
}

// The open invoice set is the more current source; the count stored with the order serves while
// that set is closed.
bool W::possuiInvoices() const
{
    if (Q_Invoice->isActive())
        return !Q_Invoice->isEmpty();
    return order().fieldByName(QStringLiteral("QTD_INVOICE")).asFloat() > 0;
}

void W::TabDadosShow()
{
    // Without an open order there are no fields to read, and only the page is reset.
    if (order().isActive()) {
        buscaParametrosExp();
        // Reopened so that invoices added or removed since the last visit count in the commission
        // lock below; a set that is closed is left closed.
        if (Q_Invoice->isActive()) {
            Q_Invoice->close();
            Q_Invoice->open();
        }
        // One invoice is enough to lock the commission on the order.
        ConfiguraCamposComissao(!possuiInvoices());
    }
    PageControl2->setCurrentIndex(0);
    // Handles waiting events before the method returns, so other handlers can run at this point;
    // state they rely on must be set before it.
    QCoreApplication::processEvents();
}

// Locks the currency as soon as the query finds one released container for the order. It is called
// at start-up with the order's id.
void W::HabilitaMoeda(const data::Variant &vIdOrdemVenda)
{
    data::Query released(data::Generation::First);
    released.setDatabaseName(QStringLiteral("Data_Base"));
    released.sql().setText(statements::ContainersLiberados);
    released.paramByName(QStringLiteral("id_ordem_venda")).setValue(vIdOrdemVenda);
    released.open();
    const bool locked = !released.isEmpty();
    // Disables the edit, whereas the proforma lock makes it read-only; the two locks on the edit
    // are separate.
    DBEdit11->setEnabled(!locked);
    DBEdit11->setColor(locked ? widgets::Colors::Menu : widgets::Colors::Window);
    b_moeda->setEnabled(!locked);
}

void W::btnBancoClienteClick()
{
    DBMemo3->setFocus();
    // The chosen row's id (a last, hidden column) picks the text, so that a bank with several texts gives
    // the one the user chose.
    const data::Variant chosen =
        windows::F_PesquisaGlobal5->Open(statements::PesquisaObsBancoPorId, 3, 1, Contendo, windows::pgWordSearch, {});
    // A cancelled search leaves the present bank text as it is.
    if (chosen.isNullOrEmpty())
        return;
    if (!order().isEditing())
        order().edit();
    // Goes around lookup because the search returns an id while the field stores the text behind
    // it, so a second query fetches the text.
    const data::Variant text =
        BuscaValor(QStringLiteral("zelta_ven.ordem_venda_obs_banco"), QStringLiteral("observacao"),
                   QStringLiteral("id_ordem_venda_obs_banco"), {}, chosen);
    order().fieldByName(QStringLiteral("BANCO_EXTERIOR")).clear();
    order().fieldByName(QStringLiteral("BANCO_EXTERIOR")).setValue(text);
}

} // namespace zelta::exportorders
