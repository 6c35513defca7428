/*
 * Lets the user find an order, invoice or container in a grid and choose which window to open for
 * it. The origin picks one of three SQL texts, which MontaPesquisa copies into the single query
 * behind the grid; the columns and the list of searchable fields are rebuilt from its result.
 * Typing moves the grid to the first matching row, and confirming checks that the row carries the
 * key of the window to open. The outcome is the modal result: Yes, No for an empty search, or
 * Cancel. The window to open is kept in the user's registry and sets both drop-downs next time.
 */
#include "exportorders/orders/U_OrdemVendaLocalizaInvoice.h"

#include "exportorders/orders/OrderStatements.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/settings/UserRegistry.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/FocusReasons.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QFocusEvent>
#include <QFrame>
#include <QLayout>
#include <QRadioButton>
#include <QToolButton>

#include <array>

namespace zelta::exportorders {

// FormCreate reads and FormClose writes this one key and value, so the two must stay in step.
const QString TF_OrdemVendaLocalizaInvoice::RegistryKey =
    QStringLiteral("\\Software\\Morvanta\\Preferencias\\OrdemVendaExportacao");
const QString TF_OrdemVendaLocalizaInvoice::RegistryValue = QStringLiteral("localizadorPrincipal");

namespace {

// The origins and windows in their boxes' order; INVOICE where nothing else applies.
const std::array<QString, 3> Words = {QStringLiteral("ORDEM VENDA"), QStringLiteral("INVOICE"),
                                      QStringLiteral("CONTAINER")};
// Position of "INVOICE" in Words; it has to move with it if the array is reordered.
constexpr int InvoiceIndex = 1;
// The key column each window to open needs, and the message when the origin lacks it.
struct Target
{
    const char *keyColumn;
    const char *missing;
};
// Indexed directly by cbAcao, so the rows must keep the order of its items and of Words.
const Target Targets[] = {
    {"ID_ORDEM_VENDA", "Não foi encontrado a referência para a Ordem de Venda com a \"Origem\" escolhida.\r"
                       "Dê preferência a \"Origem\" Ordem de Venda!"},
    {"ID_INVOICE", "Não foi encontrado a referência para a Invoice com a \"Origem\" escolhida.\r"
                   "Dê preferência a \"Origem\" Invoice!"},
    {"ID_CONTAINER", "Não foi encontrado a referência para o Container com a \"Origem\" escolhida.\r"
                     "Dê preferência a \"Origem\" Container!"},
};

// A drop-down list under its caption.
widgets::ComboBox *dropDownList(QWidget *parent, const QString &name, const QString &caption, int width)
{
    QWidget *cell = widgets::captionCell(parent, caption, width);
    auto *box = new widgets::ComboBox(widgets::ComboBox::Style::DropDownList, cell);
    box->setObjectName(name);
    widgets::place(cell, box);
    widgets::setCaptionBuddy(cell, box);
    box->setFixedWidth(width);
    return box;
}

// The key columns are kept out of the grid and the field list but stay in the query, where
// B_ConfirmaClick looks for them. The name is upper-cased first, so the case the database reports
// does not matter.
bool isKeyColumn(const QString &name)
{
    const QString upper = name.toUpper();
    return upper == QLatin1String("ID_ORDEM_VENDA") || upper == QLatin1String("ID_INVOICE") ||
           upper == QLatin1String("ID_CONTAINER");
}

// The stored form carries its double quotes as part of the text: INVOICE is kept as nine
// characters, not seven.
QString quoted(const QString &word)
{
    return u'"' + word + u'"';
}

// The index of a stored word (with its double quotes); INVOICE for a missing, empty or unknown one.
int indexOfStored(const QString &stored)
{
    // The comparison is exact, so a word stored without quotes or in lower case is unknown and
    // ends as INVOICE.
    for (size_t i = 0; i < Words.size(); ++i)
        if (stored == quoted(Words[i]))
            return int(i);
    return InvoiceIndex;
}

// Runs `enter` whenever the focus enters the control (its own drop-down list closing is no entry).
class FocusEntry : public QObject
{
public:
    // Becomes a child of the control it watches, so Qt deletes it with the control and the bare
    // `new` at the call needs no owner.
    FocusEntry(QWidget *control, std::function<void()> enter) : QObject(control), m_enter(std::move(enter))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && widgets::entersOrLeaves(static_cast<QFocusEvent *>(event)->reason()))
            widgets::guarded(m_enter);
        // Returning false lets the control handle the focus event itself as usual.
        return false;
    }

private:
    std::function<void()> m_enter;
};

} // namespace

