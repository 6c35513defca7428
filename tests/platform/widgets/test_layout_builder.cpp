// The layout helpers: names, placement, popup menu shortcuts, tab pages.
#include "platform/widgets/LayoutBuilder.h"

#include "WidgetTesting.h"
#include "platform/widgets/Edits.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace zelta::widgets;

TEST(LayoutBuilder, ComponentsCarryTheirNamesAndLineUpInOrder)
{
    QWidget window;
    new QVBoxLayout(&window);
    QWidget *bar = toolBar(&window, QStringLiteral("ToolBar1"));
    QToolButton *novo = toolButton(bar, QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"));
    toolSeparator(bar, QStringLiteral("Template_Separator1"));
    QToolButton *sair = toolButton(bar, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    QWidget *row = panel(&window, QStringLiteral("Panel_Header"), Qt::Horizontal);
    Edit *descricao = labelled<Edit>(row, QStringLiteral("DBEdit1"), QStringLiteral("Descrição"), 200);

    EXPECT_EQ(window.findChild<QToolButton *>(QStringLiteral("B_Novo")), novo);
    EXPECT_EQ(window.findChild<Edit *>(QStringLiteral("DBEdit1")), descricao);
    EXPECT_EQ(novo->toolTip(), QStringLiteral("Cria um novo registro"));
    EXPECT_EQ(descricao->width(), 200);
    // The buttons sit left of the bar's trailing stretch, in the order they were added.
    auto *box = static_cast<QBoxLayout *>(bar->layout());
    EXPECT_EQ(box->indexOf(novo), 0);
    EXPECT_EQ(box->indexOf(sair), 2);
    EXPECT_NE(box->itemAt(3)->spacerItem(), nullptr);
    // The caption above the editor focuses it.
    auto *caption = descricao->parentWidget()->findChild<QLabel *>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->buddy(), descricao);
}

TEST(LayoutBuilder, PopupMenuShortcutsActWhereTheMenuIsAttached)
{
    QWidget window;
    new QVBoxLayout(&window);
    Edit *header = make<Edit>(&window, QStringLiteral("DBEdit1"));
    QWidget *gridPanel = panel(&window, QStringLiteral("Panel_Grid"));
    Edit *cell = make<Edit>(gridPanel, QStringLiteral("GridEdit"));

    QMenu *windowMenu = popupMenu(&window, QStringLiteral("PopupMenu1"));
    attachPopupMenu(&window, windowMenu);
    QAction *sair = menuItem(windowMenu, QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape));
    QMenu *gridMenu = popupMenu(&window, QStringLiteral("PopupMenu2"));
    QAction *adiciona = menuItem(gridMenu, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert));
    attachPopupMenu(gridPanel, gridMenu);
    menuSeparator(gridMenu, QStringLiteral("N1"));

    int exits = 0, adds = 0;
    QObject::connect(sair, &QAction::triggered, [&] { ++exits; });
    QObject::connect(adiciona, &QAction::triggered, [&] { ++adds; });
    test::activate(&window);

    test::focus(header);
    test::keyClick(header, Qt::Key_Escape);
    test::keyClick(header, Qt::Key_Insert); // outside the grid panel: not the grid menu's
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(adds, 0);

    test::focus(cell);
    test::keyClick(cell, Qt::Key_Insert);
    test::keyClick(cell, Qt::Key_Escape);
    EXPECT_EQ(adds, 1);
    EXPECT_EQ(exits, 2);

    adiciona->setEnabled(false);
    test::keyClick(cell, Qt::Key_Insert);
    EXPECT_EQ(adds, 1);
    EXPECT_EQ(gridMenu->findChild<QAction *>(QStringLiteral("N1"))->isSeparator(), true);
}

TEST(LayoutBuilder, TabPagesHideAndShow)
{
    QWidget window;
    new QVBoxLayout(&window);
    QTabWidget *pages = pageControl(&window, QStringLiteral("PageControl1"));
    QWidget *venda = tabPage(pages, QStringLiteral("TabDados"), QStringLiteral("Venda"));
    QWidget *invoices = tabPage(pages, QStringLiteral("TabInvoices"), QStringLiteral("Invoices"));
    setTabPageVisible(invoices, false);
    EXPECT_FALSE(isTabPageVisible(invoices));
    EXPECT_TRUE(isTabPageVisible(venda));
    setTabPageVisible(invoices, true);
    EXPECT_TRUE(isTabPageVisible(invoices));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("Invoices"));
}
