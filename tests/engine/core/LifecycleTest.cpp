#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {

// A global, so that components can write to it without knowing the fixture. It outlives a single
// test, and SetUp therefore empties it.
std::vector<std::string> journal;

/// Writes every hook it gets into the journal, tagged with its label.
class Recorder : public eng::Component {
  TB_COMPONENT(Recorder)

 public:
  // This default shows up in the journal if a hook runs before a test has set the label.
  std::string label = "r";
  void Reflect(eng::Fields& f) override { f("label", label); }
  void Awake() override { journal.push_back(label + ".Awake"); }
  void OnEnable() override { journal.push_back(label + ".OnEnable"); }
  void Start() override { journal.push_back(label + ".Start"); }
  void Update() override { journal.push_back(label + ".Update"); }
  void FixedUpdate() override { journal.push_back(label + ".FixedUpdate"); }
  void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
  void OnDisable() override { journal.push_back(label + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};
TB_REGISTER_COMPONENT(Recorder);

/// Creates another recorder during its Start, to show when newcomers begin.
class Spawner : public eng::Component {
  TB_COMPONENT(Spawner)

 public:
  void Start() override {
    journal.push_back("spawner.Start");
    auto* child = gameObject().scene().CreateObject("spawned");
    // While the object is inactive, adding the component runs no hooks, so the label is set in
    // time. SetActive(true) then runs Awake and OnEnable at once, still inside this Start.
    child->SetActive(false);
    child->AddComponent<Recorder>()->label = "late";
    child->SetActive(true);
  }
};
TB_REGISTER_COMPONENT(Spawner);

/// When switched on, moves one object under another and switches a third one on: hooks that
/// rearrange the hierarchy while it is being walked.
class Rearranger : public eng::Component {
  TB_COMPONENT(Rearranger)

 public:
  eng::GameObject* moved = nullptr;
  eng::GameObject* newParent = nullptr;
  eng::GameObject* switchedOn = nullptr;
  void OnEnable() override {
    // The move comes first, so the walk begun by the next line already finds the moved object
    // under its new parent. Pointers left null skip their step.
    if (moved) moved->transform().SetParent(newParent);
    if (switchedOn) switchedOn->SetActive(true);
  }
};
TB_REGISTER_COMPONENT(Rearranger);

/// In its Update, runs the next of its scripted changes (one per frame).
class Switcher : public eng::Component {
  TB_COMPONENT(Switcher)

 public:
  std::vector<std::function<void()>> frames;
  void Update() override {
    journal.push_back("sw.Update");
    if (next < frames.size()) frames[next++]();
  }

 private:
  size_t next = 0;
};
TB_REGISTER_COMPONENT(Switcher);

class LifecycleTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    journal.clear();
  }
  Recorder* AddRecorder(eng::GameObject* o, const std::string& label) {
    // Set the label before Awake runs by adding to an inactive object first.
    bool wasActive = o->ActiveSelf();
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>();
    r->label = label;
    // Restores the object's own switch. If it and its parents are on, Awake and OnEnable run here
    // and enter the journal under the right label; under an inactive parent they wait.
    o->SetActive(wasActive);
    return r;
  }
};

TEST_F(LifecycleTest, FirstFrameRunsStartsInCreationOrderBeforeAnyTick) {
  AddRecorder(Create("a"), "a");
  AddRecorder(Create("b"), "b");
  // Drops the Awake and OnEnable entries written while the recorders were added.
  journal.clear();
  // The expected list has one FixedUpdate per recorder, so the length of the fixed step matters to
  // this test.
  eng::Time::SetFixedDeltaTime(1.0f / 60.0f);
  Frames(1);
  std::vector<std::string> expected = {"a.Start",       "b.Start",       "a.Update",     "b.Update",
                                       "a.FixedUpdate", "b.FixedUpdate", "a.LateUpdate", "b.LateUpdate"};
  EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, AwakeAndOnEnableRunAtCreationAndWaitForActivation) {
  auto* hidden = Create("hidden");
  hidden->SetActive(false);
  auto* r = hidden->AddComponent<Recorder>();
  r->label = "h";
  EXPECT_TRUE(journal.empty()) << "nothing runs on an inactive object";
  hidden->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
  journal.clear();
  // The component is disabled before its first frame, so its Start is still due and has to be held
  // back along with the ticks.
  r->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"h.OnDisable"})) << "a disabled component neither starts nor ticks";
}

