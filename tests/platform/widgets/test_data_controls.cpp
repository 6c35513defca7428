// Data-aware controls bound through a data source: showing, auto-edit, writing on exit and on the
// dataset's request, Esc, refused input, choices written at once, lookups.
#include "WidgetData.h"
#include "WidgetTesting.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/Navigator.h"
#include "platform/widgets/UserInput.h"
#include "platform/widgets/ValueEdits.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <memory>

using namespace zelta::widgets;
using zelta::data::DataSetState;

namespace {

class DataControls : public test::WidgetDataTest
{
protected:
    void SetUp() override
    {
        WidgetDataTest::SetUp();
        orders = &open(QStringLiteral("SELECT * FROM ORDEM ORDER BY ID"));
        source = &sourceOf(*orders);
        new QVBoxLayout(&window);
    }

    template<typename T> T *add()
    {
        auto *control = new T;
        window.layout()->addWidget(control);
        return control;
    }

    void show()
    {
        window.layout()->addWidget(other);
        test::activate(&window);
    }

    QString field(const char *name) const { return orders->fieldByName(QString::fromUtf8(name)).asString(); }

    zelta::data::Query *orders = nullptr;
    zelta::data::DataSource *source = nullptr;
    QWidget window;
    QLineEdit *other = new QLineEdit;
};

} // namespace

TEST_F(DataControls, TypingStartsAnEditAndLeavingWritesTheField)
{
    auto *descricao = add<Edit>();
    descricao->bind(source, QStringLiteral("DESCRICAO"));
    show();
    EXPECT_EQ(descricao->text(), QStringLiteral("Carne bovina"));

    test::focus(descricao);
    descricao->selectAll();
    test::keyClicks(descricao, QStringLiteral("Couro"));
    EXPECT_EQ(orders->state(), DataSetState::Edit);
    EXPECT_EQ(field("DESCRICAO"), QStringLiteral("Carne bovina")); // not before the edit is left
    test::focus(other);
    EXPECT_EQ(field("DESCRICAO"), QStringLiteral("Couro"));

    // Scrolling shows the next record.
    orders->post();
    orders->next();
    EXPECT_EQ(descricao->text(), QStringLiteral("Miúdos"));
}

TEST_F(DataControls, PendingTextIsWrittenWhenTheActiveControlIsClearedOrThePostAsks)
{
    auto *descricao = add<Edit>();
    descricao->bind(source, QStringLiteral("DESCRICAO"));
    show();
    test::focus(descricao);
    descricao->selectAll();
    test::keyClicks(descricao, QStringLiteral("Osso"));
    clearActiveControl(&window);
    EXPECT_EQ(field("DESCRICAO"), QStringLiteral("Osso"));

    test::focus(descricao);
    descricao->selectAll();
    test::keyClicks(descricao, QStringLiteral("Chifre"));
    orders->post(); // the post asks linked controls for their pending text first
    EXPECT_EQ(orders->state(), DataSetState::Browse);
    EXPECT_EQ(field("DESCRICAO"), QStringLiteral("Chifre"));
}

TEST_F(DataControls, EscGivesTheFieldBackAndWithoutAutoEditTypingIsRefused)
{
    test::Responder responder;
    auto *descricao = add<Edit>();
    descricao->bind(source, QStringLiteral("DESCRICAO"));
    show();
    test::focus(descricao);
    test::keyClicks(descricao, QStringLiteral("xyz"));
    test::keyClick(descricao, Qt::Key_Escape);
    EXPECT_EQ(descricao->text(), QStringLiteral("Carne bovina"));
    test::focus(other);
    EXPECT_EQ(field("DESCRICAO"), QStringLiteral("Carne bovina"));

    orders->cancel();
    source->setAutoEdit(false);
    test::focus(descricao);
    test::keyClicks(descricao, QStringLiteral("x"));
    EXPECT_EQ(descricao->text(), QStringLiteral("Carne bovina"));
    EXPECT_EQ(orders->state(), DataSetState::Browse);
    EXPECT_EQ(responder.beeps(), 1);

    // A read-only field refuses typing as well.
    source->setAutoEdit(true);
    orders->fieldByName(QStringLiteral("DESCRICAO")).setReadOnly(true);
    test::keyClicks(descricao, QStringLiteral("y"));
    EXPECT_EQ(responder.beeps(), 2);
}

TEST_F(DataControls, TextTheFieldRefusesKeepsTheFocusAndShowsTheError)
{
    test::Responder responder;
    responder.answer({}, ModalResult::Ok);
    auto *valor = add<Edit>();
    valor->bind(source, QStringLiteral("VALOR"));
    show();
    test::focus(valor);
    EXPECT_EQ(valor->text(), QStringLiteral("1234,5")); // the editing form while focused
    valor->selectAll();
    test::keyClicks(valor, QStringLiteral("abc"));
    test::focus(other);
    EXPECT_TRUE(valor->hasFocus());
    ASSERT_EQ(responder.asked().size(), 1);
    EXPECT_EQ(responder.asked()[0].kind, MessageKind::Error);
    EXPECT_DOUBLE_EQ(orders->fieldByName(QStringLiteral("VALOR")).asFloat(), 1234.5);
}

