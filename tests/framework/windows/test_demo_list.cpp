// The demo client list and its editor walked as a user would: a new client typed in and saved, a filter
// composed in the criteria dialog, a sort by a column title, the filter removed, and the client deleted.
// Each step leaves a screenshot in build/screenshots/demo-list/.
#include "WindowsFixture.h"
#include "framework/windows/C_FiltroGlobal2.h"
#include "host/demo/DemoClientWindows.h"
#include "platform/data/Query.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Screenshot.h"
#include "platform/widgets/ValueEdits.h"

#include <QCoreApplication>
#include <QDir>
#include <QToolButton>

namespace zelta::windows::windowstest {
namespace {

using widgets::ModalResult::Yes;
using widgets::test::activate;
using widgets::test::focus;
using widgets::test::keyClicks;

class DemoListTest : public WindowsTest
{
protected:
    void screenshot(QWidget *window, const QString &name)
    {
        const QString path = QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QStringLiteral("../screenshots/demo-list/%1.png").arg(name));
        EXPECT_TRUE(widgets::saveWindowImage(window, path)) << path.toStdString();
    }

    // Picks an item of a drop-down as the user does.
    static void choose(QComboBox *combo, const QString &text)
    {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    QStringList stored(const QString &where)
    {
        QStringList names;
        db::Cursor cursor = session->select(QStringLiteral("SELECT NOME FROM ZELTA_VEN.ENTIDADE WHERE ") + where);
        while (cursor.next())
            names << cursor.text(0);
        return names;
    }
};

TEST_F(DemoListTest, NewFilterSortAndDeleteAsAUserWould)
{
    std::unique_ptr<DemoClientList> list(createForm<DemoClientList>());
    activate(list.get());
    const int clients = list->MainTable->recordCount();
    ASSERT_GT(clients, 3);
    screenshot(list.get(), QStringLiteral("01-list"));

    // New: the editor opens on a new row; the user types the client and saves. The list then stands on it
    // as stored, its country's name included.
    QString country;
    responder.onModal(QStringLiteral("F_Cliente"), [&](QWidget *window) {
        auto &editor = *static_cast<DemoClientEditor *>(window);
        activate(&editor);
        EXPECT_EQ(QApplication::focusWidget(), editor.EditNome);
        keyClicks(editor.EditNome, QStringLiteral("Frigo Demonstração"));
        focus(editor.EditFone);
        keyClicks(editor.EditFone, QStringLiteral("(67) 3000-1234"));
        country = editor.ComboPais->itemText(0);
        choose(editor.ComboPais, country);
        focus(editor.EditEmail);
        keyClicks(editor.EditEmail, QStringLiteral("demo@frigo.example"));
        screenshot(&editor, QStringLiteral("02-new-client"));
        editor.B_Grava->click();
        EXPECT_FALSE(editor.isVisible());
    });
    list->B_Novo->click();
    EXPECT_EQ(stored(QStringLiteral("E_MAIL = 'demo@frigo.example'")), QStringList{"FRIGO DEMONSTRAÇÃO"});
    EXPECT_EQ(list->MainTable->recordCount(), clients + 1);
    EXPECT_EQ(list->MainTable->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("FRIGO DEMONSTRAÇÃO"));
    EXPECT_EQ(list->MainTable->fieldByName(QStringLiteral("PAIS")).asString(), country);

    // Filter: one criterion composed with the dialog's controls.
    responder.onModal(QStringLiteral("F_FiltroGlobal2"), [&](QWidget *window) {
        auto &dialog = *static_cast<TF_FiltroGlobal2 *>(window);
        activate(&dialog);
        dialog.DBNavigator1Insert->click();
        choose(dialog.DBComboBox1, QStringLiteral("NOME"));
        choose(dialog.DBComboBox2, QStringLiteral("CONTENDO"));
        focus(dialog.DBEdit1);
        keyClicks(dialog.DBEdit1, QStringLiteral("DEMO"));
        screenshot(&dialog, QStringLiteral("03-filter"));
        dialog.B_OK->click();
    });
    list->B_Filtro->click();
    EXPECT_EQ(list->MainTable->recordCount(), 1);
    EXPECT_EQ(list->MainTable->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("FRIGO DEMONSTRAÇÃO"));
    screenshot(list.get(), QStringLiteral("04-filtered"));

    // The filter removed again: the remembered criterion deleted in the dialog.
    responder.onModal(QStringLiteral("F_FiltroGlobal2"), [&](QWidget *window) {
        auto &dialog = *static_cast<TF_FiltroGlobal2 *>(window);
        EXPECT_EQ(dialog.Q_Criterio->recordCount(), 1);
        dialog.DBNavigator1Delete->click();
        dialog.B_OK->click();
    });
    list->B_Filtro->click();
    EXPECT_EQ(list->MainTable->recordCount(), clients + 1);

    // Sort by the code: a title click.
    emit list->DBGrid1->titleClicked(list->DBGrid1->columns()[0]);
    QStringList codes;
    for (list->MainTable->first(); !list->MainTable->eof(); list->MainTable->next())
        codes << list->MainTable->fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asString();
    QStringList sorted = codes;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(codes, sorted);
    screenshot(list.get(), QStringLiteral("05-sorted-by-code"));

    // Delete the new client, answering the question.
    ASSERT_TRUE(list->MainTable->locate(QStringLiteral("E_MAIL"), data::Variant(QStringLiteral("demo@frigo.example"))));
    responder.answer(QStringLiteral("Deseja excluir registro?"), Yes);
    list->B_Exclui->click();
    EXPECT_TRUE(stored(QStringLiteral("E_MAIL = 'demo@frigo.example'")).isEmpty());
    EXPECT_EQ(list->MainTable->recordCount(), clients);
    screenshot(list.get(), QStringLiteral("06-deleted"));
}

} // namespace
} // namespace zelta::windows::windowstest
