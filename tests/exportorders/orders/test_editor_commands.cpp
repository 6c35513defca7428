// Every command of the export order windows tried out as a curious user would: on the demo orders, the detail
// window shows each tab in turn and presses each enabled button and menu item there, then each menu shortcut;
// every window that opens gets the same, one level down. Every question is answered Cancel (No where there
// is no Cancel), every prompt and file dialog is cancelled. Nothing may crash, and nothing may reach the
// error window.
#include "framework/windows/C_PesquisaGlobal.h"
#include "framework/windows/C_PesquisaGlobal2.h"
#include "framework/windows/C_PesquisaGlobalXE.h"
#include "tests/exportorders/orders/LookupFixture.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>

namespace zelta::exportorders::test {
namespace {

using widgets::Buttons;
using widgets::Question;
using widgets::QuestionType;
using widgets::Reply;
namespace ModalResult = widgets::ModalResult;

// A command that closes or stores its window (or stores it and starts a new row) is tried last, so that the
// window's other commands are tried first, on the row it opened with (a Cancel keeps the window open, a
// refused save too).
bool leavesTheWindow(const QObject *command)
{
    const QString name = command->objectName();
    for (const char *word : {"Sair", "Grava", "Novo", "Fechar", "Cancela", "B_OK"})
        if (name.contains(QLatin1String(word)))
            return true;
    return false;
}

bool isCommand(const QObject *object)
{
    return (qobject_cast<const QToolButton *>(object) || qobject_cast<const QPushButton *>(object)) &&
           !qobject_cast<const QTabBar *>(object->parent());
}

// A menu of the window itself, not of a window it owns (a hidden window's menu is out of the user's reach).
bool ownedBy(const QMenu *menu, const QWidget *window)
{
    return menu->parentWidget() && menu->parentWidget()->window() == window;
}

bool canPress(const QObject *command)
{
    // Printing needs a printer, which the tests' platform has not.
    if (command->objectName() == QLatin1String("B_Imprime"))
        return false;
    if (const auto *item = qobject_cast<const QAction *>(command))
        return item->isEnabled() && item->isVisible() && !item->isSeparator() && !item->menu();
    const auto *button = static_cast<const QWidget *>(command);
    return button->isVisible() && button->isEnabled();
}

class TryEveryCommand : public widgets::Responder
{
public:
    // `errors` is what reached the error window so far: a command that adds to it is a fault.
    TryEveryCommand(int depth, QStringList &errors) : m_errors(errors), m_maxDepth(depth)
    {
        m_previous = widgets::Dialogs::installResponder(this);
    }
    ~TryEveryCommand() override { widgets::Dialogs::installResponder(m_previous); }
    TryEveryCommand(const TryEveryCommand &) = delete;
    TryEveryCommand &operator=(const TryEveryCommand &) = delete;

    Reply ask(const Question &question) override
    {
        messages << question.text;
        if (question.type != QuestionType::Message)
            return {ModalResult::Cancel, {}};
        switch (question.buttons) {
        case Buttons::Ok: return {ModalResult::Ok, {}};
        case Buttons::YesNo: return {ModalResult::No, {}};
        default: return {m_leaving ? ModalResult::No : ModalResult::Cancel, {}};
        }
    }

    int runModal(QWidget *window) override
    {
        windows << window->objectName();
        window->show();
        QApplication::processEvents();
        if (m_depth < m_maxDepth) {
            ++m_depth;
            tryEveryCommand(window);
            --m_depth;
        }
        leave(window);
        return widgets::modalResult(window);
    }

    void beep() override {}

    QStringList windows;  // every modal window shown, by name
    QStringList messages; // every question asked
    QStringList faults;   // each command that reached the error window, with what reached it
    int pressed = 0;

private:
    // Each tab of the window in turn, and on each the commands it shows; then the shortcuts of its menus.
    void tryEveryCommand(QWidget *window)
    {
        QSet<QObject *> tried;
        const QPointer<QWidget> alive(window);
        const QList<QTabWidget *> pages = window->findChildren<QTabWidget *>();
        pressShown(window, tried, false);
        for (QTabWidget *tabs : pages) {
            for (int i = 0; alive && window->isVisible() && i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i) || !tabs->isVisible())
                    continue;
                tabs->setCurrentIndex(i);
                QApplication::processEvents();
                pressShown(window, tried, false);
            }
        }
        if (!alive || !window->isVisible())
            return;
        pressShortcuts(window, false);
        pressShortcuts(window, true);
        pressShown(window, tried, true);
    }

    void pressShown(QWidget *window, QSet<QObject *> &tried, bool leaving)
    {
        QList<QPointer<QObject>> commands;
        for (QObject *child : window->findChildren<QObject *>()) {
            if (isCommand(child) && static_cast<QWidget *>(child)->window() == window)
                commands << child;
            if (auto *menu = qobject_cast<QMenu *>(child); menu && ownedBy(menu, window))
                for (QAction *item : menu->actions())
                    commands << item;
        }
        for (const QPointer<QObject> &command : commands) {
            if (!command || !window->isVisible() || tried.contains(command) || leavesTheWindow(command) != leaving ||
                !canPress(command))
                continue;
            tried << command;
            ++pressed;
            const QString name = window->objectName() + u'.' + command->objectName();
            const qsizetype before = m_errors.size();
            widgets::user::click(command);
            QApplication::processEvents();
            noteFaults(name, before);
        }
    }

