/*
 * Edits one item of an export order, with its product, quantity, prices and label and packaging
 * specification. The controls are bound to the detail window's item data source, so typing goes to
 * the item's row and nothing is copied back at the end. A lookup writes the chosen code into the
 * row and then runs the edit's exit handler, which fills in the description; for a new item, the
 * product's exit handler also copies the product's export template. FormShow picks the layout and
 * resets the state kept per opening. A loaded label file goes to the database by its own
 * statement, while the row carries its name.
 */
#include "exportorders/items/U_OrdemVendaExportacaoDetalheProduto.h"

#include "exportorders/items/ItemStatements.h"
#include "exportorders/orders/StoredFiles.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "exportorders/techsheet/U_RFichaTecnica.h"
#include "framework/session/U_ZELTA.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/LinkLabel.h"
#include "platform/widgets/ValueEdits.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace zelta::exportorders {

using namespace U_ZELTA;
namespace sqls = statements::items;
using W = TF_OrdemVendaExportacaoDetalheProduto;

namespace {

constexpr int Contendo = 3;
const QString InvalidFileType = QStringLiteral(" Tipo de Arquivo inválido! ");
// The label files "Carregar Arquivo" takes, by their extension exactly as written.
const QStringList LoadableExtensions = {QStringLiteral(".bmp"), QStringLiteral(".jpg"), QStringLiteral(".BMP"),
                                        QStringLiteral(".JPG")};
// The stored pictures handed to the desktop's program: images only, whatever name was stored.
const QStringList ViewableExtensions = {QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                        QStringLiteral("png")};

// Names are read as Latin-1, which suits the plain ASCII column names used here. Captions with
// accents go through fromUtf8 instead.
data::Field &field(data::DataSet &dataSet, const char *name)
{
    return dataSet.fieldByName(QLatin1String(name));
}

// The specification texts typed in upper case, as the row's columns.
struct TextColumn
{
    // The object name, the caption shown to the user and the bound column of the item's row. Only
    // the caption may hold accents, as it alone is read as UTF-8.
    const char *name, *caption, *field;
    int width;
};

// clang-format off
constexpr TextColumn PackagingTexts[] = {
    {"dbedtEmbalagemPrimaria",   "Embalagem Primária",   "EMBALAGEM_PRIMARIA",   300},
    {"dbedtEmbalagemSecundaria", "Embalagem Secundária", "EMBALAGEM_SECUNDARIA", 300},
};
// buildSpecification makes one edit for each entry, in this order, so a further text needs only an
// entry here, provided the item's row has the column.
constexpr TextColumn LabelTexts[] = {
    {"dbedtEtiquetaInterna",     "Etiqueta Interna",     "ETIQUETA_INTERNA",     260},
    {"dbedtEtiquetaExterna",     "Etiqueta Externa",     "ETIQUETA_EXTERNA",     260},
    {"dbedtTesteira",            "Testeira",             "TESTEIRA",             160},
};
constexpr TextColumn DescriptionTexts[] = {
    {"dbedtPadraoLimpeza",    "Padrão Limpeza",    "PADRAO_LIMPEZA",    260},
    {"dbedtDescricaoProduto", "Descrição Produto", "DESCRICAO_PRODUTO", 260},
    {"dbedtSifDipoa",         "SIF/DIPOA",         "SIF_DIPOA",         120},
};
// clang-format on

// What the template copy takes: texts, numbers and dates as they are (empty stays empty).
constexpr const char *TemplateValues[] = {"DESCRICAO_PRODUTO",
                                          "EMBALAGEM_PRIMARIA",
                                          "EMBALAGEM_SECUNDARIA",
                                          "ETIQUETA_INTERNA",
                                          "ETIQUETA_EXTERNA",
                                          "TESTEIRA",
                                          "SIF_DIPOA",
                                          "VALIDADE",
                                          "PADRAO_LIMPEZA",
                                          "QUANTIDADE_PECAS",
                                          "TARA",
                                          "PESO_PADRAO",
                                          "PREVISAO_INICIO_PRODUCAO",
                                          "PREVISAO_EMBARQUE"};

// A reference the template copies only when its id is set and not 0, with the columns that describe it.
struct TemplateReference
{
    // The column that decides for the whole group. It is listed again among the columns below, so
    // that it is copied or cleared together with its descriptions.
    const char *id;
    // The list does not own its elements. They last as long as the table because the table is
    // initialised in place at namespace scope; an entry assigned later from a temporary would be
    // left pointing at nothing.
    std::initializer_list<const char *> columns;
};

// With LAYOUT_TESTEIRA at 0 in the template, for instance, the item's LAYOUT_TESTEIRA and
// DESCRICAO_LAYOUT_TESTEIRA are both cleared, whatever description the template holds.
const TemplateReference TemplateReferences[] = {
    {"ID_FICHA_TECNICA", {"ID_FICHA_TECNICA", "CODIGO_FICHA_TECNICA", "DESC_FICHA_TECNICA"}},
    {"LAYOUT_TESTEIRA", {"LAYOUT_TESTEIRA", "DESCRICAO_LAYOUT_TESTEIRA"}},
    {"LAYOUT_INTERNA", {"LAYOUT_INTERNA", "DESCRICAO_LAYOUT_INTERNA"}},
    {"ID_IMAGEM_ETIQUETA", {"ID_IMAGEM_ETIQUETA", "DESC_IMAGEM_ETIQUETA"}},
};

// Makes a labelled edit from a table entry. The upper case is set on the control, so it concerns
// what is typed there and not values the code writes to the field.
widgets::Edit *upperCaseEdit(QWidget *parent, const TextColumn &column, data::DataSource *source)
{
    auto *edit = widgets::labelled<widgets::Edit>(parent, QLatin1String(column.name), QString::fromUtf8(column.caption),
                                                  column.width);
    edit->setCharCase(widgets::CharCase::Upper);
    edit->bind(source, QLatin1String(column.field));
    return edit;
}

// The number of decimals is the caller's choice: 5 for prices, 3 for quantities and weights, 0 for
// the count of pieces.
widgets::NumericEdit *numberEdit(QWidget *parent, const char *name, const char *caption, const char *fieldName,
                                 data::DataSource *source, int decimals)
{
    auto *edit = widgets::labelled<widgets::NumericEdit>(parent, QLatin1String(name), QString::fromUtf8(caption), 100);
    edit->setDecimals(decimals);
    edit->bind(source, QLatin1String(fieldName));
    return edit;
}

void dateEdit(QWidget *parent, const char *name, const char *caption, const char *fieldName, data::DataSource *source)
{
    widgets::labelled<widgets::DateEdit>(parent, QLatin1String(name), QString::fromUtf8(caption), 100)
        ->bind(source, QLatin1String(fieldName));
}

// A code edit with its lookup button and the description beside it.
widgets::Edit *codeWithLookup(QWidget *parent, const char *name, const char *caption, const char *buttonName,
                              QToolButton *&button, data::DataSource *source, const char *codeField,
                              const char *descriptionField, bool f3AlsoWhenDisabled = false)
{
    // The row panel and the description take their object names from the edit: edtCodigoProduto
    // gives edtCodigoProdutoLinha and edtCodigoProdutoDescricao. Edit names must therefore differ
    // within the window.
    QFrame *row = widgets::panel(parent, QLatin1String(name) + QStringLiteral("Linha"), Qt::Horizontal);
    auto *edit = widgets::labelled<widgets::Edit>(row, QLatin1String(name), QString::fromUtf8(caption), 90);
    edit->bind(source, QLatin1String(codeField));
    // The button is handed back through the reference parameter, so the caller's member is set
    // before this function returns the edit.
    button = widgets::lookupButton(row, QLatin1String(buttonName), edit, f3AlsoWhenDisabled);
    widgets::labelled<widgets::DataLabel>(row, QLatin1String(name) + QStringLiteral("Descricao"), {}, 220)
        ->bind(source, QLatin1String(descriptionField));
    return edit;
}

// The background changes along with the state, so that a price the user cannot type looks like
// part of the form.
void setEditable(widgets::LineEditControl *edit, bool editable)
{
    edit->setEnabled(editable);
    edit->setColor(editable ? widgets::Colors::Window : widgets::Colors::BtnFace);
}

} // namespace

