// The single window bases of both generations: the create and destroy handlers, Esc, the Enter-key
// rule in its variants.
#include "framework/windows/C_Form5.h"
#include "framework/windows/C_Single_FormXE.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/LayoutBuilder.h"
#include "tests/platform/widgets/WidgetTesting.h"

#include <QAction>
#include <QToolButton>

#include <gtest/gtest.h>

namespace zelta::windows {
namespace {

using widgets::test::activate;
using widgets::test::keyClick;

// An in-memory dataset with the given text fields.
class Rows : public data::ClientDataSet
{
public:
    explicit Rows(const QStringList &names)
    {
        for (const QString &name : names)
            m_defs.append({name, data::DataType::String, 20, true});
        open();
    }

protected:
    void openData() override { defineFields(m_defs); }

private:
    QList<data::FieldDef> m_defs;
};

// A descendant as the system writes one: components, and handlers that call the base as inherited.
class SingleWindow : public TF_Single_Form5
{
public:
    SingleWindow()
    {
        edit1 = widgets::make<widgets::Edit>(this, QStringLiteral("Edit1"));
        memo = widgets::make<widgets::Memo>(this, QStringLiteral("Memo1"));
        edit2 = widgets::make<widgets::Edit>(this, QStringLiteral("Edit2"));
    }
    void FormCreate() override
    {
        TF_Single_Form5::FormCreate();
        log << QStringLiteral("create %1").arg(edit1 ? "complete" : "partial");
    }
    void FormDestroy() override { log << QStringLiteral("destroy"); }
    void B_SairClick() override
    {
        log << QStringLiteral("own exit");
        TF_Single_Form5::B_SairClick();
    }

    widgets::Edit *edit1 = nullptr;
    widgets::Memo *memo = nullptr;
    widgets::Edit *edit2 = nullptr;
    QStringList log;
};

class SingleWindowXE : public TCF_Single_FormXE
{
public:
    SingleWindowXE()
    {
        edit1 = widgets::make<widgets::Edit>(this, QStringLiteral("Edit1"));
        memo = widgets::make<widgets::Memo>(this, QStringLiteral("Memo1"));
        edit2 = widgets::make<widgets::Edit>(this, QStringLiteral("Edit2"));
    }
    widgets::Edit *edit1;
    widgets::Memo *memo;
    widgets::Edit *edit2;
};

TEST(SingleForm5, CreateAndDestroyRunOnTheCompleteWindowAndEscAnswersLikeTheExitButton)
{
    QStringList log;
    {
        std::unique_ptr<SingleWindow> window(createForm<SingleWindow>());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("<Inserir um Título>"));
        EXPECT_TRUE(window->keyPreview());
        activate(window.get());
        window->Sair1->trigger(); // Esc
        EXPECT_FALSE(window->isVisible());
        log = window->log;
        window->log.clear();
        window.reset();
    }
    EXPECT_EQ(log, (QStringList{"create complete", "own exit"}));
}

// A window's components are deleted after the window's own members are gone: a data source that lets
// go of its dataset as it is deleted must not run the window's handlers (they would read freed members).
TEST(FormTeardown, ComponentsSignallingAsTheyGoNeverReachTheWindowsHandlers)
{
    int handled = 0;
    {
        Form window;
        auto *source = new data::DataSource(&window);
        auto *rows = new Rows({QStringLiteral("NOME")});
        rows->setParent(&window);
        source->setDataSet(rows);
        QObject::connect(source, &data::DataSource::stateChanged, &window, [&handled] { ++handled; });
        handled = 0;
    }
    EXPECT_EQ(handled, 0);
}

// Enter in each control, by variant: A keeps Enter in a memo, B moves on from it.
TEST(EnterKeyRule, MovesToTheNextControlExceptInAMemoOfAFirstGenerationWindow)
{
    std::unique_ptr<SingleWindow> first(createForm<SingleWindow>());
    activate(first.get());
    first->edit1->setFocus();
    keyClick(first->edit1, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(QApplication::focusWidget(), first->memo);
    keyClick(first->memo, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(QApplication::focusWidget(), first->memo);
    EXPECT_EQ(first->memo->toPlainText(), QStringLiteral("\n"));
    first->hide();

    std::unique_ptr<SingleWindowXE> second(createForm<SingleWindowXE>());
    EXPECT_FALSE(second->Localizar->isVisible());
    EXPECT_FALSE(second->LimparFiltro->isVisible());
    activate(second.get());
    second->memo->setFocus();
    keyClick(second->memo, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(QApplication::focusWidget(), second->edit2);
    EXPECT_TRUE(second->memo->toPlainText().isEmpty());
}

TEST(EnterKeyRule, InADataGridSelectsTheNextColumnAndWrapsAfterTheLast)
{
    Rows rows({"A", "B"});
    rows.append();
    rows.fieldByName(QStringLiteral("A")).setAsString(QStringLiteral("a"));
    rows.fieldByName(QStringLiteral("B")).setAsString(QStringLiteral("b"));
    rows.post();
    data::DataSource source;
    source.setDataSet(&rows);
    std::unique_ptr<SingleWindow> window(createForm<SingleWindow>());
    auto *grid = widgets::make<widgets::DataGrid>(window.get(), QStringLiteral("DBGrid1"));
    grid->setDataSource(&source);
    grid->addColumn(QStringLiteral("A"), QStringLiteral("A"));
    grid->addColumn(QStringLiteral("B"), QStringLiteral("B"));
    activate(window.get());
    grid->setFocus();
    QWidget *focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    const int expected[] = {1, 0, 1};
    for (int index : expected) {
        QChar key(u'\r');
        window->FormKeyPress(key);
        EXPECT_EQ(grid->selectedIndex(), index);
        EXPECT_EQ(key, QChar(u'\r')); // the grid gets the key as well
    }
}

} // namespace
} // namespace zelta::windows
