/*
 * Connects handlers to signals on behalf of listener objects and checks who is called, in what
 * order and with which values. Handlers append a word to one shared list, so comparing that list
 * after the last Emit checks both the calls and their sequence. Listeners are empty components
 * whose lifetime decides how long a connection lasts, and connecting or sending from inside a
 * handler is covered too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Signal.h"
#include "engine/runtime/Engine.h"

namespace {

class Listener : public eng::Component {
  TB_COMPONENT(Listener)
};

class SignalTest : public test::EngineFixture {
 protected:
  Listener* MakeListener(const std::string& name) { return Create(name)->AddComponent<Listener>(); }
  std::vector<std::string> heard;
};

TEST_F(SignalTest, HandlersRunInConnectionOrderWithTheSentValues) {
  eng::Signal<int, const std::string&> signal;
  signal.Connect(*MakeListener("a"),
                 [this](int n, const std::string& s) { heard.push_back("a" + std::to_string(n) + s); });
  signal.Connect(*MakeListener("b"),
                 [this](int n, const std::string& s) { heard.push_back("b" + std::to_string(n) + s); });
  signal.Emit(7, "x");
  EXPECT_EQ(heard, (std::vector<std::string>{"a7x", "b7x"}));
}

// The connection dies with the listener, whether the component or its whole object goes.
TEST_F(SignalTest, ARemovedListenerIsNeverCalledAgain) {
  eng::Signal<> signal;
  Listener* component = MakeListener("component");
  Listener* object = MakeListener("object");
  Listener* stays = MakeListener("stays");
  signal.Connect(*component, [this] { heard.push_back("component"); });
  signal.Connect(object->gameObject(), [this] { heard.push_back("object"); });
  signal.Connect(*stays, [this] { heard.push_back("stays"); });
  eng::Destroy(component);
  eng::Destroy(&object->gameObject());
  signal.Emit();  // removal takes effect at the end of the frame: both still hear this one
  Frames(1);
  signal.Emit();
  EXPECT_EQ(heard, (std::vector<std::string>{"component", "object", "stays", "stays"}));
  EXPECT_EQ(signal.ListenerCount(), 1u);
}

TEST_F(SignalTest, AHandlerConnectedWhileSendingHearsTheNextSending) {
  eng::Signal<> signal;
  Listener* late = MakeListener("late");
  signal.Connect(*MakeListener("early"), [&] {
    heard.push_back("early");
    // Only the first sending finds one entry here, so late is connected once. It misses that
    // sending and is called after early in the second, which gives early, early, late.
    if (heard.size() == 1) signal.Connect(*late, [this] { heard.push_back("late"); });
  });
  signal.Emit();
  signal.Emit();
  EXPECT_EQ(heard, (std::vector<std::string>{"early", "early", "late"}));
}

TEST_F(SignalTest, AHandlerMaySendTheSameSignalAgain) {
  eng::Signal<int> countdown;
  countdown.Connect(*MakeListener("l"), [&](int n) {
    heard.push_back(std::to_string(n));
    // The number is recorded before the nested Emit, so 2, 1, 0 come out in descending order, and
    // n > 0 ends the recursion at 0.
    if (n > 0) countdown.Emit(n - 1);
  });
  countdown.Emit(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"2", "1", "0"}));
}

}  // namespace