// Sixth satellite of the detail window.
const TF_OrdemVendaExportacaoDetalhe::SatelliteRegistration
    itemSatellite({6, QStringLiteral("F_OrdemVendaExportacaoDetalheProduto"),
                   [](TF_OrdemVendaExportacaoDetalhe &detail) -> QWidget * {
                       // Runs when the detail window asks for this satellite. The registration
                       // itself, a namespace-scope object, only hands over the number, the name
                       // and this function.
                       return windows::createForm<TF_OrdemVendaExportacaoDetalheProduto>(detail);
                   }});

// The form keeps a reference to the detail window and a copy of its DS_Produto pointer. The data
// source must exist before this form is created, and the detail window must outlive it.
TF_OrdemVendaExportacaoDetalheProduto::TF_OrdemVendaExportacaoDetalheProduto(TF_OrdemVendaExportacaoDetalhe &detail)
    : TF_DetailGrid5(&detail), m_detail(detail), m_items(detail.DS_Produto)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheProduto"));
    setWindowTitle(QStringLiteral("Detalhes do Produto"));
    widgets::LayoutBuilder ui(this);

    qryTemplateExp = ui.component<data::Query>(QStringLiteral("qryTemplateExp"), data::Generation::First);
    qryTemplateExp->setDatabaseName(QStringLiteral("Data_Base"));
    qryTemplateExp->sql().setText(sqls::TemplateExportacao);
    // Only the type is set here. The query stays closed until CarregaTemplateExportacao has a
    // product code to give it.
    qryTemplateExp->paramByName(QStringLiteral("CODIGO_PRODUTO")).setDataType(data::DataType::Float);

    // The order matters: bindTotals hooks edits made by both builders, edtPesoPadrao among them,
    // and the first tab field below is made by buildTopPanels.
    buildTopPanels();
    buildSpecification();
    bindTotals();

    FirstTabField = edtCodigoProduto;
    setActiveControl(edtCodigoProduto);
}

