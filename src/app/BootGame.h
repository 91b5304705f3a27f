#pragma once

namespace eng {
class Engine;
}

/// Loads the boot scene and checks that it made every shared piece the game relies on (the game
/// state, the wallet, the catalogues, the save data, the time server, the advert windows), so
/// that the game can take them for granted. Raises DataError naming the boot scene otherwise.
/// Content without a boot scene holds no game, only scenes for the engine, and is not checked.
void BootGame(eng::Engine& engine);