TF_OrdemVendaLocalizaInvoice::TF_OrdemVendaLocalizaInvoice(TF_OrdemVendaExportacao &list)
    : TF_Single_Form5(&list), m_list(list)
{
    using W = TF_OrdemVendaLocalizaInvoice;
    setObjectName(QStringLiteral("F_OrdemVendaLocalizaInvoice"));
    setWindowTitle(QStringLiteral("Localizar Invoice"));
    setWindowFlag(Qt::Window);
    widgets::LayoutBuilder ui(this);
    B_Confirma =
        ui.button(ToolBar1, "B_Confirma", {"&Confirma"}, {"Fechar a tela"}, widgets::Glyph::Ok, &W::B_ConfirmaClick);
    B_Localiza =
        ui.button(ToolBar1, "B_Localiza", {"&Localiza"}, {"Fechar a tela"}, widgets::Glyph::Find, &W::B_LocalizaClick);
    // The exit button stays the last of the bar.
    ToolBar1->layout()->removeWidget(B_Sair);
    // Removed and added again, because the buttons made above were placed after it.
    ToolBar1->layout()->addWidget(B_Sair);

    // The three origin queries serve as holders of their SQL text and are not opened in this code.
    // Q_Pesquisa starts without text, gets one in MontaPesquisa and is the one the grid reads.
    const auto query = [&](const char *name, const QString &text) {
        auto *made = ui.component<data::Query>(QLatin1String(name), data::Generation::First);
        made->setDatabaseName(QStringLiteral("Data_Base"));
        made->sql().setText(text);
        return made;
    };
    Q_OrdemVenda = query("Q_OrdemVenda", statements::PesquisaOrdensVenda);
    Q_Invoice = query("Q_Invoice", statements::PesquisaInvoices);
    Q_Container = query("Q_Container", statements::PesquisaContainers);
    Q_Pesquisa = query("Q_Pesquisa", QString());
    DS_Pesquisa = ui.component<data::DataSource>("DS_Pesquisa");
    DS_Pesquisa->setDataSet(Q_Pesquisa);

    QFrame *criteria = widgets::panel(this, QStringLiteral("pnlPesquisa"), Qt::Horizontal);
    cbOrigem = dropDownList(criteria, QStringLiteral("cbOrigem"), QStringLiteral("Origem"), 140);
    // The items follow Words, and MontaPesquisa uses the same positions to pick the query.
    cbOrigem->addItems({Words[0], Words[1], Words[2]});
    cbCampo = dropDownList(criteria, QStringLiteral("cbCampo"), QStringLiteral("Campo"), 220);
    edtConteudo =
        widgets::labelled<widgets::Edit>(criteria, QStringLiteral("edtConteudo"), QStringLiteral("Conteúdo"), 260);
    cxPesquisa = widgets::make<widgets::Grid>(this, QStringLiteral("cxPesquisa"));
    widgets::place(this, cxPesquisa, 1);
    DbtvPesquisa = new widgets::GridView(cxPesquisa, QStringLiteral("DbtvPesquisa"));
    DbtvPesquisa->setDataSource(DS_Pesquisa);
    // The grid is for finding a row only: editing, inserting and deleting are all switched off.
    DbtvPesquisa->setEditable(false);
    DbtvPesquisa->setAllowInsert(false);
    DbtvPesquisa->setAllowDelete(false);
    DbtvPesquisa->setEnterMovesToNextCell(true);
    cxPesquisa->setRootView(DbtvPesquisa);
    QFrame *action = widgets::panel(this, QStringLiteral("pnlAcao"), Qt::Horizontal);
    cbAcao = dropDownList(action, QStringLiteral("cbAcao"), QStringLiteral("Abrir Tela"), 140);
    // The captions differ in case from Words, so code works with the index of this box and not its
    // text.
    cbAcao->addItems({QStringLiteral("Ordem Venda"), QStringLiteral("Invoice"), QStringLiteral("Container")});

    // Entering remembers the origin and leaving compares it, so a new origin is searched when the
    // focus leaves the box and not at each step through its items.
    new FocusEntry(cbOrigem, [this] { cbOrigemEnter(); });
    cbOrigem->onExit = [this](QWidget *) { cbOrigemExit(); };
    connect(edtConteudo, &QLineEdit::textChanged, this, [this] { widgets::guarded([this] { edtConteudoChange(); }); });
    connect(cxPesquisa, &widgets::Grid::recordDoubleClicked, this,
            [this] { widgets::guarded([this] { DbtvPesquisaCellDblClick(); }); });
    ui.bind(OnClose, &W::FormClose);
}