void TF_OrdemVendaExportacaoDetalheProduto::buildTopPanels()
{
    widgets::LayoutBuilder ui(this);
    pnlProduto = widgets::panel(this, QStringLiteral("pnlProduto"), Qt::Horizontal);
    // The only lookup here that passes true for the F3 option, so its shortcut is asked for even
    // while the code edit is disabled.
    edtCodigoProduto = codeWithLookup(pnlProduto, "edtCodigoProduto", "Produto", "btnProduto", btnProduto, m_items,
                                      "CODIGO_PRODUTO", "DESC_PRODUTO", true);
    // The same handler serves the user leaving the edit and lookupInto, which calls onExit after
    // writing a chosen code.
    edtCodigoProduto->onExit = [this](QWidget *) { edtCodigoProdutoExit(); };
    ui.bind(btnProduto, &W::btnProdutoClick);

    QFrame *values = widgets::panel(this, QStringLiteral("pnlValores"), Qt::Horizontal);
    pnlQuantidade = widgets::panel(values, QStringLiteral("pnlQuantidade"), Qt::Horizontal);
    rgTipoUnidade = widgets::make<widgets::RadioGroup>(pnlQuantidade, "rgTipoUnidade", QStringLiteral("Tipo Unidade"));
    rgTipoUnidade->setItems({QStringLiteral("Peso"), QStringLiteral("Unidade")});
    // The values match the captions by position: "Peso" stores P and "Unidade" stores U in
    // TIPO_UNIDADE.
    rgTipoUnidade->setValues({QStringLiteral("P"), QStringLiteral("U")});
    rgTipoUnidade->setColumns(2);
    rgTipoUnidade->bind(m_items, QStringLiteral("TIPO_UNIDADE"));
    edtQuantidade = numberEdit(pnlQuantidade, "edtQuantidade", "Quantidade", "QUANTIDADE", m_items, 3);
    chkResumido = widgets::make<widgets::CheckBox>(pnlQuantidade, "chkResumido", QStringLiteral("Resumido"));
    // The row holds the text 1 or 0, and FormShow compares RESUMIDO with the text 1 for this
    // reason.
    chkResumido->setValues(QStringLiteral("1"), QStringLiteral("0"));
    chkResumido->bind(m_items, QStringLiteral("RESUMIDO"));
    ui.bind(chkResumido, &QCheckBox::clicked, &W::chkResumidoClick);
    // The drop-down style keeps the text editable: the list offers names already used in the
    // order, and a new one can be typed.
    cbNome = widgets::make<widgets::ComboBox>(pnlQuantidade, "cbNome", widgets::ComboBox::Style::DropDown);
    cbNome->bind(m_items, QStringLiteral("NOME"));

    pnlPreco = widgets::panel(values, QStringLiteral("pnlPreco"), Qt::Horizontal);
    // The FOB price and the freight share a panel of their own, so FormShow can show or hide both
    // at once.
    PanelUnitFOB = widgets::panel(pnlPreco, QStringLiteral("PanelUnitFOB"), Qt::Horizontal);
    edtValorUnitarioFOB =
        numberEdit(PanelUnitFOB, "edtValorUnitarioFOB", "Unitário FOB", "VALOR_UNITARIO_FOB", m_items, 5);
    edtValorFrete = numberEdit(PanelUnitFOB, "edtValorFrete", "Frete", "VALOR_FRETE", m_items, 5);
    edtValorUnitario = numberEdit(pnlPreco, "edtValorUnitario", "Unitário Venda", "VALOR_UNITARIO", m_items, 5);
    lblValorTotal = widgets::labelled<widgets::DataLabel>(pnlPreco, "lblValorTotal", "Valor Total", 140);
    lblValorTotal->bind(m_items, QStringLiteral("VALOR_TOTAL"));
}

// Leaving a quantity, weight or price edit computes the item's price and total again.
void TF_OrdemVendaExportacaoDetalheProduto::bindTotals()
{
    for (widgets::NumericEdit *edit :
         {edtQuantidade, edtPesoPadrao, edtValorUnitarioFOB, edtValorFrete, edtValorUnitario})
        edit->onExit = [this](QWidget *) { m_detail.CalculaTotalProdutoOrdem(); };
}

