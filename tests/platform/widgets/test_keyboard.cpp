// Keyboard rules: key preview, key filters, letter case, F3 on code edits, focus moves, clearing the
// active control.
#include "WidgetTesting.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/Keyboard.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <stdexcept>

using namespace zelta::widgets;

namespace {

// A window with three edits (the middle one disabled when asked) and a lookup button.
struct Window
{
    QWidget window;
    // The controls start without a parent. Adding them to the layout makes them children of the
    // window, which then deletes them, so a test must not.
    Edit *first = new Edit;
    Edit *middle = new Edit;
    Edit *last = new Edit;
    QToolButton *lookup = new QToolButton;

    Window()
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(middle), static_cast<QWidget *>(last),
                           static_cast<QWidget *>(lookup)})
            layout->addWidget(w);
        // With no focus policy the button is no stop in the focus order, which is why the wrap
        // test goes from last straight back to first.
        lookup->setFocusPolicy(Qt::NoFocus);
        test::activate(&window);
    }
};

} // namespace

TEST(KeyPreview, WindowSeesKeysBeforeItsControls)
{
    Window w;
    KeyPreview preview(&w.window);
    QString seen;
    // The key comes by reference and the edit receives what the handler leaves in it; a null QChar
    // types nothing. From "xa1", x passes, a turns into b and 1 is dropped, which gives "xb". seen
    // is filled before the change, so it keeps the keys as typed.
    preview.onKeyPress = [&](QChar &key) {
        seen += key;
        if (key.isDigit())
            key = QChar(); // swallowed
        else if (key == u'a')
            key = u'b'; // replaced
        else if (key == u'\r') {
            key = QChar();
            focusNextControl(&w.window);
        }
    };
    test::focus(w.first);
    test::keyClicks(w.first, QStringLiteral("xa1"));
    EXPECT_EQ(w.first->text(), QStringLiteral("xb"));
    // The text "\r" goes with the key because the handler compares characters, not key codes. The
    // handler moves the focus itself and swallows the key.
    test::keyClick(w.first, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_TRUE(w.middle->hasFocus());
    EXPECT_EQ(seen, QStringLiteral("xa1\r"));
}

TEST(KeyPreview, WithPreviewOffOnlyKeysOfTheWindowItselfCount)
{
    Window w;
    KeyPreview preview(&w.window, false);
    int keys = 0;
    preview.onKeyPress = [&](QChar &) { ++keys; };
    test::focus(w.first);
    test::keyClicks(w.first, QStringLiteral("ab"));
    EXPECT_EQ(keys, 0);
    EXPECT_EQ(w.first->text(), QStringLiteral("ab"));

    // Here the Return is sent to the window and not to an edit, so it counts even with the preview
    // off.
    w.first->clearFocus();
    test::keyClick(&w.window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(keys, 1);
}

TEST(KeyPreview, KeyDownSwallowsAndAThrowingHandlerSwallowsItsKey)
{
    Window w;
    KeyPreview preview(&w.window);
    QStringList handled;
    // The exception handler is application-wide and this one refers to a local list, so the
    // previous one has to be put back before the test ends.
    const ExceptionHandler previous =
        setApplicationExceptionHandler([&](std::exception_ptr) { handled << QStringLiteral("handled"); });
    // A key set to 0 is swallowed, and so is one whose handler throws. Of "xyz", x ends in the
    // exception handler, z is zeroed and only y reaches the edit.
    preview.onKeyDown = [&](int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_X)
            throw std::runtime_error("tecla");
        if (key == Qt::Key_Z)
            key = 0;
    };
    test::focus(w.first);
    test::keyClicks(w.first, QStringLiteral("xyz"));
    EXPECT_EQ(w.first->text(), QStringLiteral("y"));
    EXPECT_EQ(handled, QStringList{QStringLiteral("handled")});
    setApplicationExceptionHandler(previous);
}

struct LookupCase
{
    const char *id;
    bool enabled;
    F3Press press;
    int clicks;
};

class LookupButtonF3 : public ::testing::TestWithParam<LookupCase>
{
};

TEST_P(LookupButtonF3, PressesTheButtonByItsRule)
{
    const LookupCase &row = GetParam();
    Window w;
    // The rule is attached while the button is still enabled and the state changes afterwards, so
    // it has to be looked up when F3 arrives, not remembered from here.
    attachLookupButton(w.first, w.lookup, row.press);
    w.lookup->setEnabled(row.enabled);
    int clicks = 0;
    QObject::connect(w.lookup, &QToolButton::clicked, [&] { ++clicks; });
    test::focus(w.first);
    test::keyClick(w.first, Qt::Key_F3);
    test::keyClick(w.first, Qt::Key_F2); // other keys never press it
    EXPECT_EQ(clicks, row.clicks);
}

// The two disabled rows differ only in the press rule, which decides between 0 clicks and 1. The
// id becomes part of the test name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(F3, LookupButtonF3,
                         ::testing::Values(LookupCase{"enabled", true, F3Press::WhenEnabled, 1},
                                           LookupCase{"disabled", false, F3Press::WhenEnabled, 0},
                                           LookupCase{"disabled_pressed_anyway", false, F3Press::AlsoWhenDisabled, 1}),
                         [](const ::testing::TestParamInfo<LookupCase> &param) { return std::string(param.param.id); });