void TF_OrdemVendaLocalizaInvoice::FormCreate()
{
    TF_Single_Form5::FormCreate();
    // Stays empty if the registry cannot be read, which indexOfStored turns into INVOICE.
    QString stored;
    try {
        settings::UserRegistry registry;
        if (registry.openKey(RegistryKey, true))
            stored = registry.readString(RegistryValue);
        else if (registry.openKey(RegistryKey, true))
            (void)registry.writeString(RegistryValue, quoted(Words[InvoiceIndex]));
    } catch (const std::exception &) {
        // Without the preferences the window starts on INVOICE.
    }
    const int index = indexOfStored(stored);
    cbOrigem->setCurrentIndex(index);
    cbAcao->setCurrentIndex(index);
    // Both values start equal to the origin shown, so leaving the box without a change does not
    // search again. The first search is not triggered by setting the index and has to be called
    // below.
    vOrigemVelha = cbOrigem->currentText();
    vOrigemNova = vOrigemVelha;
    MontaPesquisa();
}

void TF_OrdemVendaLocalizaInvoice::FormShow()
{
    TF_Single_Form5::FormShow();
    setActiveControl(cbCampo);
}

// The window to open is kept for the next opening, whatever the result.
void TF_OrdemVendaLocalizaInvoice::FormClose(windows::CloseAction &)
{
    const int index = cbAcao->currentIndex();
    // An index of -1, nothing selected, is stored as INVOICE rather than reaching outside the
    // array.
    const QString word = index >= 0 && index < int(Words.size()) ? Words[size_t(index)] : Words[InvoiceIndex];
    try {
        settings::UserRegistry registry;
        if (registry.openKey(RegistryKey, true))
            (void)registry.writeString(RegistryValue, quoted(word));
    } catch (const std::exception &) {
        // The preference is not kept; the window works on.
    }
}

void TF_OrdemVendaLocalizaInvoice::B_SairClick()
{
    TF_Single_Form5::B_SairClick();
    // Cancel sets leaving by the exit button apart from the Yes and No of B_ConfirmaClick.
    setModalResult(widgets::ModalResult::Cancel);
}

// Rebuilds the search for the current origin: SQL text, parameters, grid columns, then the field
// list. The origin statements must all know the parameters Situacao and codigo_empresa, because
// these are set whichever one was chosen.
void TF_OrdemVendaLocalizaInvoice::MontaPesquisa()
{
    const data::Query *origins[] = {Q_OrdemVenda, Q_Invoice, Q_Container};
    // No selection (-1) is taken as index 0, the order search.
    const int index = std::max(0, cbOrigem->currentIndex());
    // The query is closed before its text is replaced, and the parameters are set only after the
    // new text is in place.
    Q_Pesquisa->close();
    Q_Pesquisa->sql().setText(origins[index]->sql().text());
    // The status filter and the company come from the list window, so the search follows what is
    // selected there: A for the open button, F for the closed one, AB when neither is checked.
    Q_Pesquisa->paramByName(QStringLiteral("Situacao"))
        .setValue(m_list.RdBtnAbertas->isChecked()    ? QStringLiteral("A")
                  : m_list.RdBtnFechadas->isChecked() ? QStringLiteral("F")
                                                      : QStringLiteral("AB"));
    // The type is stated outright so the company is bound as a number.
    Q_Pesquisa->paramByName(QStringLiteral("codigo_empresa")).setDataType(data::DataType::Float);
    Q_Pesquisa->paramByName(QStringLiteral("codigo_empresa")).setValue(m_list.DBLookupComboBox1->keyValue().toDouble());
    Q_Pesquisa->open();
    QStringList names;
    try {
        DbtvPesquisa->clearColumns();
        for (int i = 0; i < Q_Pesquisa->fieldCount(); ++i) {
            const QString name = Q_Pesquisa->field(i).fieldName();
            if (isKeyColumn(name))
                continue;
            // The column name carries the field's position in the query, so skipped keys leave
            // gaps: with a key at position 0, the first column is DbtvPesquisaColumn1.
            DbtvPesquisa->addColumn(QStringLiteral("DbtvPesquisaColumn%1").arg(i), name, name);
            names << name;
        }
        cxPesquisa->fitColumnsToContent();
    } catch (const std::exception &) {
        // The grid keeps what it could build.
    }
    // Filled with the field names themselves, which lets B_LocalizaClick pass the chosen text
    // straight to locate(). If building the grid failed part way, the list holds the columns added
    // until then.
    cbCampo->clear();
    cbCampo->addItems(names);
}

