#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Ninja;

/// The look of a timed buff that rides on the fighter holding it. Once its time is up it takes
/// the fighter's record with its id out of the list it belongs to, then removes its own object.
/// The time runs from the effect's first frame, on game time.
class BuffEffect : public eng::Component {
 public:
  float time = 7.5f;  ///< how long the buff lasts, s of game time

  /// Binds the effect to the record with that id on that fighter, and moves it onto the fighter
  /// as a child so it follows it and goes with it.
  void Init(char16_t id, Ninja& holder);

  void Start() override;
  void Reflect(eng::Fields& f) override;

 protected:
  /// Only binds; the caller places the effect itself.
  void Bind(char16_t id, Ninja& holder);
  /// Takes the record with that id out of the fighter's matching list.
  virtual void RemoveRecord(Ninja& holder, char16_t id) = 0;

 private:
  void RemoveSelf();

  char16_t multiplierId = 0;
  eng::Ref<Ninja> ninja;
};