    // Every shortcut of the window's menus, hidden and disabled items' too (those must do nothing), sent
    // to the focused control as typed keys.
    void pressShortcuts(QWidget *window, bool leaving)
    {
        QList<QKeySequence> keys;
        for (QMenu *menu : window->findChildren<QMenu *>())
            for (QAction *item : ownedBy(menu, window) ? menu->actions() : QList<QAction *>{})
                if (!item->shortcut().isEmpty() && leavesTheWindow(item) == leaving && !keys.contains(item->shortcut()))
                    keys << item->shortcut();
        for (const QKeySequence &key : keys) {
            if (!window->isVisible())
                return;
            const qsizetype before = m_errors.size();
            QWidget *target = window->focusWidget() ? window->focusWidget() : window;
            widgets::user::pressKey(target, key[0]);
            QApplication::processEvents();
            noteFaults(window->objectName() + u' ' + key.toString(), before);
        }
    }

    void noteFaults(const QString &command, qsizetype before)
    {
        for (qsizetype i = before; i < m_errors.size(); ++i)
            faults << command + QStringLiteral(": ") + m_errors.at(i);
    }

    // Closes the window as its close button does, giving up what it holds when it asks.
    void leave(QWidget *window)
    {
        if (!window->isVisible())
            return;
        const bool wasLeaving = std::exchange(m_leaving, true);
        widgets::closeModal(window, ModalResult::Cancel);
        m_leaving = wasLeaving;
        if (window->isVisible())
            window->hide();
    }

    widgets::Responder *m_previous = nullptr;
    QStringList &m_errors;
    int m_maxDepth;
    int m_depth = 0;
    bool m_leaving = false;
};

class EditorCommandsTest : public LookupWindowTest
{
protected:
    void SetUp() override
    {
        LookupWindowTest::SetUp();
        // The other lookup dialogs that start-up makes, for the windows that use them.
        makeGlobal(windows::F_PesquisaGlobal, pesquisa);
        makeGlobal(windows::F_PesquisaGlobal2, pesquisa2);
        makeGlobal(windows::F_PesquisaGlobalXE, pesquisaXE);
    }
    void TearDown() override
    {
        releaseGlobal(windows::F_PesquisaGlobal, pesquisa);
        releaseGlobal(windows::F_PesquisaGlobal2, pesquisa2);
        releaseGlobal(windows::F_PesquisaGlobalXE, pesquisaXE);
        LookupWindowTest::TearDown();
    }

    template<typename T> static void makeGlobal(T *&global, std::unique_ptr<T> &owned)
    {
        if (global)
            return;
        owned.reset(windows::createForm<T>());
        global = owned.get();
    }
    template<typename T> static void releaseGlobal(T *&global, std::unique_ptr<T> &owned)
    {
        if (owned)
            global = nullptr;
        owned.reset();
    }

    std::unique_ptr<windows::TF_PesquisaGlobal> pesquisa;
    std::unique_ptr<windows::TF_PesquisaGlobal2> pesquisa2;
    std::unique_ptr<windows::TF_PesquisaGlobalXE> pesquisaXE;
};

TEST_F(EditorCommandsTest, EveryCommandOfTheOrderWindowsAndOfTheWindowsTheyOpenIsSurvived)
{
    const struct
    {
        qint64 order;
        QStringList opened; // record editors its commands must have reached
    } cases[] = {
        {OrderWithProformaAndThreeInvoices,
         {"F_OrdemVendaExportacaoDetalheInvoice", "F_OrdemVendaExportacaoDetalheProduto",
          "F_OrdemVendaExportacaoDetalheDesconto"}},
        {OrderInProduction, {"F_OrdemVendaExportacaoTransferenciaEtq"}},
        {OrderBranch, {}},           // its save is refused: "Produtos" stays unread
        {OrderAdvanceUnderpaid, {}}, // likewise
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.order);
        openListOfOrder(c.order);
        ASSERT_TRUE(list->MainTable->locate(QStringLiteral("ID_ORDEM_VENDA"), data::Variant(double(c.order))));
        TryEveryCommand user(2, errors);
        widgets::user::click(list->B_Altera);
        EXPECT_TRUE(user.faults.isEmpty()) << user.faults.join(u'\n').toStdString();
        errors.clear();
        EXPECT_EQ(user.windows.value(0), QStringLiteral("F_OrdemVendaExportacaoDetalhe"));
        EXPECT_GT(user.pressed, 20);
        for (const QString &message : user.messages)
            EXPECT_FALSE(message.contains(QLatin1String("dataset"), Qt::CaseInsensitive)) << message.toStdString();
        for (const QString &opened : c.opened)
            EXPECT_TRUE(user.windows.contains(opened)) << opened.toStdString();
        list.reset();
    }
}

} // namespace
} // namespace zelta::exportorders::test
