/*
 * Prepares the suit catalogue and answers lookups and list requests on it. AfterRead derives each
 * row's ninja from its fighter and sprite set, while Image and Silhouette ask the SuitImageManager
 * at every call and give an empty picture when there is none. Ownership is not stored here: the
 * owned lists ask SaveGame, which must exist by then. Lists hold copies, so changing one leaves
 * the catalogue as it was.
 */
#include "progression/SuitManager.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SingleInstance.h"
#include "engine/runtime/Engine.h"
#include "progression/CatalogueLookup.h"
#include "progression/SaveGame.h"
#include "progression/SuitImageManager.h"

TB_REGISTER_COMPONENT(SuitManager);

using SuitInfo = SuitManager::SuitInfo;

eng::SpriteRef SuitInfo::Image() const {
  const SuitImageManager* images = eng::Service<SuitImageManager>::Find();
  return images != nullptr ? images->GetImage(identifier) : eng::SpriteRef{};
}

eng::SpriteRef SuitInfo::Silhouette() const {
  const SuitImageManager* images = eng::Service<SuitImageManager>::Find();
  return images != nullptr ? images->GetSilhouette(identifier) : eng::SpriteRef{};
}

eng::SpriteRef SuitInfo::Standing() const {
  // The set "fighters/suit_03" gives the picture "fighters/suit_03/body_0".
  return spriteSet.empty() ? eng::SpriteRef{} : eng::SpriteRef{spriteSet + "/body_0"};
}

void SuitInfo::Reflect(eng::Fields& f) {
  f("identifier", identifier);
  f("name", name);
  f("description", description);
  f("fighter", fighter);
  f("spriteSet", spriteSet);
  f("colour", colour);
}

namespace {

/// A suit's fighter is named after the suit and the fighter it dresses: "Crimson Ninja".
std::string FighterName(const std::string& suit, const eng::Template& fighter) {
  // A fighter template without a name leaves the suit's name alone, with no trailing space.
  const std::string base = fighter.Root().value("name", std::string());
  return base.empty() ? suit : suit + " " + base;
}

}  // namespace

void SuitInfo::AfterRead() {
  // Set before the early return, so a row without a sprite set still has its plain fighter as
  // ninja.
  ninja = fighter;
  if (spriteSet.empty()) return;
  if (fighter.Empty()) throw eng::FieldError("/spriteSet: a sprite set needs the \"fighter\" it dresses");
  try {
    ninja.target =
        eng::Engine::Current().templates().LoadInSpriteSet(fighter.name, spriteSet, FighterName(name, *fighter.target));
  } catch (const eng::DataError& e) {
    // Rethrown as a FieldError so that the message points at the spriteSet field.
    throw eng::FieldError("/spriteSet: " + e.Message());
  }
  // The copy made above still carries the fighter's name; this brings it in line with the new
  // target.
  ninja.name = ninja.target->Name();
}

void SuitManager::Reflect(eng::Fields& f) {
  f.NonEmpty("allSuits", allSuits);
  f("hiddenSuits", hiddenSuits);
}

void SuitManager::Awake() { eng::ClaimService(*this, true); }

void SuitManager::Start() { SetEnabled(false); }

const SuitInfo* SuitManager::GetSuit(int id) const { return FindRowOrFirst(allSuits, hiddenSuits, id); }

std::vector<int> SuitManager::AllIDs() const {
  std::vector<int> ids;
  for (const SuitInfo& suit : allSuits) ids.push_back(suit.identifier);
  return ids;
}

std::vector<SuitInfo> SuitManager::Sort(const std::vector<SuitInfo>& suits) {
  std::vector<SuitInfo> sorted = suits;
  // Stable, so rows that share an identifier keep their order from the input.
  std::ranges::stable_sort(sorted, {}, &SuitInfo::identifier);
  return sorted;
}

std::vector<SuitInfo> SuitManager::SuitsOwned(bool owned) const {
  // Not const, because GetSuitSave adds a record for a suit it has not met yet; later saves then
  // write that record too.
  SaveGame& save = eng::Service<SaveGame>::Get();
  std::vector<SuitInfo> chosen;
  for (const SuitInfo& suit : allSuits)
    if (save.GetSuitSave(suit.identifier).owned == owned) chosen.push_back(suit);
  return chosen;
}

std::vector<SuitInfo> SuitManager::GetOwnedSuits() const { return SuitsOwned(true); }

std::vector<SuitInfo> SuitManager::OwnedSortedSuits() const {
  std::vector<SuitInfo> listed = Sort(SuitsOwned(true));
  // With 5 and 2 owned and 4 and 1 not, the list reads 2, 5, 1, 4.
  std::ranges::copy(Sort(SuitsOwned(false)), std::back_inserter(listed));
  return listed;
}

std::optional<SuitInfo> SuitManager::RandomSuit() const { return RandomRow(allSuits); }