void TF_OrdemVendaLocalizaInvoice::cbOrigemEnter()
{
    vOrigemVelha = cbOrigem->currentText();
}

void TF_OrdemVendaLocalizaInvoice::cbOrigemExit()
{
    vOrigemNova = cbOrigem->currentText();
    // Changing the origin and changing it back before leaving the box runs no new search.
    if (vOrigemNova != vOrigemVelha)
        MontaPesquisa();
}

// The first row whose chosen column starts with the content, whatever the case; no match leaves the position.
void TF_OrdemVendaLocalizaInvoice::B_LocalizaClick()
{
    // Spaces alone count as missing in all three boxes.
    if (cbOrigem->currentText().trimmed().isEmpty() || cbCampo->currentText().trimmed().isEmpty() ||
        edtConteudo->text().trimmed().isEmpty()) {
        widgets::Dialogs::warning(QStringLiteral("Informe a Origem, Campo, Operador e conteúdo a ser buscado!"),
                                  widgets::Titles::Warning);
        data::silentAbort();
    }
    // With no rows there is nothing to search, and the click ends without a message.
    if (!Q_Pesquisa->isActive() || Q_Pesquisa->isEmpty())
        return;
    try {
        // With PartialKey, the content "12" finds "1234" but not "512"; with CaseInsensitive,
        // "abc" finds "ABC-1".
        Q_Pesquisa->locate(cbCampo->currentText(), data::Variant(edtConteudo->text()),
                           data::LocateOption::PartialKey | data::LocateOption::CaseInsensitive);
    } catch (const std::exception &) {
        // A content that does not fit the column finds nothing.
    }
}

void TF_OrdemVendaLocalizaInvoice::edtConteudoChange()
{
    // Searches at each change of the text. Emptying the box is skipped, otherwise deleting the
    // last character would bring up the warning about missing content.
    if (!edtConteudo->text().trimmed().isEmpty())
        B_LocalizaClick();
}

void TF_OrdemVendaLocalizaInvoice::B_ConfirmaClick()
{
    if (!Q_Pesquisa->isActive() || Q_Pesquisa->isEmpty()) {
        // No means there was no row to take, and the window still closes without a message.
        setModalResult(widgets::ModalResult::No);
        return;
    }
    const int index = cbAcao->currentIndex();
    // The key column is looked for in the current result, since not each origin need supply it.
    // For example, opening Container from an order search requires ID_CONTAINER among the columns;
    // without it the user is warned and the window stays open to pick another origin.
    if (index >= 0 && index < int(std::size(Targets)) &&
        !Q_Pesquisa->findField(QLatin1String(Targets[index].keyColumn))) {
        widgets::Dialogs::warning(QString::fromUtf8(Targets[index].missing), widgets::Titles::Warning);
        data::silentAbort();
    }
    // Q_Pesquisa is still open on the chosen row at this point, with the key column known to
    // exist.
    setModalResult(widgets::ModalResult::Yes);
}

void TF_OrdemVendaLocalizaInvoice::DbtvPesquisaDblClick()
{
    B_ConfirmaClick();
}

// Double-clicking a row is the same as confirming it, checks included.
void TF_OrdemVendaLocalizaInvoice::DbtvPesquisaCellDblClick()
{
    B_ConfirmaClick();
}

} // namespace zelta::exportorders