void TF_OrdemVendaExportacaoDetalheProduto::buildSpecification()
{
    grbDadosProdutos = widgets::make<QGroupBox>(this, "grbDadosProdutos");
    grbDadosProdutos->setTitle(QStringLiteral("Especificação do Produto"));
    // The layout is installed on the group box by its constructor and belongs to it, so the
    // pointer need not be kept. It comes before the panels that are placed in the box.
    new QVBoxLayout(grbDadosProdutos);
    QFrame *packaging = widgets::panel(grbDadosProdutos, QStringLiteral("pnlEmbalagens"), Qt::Horizontal);
    for (const TextColumn &column : PackagingTexts)
        upperCaseEdit(packaging, column, m_items);
    QFrame *labels = widgets::panel(grbDadosProdutos, QStringLiteral("pnlEtiquetas"), Qt::Horizontal);
    for (const TextColumn &column : LabelTexts)
        upperCaseEdit(labels, column, m_items);
    QFrame *numbers = widgets::panel(grbDadosProdutos, QStringLiteral("pnlNumeros"), Qt::Horizontal);
    edtQuantidadePecas = numberEdit(numbers, "edtQuantidadePecas", "Quantidade Peças", "QUANTIDADE_PECAS", m_items, 0);
    edtTara = numberEdit(numbers, "edtTara", "Tara", "TARA", m_items, 3);
    widgets::labelled<widgets::Edit>(numbers, "dbedtValidade", "Validade", 160)
        ->bind(m_items, QStringLiteral("VALIDADE"));
    edtPesoPadrao = numberEdit(numbers, "edtPesoPadrao", "Peso Padrão", "PESO_PADRAO", m_items, 3);
    QFrame *descriptions = widgets::panel(grbDadosProdutos, QStringLiteral("pnlDescricoes"), Qt::Horizontal);
    for (const TextColumn &column : DescriptionTexts)
        upperCaseEdit(descriptions, column, m_items);
    // The dates join the numbers panel although the descriptions are built before them; the parent
    // passed here decides the place, not the order of these calls.
    dateEdit(numbers, "dtPrevisaoInicioProducao", "Previsão Início Produção", "PREVISAO_INICIO_PRODUCAO", m_items);
    dateEdit(numbers, "dtPrevisaoEmbarque", "Previsão Embarque", "PREVISAO_EMBARQUE", m_items);
    buildFileRow(grbDadosProdutos);
    buildLookupRows(grbDadosProdutos);

    // The small layout's panel repeats the two dates on the same columns, with object names ending
    // in Add. FormShow shows at most one of this panel and the full specification.
    pnlDadosAddProduto = widgets::panel(this, QStringLiteral("pnlDadosAddProduto"), Qt::Horizontal);
    dateEdit(pnlDadosAddProduto, "dtPrevisaoInicioProducaoAdd", "Previsão Início Produção", "PREVISAO_INICIO_PRODUCAO",
             m_items);
    dateEdit(pnlDadosAddProduto, "dtPrevisaoEmbarqueAdd", "Previsão Embarque", "PREVISAO_EMBARQUE", m_items);
    widgets::make<QLabel>(pnlDadosAddProduto, "lblEspecificacaoProduto", QStringLiteral("Especificação do Produto"));
    auto *link = widgets::make<widgets::LinkLabel>(pnlDadosAddProduto, QStringLiteral("lblVisualizarFichaTecnica"),
                                                   QStringLiteral("Visualizar Ficha Técnica"));
    link->onClick = [this] { lblVisualizarFichaTecnicaClick(); };
    lblVisualizarFichaTecnica = link;
}

// The item's product's technical sheet in the export layout, previewed.
void TF_OrdemVendaExportacaoDetalheProduto::lblVisualizarFichaTecnicaClick()
{
    // The sheet window has no parent and belongs to this method, so it is destroyed on return,
    // once the preview call below has ended.
    const std::unique_ptr<TF_RFichaTecnica> sheet(windows::createForm<TF_RFichaTecnica>(nullptr));
    const data::Variant product = m_items->dataSet()->fieldByName(QStringLiteral("CODIGO_PRODUTO")).value();
    // An empty product code becomes no value at all, since turning it into a number would ask for
    // product 0.
    sheet->edtProduto->setValue(product.isNullOrEmpty() ? std::optional<double>() : product.toDouble());
    // The exit handler is called by hand because the value is set from code and the user never
    // leaves that edit.
    sheet->edtProdutoExit();
    sheet->ckbLayoutComercial->setChecked(false);
    sheet->ckbLayoutExportacao->setChecked(true);
    sheet->B_VisualizaClick(sheet->B_Visualiza);
}

void TF_OrdemVendaExportacaoDetalheProduto::buildFileRow(QWidget *parent)
{
    widgets::LayoutBuilder ui(this);
    QFrame *file = widgets::panel(parent, QStringLiteral("pnlArquivoEtiqueta"), Qt::Horizontal);
    // The label shows ARQUIVO, the file's name. The buttons go by NOME_ARQUIVO_ETIQUETA, so the
    // two columns have to be set and cleared together.
    lblArquivo = widgets::labelled<widgets::DataLabel>(file, "lblArquivo", "Arquivo Etiqueta", 260);
    lblArquivo->bind(m_items, QStringLiteral("ARQUIVO"));
    btnCarregarArquivo = ui.button(file, QStringLiteral("btnCarregarArquivo"), {"Carregar Arquivo"}, {},
                                   widgets::Glyph::None, &W::btnCarregarArquivoClick);
    btnVisualizarArquivo = ui.button(file, QStringLiteral("btnVisualizarArquivo"), {"Visualizar Arquivo"}, {},
                                     widgets::Glyph::None, &W::btnVisualizarArquivoClick);
    btnExcluirArquivo = ui.button(file, QStringLiteral("btnExcluirArquivo"), {"Excluir Arquivo"}, {},
                                  widgets::Glyph::None, &W::btnExcluirArquivoClick);
}

