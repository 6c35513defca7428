// The record editor that both generations share: a modal window that inserts, changes, shows or deletes
// the current row of another window's main query and saves it inside one database transaction (post,
// apply the cached updates, commit; on failure roll back and give the user back the row in edit), the
// user's save once the rows typed into the window's grids are posted (a refused one stops it), reads
// the session's permissions each time it opens for a new or a changed row, and opens read-only when
// changes are forbidden. TF_DetailGrid5 stands on RecordEditor<ToolPanelForm>, TCF_DetailGridXE on
// RecordEditor<TCF_Global_FormXE>; the constructor builds both from one component list.
#pragma once

#include "framework/windows/C_Global_FormXE.h"
#include "framework/windows/ToolPanel.h"

#include <QPointer>

#include <functional>
#include <type_traits>
#include <vector>

class QAction;
class QFrame;
class QMenu;
class QToolButton;

namespace zelta::data {
class Query;
}

namespace zelta::widgets {
class GridColumn;
class Translator;
} // namespace zelta::widgets

namespace zelta::windows {

template<typename Base> class RecordEditor : public Base
{
public:
    explicit RecordEditor(QWidget *owner);
    ~RecordEditor() override;

    QToolButton *B_Novo;
    QToolButton *B_Grava;
    QToolButton *B_Sair;
    QFrame *Template_Separator2;
    QAction *Novo1;
    QAction *Grava1;
    QAction *Sair1;
    QAction *N1;
    QAction *Adiciona1;
    QAction *Modifica1;
    QAction *Exclui1;

    // The dataset being edited, set by every entry operation; null until the first.
    data::Query *MainTable = nullptr;
    // The control that gets the focus when the window shows.
    QWidget *FirstTabField = nullptr;
    // Runs inside the save's transaction, after the updates were applied and before the commit; true
    // for a deletion (first generation only).
    std::function<void(bool isDelete)> OnCommit;
    std::function<void()> OnCancel;
    // The session's permissions (true = forbidden), read by NovoRegistro and AlteraRegistro.
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // Entry operations: each stores MTable in MainTable; the first three show the window modally. On a
    // closed dataset none acts: there is no row to insert, change, show or delete.
    void NovoRegistro(data::Query &MTable);
    void AlteraRegistro(data::Query &MTable);
    void ConsultaRegistro(data::Query &MTable);
    void ExcluiRegistro(data::Query &MTable, bool Pergunta, int Retorno);

    void Novo();
    void Altera();
    void Grava();
    void Cancela();
    void ExecutaOnExit();

    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();
    // The first generation's menu items click their buttons (the second's have no handlers).
    virtual void Novo1Click();
    virtual void Grava1Click();
    virtual void Sair1Click();
    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormClose(CloseAction &Action);
    virtual void FormActivate();
    virtual void FormKeyPress(QChar &Key);
    virtual void CliqueTitulo(widgets::GridColumn *Column);

protected:
    static constexpr bool FirstGeneration = std::is_same_v<Base, ToolPanelForm>;

    void showEvent(QShowEvent *event) override;
    // Whether MainTable is set and open: New and Save act on it.
    bool hasOpenDataSet() const;

    QMenu *m_mainMenu;
    QMenu *m_childMenu;
    widgets::Translator *m_translator = nullptr;

private:
    struct SavedObject
    {
        QPointer<QObject> object;
        QString savedClass;
        bool enabled = false;
        bool readOnly = false;
    };

    // The shared record-modified test of the window's generation.
    bool recordChanged() const;
    void readPermissions();
    void applyInsertRight();
    // New and Save (buttons and menu items) are disabled while the window has no open dataset, as when
    // it is shown as a plain dialog; they come back, as they were, once it has one.
    void applyDataSetRule();
    void leaveReadOnlyMode();
    void enterReadOnlyMode();
    QList<QObject *> readOnlyComponents() const;
    void apply();
    void saveInTransaction(const std::function<void()> &change, bool deleting, const std::function<void()> &recover);
    QString question(const char *id, const QString &text) const;

    std::function<void()> m_savedOnShow; // entry 0: the window's show handler
    std::vector<SavedObject> SavedObjects;
    bool m_readOnly = false; // states are saved and not yet restored
    bool SaveObjectsNow = false;
    bool m_novoDisabledByRight = false;
    QList<QObject *> m_disabledWithoutDataSet; // the commands applyDataSetRule disabled
};

// The two generations' editors, under their own names (units C_DetailGrid5 and C_DetailGridXE).
class TF_DetailGrid5 : public RecordEditor<ToolPanelForm>
{
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget *owner = nullptr);

    QMenu *PopupMenu1;
    QMenu *PopupMenu2;
    QFrame *Template_Separator1;
    widgets::Translator *siLang_F_DetailGrid5;
};

class TCF_DetailGridXE : public RecordEditor<TCF_Global_FormXE>
{
    Q_OBJECT
public:
    explicit TCF_DetailGridXE(QWidget *owner = nullptr);

    QMenu *Detail_PopupMenu;
    QMenu *Child_PopupMenu;

protected:
    // The event bindings a descendant's definition makes.
    void bindFormCreate();
    void bindFormShow();
    void bindFormClose();
};

} // namespace zelta::windows