TEST(KeyFilterAndCase, FilterRefusesCharactersAndCaseConvertsAccentedLetters)
{
    Window w;
    // The filter is asked about single characters: "1a2-3" loses the a and the hyphen but keeps
    // the digits around them.
    installKeyFilter(w.first, [](QChar c) { return c.isDigit(); });
    w.middle->setCharCase(CharCase::Upper);
    w.last->setCharCase(CharCase::Lower);
    test::keyClicks(w.first, QStringLiteral("1a2-3"));
    test::keyClicks(w.middle, QStringLiteral("ação"));
    test::keyClicks(w.last, QStringLiteral("ÇÃo"));
    EXPECT_EQ(w.first->text(), QStringLiteral("123"));
    EXPECT_EQ(w.middle->text(), QStringLiteral("AÇÃO"));
    EXPECT_EQ(w.last->text(), QStringLiteral("ção"));
    // A filtered edit still takes Backspace.
    test::keyClick(w.first, Qt::Key_Backspace);
    EXPECT_EQ(w.first->text(), QStringLiteral("12"));
}

TEST(FocusNextControl, SkipsDisabledControlsAndWraps)
{
    Window w;
    // With middle disabled the focus goes from first to last, and the next move wraps to first.
    w.middle->setEnabled(false);
    test::focus(w.first);
    focusNextControl(&w.window);
    EXPECT_TRUE(w.last->hasFocus());
    focusNextControl(&w.window);
    EXPECT_TRUE(w.first->hasFocus());
}

TEST(ClearActiveControl, RunsTheExitStepOnceAndPassesItsFailureToTheCaller)
{
    Window w;
    int exits = 0;
    bool refuse = false;
    w.first->onExit = [&](QWidget *) {
        ++exits;
        if (refuse)
            throw std::runtime_error("Cliente inativo");
    };
    test::focus(w.first);
    clearActiveControl(&w.window);
    // Pending events run before the count is checked, so a second exit step caused by the focus
    // loss itself would show up as 2.
    QApplication::processEvents();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(w.first->hasFocus());

    test::focus(w.first);
    // The same handler now throws. The exception must come out of clearActiveControl instead of
    // going to the application handler, and the edit keeps the focus.
    refuse = true;
    EXPECT_THROW(clearActiveControl(&w.window), std::runtime_error);
    EXPECT_EQ(exits, 2);
    EXPECT_TRUE(w.first->hasFocus());
}

// A refused exit takes the focus back, unless the control's panel was hidden before it could: the focus
// stays where it went, so that the next keys go to a control the user sees.
TEST(ExitStep, ARefusedExitTakesTheFocusBackUnlessTheControlWasHidden)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *panel = new QWidget;
    auto *refusing = new Edit(panel);
    (new QVBoxLayout(panel))->addWidget(refusing);
    auto *other = new Edit;
    layout->addWidget(panel);
    layout->addWidget(other);
    test::activate(&window);
    refusing->onExit = [](QWidget *) { throw std::runtime_error("refused"); };
    // The refusal is thrown during a focus change, where no caller can catch it. It ends in this
    // empty handler.
    const ExceptionHandler previous = setApplicationExceptionHandler([](std::exception_ptr) {});
    for (const bool hidden : {false, true}) {
        test::focus(refusing);
        other->setFocus(Qt::TabFocusReason);
        // The panel is hidden after the focus has left and before events are processed, the moment
        // in which a refused exit has yet to take the focus back. In the first round this call
        // changes nothing.
        panel->setVisible(!hidden);
        QApplication::processEvents();
        EXPECT_EQ(refusing->hasFocus(), !hidden) << hidden;
        EXPECT_EQ(other->hasFocus(), hidden) << hidden;
        panel->show();
    }
    setApplicationExceptionHandler(previous);
}