void TF_OrdemVendaExportacaoDetalheProduto::buildLookupRows(QWidget *parent)
{
    widgets::LayoutBuilder ui(this);
    const struct
    {
        const char *name, *caption, *button, *field, *description;
        // References to the window's own members: the loop below fills them in through the table.
        // The table being const does not prevent this, as it fixes the references and not what
        // they refer to.
        widgets::Edit *&edit;
        QToolButton *&lookup;
    } layouts[] = {
        {"dbedtEtqInterna", "Etiqueta Interna", "btnEtqInterna", "LAYOUT_INTERNA", "DESCRICAO_LAYOUT_INTERNA",
         dbedtEtqInterna, btnEtqInterna},
        {"dbedtEtqTesteira", "Etiqueta Testeira", "btnEtqTesteira", "LAYOUT_TESTEIRA", "DESCRICAO_LAYOUT_TESTEIRA",
         dbedtEtqTesteira, btnEtqTesteira},
    };
    QFrame *layoutRow = widgets::panel(parent, QStringLiteral("pnlLayouts"), Qt::Horizontal);
    for (const auto &layout : layouts) {
        layout.edit = codeWithLookup(layoutRow, layout.name, layout.caption, layout.button, layout.lookup, m_items,
                                     layout.field, layout.description);
        // The handlers outlive this method, while the table does not. They capture copies of the
        // edit's pointer and of the column name, which is a string literal and so lasts for the
        // whole run.
        widgets::Edit *edit = layout.edit;
        const char *fieldName = layout.field;
        edit->onExit = [this, edit](QWidget *) { layoutExit(edit); };
        widgets::onClick(layout.lookup, this, [this, edit, fieldName] {
            edit->setFocus();
            lookupInto(edit, fieldName, sqls::PesquisaLayout, 1);
        });
    }
    QFrame *pictureRow = widgets::panel(parent, QStringLiteral("pnlImagemFicha"), Qt::Horizontal);
    dbedtImagem = codeWithLookup(pictureRow, "dbedtImagem", "Arquivo Imagem (Impressão)", "btnImagem", btnImagem,
                                 m_items, "ID_IMAGEM_ETIQUETA", "DESC_IMAGEM_ETIQUETA");
    dbedtImagem->onExit = [this](QWidget *) { dbedtImagemExit(); };
    widgets::onClick(btnImagem, this,
                     [this] { lookupInto(dbedtImagem, "ID_IMAGEM_ETIQUETA", sqls::PesquisaImagemEtiqueta, 1); });
    // Placed in the picture edit's own parent, so the button stands beside that code and not after
    // the technical sheet, which shares the outer row.
    btnVisualizarImagem = ui.button(dbedtImagem->parentWidget(), QStringLiteral("btnVisualizarImagem"),
                                    {"Visualizar Arquivo"}, {}, widgets::Glyph::None, &W::btnVisualizarImagemClick);
    dbedtFichaTecnica = codeWithLookup(pictureRow, "dbedtFichaTecnica", "Ficha Técnica", "btnFichaTecnica",
                                       btnFichaTecnica, m_items, "CODIGO_FICHA_TECNICA", "DESC_FICHA_TECNICA");
    dbedtFichaTecnica->onExit = [this](QWidget *) { dbedtFichaTecnicaExit(); };
    // The result column is 2 here and 1 in the other lookups, and the value goes to
    // CODIGO_FICHA_TECNICA, the code the edit shows, not to ID_FICHA_TECNICA.
    widgets::onClick(btnFichaTecnica, this,
                     [this] { lookupInto(dbedtFichaTecnica, "CODIGO_FICHA_TECNICA", sqls::PesquisaFichaTecnica, 2); });
}

// Prepares the form for the item at hand. The window may be shown again for another item, so the
// price panel, the summary name, the file buttons, the flags and the layout are worked out on each
// showing.
void TF_OrdemVendaExportacaoDetalheProduto::FormShow()
{
    TF_DetailGrid5::FormShow();
    data::Query &parameters = *m_detail.Q_ParametroExportacao;
    if (parameters.isActive() && !parameters.isEmpty()) {
        // With the FOB base in use, the sale price is closed to typing and the FOB price and
        // freight are shown instead. Without it, the panel is hidden and the sale price is open.
        // If no parameters are loaded, both stay as they were.
        const bool fob = field(parameters, "UTILIZA_VALOR_BASE_FOB").asFloat() == 1;
        PanelUnitFOB->setVisible(fob);
        setEditable(edtValorUnitario, !fob);
    }
    const bool summarised = field(*m_detail.Q_Produto, "RESUMIDO").asString() == QLatin1String("1");
    setSummaryNameEnabled(summarised);
    if (summarised)
        reloadSummaryNames();
    updateFileButtons();
    gravaArquivoEtiqueta = false;
    // Forgetting the last product lets the first code entered in this showing load its template,
    // even if it equals the code of the item edited before.
    codigoProdutoAntes = 0;
    vAtivaCadProdutoSuprimento =
        LeConfiguracao(QStringLiteral("ATIVA_CAD_PRODUTO_SUPRIMENTO")).toText() == QLatin1String("1");
    const bool specification =
        parameters.isActive() && field(parameters, "UTILIZA_ESPECIFICACAO_PRODUTO").asFloat() == 1;
    // The full specification starts hidden and returns only in the last branch. With the parameter
    // for the specification on, the supply registration setting chooses the small panel at height
    // 300, and otherwise the full group at 700. With the parameter off, neither is shown and the
    // window is not resized.
    grbDadosProdutos->hide();
    pnlDadosAddProduto->setVisible(vAtivaCadProdutoSuprimento && specification);
    // The small layout keeps to its height, which the hidden specification would otherwise still claim.
    setMaximumHeight(pnlDadosAddProduto->isVisibleTo(this) ? 300 : QWIDGETSIZE_MAX);
    // isVisibleTo tells whether the panel would appear once this window does. isVisible would
    // answer false as long as the window itself is not yet on the screen.
    if (pnlDadosAddProduto->isVisibleTo(this)) {
        resize(width(), 300);
    } else if (specification) {
        resize(width(), 700);
        grbDadosProdutos->show();
    }
}

