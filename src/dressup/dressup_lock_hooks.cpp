// The places where the studio hands over to the item locks and the settings
// switches. They belong to that work and are filled in with it; until then
// a locked item is simply tried on and the switches keep their scene state.
#include "dressup/dressup_script.h"

void DressUp_Script::PurchaseItems_fun(engine::SceneObject&) {}
void DressUp_Script::Check_Wait() {}
void DressUp_Script::AdsBuys_fun() {}
void DressUp_Script::SetValue_fun() {}