TEST_F(DataControls, ValueEditsReadAndWriteTypedFields)
{
    auto *valor = add<NumericEdit>();
    auto *data = add<DateEdit>();
    valor->setDecimals(2);
    valor->bind(source, QStringLiteral("VALOR"));
    data->bind(source, QStringLiteral("DATA"));
    show();
    test::focus(other);
    EXPECT_EQ(valor->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(data->text(), QStringLiteral("05/03/2024"));

    test::focus(valor);
    valor->selectAll();
    test::keyClicks(valor, QStringLiteral("99.5"));
    test::focus(data);
    data->selectAll();
    test::keyClick(data, Qt::Key_Delete);
    test::focus(other);
    EXPECT_DOUBLE_EQ(orders->fieldByName(QStringLiteral("VALOR")).asFloat(), 99.5);
    EXPECT_TRUE(orders->fieldByName(QStringLiteral("DATA")).isNull());

    test::focus(data);
    data->setCursorPosition(0);
    test::keyClicks(data, QStringLiteral("29022024"));
    test::focus(other);
    EXPECT_EQ(orders->fieldByName(QStringLiteral("DATA")).asDateTime(), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));

    orders->post();
    orders->last(); // NULL value and date
    EXPECT_EQ(valor->text(), QString());
    EXPECT_EQ(data->date(), std::nullopt);
}

// A numeric edit keeps the decimals of its field: those of the field's display format, else those of the format
// a grid column over the field shows it with, else every digit typed; never a fixed two.
TEST_F(DataControls, NumericEditKeepsTheDecimalsOfItsField)
{
    const struct
    {
        const char *name, *fieldFormat, *columnFormat, *typed;
        double stored;
        const char *shown;
    } cases[] = {
        {"field format", ",0.0000", "", "5,12345", 5.1234, "5,1234"}, // a fifth decimal is not taken
        {"grid column format", "", ",0.0000;(,0.0000)", "5,1234", 5.1234, "5,1234"},
        {"field format over the column's", ",0.000", ",0.00000", "1234,5678", 1234.567, "1.234,567"},
        {"neither", "", "", "5,1234567", 5.1234567, "5,1234567"},
    };
    QList<NumericEdit *> edits;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        edits << add<NumericEdit>();
        edits.last()->bind(source, QStringLiteral("VALOR"));
    }
    show();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        NumericEdit *valor = edits.takeFirst();
        orders->fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QLatin1String(c.fieldFormat));
        std::unique_ptr<GridView> view;
        if (*c.columnFormat) {
            view = std::make_unique<GridView>(nullptr, QStringLiteral("view"));
            view->setDataSource(source);
            view->addColumn(QStringLiteral("VALOR"), QStringLiteral("VALOR"), QStringLiteral("Valor"))
                ->setDisplayFormat(QLatin1String(c.columnFormat));
        }
        test::focus(valor);
        valor->selectAll();
        test::keyClicks(valor, QLatin1String(c.typed));
        test::focus(other);
        EXPECT_DOUBLE_EQ(orders->fieldByName(QStringLiteral("VALOR")).asFloat(), c.stored);
        EXPECT_EQ(valor->text(), QLatin1String(c.shown));
        orders->cancel();
    }
}

TEST_F(DataControls, ChoicesAreWrittenAtOnce)
{
    auto *ativo = add<CheckBox>();
    auto *categoria = add<RadioGroup>();
    auto *tipo = add<ComboBox>();
    ativo->setValues(QStringLiteral("1"), QStringLiteral("0"));
    ativo->bind(source, QStringLiteral("ATIVO"));
    categoria->setItems({QStringLiteral("Com Contrato"), QStringLiteral("Sem Contrato")});
    categoria->setValues({QStringLiteral("C"), QStringLiteral("S")});
    categoria->bind(source, QStringLiteral("CATEGORIA"));
    tipo->setItems({QStringLiteral("Com Contrato"), QStringLiteral("Sem Contrato")},
                   {QStringLiteral("C"), QStringLiteral("S")});
    tipo->bind(source, QStringLiteral("CATEGORIA"));
    show();
    EXPECT_TRUE(ativo->isChecked());
    EXPECT_EQ(categoria->itemIndex(), 0);
    EXPECT_EQ(tipo->currentText(), QStringLiteral("Com Contrato"));

    ativo->click();
    EXPECT_EQ(orders->state(), DataSetState::Edit);
    EXPECT_EQ(field("ATIVO"), QStringLiteral("0"));
    categoria->button(1)->click();
    EXPECT_EQ(field("CATEGORIA"), QStringLiteral("S"));
    EXPECT_EQ(tipo->currentText(), QStringLiteral("Sem Contrato")); // the other control of the field follows

    orders->post();
    orders->last(); // NULLs: nothing ticked, nothing chosen
    EXPECT_FALSE(ativo->isChecked());
    EXPECT_EQ(categoria->itemIndex(), -1);
    EXPECT_EQ(tipo->currentIndex(), -1);
}