void TF_OrdemVendaExportacaoDetalheProduto::setSummaryNameEnabled(bool enabled)
{
    cbNome->setEnabled(enabled);
    widgets::setBackgroundColor(cbNome, enabled ? widgets::Colors::Window : widgets::Colors::BtnFace);
}

// Offers the names already given to summarised items of the same order, leaving out rows without a
// name. The order's id is read from the item's row.
void TF_OrdemVendaExportacaoDetalheProduto::reloadSummaryNames()
{
    data::Query names(data::Generation::First);
    names.setDatabaseName(QStringLiteral("Data_Base"));
    names.sql().setText(sqls::NomesResumidos);
    names.paramByName(QStringLiteral("ID_ORDEM_VENDA")).setValue(field(*m_detail.Q_Produto, "ID_ORDEM_VENDA").value());
    names.open();
    QStringList list;
    for (; !names.eof(); names.next())
        if (!field(names, "NOME").isNull())
            list << field(names, "NOME").asString();
    // The text is saved before the list is replaced and put back after it, so the item's name
    // survives the refill even when it is not in the list.
    const QString current = cbNome->currentText();
    cbNome->setItems(list);
    cbNome->setEditText(current);
}

void TF_OrdemVendaExportacaoDetalheProduto::chkResumidoClick()
{
    if (chkResumido->isChecked()) {
        setSummaryNameEnabled(true);
        reloadSummaryNames();
        return;
    }
    // Unticking drops both the list and the text, so a name does not stay behind on an item that
    // is no longer summarised. Ticking again reads the names afresh.
    cbNome->setItems({});
    cbNome->setEditText({});
    setSummaryNameEnabled(false);
}

// Both buttons depend on the name in the row, so this must run after each change to
// NOME_ARQUIVO_ETIQUETA. It looks at the name only, not at the stored content.
void TF_OrdemVendaExportacaoDetalheProduto::updateFileButtons()
{
    const bool hasFile = !field(*m_detail.Q_Produto, "NOME_ARQUIVO_ETIQUETA").asString().isEmpty();
    btnExcluirArquivo->setEnabled(hasFile);
    btnVisualizarArquivo->setEnabled(hasFile);
}

// Called before writing to the row from code. A row already being edited is left as it is, so the
// user's changes are kept.
void TF_OrdemVendaExportacaoDetalheProduto::inEdit()
{
    if (!MainTable->isEditing())
        MainTable->edit();
}

// Opens the search window and puts the value of the given result column into the row. It writes
// through MainTable while the exit handlers read Q_Produto, so both must be the same data set when
// this runs.
void TF_OrdemVendaExportacaoDetalheProduto::lookupInto(widgets::Edit *edit, const char *fieldName, const QString &sql,
                                                       int resultColumn)
{
    const data::Variant chosen =
        windows::F_PesquisaGlobal5->Open(sql, resultColumn, 2, Contendo, windows::pgWordSearch, {});
    // Closing the search without a choice leaves the row untouched and does not even start an
    // edit.
    if (chosen.isNullOrEmpty())
        return;
    inEdit();
    field(*MainTable, fieldName).setValue(chosen);
    // Setting the field does not count as leaving the edit, so its handler is run here. The
    // description is then filled and, for a product, the code is checked just as if it had been
    // typed.
    if (edit->onExit)
        edit->onExit(edit);
}

void TF_OrdemVendaExportacaoDetalheProduto::btnProdutoClick()
{
    edtCodigoProduto->setFocus();
    lookupInto(edtCodigoProduto, "CODIGO_PRODUTO", sqls::PesquisaProdutoItem, 1);
}

void TF_OrdemVendaExportacaoDetalheProduto::edtCodigoProdutoExit()
{
    data::Query &items = *m_detail.Q_Produto;
    const QString code = field(items, "CODIGO_PRODUTO").asString().trimmed();
    // An empty code is allowed when leaving: the old description is cleared, but only if the row
    // is already being edited, so passing through the edit does not start an edit.
    if (code.isEmpty()) {
        if (items.isEditing())
            field(items, "DESC_PRODUTO").clear();
        return;
    }
    const data::Variant description = BuscaValor(QStringLiteral("zelta_ven.produto"), QStringLiteral("descricao"),
                                                 QStringLiteral("codigo_produto"), {}, code);
    // Needed before either outcome, because both the clearing and the setting of DESC_PRODUTO
    // write to the row.
    inEdit();
    if (description.isNullOrEmpty()) {
        widgets::Dialogs::warning(QStringLiteral("Produto inválido ou não cadastrado."));
        field(items, "DESC_PRODUTO").clear();
        edtCodigoProduto->setFocus();
        // Execution must not go on from here: the lines below would store the empty description
        // and could load a template for an unknown product. The warning has already been shown, so
        // the abort itself is silent.
        data::silentAbort();
    }
    field(items, "DESC_PRODUTO").setValue(description);
    // Only an item being inserted takes the template. On an existing item a changed code replaces
    // the description and leaves the stored specification alone.
    if (items.state() == data::DataSetState::Insert)
        CarregaTemplateExportacao(code);
}

