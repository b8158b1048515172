/*
 * Credits a named pack to the stored wallet: the name is looked up in the economy, and one it does
 * not hold throws before the wallet is touched.
 */
#include "frontend/store_script.h"

#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/errors.h"
#include "engine/log.h"
#include "state/economy.h"
#include "state/wallet.h"

using namespace engine;

void StoreScript::describe(Binder<StoreScript>& b) { b.handler("TakePack", &StoreScript::TakePack); }
REGISTER_COMPONENT(StoreScript)

void StoreScript::TakePack(const std::string& name) {
    const Economy::Pack* pack = Economy::of(engine()).pack(name);
    if (!pack) throw MissingObject("the economy's pack '" + printable(name, 40) + "'");
    Wallet(engine().prefs()).creditBoth(pack->coins, pack->diamonds);
}
