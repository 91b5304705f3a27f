#pragma once
#include <string>
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/RecordCodec.h"
#include "fighter/Ninja.h"

namespace eng {
class SpriteRenderer;
}

/// The boss: a fighter with health, hurts and a death of its own that never moves by itself.
/// Instead it runs an endless cycle of special moves, each showing its own face, waiting,
/// launching a few things at a fixed interval and waiting again. The next move always comes from
/// the other pair: {shadow ninjas, sword} and {sky beams, lasers} take turns.
class Eclipse : public Ninja {
  TB_COMPONENT(Eclipse)
 public:
  /// One special move. The timing is the same for all four; what a launch does differs.
  class Move {
   public:
    float spawnTime = 0.25f;      ///< seconds between launches
    float activationTime = 0.5f;  ///< seconds of waiting before the first launch
    float endTime = 0.25f;        ///< seconds of waiting after the last interval
    int numberToSpawn = 3;        ///< launches of one move
    eng::SpriteRef face;          ///< the boss's body while the move runs

    virtual ~Move() = default;
    virtual void BeginMove();
    void UpdateMove();
    /// Hands over to the next move.
    void EndMove();
    void Bind(Eclipse& boss) { eclipse = &boss; }
    float ActivationTimer() const { return activationTimer; }

   protected:
    Move(float spawn, float activation, float end, int number)
        : spawnTime(spawn), activationTime(activation), endTime(end), numberToSpawn(number) {}
    /// The move's own work each launch.
    virtual void Launch() = 0;
    /// Hooks into the shared timing: after a tick of the activation wait, after a tick of the
    /// launch interval, and just before the move hands over.
    virtual void ActivationStepped() {}
    virtual void IntervalStepped() {}
    virtual void Ending() {}
    void ReflectTiming(eng::Fields& f);

    Eclipse* eclipse = nullptr;
    float activationTimer = 0;
    float timer = 0;
    int counter = 0;
  };

  /// Summons shadow fighters on the boss's side, dropped from under it.
  class SpawnShadowNinja : public Move {
   public:
    std::vector<eng::TemplateRef> shadowNinjas;
    eng::TemplateRef effect;  ///< shown on each arrival
    SpawnShadowNinja() : Move(0.25f, 0.5f, 0.25f, 3) {}
    void Reflect(eng::Fields& f);

   protected:
    void Launch() override;
  };

  /// Throws the boss's sword at the opponent.
  class SummonSword : public Move {
   public:
    eng::TemplateRef sword;  ///< a projectile
    SummonSword() : Move(0.05f, 0.25f, 0.2f, 1) {}
    void Reflect(eng::Fields& f);

   protected:
    void Launch() override;
  };

  /// Drops beams of light where the opponent stands; each explodes when it has narrowed away.
  class SummonSkyBeam : public Move {
   public:
    eng::TemplateRef skyBeam;
    SummonSkyBeam() : Move(0.5f, 0.5f, 0.5f, 5) {}
    void Reflect(eng::Fields& f);

   protected:
    void Launch() override;
  };

  /// Fires lasers from glowing eyes that fade in while the move waits.
  class SpawnLaser : public Move {
   public:
    eng::TemplateRef laser;  ///< a projectile
    eng::SpriteRef glowingEyes;
    eng::SpriteRef flare;  ///< the eyes on the tick of a launch
    eng::TemplateRef eyes;
    SpawnLaser() : Move(0.2f, 0.5f, 0.2f, 5) {}
    void BeginMove() override;
    void Reflect(eng::Fields& f);
    eng::SpriteRenderer* EyesInstance() const { return eyesInstance.Get(); }

   protected:
    void Launch() override;
    void ActivationStepped() override;
    void IntervalStepped() override;
    void Ending() override;

   private:
    eng::Ref<eng::SpriteRenderer> eyesInstance;
  };

  SpawnShadowNinja spawnShadowNinja;
  SummonSword summonSword;
  SummonSkyBeam summonSkyBeam;
  SpawnLaser spawnLaser;

  Eclipse();
  Eclipse(const Eclipse&) = delete;
  Eclipse& operator=(const Eclipse&) = delete;

  const Move* CurrentMove() const { return currentMove; }
  void Update() override;
  /// The boss never drives, turns, jumps or clamps itself.
  void FixedUpdate() override {}
  void Reflect(eng::Fields& f) override;

 protected:
  void NewMove(const Move* oldMove);

 private:
  std::string CurrentMoveName() const;

  Move* currentMove = nullptr;
};

TB_RECORD(Eclipse::SpawnShadowNinja);
TB_RECORD(Eclipse::SummonSword);
TB_RECORD(Eclipse::SummonSkyBeam);
TB_RECORD(Eclipse::SpawnLaser);
