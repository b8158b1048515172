/*
 * Asks the engine on wake to keep this object across loads.
 */
#include "scenes/dont_destroy.h"

#include "platform/binding.h"
#include "platform/engine.h"

void DontDestroy::wake() { engine().markSurvivesLoads(object()); }

REGISTER_COMPONENT(DontDestroy)