TEST_F(DataControls, LookupComboShowsTheListTextAndWritesTheKey)
{
    zelta::data::Query &companies = open(QStringLiteral("SELECT CODIGO, RAZAO FROM EMPRESA ORDER BY CODIGO"));
    zelta::data::DataSource &companySource = sourceOf(companies);
    auto *empresa = add<LookupComboBox>();
    empresa->setListSource(&companySource, QStringLiteral("CODIGO"), QStringLiteral("RAZAO"));
    empresa->bind(source, QStringLiteral("EMPRESA"));
    auto *razao = add<DataLabel>();
    razao->bind(&companySource, QStringLiteral("RAZAO"));
    show();
    EXPECT_EQ(empresa->currentText(), QStringLiteral("Frigorífico Norte"));

    empresa->setCurrentIndex(2);
    emit empresa->activated(2); // the user's choice
    EXPECT_EQ(field("EMPRESA"), QStringLiteral("30"));
    EXPECT_EQ(companies.recNo(), 3); // the list dataset stands on the chosen row
    EXPECT_EQ(razao->text(), QStringLiteral("Frigorífico Oeste"));

    // Unbound: the combo keeps its own key and moves the list dataset when the key is set.
    LookupComboBox own;
    own.setListSource(&companySource, QStringLiteral("CODIGO"), QStringLiteral("RAZAO"));
    own.setKeyValue(QStringLiteral("20"));
    EXPECT_EQ(own.currentText(), QStringLiteral("Frigorífico Sul"));
    EXPECT_EQ(own.keyValue(), QStringLiteral("20"));
    EXPECT_EQ(companies.recNo(), 2);
}

