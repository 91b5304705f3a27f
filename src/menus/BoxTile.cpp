/*
 * Prices one box in the menu and starts its opening. Start derives the price from the box kind
 * through BoxOpener's cost table; a press compares it with the wallet's gold and passes the kind
 * to the next scene through FightSetup. No gold is taken here.
 */
#include "menus/BoxTile.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/FightSetup.h"
#include "menus/Refusal.h"
#include "progression/Wallet.h"

TB_REGISTER_COMPONENT(BoxTile);

void BoxTile::Reflect(eng::Fields& f) {
  f("BoxOpenerName", BoxOpenerName);
  f.Enum("rarity", rarity, {"regular", "rare", "epic", "legendary"});
  f("goldText", goldText);
  f("price", price);
  f("refusal", refusal);
  f("notEnoughString", notEnoughString);
  f.State("cost", cost);
  f.Action("ButtonPress", &BoxTile::ButtonPress);
}

void BoxTile::Start() {
  SetEnabled(false);
  const int kind = static_cast<int>(rarity);
  // A kind outside the table, such as none at -1, costs 0 instead of indexing out of bounds; epic,
  // kind 2, costs 1000.
  cost = kind >= 0 && kind < BoxOpener::BOX_KINDS ? static_cast<float>(BoxOpener::costs[static_cast<std::size_t>(kind)])
                                                  : 0.0f;
  if (goldText) goldText->text = std::to_string(static_cast<int>(cost));
}

void BoxTile::ButtonPress() {
  if (rarity == BoxOpener::BoxRarity::none) return;
  if (cost > static_cast<float>(eng::Service<Wallet>::Get().gold)) {
    if (refusal) refusal->Refuse(notEnoughString, price.Get());
    return;
  }
  eng::Service<FightSetup>::Get().boxRarity = static_cast<int>(rarity);
  eng::LoadScene(BoxOpenerName);
}
