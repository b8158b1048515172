/*
 * Writes the stored coin and diamond counts out in full; it reads them once per call, so a later
 * change needs another call.
 */
#include "frontend/wallet_bars.h"

#include <string>

#include "platform/engine.h"
#include "platform/graphics.h"
#include "state/wallet.h"

using namespace engine;

void showWalletTotals(Engine& engine, SceneObject& coinBar, SceneObject& diamondBar) {
    Wallet wallet(engine.prefs());
    coinBar.child(1).component<Text>().text = std::to_string(wallet.coins());
    diamondBar.child(1).component<Text>().text = std::to_string(wallet.diamonds());
}