// Qt closes the drop-down before it reports the row picked in it; the close-up handler (a list that
// refreshes for the chosen company) must read the new key, and a list closed with Esc still reports it.
TEST_F(DataControls, LookupComboClosesUpAfterTheChoiceIsWritten)
{
    zelta::data::Query &companies = open(QStringLiteral("SELECT CODIGO, RAZAO FROM EMPRESA ORDER BY CODIGO"));
    auto *empresa = add<LookupComboBox>();
    empresa->setListSource(&sourceOf(companies), QStringLiteral("CODIGO"), QStringLiteral("RAZAO"));
    empresa->setKeyValue(QStringLiteral("10"));
    QStringList keysAtCloseUp;
    QObject::connect(empresa, &LookupComboBox::closedUp, [&] { keysAtCloseUp << empresa->keyValue(); });
    show();

    ASSERT_TRUE(user::choose(empresa, QStringLiteral("Frigorífico Oeste")));
    EXPECT_EQ(keysAtCloseUp, QStringList{"30"});
    EXPECT_FALSE(empresa->view()->isVisible());

    user::pressKey(empresa, QKeyCombination(Qt::AltModifier, Qt::Key_Down)); // opens the list
    ASSERT_TRUE(empresa->view()->isVisible());
    user::pressKey(empresa->view(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(keysAtCloseUp, (QStringList{"30", "30"}));
    EXPECT_EQ(empresa->keyValue(), QStringLiteral("30"));
}

TEST_F(DataControls, MemoWritesOnExitAndKeepsItsLines)
{
    auto *observacao = add<Memo>();
    observacao->bind(source, QStringLiteral("OBSERVACAO"));
    show();
    orders->next();
    EXPECT_EQ(observacao->toPlainText(), QStringLiteral("linha 1"));
    test::focus(observacao);
    observacao->moveCursor(QTextCursor::End);
    test::keyClick(observacao, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    test::keyClicks(observacao, QStringLiteral("linha 2"));
    test::focus(other);
    EXPECT_EQ(field("OBSERVACAO"), QStringLiteral("linha 1\nlinha 2"));
}

// While their window is hidden the controls take no data events: what Qt would paint (read past the
// controls' own accessors) stays on the record of the moment they fell behind. Reading a control through
// its own accessors, or showing the window, brings it to the current record; a shown window's controls
// follow every move, and hiding the window again stops them again.
TEST_F(DataControls, AHiddenWindowsControlsCatchUpWhenReadOrShown)
{
    auto *descricao = add<Edit>();
    descricao->bind(source, QStringLiteral("DESCRICAO"));
    orders->fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral(",0.00"));
    auto *valor = add<NumericEdit>();
    valor->bind(source, QStringLiteral("VALOR"));
    auto *ativo = add<CheckBox>();
    ativo->setValues(QStringLiteral("1"), QStringLiteral("0"));
    ativo->bind(source, QStringLiteral("ATIVO"));
    auto *categoria = add<RadioGroup>();
    categoria->setItems({QStringLiteral("Carne"), QStringLiteral("Sebo")});
    categoria->setValues({QStringLiteral("C"), QStringLiteral("S")});
    categoria->bind(source, QStringLiteral("CATEGORIA"));
    auto *observacao = add<Memo>();
    observacao->bind(source, QStringLiteral("OBSERVACAO"));
    auto *rotulo = add<DataLabel>();
    rotulo->bind(source, QStringLiteral("DESCRICAO"));
    auto *navegador = add<Navigator>();
    navegador->setDataSource(source);
    QToolButton *anterior = navegador->findChildren<QToolButton *>().at(1); // as painted
    const auto painted = [&] {
        return QStringList{static_cast<QLineEdit *>(descricao)->text(),
                           static_cast<QLineEdit *>(valor)->text(),
                           static_cast<QAbstractButton *>(ativo)->isChecked() ? QStringLiteral("on") : QString(),
                           static_cast<QGroupBox *>(categoria)->findChildren<QRadioButton *>().at(1)->isChecked()
                               ? QStringLiteral("Sebo")
                               : QString(),
                           static_cast<QPlainTextEdit *>(observacao)->toPlainText(),
                           static_cast<QLabel *>(rotulo)->text(),
                           anterior->isEnabled() ? QStringLiteral("prior") : QString()};
    };
    const QStringList first{QStringLiteral("Carne bovina"),
                            QStringLiteral("1.234,50"),
                            QStringLiteral("on"),
                            QString(),
                            QString(),
                            QStringLiteral("Carne bovina"),
                            QString()};
    const QStringList second{QStringLiteral("Miúdos"), QStringLiteral("20,00"),   QString(),
                             QStringLiteral("Sebo"),   QStringLiteral("linha 1"), QStringLiteral("Miúdos"),
                             QStringLiteral("prior")};
    ASSERT_EQ(painted(), first);

    orders->next(); // the window has never been shown
    EXPECT_EQ(painted(), first);
    EXPECT_EQ(descricao->text(), QStringLiteral("Miúdos"));
    EXPECT_EQ(valor->value(), 20.0);
    EXPECT_FALSE(ativo->isChecked());
    EXPECT_EQ(categoria->value(), QStringLiteral("S"));
    EXPECT_EQ(observacao->toPlainText(), QStringLiteral("linha 1"));
    EXPECT_EQ(rotulo->text(), QStringLiteral("Miúdos"));
    EXPECT_TRUE(navegador->button(Navigator::Prior)->isEnabled());
    EXPECT_EQ(painted(), second);

    orders->first(); // behind again, on the record they were read on, until shown
    EXPECT_EQ(painted(), second);
    show();
    EXPECT_EQ(painted(), first);
    orders->next();
    EXPECT_EQ(painted(), second);

    window.hide();
    orders->first();
    EXPECT_EQ(painted(), second);
    window.show();
    EXPECT_EQ(painted(), first);
}

// Code that sets a control while it is behind the dataset sets what it shows from then on, as it would have
// after the control followed the dataset; a read does not take the value back (also when the code sets the
// value the control showed before).
TEST_F(DataControls, CodeThatSetsAHiddenControlKeepsItsValue)
{
    auto *descricao = add<Edit>();
    descricao->bind(source, QStringLiteral("DESCRICAO"));
    auto *categoria = add<ComboBox>();
    categoria->setItems({QStringLiteral("Carne"), QStringLiteral("Sebo")}, {QStringLiteral("C"), QStringLiteral("S")});
    categoria->bind(source, QStringLiteral("CATEGORIA"));
    auto *ativo = add<CheckBox>();
    ativo->setValues(QStringLiteral("1"), QStringLiteral("0"));
    ativo->bind(source, QStringLiteral("ATIVO"));
    orders->next(); // 'Miúdos', 'S', '0'
    descricao->setText(QStringLiteral("Couro"));
    categoria->setValue(QStringLiteral("C"));
    ativo->setValue(QStringLiteral("1"));
    EXPECT_EQ(descricao->text(), QStringLiteral("Couro"));
    EXPECT_EQ(categoria->value(), QStringLiteral("C"));
    EXPECT_TRUE(ativo->isChecked());
    window.show(); // nothing focused: the edit shows the field again when it takes the focus
    EXPECT_EQ(static_cast<QLineEdit *>(descricao)->text(), QStringLiteral("Couro"));
    EXPECT_EQ(categoria->value(), QStringLiteral("C"));
}
