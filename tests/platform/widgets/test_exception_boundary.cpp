// The exception boundary: handlers' exceptions reach the application's handler and never Qt's loop.
#include "WidgetTesting.h"
#include "platform/data/Abort.h"
#include "platform/db/DatabaseError.h"
#include "platform/widgets/ExceptionBoundary.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace zelta::widgets;

namespace {

// Throws exceptions inside guarded, guard and handleException and checks where each one ends.
// RecordingHandler installs itself as the application's handler for one test, turns what it
// receives into text through messageOf, and puts the previous handler back on leaving. Where no
// handler is installed, a Responder answers the error box instead. The handler is shared by the
// whole program, so each test must leave it as it was.
QString messageOf(std::exception_ptr exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
}

// Installs a handler that records messages, for one test.
class RecordingHandler
{
public:
    // The lambda keeps `this`, so the object must stay where it is while installed. `messages` is
    // declared before `m_previous` and so exists before the handler is set.
    RecordingHandler()
        : m_previous(setApplicationExceptionHandler([this](std::exception_ptr e) { messages << messageOf(e); }))
    {}
    ~RecordingHandler() { setApplicationExceptionHandler(m_previous); }

    QStringList messages;

private:
    ExceptionHandler m_previous;
};

} // namespace

TEST(ExceptionBoundary, HandlerExceptionReachesTheInstalledHandler)
{
    RecordingHandler handler;
    bool after = false;
    EXPECT_FALSE(guarded([&] {
        throw zelta::db::DatabaseError(zelta::db::ora::UniqueConstraint,
                                       QStringLiteral("unique constraint (X) violated"));
        after = true;
    }));
    EXPECT_FALSE(after);
    EXPECT_EQ(handler.messages, QStringList{QStringLiteral("ORA-00001: unique constraint (X) violated")});
    // A body that runs to its end gives true and adds no message, so the count stays at 1.
    EXPECT_TRUE(guarded([] {}));
    EXPECT_EQ(handler.messages.size(), 1);
}

TEST(ExceptionBoundary, GuardedConnectionTakesOnlyTheArgumentsItNeeds)
{
    RecordingHandler handler;
    QPushButton button;
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, &button, guard([&] {
        ++clicks;
        throw std::runtime_error("falha no clique");
    }));
    bool checkedSeen = true;
    // Slots run in the order they were connected, so this one turning the flag false shows that
    // the first slot's exception did not stop the signal.
    QObject::connect(&button, &QPushButton::clicked, &button, guard([&](bool checked) { checkedSeen = checked; }));

    button.click(); // the exception must not escape the click
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(checkedSeen);
    EXPECT_EQ(handler.messages, QStringList{QStringLiteral("falha no clique")});
}

TEST(ExceptionBoundary, WithoutAnInstalledHandlerAnErrorBoxShowsTheMessage)
{
    test::Responder responder;
    // The answer is queued first because the box opens before guarded returns.
    responder.answer(QStringLiteral("Sequence X não existe!"), ModalResult::Ok);
    guarded([] { throw std::runtime_error("Sequence X não existe!"); });
    ASSERT_EQ(responder.asked().size(), 1);
    EXPECT_EQ(responder.asked()[0].kind, MessageKind::Error);
}

TEST(ExceptionBoundary, AFailingHandlerDoesNotEscape)
{
    const ExceptionHandler previous =
        setApplicationExceptionHandler([](std::exception_ptr) { throw std::logic_error("handler broke"); });
    EXPECT_FALSE(guarded([] { throw std::runtime_error("first"); }));
    setApplicationExceptionHandler(previous);
}

TEST(ExceptionBoundary, TheSilentAbortEndsTheHandlerQuietly)
{
    RecordingHandler handler;
    test::Responder responder; // no message box either
    bool after = false;
    EXPECT_FALSE(guarded([&] {
        zelta::data::silentAbort();
        after = true;
    }));
    EXPECT_FALSE(after);
    // Passed directly, without guarded around it, an Abort is dropped as well.
    handleException(std::make_exception_ptr(zelta::data::Abort()));
    EXPECT_TRUE(handler.messages.isEmpty());
}
