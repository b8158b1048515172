// The studio's copy of the settings switches, filled in with the settings
// panel; until then the switches keep their scene state.
#include "dressup/dressup_script.h"

void DressUp_Script::SetValue_fun() {}
