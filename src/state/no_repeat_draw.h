#pragma once
// The no-repeat draw: a uniform whole number from a range, drawn again until
// it differs from the number the previous draw stored under the key, then
// stored. The stored value persists, so two contests in a row never repeat
// a value, even across a restart.
#include <string_view>

#include "state/stored_keys.h"

namespace ContestTape {
class Deck;
}

namespace engine {
class Random;
class Prefs;
}  // namespace engine

// Both ends inclusive. A range of one value cannot differ from itself: it
// gives that value rather than drawing for ever.
int drawNoRepeat(engine::Random& random, engine::Prefs& prefs, std::string_view key, int first, int last);
int drawNoRepeat(engine::Random& random, engine::Prefs& prefs, const StoredKeys::DrawRange& range);

// The same draw as one of the contest's: kept on the deck in a new contest;
// in a replay the kept value, with nothing stored.
int drawNoRepeat(ContestTape::Deck& deck, engine::Random& random, engine::Random& decor, engine::Prefs& prefs,
                 const StoredKeys::DrawRange& range);
