// The layout check finds what a user sees wrong in a window (a cut caption, a lookup button away from its
// edit, controls over each other or outside the window, a bare button without hint) and nothing in a window
// built whole; a grid column is never narrower than its header; printing and previewing have glyphs of their own.
#include "WidgetTesting.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DrawnGlyphs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/LayoutCheck.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

using namespace zelta::widgets;

namespace {

// A window with a row holding a code edit under a caption wider than it, its lookup button, a check box, and a
// tool bar.
struct SampleWindow
{
    QWidget window;
    QWidget *row = nullptr;
    Edit *code = nullptr;
    QToolButton *lookup = nullptr;

    SampleWindow()
    {
        window.setObjectName(QStringLiteral("F_Amostra"));
        new QVBoxLayout(&window);
        QWidget *bar = toolBar(&window, QStringLiteral("ToolBar1"));
        toolButton(bar, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"),
                   glyph(Glyph::Exit));
        row = panel(&window, QStringLiteral("Panel1"), Qt::Horizontal);
        code = labelled<Edit>(row, QStringLiteral("edtCliente"), QStringLiteral("Cliente Importador Principal"), 80);
        lookup = lookupButton(row, QStringLiteral("SpeedButton1"), code);
        make<QCheckBox>(row, QStringLiteral("chkAtivo"), QStringLiteral("Somente clientes ativos"));
        window.show();
        QApplication::processEvents();
    }

    QStringList faults()
    {
        QApplication::processEvents();
        return layoutFaults(&window);
    }
};

bool mentions(const QStringList &faults, const QString &what)
{
    return !faults.filter(what).isEmpty();
}

} // namespace

TEST(LayoutCheck, AWindowBuiltWholeHasNoFaults)
{
    SampleWindow sample;
    EXPECT_EQ(sample.faults(), QStringList());
}

TEST(LayoutCheck, FindsWhatAUserSeesWrong)
{
    const struct
    {
        const char *fault;
        const char *reported;
        std::function<void(SampleWindow &)> spoil;
    } cases[] = {
        {"a label narrower than its text", "label \"Cliente Importador Principal\": its caption is cut",
         [](SampleWindow &s) { s.code->parentWidget()->findChild<QLabel *>()->setFixedWidth(12); }},
        {"a check box narrower than its text", "chkAtivo: its caption is cut",
         [](SampleWindow &s) { s.window.findChild<QCheckBox *>()->setFixedWidth(40); }},
        {"a tool button narrower than its caption", "B_Sair: its caption is cut",
         [](SampleWindow &s) { s.window.findChild<QToolButton *>(QStringLiteral("B_Sair"))->setFixedWidth(10); }},
        {"a lookup button away from its edit", "SpeedButton1: the lookup button does not stand beside edtCliente",
         [](SampleWindow &s) { s.lookup->move(s.lookup->pos() + QPoint(30, 0)); }},
        {"a lookup button under its edit", "SpeedButton1: the lookup button does not stand beside edtCliente",
         [](SampleWindow &s) { s.lookup->move(s.code->mapTo(s.lookup->parentWidget(), QPoint(0, s.code->height()))); }},
        {"a bare button without hint", "SpeedButton1: a button without caption has no hint",
         [](SampleWindow &s) {
             s.lookup->setText({});
             s.lookup->setIcon(glyph(Glyph::Find));
         }},
        {"a control outside its window", "chkAtivo lies partly outside",
         [](SampleWindow &s) {
             QWidget *check = s.window.findChild<QCheckBox *>();
             check->move(check->parentWidget()->width() - 20, check->y());
         }},
        {"two controls over each other", "overlap",
         [](SampleWindow &s) {
             auto *loose = new QLabel(QStringLiteral("Solto"), s.row);
             loose->move(s.code->parentWidget()->pos());
             loose->show();
         }},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.fault);
        SampleWindow sample;
        each.spoil(sample);
        const QStringList faults = sample.faults();
        EXPECT_TRUE(mentions(faults, QLatin1String(each.reported))) << faults.join(u'\n').toStdString();
    }
}

TEST(LayoutCheck, TabsAndGridHeadersShowTheirCaptionsWhole)
{
    QWidget window;
    new QVBoxLayout(&window);
    QTabWidget *pages = pageControl(&window, QStringLiteral("PageControl1"));
    QWidget *page = tabPage(pages, QStringLiteral("TabFinanceiro"), QStringLiteral("Financeiro"));
    tabPage(pages, QStringLiteral("TabOrdensPagamento"), QStringLiteral("Ordens Pagamento"));
    auto *grid = make<DataGrid>(page, QStringLiteral("grdContratos"));
    // Narrower than their captions as given: each column still shows its caption whole.
    addColumns(grid, {{"NUMERO_CONTRATO", "Numero Contrato", 40}, {"VARIACAO_CAMBIAL", "Variacao Cambial", 60}});
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(layoutFaults(&window), QStringList());

    // Tabs squeezed below their captions are reported.
    window.setFixedWidth(90);
    QApplication::processEvents();
    EXPECT_TRUE(mentions(layoutFaults(&window), QStringLiteral("the tab \"Ordens Pagamento\" is cut")));
}

TEST(LayoutCheck, PrintingAndPreviewingShowGlyphsOfTheirOwn)
{
    const auto picture = [](const QIcon &icon) { return icon.pixmap(24, 24).toImage(); };
    const QImage preview = picture(drawnGlyph(DrawnGlyph::Preview));
    EXPECT_FALSE(glyph(Glyph::Print).isNull());
    EXPECT_NE(picture(glyph(Glyph::Print)), picture(glyph(Glyph::Save)));
    EXPECT_NE(preview, picture(glyph(Glyph::Print)));
    EXPECT_NE(preview, picture(glyph(Glyph::Find)));
}