// Waiting components start in the first frame after whatever held them back lets go, however
// many frames they waited.
TEST_F(LifecycleTest, ComponentsThatWaitedStartOnceSwitchedOn) {
  auto* parent = Create("parent");
  parent->SetActive(false);
  // Two reasons to wait, side by side: c is enabled under an inactive parent, while d sits on an
  // active object but is itself disabled.
  AddRecorder(Create("child", parent), "c");
  auto* d = AddRecorder(Create("d"), "d");
  d->SetEnabled(false);
  Frames(3);
  parent->SetActive(true);
  // Clears what switching on has just written, so that the first entry left comes from the frame
  // itself.
  journal.clear();
  Frames(1);
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal[0], "c.Start") << "its parent came on";
  Frames(2);
  d->SetEnabled(true);
  journal.clear();
  Frames(1);
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal[0], "d.Start") << "it was enabled";
}

// A tick calls each component that is on when its turn comes, in creation order, however the
// earlier ones switched things on and off; one made during the tick waits for the next frame.
TEST_F(LifecycleTest, TicksFollowSwitchesMadeDuringThemInCreationOrder) {
  auto* a = AddRecorder(Create("a"), "a");
  auto* switcher = Create("sw")->AddComponent<Switcher>();
  auto* b = AddRecorder(Create("b"), "b");
  auto* c = AddRecorder(Create("c"), "c");
  auto* d = AddRecorder(Create("d"), "d");
  eng::Time::SetFixedDeltaTime(1.0f / 60.0f);
  Frames(1);
  c->SetEnabled(false);
  d->gameObject().SetActive(false);
  switcher->frames = {
      [&] {
        a->SetEnabled(false);
        b->SetEnabled(false);
        c->SetEnabled(true);
      },
      [&] {
        a->SetEnabled(true);
        b->SetEnabled(true);
        d->gameObject().SetActive(true);
        AddRecorder(Create("e"), "e");
      },
  };
  std::vector<std::vector<std::string>> expected = {
      {"a.Update", "sw.Update", "c.Update", "c.FixedUpdate", "c.LateUpdate"},
      {"sw.Update", "b.Update", "c.Update", "d.Update", "a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate",
       "d.FixedUpdate", "e.FixedUpdate", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate", "d.LateUpdate",
       "e.LateUpdate"},
  };
  for (const auto& frame : expected) {
    journal.clear();
    Frames(1);
    std::erase_if(journal, [](const std::string& entry) { return entry.find("Update") == std::string::npos; });
    EXPECT_EQ(journal, frame);
  }
}

// The newcomer's Awake is nested inside the spawner's Start, whereas its own Start comes
// afterwards, in the same frame's round of starts.
TEST_F(LifecycleTest, ComponentsCreatedDuringStartStartInTheSameFrame) {
  Create("s")->AddComponent<Spawner>();
  Frames(1);
  ASSERT_GE(journal.size(), 3u);
  EXPECT_EQ(journal[0], "spawner.Start");
  EXPECT_EQ(journal[1], "late.Awake");
  EXPECT_EQ(journal[3], "late.Start");
}

