/*
 * Pins down one rule for choosing a component by type: the first created that is of the type or
 * derived from it, even if disabled or inactive, but not one waiting for removal. The rule is
 * tried on a single object, across a scene, and then through a template's "set", an action binding
 * and a field assignment, which must all agree. Probes carry a mark that tells which instance was
 * chosen, and count the calls that reached them. The component types are registered at file scope,
 * so they can be found by name in lookups and in scene files.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EngineFixture.h"
#include "engine/core/ComponentLookup.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldAssignment.h"
#include "engine/core/Fields.h"
#include "engine/ui/internal/ActionInvoker.h"

namespace {

/// Counts the calls of its action; `mark` tells the instances apart.
class LookupProbe : public eng::Component {
  TB_COMPONENT(LookupProbe)

 public:
  int mark = 0;
  int pokes = 0;
  void Poke() { ++pokes; }
  void Reflect(eng::Fields& f) override {
    f("mark", mark);
    f.Action("Poke", &LookupProbe::Poke);
  }
};
TB_REGISTER_COMPONENT(LookupProbe);

// Adds nothing to its base, whose fields and action it inherits; it is there to be found as a
// derived type.
class LoudLookupProbe final : public LookupProbe {
  TB_COMPONENT(LoudLookupProbe)
};
TB_REGISTER_COMPONENT(LoudLookupProbe);

/// Offers two actions of one name: the first listed is the one.
class TwinActions final : public eng::Component {
  TB_COMPONENT(TwinActions)

 public:
  std::string called;
  void Reflect(eng::Fields& f) override {
    // The handler receives the component as its base class and casts it back unchecked, so it may
    // only be called with a TwinActions.
    f.Action("Go", [](eng::Component& c, const eng::Json&) { static_cast<TwinActions&>(c).called = "first"; });
    f.Action("Go", [](eng::Component& c, const eng::Json&) { static_cast<TwinActions&>(c).called = "second"; });
  }
};
TB_REGISTER_COMPONENT(TwinActions);

// Dereferences the result of Find at once, so the name must be that of a registered type.
const eng::ComponentRegistry::Entry& Type(const std::string& name) {
  return *eng::ComponentRegistry::Instance().Find(name);
}

/// Holds bindings as a button does.
class BindingHolder final : public eng::Component {
  TB_COMPONENT(BindingHolder)

 public:
  std::vector<eng::ActionBinding> calls;
  void Reflect(eng::Fields& f) override { f("calls", calls); }
};
TB_REGISTER_COMPONENT(BindingHolder);

class ComponentLookupTest : public test::EngineFixture {
 protected:
  // Marks start at 1 in these tests, because Mark uses 0 to say that nothing was found.
  template <class T>
  T* Add(eng::GameObject* object, int mark) {
    T* probe = object->AddComponent<T>();
    probe->mark = mark;
    return probe;
  }
  // The cast is unchecked: found must be null, a LookupProbe or a class derived from it.
  static int Mark(eng::Component* found) { return found ? static_cast<LookupProbe*>(found)->mark : 0; }
};

TEST_F(ComponentLookupTest, TheFirstComponentOfTheTypeOrDerivedFromItWhateverItIsDoing) {
  struct Case {
    const char* name;
    std::function<void(eng::GameObject*)> setUp;
    bool derivedType;  // look for LoudLookupProbe, else LookupProbe
    int mark;          // 0: none found
  };
  const Case cases[] = {
      {"one of the type", [this](auto* o) { Add<LookupProbe>(o, 1); }, false, 1},
      {"two of the type: the first",
       [this](auto* o) {
         Add<LookupProbe>(o, 1);
         Add<LookupProbe>(o, 2);
       },
       false, 1},
      {"a derived class answers for its base",
       [this](auto* o) {
         Add<LoudLookupProbe>(o, 1);
         Add<LookupProbe>(o, 2);
       },
       false, 1},
      {"a base class does not answer for a derived one",
       [this](auto* o) {
         Add<LookupProbe>(o, 1);
         Add<LoudLookupProbe>(o, 2);
       },
       true, 2},
      {"a disabled first still counts",
       [this](auto* o) {
         Add<LookupProbe>(o, 1)->SetEnabled(false);
         Add<LookupProbe>(o, 2);
       },
       false, 1},
      {"an inactive object still counts",
       [this](auto* o) {
         Add<LookupProbe>(o, 1);
         o->SetActive(false);
       },
       false, 1},
      {"one waiting for removal is passed over",
       [this](auto* o) {
         // Destroy only marks the component, which stays on the object until the frame ends. The
         // lookup therefore has to skip it and reach the one marked 2.
         scene().Destroy(Add<LookupProbe>(o, 1));
         Add<LookupProbe>(o, 2);
       },
       false, 2},
      {"none of the type", [this](auto* o) { Add<LookupProbe>(o, 1); }, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::GameObject* object = Create("Holder");
    c.setUp(object);
    eng::Component* found =
        eng::ComponentLookup::OnObject(*object, Type(c.derivedType ? "LoudLookupProbe" : "LookupProbe"));
    EXPECT_EQ(Mark(found), c.mark);
    eng::Component* typed =
        c.derivedType ? object->GetComponent<LoudLookupProbe>() : object->GetComponent<LookupProbe>();
    EXPECT_EQ(found, typed) << "GetComponent<T> follows the same rule";
    scene().Destroy(object);
    // Destruction takes effect at the end of a frame, so one is run to clear the holder away
    // before the next case.
    Frames(1);
  }
}

TEST_F(ComponentLookupTest, InASceneTheFirstCreatedWinsAndActionsGoByTheirFirstListing) {
  eng::GameObject* a = Create("A");
  eng::GameObject* b = Create("B");
  Add<LookupProbe>(b, 1);  // the components' order counts, not the objects'
  Add<LoudLookupProbe>(a, 2);
  b->SetActive(false);
  // The probe on b was created before the one on a, so mark 1 wins although a is the older object
  // and b is inactive. The search for the derived type below can match only the one on a.
  EXPECT_EQ(Mark(eng::ComponentLookup::InScene(scene(), Type("LookupProbe"))), 1);
  EXPECT_EQ(Mark(eng::ComponentLookup::InScene(scene(), Type("LoudLookupProbe"))), 2);
  EXPECT_EQ(eng::ComponentLookup::InScene(scene(), Type("TwinActions")), nullptr);

  auto* twins = a->AddComponent<TwinActions>();
  // The lookup returns something callable, which is then given the component and an argument; both
  // handlers ignore the argument. An unknown name, as below, gives one that tests false.
  eng::ComponentLookup::Action(*twins, "Go")(*twins, eng::Json());
  EXPECT_EQ(twins->called, "first");
  EXPECT_FALSE(eng::ComponentLookup::Action(*twins, "Stop"));
}

// A template's "set", a loaded binding and --set all pick the same one of two components.
TEST_F(ComponentLookupTest, TheBuilderTheActionInvokerAndSetFieldAgree) {
  test::TempContent content;
  // The first probe is disabled and the second is not, so a path that preferred enabled components
  // would pick the second and show up in the checks below.
  content.Write("data/templates/pair.json", R"({"name": "Pair", "components": [
    {"type": "LookupProbe", "enabled": false, "fields": {"mark": 1}},
    {"type": "LookupProbe", "fields": {"mark": 2}}]})");
  // "set" names the component by type alone, and the binding finds its target through the name
  // "Pair" that the template gives the object.
  content.Write("data/scenes/Pairs.json", R"([
    {"template": "pair", "set": {"LookupProbe": {"mark": 10}}},
    {"name": "Binder", "components": [{"type": "BindingHolder", "fields": {"calls": [
      {"target": {"ref": "/Pair"}, "component": "LookupProbe", "action": "Poke"}]}}]}])");
  StartEngine(content.Root());
  engine->LoadSceneNow("Pairs");
  // Both probes are returned in the order the template lists them, the disabled one included; the
  // checks rely on index 0 being the first.
  auto probes = eng::Find("Pair")->GetComponents<LookupProbe>();
  ASSERT_EQ(probes.size(), 2u);
  EXPECT_EQ(probes[0]->mark, 10);
  EXPECT_EQ(probes[1]->mark, 2);

  eng::ActionInvoker::InvokeAll(eng::FindObjectOfType<BindingHolder>()->calls);
  EXPECT_EQ(probes[0]->pokes, 1);
  EXPECT_EQ(probes[1]->pokes, 0);

  // The text has the form Type.field=value, and an empty optional means the assignment worked.
  EXPECT_EQ(eng::AssignField(scene(), "LookupProbe.mark=7"), std::nullopt);
  EXPECT_EQ(probes[0]->mark, 7);
  EXPECT_EQ(probes[1]->mark, 2);
  engine.reset();  // before its content folder goes
}

}  // namespace