void TF_OrdemVendaExportacaoDetalheProduto::CarregaTemplateExportacao(const QString &codigoProduto)
{
    const double code = codigoProduto.toDouble();
    // Leaving the edit again with the same code must not overwrite what the user has changed since
    // the template was copied. Going from 10 to 20 and back to 10 does load again, as only the
    // last code is remembered.
    if (code == codigoProdutoAntes)
        return;
    codigoProdutoAntes = code;
    qryTemplateExp->close();
    qryTemplateExp->paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(code);
    qryTemplateExp->open();
    data::Query &row = *m_detail.Q_Produto;
    // A product without a template still goes through the loops below, which then clear the
    // columns so that nothing from the previously entered product remains.
    const bool found = !qryTemplateExp->isEmpty();
    for (const char *name : TemplateValues) {
        if (found)
            field(row, name).setValue(field(*qryTemplateExp, name).value());
        else
            field(row, name).clear();
    }
    for (const TemplateReference &reference : TemplateReferences) {
        const data::Field &id = field(*qryTemplateExp, reference.id);
        // The test for a found template comes first, so the id's value is read only when there is
        // a row. A null id and an id of 0 both count as no reference.
        const bool copied = found && !id.isNull() && id.asFloat() != 0;
        for (const char *name : reference.columns) {
            if (copied)
                field(row, name).setValue(field(*qryTemplateExp, name).value());
            else
                field(row, name).clear();
        }
    }
    // The file's two name columns are copied or cleared together, depending on the stored name
    // alone. An empty ARQUIVO in the template is copied as it is.
    const bool hasFile = found && !field(*qryTemplateExp, "NOME_ARQUIVO_ETIQUETA").isNull();
    for (const char *name : {"NOME_ARQUIVO_ETIQUETA", "ARQUIVO"}) {
        if (hasFile)
            field(row, name).setValue(field(*qryTemplateExp, name).value());
        else
            field(row, name).clear();
    }
    // Only the names have been copied so far. The flag records that the template's file itself is
    // still to be written for this item.
    gravaArquivoEtiqueta = hasFile;
    updateFileButtons();
}

// Serves both layout edits and tells them apart by the pointer: the internal label's edit selects
// the LAYOUT_INTERNA pair, and any other edit is taken as the end panel's.
void TF_OrdemVendaExportacaoDetalheProduto::layoutExit(widgets::Edit *edit)
{
    const char *description = edit == dbedtEtqInterna ? "DESCRICAO_LAYOUT_INTERNA" : "DESCRICAO_LAYOUT_TESTEIRA";
    const char *id = edit == dbedtEtqInterna ? "LAYOUT_INTERNA" : "LAYOUT_TESTEIRA";
    data::Query &items = *m_detail.Q_Produto;
    // Merely tabbing through the edit does not put the row into edit state. The description
    // changes only when an edit is already under way.
    if (!items.isEditing())
        return;
    field(items, description)
        .setValue(BuscaValor(QStringLiteral("zelta_ven.layout_exp"), QStringLiteral("descricao"),
                             QStringLiteral("id_layout_exp"), {}, field(items, id).value()));
}