TEST_F(LifecycleTest, SwitchingOnReachesEveryChildOnceWhileHooksRearrangeTheHierarchy) {
  auto* parent = Create("parent");
  parent->SetActive(false);
  auto* first = Create("first", parent);
  auto* second = Create("second", parent);
  auto* third = Create("third", parent);
  auto* other = Create("other");
  other->SetActive(false);
  auto* inner = Create("inner", other);
  for (auto [object, label] : {std::pair{first, "first"},
                               {second, "second"},
                               {third, "third"},
                               {inner, "inner"},
                               {Create("deeper", inner), "deeper"}})
    AddRecorder(object, label);
  // The first child's hook moves the last child out and starts a walk of its own, nested.
  auto* rearranger = first->AddComponent<Rearranger>();
  // The rearranger was added after the recorder on the same object, so first.OnEnable is already
  // in the journal when the move happens.
  rearranger->moved = third;
  rearranger->newParent = other;
  rearranger->switchedOn = other;

  // Switching on first moves third under other and switches other on, which enables inner, deeper
  // and third. Back in the outer walk just second is left: third has gone from parent and mustn't
  // be enabled twice.
  parent->SetActive(true);

  std::vector<std::string> enabled;
  for (const std::string& entry : journal)
    if (entry.ends_with(".OnEnable")) enabled.push_back(entry);
  // The nested walk goes down the other object, the moved child now with it, before the
  // first walk goes on.
  EXPECT_EQ(enabled, (std::vector<std::string>{"first.OnEnable", "inner.OnEnable", "deeper.OnEnable", "third.OnEnable",
                                               "second.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndEmptiesHandles) {
  auto* parent = Create("parent");
  auto* child = Create("child", parent);
  AddRecorder(parent, "p");
  AddRecorder(child, "c");
  // Handles are needed because the plain pointers must no longer be used once the objects are
  // gone, while a handle can still be asked and then tests as false.
  eng::Ref<eng::GameObject> parentRef(parent);
  eng::Ref<Recorder> childRecorder(child->GetComponent<Recorder>());
  Frames(1);
  journal.clear();

  eng::Destroy(parent);
  EXPECT_TRUE(parentRef) << "still there until the frame ends";
  EXPECT_TRUE(parent->DestroyPending());
  EXPECT_EQ(eng::Find("child"), nullptr) << "pending objects are not found";
  // Carries out the removal without running a frame, which keeps tick entries out of the journal.
  engine->scene().FlushDestroyed();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRecorder);
  // Both objects are disabled before either is destroyed, and the parent comes before the child in
  // both rounds.
  EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
  auto* o = Create("o");
  auto* r = AddRecorder(o, "r");
  eng::Destroy(r);
  // The component is removed when this frame ends; until then it would still be on the object.
  Frames(1);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(eng::Find("o"), o);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneClears) {
  auto* keep = Create("keep");
  Create("kid", keep);
  Create("gone");
  // Just the parent is marked; the child must survive the clear because it hangs below it.
  eng::DontDestroyOnLoad(keep);
  scene().Clear();
  EXPECT_EQ(eng::Find("keep"), keep);
  EXPECT_NE(eng::Find("keep/kid"), nullptr);
  EXPECT_EQ(eng::Find("gone"), nullptr);
}

TEST_F(LifecycleTest, FindByTagNameAndType) {
  auto* a = Create("a");
  a->tag = "Ground";
  AddRecorder(Create("b", a), "b");
  EXPECT_EQ(eng::FindWithTag("Ground"), a);
  EXPECT_EQ(eng::Find("a/b"), a->FindChild("b"));
  EXPECT_EQ(eng::FindObjectsOfType<Recorder>().size(), 1u);
  // Switching off the parent hides the recorder on its child from a plain search; passing true
  // includes inactive objects.
  a->SetActive(false);
  EXPECT_EQ(eng::FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(eng::FindObjectOfType<Recorder>(true), nullptr);
}

// The list of each type is kept between searches: newcomers, removals and a new object at a
// freed address must all show in the next search, in creation order.
TEST_F(LifecycleTest, SearchesByTypeSeeWhatCameAndWentSinceTheLastOne) {
  // Repeats the search at each call, so the checks below compare the state after each change with
  // creation order.
  auto labels = [] {
    std::vector<std::string> out;
    for (Recorder* r : eng::FindObjectsOfType<Recorder>()) out.push_back(r->label);
    return out;
  };
  AddRecorder(Create("a"), "a");
  auto* b = Create("b");
  AddRecorder(b, "b");
  EXPECT_EQ(labels(), (std::vector<std::string>{"a", "b"}));
  AddRecorder(Create("c"), "c");
  EXPECT_EQ(labels(), (std::vector<std::string>{"a", "b", "c"}));
  eng::Destroy(b);
  // The removal takes effect at the end of this frame, so the search after it must no longer list
  // b.
  engine->Frame();
  EXPECT_EQ(labels(), (std::vector<std::string>{"a", "c"}));
  AddRecorder(Create("d"), "d");
  EXPECT_EQ(labels(), (std::vector<std::string>{"a", "c", "d"}));
}

}  // namespace
