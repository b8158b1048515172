/*
 * Draws a number unlike the one stored under its key and stores it; the deck overload hands that
 * draw to take as a callback.
 */
#include "state/no_repeat_draw.h"

#include "engine/prefs.h"
#include "state/contest_tape.h"
#include "engine/random.h"

int drawNoRepeat(engine::Random& random, engine::Prefs& prefs, std::string_view key, int first, int last) {
    const int previous = prefs.getInt(key);
    // The upper bound is passed as last + 1. For 1 to 3 with 2 stored, a 2 is drawn again.
    int value = random.range(first, last + 1);
    while (last > first && value == previous) value = random.range(first, last + 1);
    prefs.setInt(key, value);
    return value;
}

int drawNoRepeat(engine::Random& random, engine::Prefs& prefs, const StoredKeys::DrawRange& range) {
    return drawNoRepeat(random, prefs, range.key, range.first, range.last);
}

int drawNoRepeat(ContestTape::Deck& deck, engine::Random& random, engine::Random& decor, engine::Prefs& prefs,
                 const StoredKeys::DrawRange& range) {
    return deck.take(range.key, random, decor, [&] { return drawNoRepeat(random, prefs, range); });
}