// Unlike the product's handler, this one shows no warning and does not hold the focus: the
// description becomes whatever the search for the id returns.
void TF_OrdemVendaExportacaoDetalheProduto::dbedtImagemExit()
{
    data::Query &items = *m_detail.Q_Produto;
    if (!items.isEditing())
        return;
    field(items, "DESC_IMAGEM_ETIQUETA")
        .setValue(BuscaValor(QStringLiteral("ZELTA_VEN.IMAGEM_ETIQUETA"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("ID_IMAGEM_ETIQUETA"), {}, field(items, "ID_IMAGEM_ETIQUETA").value()));
}

void TF_OrdemVendaExportacaoDetalheProduto::dbedtFichaTecnicaExit()
{
    data::Query &items = *m_detail.Q_Produto;
    if (!items.isEditing())
        return;
    // The search goes by the sheet's code as text, while the layout and picture handlers search by
    // id. Only the description is written; ID_FICHA_TECNICA is not set here.
    field(items, "DESC_FICHA_TECNICA")
        .setValue(BuscaValor(QStringLiteral("zelta_pcp.ficha_tecnica"), QStringLiteral("descricao"),
                             QStringLiteral("codigo_ficha_tecnica"), {},
                             field(items, "CODIGO_FICHA_TECNICA").asString()));
}

void TF_OrdemVendaExportacaoDetalheProduto::btnExcluirArquivoClick()
{
    if (!btnExcluirArquivo->isEnabled())
        return;
    // Only the row's two names are cleared in this method; it sends no statement to the database.
    inEdit();
    field(*MainTable, "NOME_ARQUIVO_ETIQUETA").clear();
    field(*MainTable, "ARQUIVO").clear();
    // A template's file, not yet written, must not reach a row that no longer names a file.
    gravaArquivoEtiqueta = false;
    updateFileButtons();
}

void TF_OrdemVendaExportacaoDetalheProduto::btnCarregarArquivoClick()
{
    // The destructor brings the buttons up to date on each way out: a cancelled dialog, a refused
    // type, an exception or a completed load.
    struct ButtonsReset
    {
        W *window;
        ~ButtonsReset() { window->updateFileButtons(); }
    } reset{this};
    const std::optional<QString> chosen = widgets::Dialogs::openFileName(
        QStringLiteral("Carregar Arquivo"), QStringLiteral("*.bmp|*.bmp|*.jpg|*.jpg"), QStringLiteral("*.bmp; *.jpg"));
    if (!chosen)
        return;
    const QFileInfo file(*chosen);
    // suffix gives what follows the last dot, so etiqueta.v2.jpg passes as .jpg. The comparison is
    // case-sensitive: .JPG is in the list, while .Jpg is refused.
    if (!LoadableExtensions.contains(QLatin1Char('.') + file.suffix())) {
        widgets::Dialogs::error(InvalidFileType);
        return;
    }
    data::Query &items = *m_detail.Q_Produto;
    // The file is read before anything is saved, so a failure raised while reading leaves the item
    // and its flag as they were.
    const QByteArray content = readFileToStore(*chosen, items.session());
    // The update below finds the item by its key, so a row still being edited is saved first. The
    // flag is lowered before that, or the save would still count a template's file as waiting to
    // be written. The row then returns to edit state.
    if (items.isEditing()) {
        gravaArquivoEtiqueta = false;
        Grava();
        items.edit();
    }
    data::Query update(data::Generation::First);
    update.setDatabaseName(QStringLiteral("Data_Base"));
    update.sql().setText(sqls::GravaArquivoEtiqueta);
    // The content goes straight to the stored item as a blob and never passes through the bound
    // row, which receives only the file's name.
    update.paramByName(QStringLiteral("ARQUIVO")).setAsBlob(content);
    update.paramByName(QStringLiteral("ID_ORDEM_VENDA_ITEM")).setValue(field(items, "ID_ORDEM_VENDA_ITEM").value());
    update.execSql();
    inEdit();
    // Only the base name is kept, without the folder the file was chosen from. Both columns get
    // it, as one drives the buttons and the other the label.
    field(items, "NOME_ARQUIVO_ETIQUETA").setAsString(file.fileName());
    field(items, "ARQUIVO").setAsString(file.fileName());
    // The names are posted to the row at once, and the edit that follows lets the user go on
    // typing in the same item.
    items.post();
    items.edit();
}

// The stored picture a statement reads by the row's key; no row: nothing.
void TF_OrdemVendaExportacaoDetalheProduto::showStoredPicture(const QString &sql, const char *key, const char *name,
                                                              const char *content)
{
    data::Query stored(data::Generation::First);
    stored.setDatabaseName(QStringLiteral("Data_Base"));
    stored.sql().setText(sql);
    // The key's name serves twice, as the statement's parameter and as the column of the item's
    // row, so the statement must name its parameter after that column.
    stored.paramByName(QLatin1String(key)).setValue(field(*m_detail.Q_Produto, key).value());
    stored.open();
    if (!stored.isEmpty())
        openStoredPicture(field(stored, name).asString(), field(stored, content).asBytes());
}

void TF_OrdemVendaExportacaoDetalheProduto::btnVisualizarArquivoClick()
{
    // Goes by the item's own key, whereas the picture below goes by ID_IMAGEM_ETIQUETA, the
    // picture the item refers to.
    showStoredPicture(sqls::ArquivoEtiquetaItem, "ID_ORDEM_VENDA_ITEM", "NOME_ARQUIVO_ETIQUETA", "ARQUIVO_ETIQUETA");
}

void TF_OrdemVendaExportacaoDetalheProduto::btnVisualizarImagemClick()
{
    showStoredPicture(sqls::ArquivoImagemEtiqueta, "ID_IMAGEM_ETIQUETA", "DESCRICAO_ARQUIVO_IMAGEM_JPG",
                      "ARQUIVO_IMAGEM_JPG");
}

// The file keeps only the stored name's base name inside the temporary folder; a name of another kind is
// refused, so that the desktop never runs what a stored name says.
void TF_OrdemVendaExportacaoDetalheProduto::openStoredPicture(const QString &storedName, const QByteArray &content)
{
    // The extension is taken from the path the file would really get, not from the raw stored
    // name, so the check and the write agree. It is lowered first, so Foto.JPG passes as jpg, and
    // a name without an extension is refused.
    if (!ViewableExtensions.contains(QFileInfo(temporaryFilePath(m_detail.TempZelta, storedName)).suffix().toLower())) {
        widgets::Dialogs::error(InvalidFileType);
        return;
    }
    // The file is written only after the check has passed, and the desktop is given the path that
    // the write returned.
    widgets::Dialogs::openWithDesktop(writeTemporaryFile(m_detail.TempZelta, storedName, content));
}

} // namespace zelta::exportorders
