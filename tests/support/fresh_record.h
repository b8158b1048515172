#pragma once
// A test starts from the shared state record as a new process has it.
#include "state/game_manager.h"

namespace testing_support {

inline void freshGameManager() { GameManager::Instance() = GameManager{}; }

}  // namespace testing_support
