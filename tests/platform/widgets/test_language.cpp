// The language dispatcher and a window's translator.
#include "platform/widgets/Language.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace zelta::widgets;

namespace {

struct ListWindow
{
    QWidget window;
    LanguageDispatcher dispatcher;
    QToolButton *novo;
    QAction *novoItem;
    QWidget *page;
    QTabWidget *pages;
    Translator *translator;

    ListWindow()
    {
        // The translator finds components by object name, and the window is no exception: its
        // title is registered below under this same name.
        window.setObjectName(QStringLiteral("F_EntryGrid5"));
        new QVBoxLayout(&window);
        QWidget *bar = toolBar(&window, QStringLiteral("ToolBar1"));
        novo =
            toolButton(bar, QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"));
        QMenu *menu = popupMenu(&window, QStringLiteral("PopupMenu1"));
        novoItem = menuItem(menu, QStringLiteral("Novo1"), QStringLiteral("&Novo"));
        pages = pageControl(&window, QStringLiteral("PageControl1"));
        page = tabPage(pages, QStringLiteral("TabDados"), QStringLiteral("Venda"));

        // The translator is created once the named components exist. Its texts come in the order
        // Portuguese, Spanish, English, and an empty entry marks a missing form.
        translator = new Translator(&window, &dispatcher);
        translator->caption(QStringLiteral("B_Novo"),
                            {QStringLiteral("&Novo"), QStringLiteral("&Nuevo"), QStringLiteral("&New")});
        translator->caption(QStringLiteral("Novo1"),
                            {QStringLiteral("&Novo"), QStringLiteral("&Nuevo"), QStringLiteral("&New")});
        // The name is that of the page, but the caption belongs to its tab, so the translation has
        // to reach the tab widget's text.
        translator->caption(QStringLiteral("TabDados"),
                            {QStringLiteral("Venda"), QStringLiteral("Venta"), QStringLiteral("Sale")});
        translator->caption(QStringLiteral("F_EntryGrid5"), {QStringLiteral("Lista"), {}, QStringLiteral("List")});
        translator->hint(QStringLiteral("B_Novo"),
                         {QStringLiteral("Cria um novo registro"), {}, QStringLiteral("New record")});
        // A string belongs to no component. It is stored under its own key and fetched with
        // text(), which picks the form of the active language at the time of the call.
        translator->string(QStringLiteral("IDS_0"),
                           {QStringLiteral("Listagem "), QStringLiteral("Listado"), QStringLiteral("Report")});
    }
};

} // namespace

TEST(Translator, AppliesTheActiveLanguageToEveryKindOfComponent)
{
    ListWindow w;
    // Languages are numbered from 1 in the order of the texts, so 3 selects the English form.
    w.dispatcher.setActiveNumber(3);
    EXPECT_EQ(w.novo->text(), QStringLiteral("&New"));
    EXPECT_EQ(w.novo->toolTip(), QStringLiteral("New record"));
    EXPECT_EQ(w.novoItem->text(), QStringLiteral("&New"));
    EXPECT_EQ(w.pages->tabText(0), QStringLiteral("Sale"));
    EXPECT_EQ(w.window.windowTitle(), QStringLiteral("List"));
    EXPECT_EQ(w.translator->text(QStringLiteral("IDS_0")), QStringLiteral("Report"));

    // Spanish: a text without its Spanish form falls back to Portuguese.
    w.dispatcher.setActive(Language::Spanish);
    EXPECT_EQ(w.novo->text(), QStringLiteral("&Nuevo"));
    EXPECT_EQ(w.window.windowTitle(), QStringLiteral("Lista"));
    EXPECT_EQ(w.novo->toolTip(), QStringLiteral("Cria um novo registro"));
    EXPECT_EQ(w.translator->text(QStringLiteral("IDS_0")), QStringLiteral("Listado"));
    // An unknown key gives an empty string, not the key itself.
    EXPECT_EQ(w.translator->text(QStringLiteral("IDS_9")), QString());
}

TEST(LanguageDispatcher, OnlyTheThreeLanguagesAreTaken)
{
    LanguageDispatcher dispatcher;
    int changes = 0;
    QObject::connect(&dispatcher, &LanguageDispatcher::languageChanged, [&] { ++changes; });
    // Only the first call changes anything: 4 and 0 lie outside 1 to 3 and leave Spanish active,
    // and the repeated 2 asks for the language already set. That leaves one signal for four calls.
    dispatcher.setActiveNumber(2);
    dispatcher.setActiveNumber(4);
    dispatcher.setActiveNumber(0);
    dispatcher.setActiveNumber(2);
    EXPECT_EQ(dispatcher.active(), Language::Spanish);
    EXPECT_EQ(changes, 1);
}

TEST(Translator, WithoutADispatcherTheWindowIsPortuguese)
{
    QWidget window;
    // A null dispatcher is accepted. The translator then uses the first form of each text, with
    // its trailing space kept as registered.
    Translator translator(&window, nullptr);
    translator.string(QStringLiteral("IDS_0"),
                      {QStringLiteral("Listagem "), QStringLiteral("Listado"), QStringLiteral("Report")});
    EXPECT_EQ(translator.text(QStringLiteral("IDS_0")), QStringLiteral("Listagem "));
}
