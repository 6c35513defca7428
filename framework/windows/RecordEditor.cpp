#include "framework/windows/RecordEditor.h"

#include "framework/session/U_Datamodule_Library.h"
#include "framework/session/U_Global_Library.h"
#include "framework/session/U_ZELTA.h"
#include "framework/session/U_ZELTA7.h"
#include "framework/windows/C_Global_FormXE.h"
#include "framework/windows/EnterKeyRule.h"
#include "framework/windows/Permissions.h"
#include "framework/windows/QueryMarkers.h"
#include "platform/data/Query.h"
#include "platform/db/Session.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Language.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>

namespace zelta::windows {
namespace {

using widgets::ModalResult::Cancel;
using widgets::ModalResult::Yes;

const QString SpeedButtonClass = QStringLiteral("TSpeedButton");
const QString MenuItemClass = QStringLiteral("TMenuItem");
const QString DataGridClass = QStringLiteral("TDBGrid");
const QString ViewGridClass = QStringLiteral("TcxGrid");

// The class a component is saved under in read-only mode; empty for classes the mode leaves alone. The
// match is exact: subclasses are other classes.
QString readOnlyClass(const QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    if (meta == &QToolButton::staticMetaObject && !qobject_cast<const QTabBar *>(object->parent()))
        return SpeedButtonClass;
    if (meta == &QAction::staticMetaObject)
        return MenuItemClass;
    if (meta == &widgets::DataGrid::staticMetaObject)
        return DataGridClass;
    if (meta == &widgets::Grid::staticMetaObject)
        return ViewGridClass;
    return {};
}

// The editable option a view had before read-only mode, kept on the view while the mode lasts.
const char *const EditableBeforeReadOnly = "editableBeforeReadOnly";

// Read-only mode for a view grid, every level: grids that write each row at once take no input in that
// mode, and leaving it gives each view back the option it had.
void setViewsReadOnly(widgets::GridView *view, bool readOnly)
{
    if (!view)
        return;
    if (readOnly) {
        if (!view->property(EditableBeforeReadOnly).isValid())
            view->setProperty(EditableBeforeReadOnly, view->isEditable());
        view->setEditable(false);
    } else if (view->property(EditableBeforeReadOnly).isValid()) {
        view->setEditable(view->property(EditableBeforeReadOnly).toBool());
        view->setProperty(EditableBeforeReadOnly, QVariant());
    }
    for (widgets::GridView *detail : view->details())
        setViewsReadOnly(detail, readOnly);
}

// A command's own enabled state: a button's apart from its panel's (a panel disabled while its list is closed
// must not make the button's saved state a disabled one), a menu item's as it is.
bool isEnabledItself(const QObject *command)
{
    if (const auto *item = qobject_cast<const QAction *>(command))
        return item->isEnabled();
    const auto *widget = static_cast<const QWidget *>(command);
    return widget->parentWidget() ? widget->isEnabledTo(widget->parentWidget()) : widget->isEnabled();
}

void setEnabledItself(QObject *command, bool enabled)
{
    if (auto *item = qobject_cast<QAction *>(command))
        item->setEnabled(enabled);
    else
        static_cast<QWidget *>(command)->setEnabled(enabled);
}

bool canTakeFocus(const QWidget *widget)
{
    return widget && widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus;
}

} // namespace

// What tells the generations' editors apart in their construction.
struct EditorGeneration
{
    QString mainMenu;
    QString childMenu;
    QKeySequence exitKey;
    Qt::KeyboardModifiers childKeys; // of Adiciona and Modifica
};

template<typename Base> RecordEditor<Base>::RecordEditor(QWidget *owner) : Base(owner)
{
    static const EditorGeneration generation =
        FirstGeneration
            ? EditorGeneration{"PopupMenu1", "PopupMenu2", Qt::Key_Escape, Qt::NoModifier}
            : EditorGeneration{"Detail_PopupMenu", "Child_PopupMenu", Qt::CTRL | Qt::Key_F4, Qt::ControlModifier};
    // The first generation's menu items click the buttons; the second's have no handlers.
    const auto firstOnly = [](auto handler) { return FirstGeneration ? handler : nullptr; };
    widgets::LayoutBuilder ui(this);
    if constexpr (FirstGeneration)
        m_translator = ui.translator(
            "siLang_F_DetailGrid5", mainLanguageDispatcher(),
            {{"IDS_0", {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"}},
             {"IDS_1",
              {"Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?", "Do you save record?"}}});

    m_mainMenu = widgets::popupMenu(this, generation.mainMenu);
    m_childMenu = widgets::popupMenu(this, generation.childMenu);
    Novo1 = ui.item(m_mainMenu, "Novo1", {"&Novo"}, Qt::Key_Insert, firstOnly(&RecordEditor::Novo1Click));
    Grava1 = ui.item(m_mainMenu, "Grava1", {"&Grava"}, Qt::CTRL | Qt::Key_S, firstOnly(&RecordEditor::Grava1Click));
    Sair1 = ui.item(m_mainMenu, "Sair1", {"&Sair"}, generation.exitKey, firstOnly(&RecordEditor::Sair1Click));
    N1 = ui.separator(m_mainMenu, "N1");
    widgets::attachPopupMenu(this, m_mainMenu);
    Adiciona1 = ui.item(m_childMenu, "Adiciona1", {"&Adiciona"}, generation.childKeys | Qt::Key_Insert);
    Modifica1 = ui.item(m_childMenu, "Modifica1", {"&Modifica"}, generation.childKeys | Qt::Key_Return);
    Exclui1 = ui.item(m_childMenu, "Exclui1", {"&Exclui"}, Qt::CTRL | Qt::Key_Delete);

    B_Novo = ui.button(this->ToolBar1, "B_Novo", {"&Novo", "&Nuevo", "&New"}, {"Gravar e inserir um registro"},
                       Glyph::New, &RecordEditor::B_NovoClick);
    B_Grava = ui.button(this->ToolBar1, "B_Grava", {"&Grava"}, {"Gravar e fechar a tela"}, Glyph::Save,
                        &RecordEditor::B_GravaClick);
    B_Sair = ui.button(this->ToolBar1, "B_Sair", {"&Sair", "&Salir", "E&xit"}, {"Fechar a janela"}, Glyph::Exit,
                       &RecordEditor::B_SairClick);
    Template_Separator2 = ui.separator(this->ToolBar1, "Template_Separator2");

    // The second generation's descendants bind their create, show and close events themselves.
    if constexpr (FirstGeneration) {
        ui.bind(this->OnCreate, &RecordEditor::FormCreate);
        ui.bind(this->OnShow, &RecordEditor::FormShow);
        ui.bind(this->OnClose, &RecordEditor::FormClose);
        ui.bind(this->OnKeyPress, &RecordEditor::FormKeyPress);
    }
    this->setKeyPreview(true);
    ui.bind(this->OnActivate, &RecordEditor::FormActivate);
}

template<typename Base> RecordEditor<Base>::~RecordEditor() = default;

template<typename Base> QString RecordEditor<Base>::question(const char *id, const QString &text) const
{
    return m_translator ? m_translator->text(QLatin1String(id)) : text;
}

template<typename Base> bool RecordEditor<Base>::recordChanged() const
{
    if constexpr (FirstGeneration)
        return U_ZELTA::RegistroAlterado(MainTable);
    else
        return U_ZELTA7::RegistroAlterado(MainTable);
}

// The rights of the generation's session: "Data_Base", or Global_Library's connection (the edited query's
// own connection while there is no Global_Library).
template<typename Base> void RecordEditor<Base>::readPermissions()
{
    Permissions permissions;
    if constexpr (FirstGeneration)
        permissions = windows::readPermissions(this, QStringLiteral("Data_Base"));
    else if (db::Connection *global = globalConnection())
        permissions = windows::readPermissions(this, global);
    else
        permissions = windows::readPermissions(this, MainTable->connection());
    NO_Insert = permissions.NO_Insert;
    NO_Update = permissions.NO_Update;
    NO_Delete = permissions.NO_Delete;
}

// New follows the insert right, as in the list window: a user who may not insert cannot save and insert
// from the editor either. Only what the right disabled is enabled again.
template<typename Base> void RecordEditor<Base>::applyInsertRight()
{
    if (NO_Insert && B_Novo->isEnabled()) {
        B_Novo->setEnabled(false);
        Novo1->setEnabled(false);
        m_novoDisabledByRight = true;
    } else if (!NO_Insert && m_novoDisabledByRight) {
        B_Novo->setEnabled(true);
        Novo1->setEnabled(true);
        m_novoDisabledByRight = false;
    }
}

template<typename Base> bool RecordEditor<Base>::hasOpenDataSet() const
{
    return MainTable && MainTable->isActive();
}

template<typename Base> void RecordEditor<Base>::applyDataSetRule()
{
    const QList<QObject *> commands{B_Novo, B_Grava, Novo1, Grava1};
    if (!hasOpenDataSet()) {
        for (QObject *command : commands) {
            if (!isEnabledItself(command) || m_disabledWithoutDataSet.contains(command))
                continue;
            setEnabledItself(command, false);
            m_disabledWithoutDataSet << command;
        }
        return;
    }
    for (QObject *command : std::as_const(m_disabledWithoutDataSet))
        setEnabledItself(command, true);
    m_disabledWithoutDataSet.clear();
}

template<typename Base> void RecordEditor<Base>::showEvent(QShowEvent *event)
{
    applyDataSetRule();
    Base::showEvent(event);
}

template<typename Base> void RecordEditor<Base>::leaveReadOnlyMode()
{
    if (m_readOnly)
        this->OnShow = m_savedOnShow;
    for (const SavedObject &saved : SavedObjects) {
        if (!saved.object)
            continue;
        if (saved.savedClass == DataGridClass)
            static_cast<widgets::DataGrid *>(saved.object.data())->setReadOnly(saved.readOnly);
        else if (saved.savedClass == ViewGridClass)
            setViewsReadOnly(static_cast<widgets::Grid *>(saved.object.data())->rootView(), false);
        else if (saved.savedClass == MenuItemClass)
            static_cast<QAction *>(saved.object.data())->setEnabled(saved.enabled);
        else
            static_cast<QWidget *>(saved.object.data())->setEnabled(saved.enabled);
    }
    SavedObjects.clear();
    m_readOnly = false;
    SaveObjectsNow = false;
}

// The window's speed buttons, the items of its menus and its data and view grids, in creation order.
template<typename Base> QList<QObject *> RecordEditor<Base>::readOnlyComponents() const
{
    QList<QObject *> components;
    for (QObject *child : this->template findChildren<QObject *>()) {
        if (auto *menu = qobject_cast<QMenu *>(child)) {
            for (QAction *item : menu->actions())
                if (!components.contains(item))
                    components << item;
        } else if (!readOnlyClass(child).isEmpty() && !qobject_cast<QAction *>(child)) {
            components << child;
        }
    }
    return components;
}

// Read-only mode: every speed button and menu item but the exit ones disabled, every data grid and view grid
// read-only, and no show handler. States are saved only when the mode is not already on, so that leaving it
// always gives back the states from before the first read-only opening.
template<typename Base> void RecordEditor<Base>::enterReadOnlyMode()
{
    this->show();
    this->raise();
    const bool save = !m_readOnly;
    if (save) {
        m_savedOnShow = this->OnShow;
        SavedObjects.clear();
    }
    this->OnShow = nullptr;
    for (QObject *component : readOnlyComponents()) {
        const QString savedClass = readOnlyClass(component);
        if (component == B_Sair || component == Sair1)
            continue;
        SavedObject saved{component, savedClass};
        if (savedClass == DataGridClass) {
            auto *grid = static_cast<widgets::DataGrid *>(component);
            saved.readOnly = grid->isReadOnly();
            grid->setReadOnly(true);
        } else if (savedClass == ViewGridClass) {
            setViewsReadOnly(static_cast<widgets::Grid *>(component)->rootView(), true);
        } else if (savedClass == MenuItemClass) {
            auto *item = static_cast<QAction *>(component);
            saved.enabled = item->isEnabled();
            item->setEnabled(false);
        } else {
            auto *button = static_cast<QWidget *>(component);
            saved.enabled = isEnabledItself(button);
            button->setEnabled(false);
        }
        if (save)
            SavedObjects.push_back(saved);
    }
    m_readOnly = true;
}

template<typename Base> void RecordEditor<Base>::NovoRegistro(data::Query &MTable)
{
    if (!MTable.isActive())
        return;
    MainTable = &MTable;
    applyDataSetRule();
    readPermissions();
    leaveReadOnlyMode();
    applyInsertRight();
    Novo();
    this->showModal();
    if (MainTable->isEditing())
        MainTable->cancel();
}

template<typename Base> void RecordEditor<Base>::AlteraRegistro(data::Query &MTable)
{
    if (!MTable.isActive())
        return;
    MainTable = &MTable;
    applyDataSetRule();
    readPermissions();
    if (!this->OnShow && m_readOnly)
        this->OnShow = m_savedOnShow;
    applyInsertRight();
    SaveObjectsNow = NO_Update;
    Altera();
    this->showModal();
    if (MainTable->isEditing())
        MainTable->cancel();
}

template<typename Base> void RecordEditor<Base>::ConsultaRegistro(data::Query &MTable)
{
    if (!MTable.isActive())
        return;
    MainTable = &MTable;
    applyDataSetRule();
    const bool grava = B_Grava->isEnabled();
    const bool novo = B_Novo->isEnabled();
    const bool grava1 = Grava1->isEnabled();
    const bool novo1 = Novo1->isEnabled();
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    this->showModal();
    B_Grava->setEnabled(grava);
    B_Novo->setEnabled(novo);
    Grava1->setEnabled(grava1);
    Novo1->setEnabled(novo1);
}

// Applies the cached updates. The second generation's count of failed rows is a failure like any error:
// its first row error is raised, so that nothing is committed and the rows stay in the cache.
template<typename Base> void RecordEditor<Base>::apply()
{
    if constexpr (FirstGeneration) {
        MainTable->applyUpdates();
    } else {
        if (MainTable->applyUpdates(-1) != 0)
            throw MainTable->updateErrors().front();
    }
}

// Runs `change` and applies the cached updates in one transaction (started here unless one is open),
// commits whatever transaction is open, a caller's too, and then commits the cache. On a failure rolls
// back only a transaction it started (a caller's stays open, with its own work, for the caller to end),
// runs `recover` and lets the error go on.
template<typename Base>
void RecordEditor<Base>::saveInTransaction(const std::function<void()> &change, bool deleting,
                                           const std::function<void()> &recover)
{
    db::Session &session = MainTable->session();
    db::Transaction transaction(session);
    try {
        change();
        apply();
        if constexpr (FirstGeneration)
            OnCommit(deleting);
        transaction.commit();
        session.commit(); // the caller's transaction, when the save joined one
    } catch (...) {
        transaction.rollback();
        recover();
        throw;
    }
    MainTable->commitUpdates();
}

template<typename Base> void RecordEditor<Base>::ExcluiRegistro(data::Query &MTable, bool Pergunta, int Retorno)
{
    if (!MTable.isActive())
        return;
    if (Pergunta)
        Retorno = widgets::Dialogs::message(widgets::MessageKind::Confirmation,
                                            question("IDS_0", QStringLiteral("Deseja excluir registro?")),
                                            widgets::Buttons::YesNo);
    if (Retorno != Yes)
        return;
    MainTable = &MTable;
    saveInTransaction([this] { MainTable->deleteRecord(); }, true, [this] { Cancela(); });
}

template<typename Base> void RecordEditor<Base>::Novo()
{
    MainTable->insert();
}

template<typename Base> void RecordEditor<Base>::Altera()
{
    MainTable->edit();
}

template<typename Base> void RecordEditor<Base>::Grava()
{
    saveInTransaction([this] { MainTable->post(); }, false, [this] { Altera(); });
}

template<typename Base> void RecordEditor<Base>::Cancela()
{
    MainTable->cancelUpdates();
}

// The focused data edit writes its text into its field and its exit handler runs exactly once, whatever
// the focus does meanwhile; then the edit gets the focus back.
template<typename Base> void RecordEditor<Base>::ExecutaOnExit()
{
    QWidget *control = this->activeControl();
    auto *edit = qobject_cast<widgets::LineEditControl *>(control);
    if (edit && !edit->link().isBound())
        edit = nullptr;
    widgets::ExitingControl::ExitHandler handler;
    if (edit)
        handler = std::exchange(edit->onExit, nullptr);
    auto restore = [&] {
        if (edit)
            edit->onExit = handler;
        if (canTakeFocus(control))
            control->setFocus(Qt::OtherFocusReason);
    };
    try {
        this->setActiveControl(nullptr);
        if (handler)
            handler(control);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

// The user's save: what is typed into the focused control and into the window's grids is written first (a
// refused grid row stops it). Grava itself does not post the grids, since a grid row's own post may store
// the window (a new invoice stored before its first advance).
template<typename Base> void RecordEditor<Base>::B_NovoClick()
{
    if (!hasOpenDataSet())
        return;
    ExecutaOnExit();
    this->postGridEdits();
    Grava();
    Novo();
    this->runOnShow();
}

template<typename Base> void RecordEditor<Base>::B_GravaClick()
{
    if (!hasOpenDataSet())
        return;
    ExecutaOnExit();
    this->postGridEdits();
    Grava();
    this->close();
}

template<typename Base> void RecordEditor<Base>::Novo1Click()
{
    B_Novo->click();
}

template<typename Base> void RecordEditor<Base>::Grava1Click()
{
    B_Grava->click();
}

template<typename Base> void RecordEditor<Base>::Sair1Click()
{
    B_Sair->click();
}

template<typename Base> void RecordEditor<Base>::B_SairClick()
{
    this->close();
}

template<typename Base> void RecordEditor<Base>::FormCreate()
{
    OnCommit = [](bool) {};
    OnCancel = [] {};
    FirstTabField = this->activeControl();
}

template<typename Base> void RecordEditor<Base>::FormShow()
{
    if (canTakeFocus(FirstTabField))
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

// Closing with unsaved changes asks whether to save them; Cancel keeps the window open.
template<typename Base> void RecordEditor<Base>::FormClose(CloseAction &Action)
{
    if (!MainTable || NO_Update)
        return;
    if (MainTable->isEditing())
        ExecutaOnExit();
    if (!MainTable->cachedUpdates() || !(MainTable->updatesPending() || recordChanged()))
        return;
    const int answer = widgets::Dialogs::message(
        widgets::MessageKind::Confirmation,
        question("IDS_1", QStringLiteral("Dados alterados. Deseja gravar o registro?")), widgets::Buttons::YesNoCancel);
    if (answer == Cancel)
        Action = CloseAction::None;
    else if (answer == Yes)
        Grava();
    else
        Cancela();
}

template<typename Base> void RecordEditor<Base>::FormActivate()
{
    if (!SaveObjectsNow)
        return;
    enterReadOnlyMode();
    SaveObjectsNow = false;
}

template<typename Base> void RecordEditor<Base>::FormKeyPress(QChar &Key)
{
    enterKeyRule(this, Key, EnterVariant::WithMemo);
}

template<typename Base> void RecordEditor<Base>::CliqueTitulo(widgets::GridColumn *Column)
{
    if (data::Query *query = queryOfColumn(Column))
        sortByTitle(*query, Column->fieldName(), TitleSort::Detail);
}

template class RecordEditor<ToolPanelForm>;
template class RecordEditor<TCF_Global_FormXE>;

} // namespace zelta::windows
