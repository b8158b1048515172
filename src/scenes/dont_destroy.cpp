/*
 * Marks its object, on waking, to outlive scene loads.
 */
#include "scenes/dont_destroy.h"

#include "engine/binding.h"
#include "engine/engine.h"

void DontDestroy::wake() { engine().markSurvivesLoads(object()); }

REGISTER_COMPONENT(DontDestroy)
