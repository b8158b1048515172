/*
 * Keeps running totals of contests in the preference store. count writes only into the change it
 * is given, so the totals are stored or dropped with whatever else the caller puts there. read
 * turns the stored numbers into totals that agree with each other, even when single values are
 * damaged.
 */
#include "state/contest_record.h"

#include <algorithm>
#include <limits>

#include "engine/prefs.h"
#include "state/stored_keys.h"

namespace ContestRecord {

namespace {

// A damaged count reads as none rather than as a negative number.
int stored(int value) { return std::max(0, value); }

void add(engine::PrefsChange& change, std::string_view key) {
    // A stored -7 counts as 0 and becomes 1; a count at the largest int stays there.
    const int now = stored(change.getInt(key));
    change.set(key, now == std::numeric_limits<int>::max() ? now : now + 1);
}

}  // namespace

void count(engine::PrefsChange& change, const Outcome& outcome) {
    namespace K = StoredKeys;
    add(change, K::RecordPlayed);
    if (outcome.won) {
        add(change, K::RecordWon);
        add(change, K::RecordStreak);
        const int streak = stored(change.getInt(K::RecordStreak));
        // Reads the streak back after add raised it: from 4 with a longest of 4, both end at 5.
        if (streak > stored(change.getInt(K::RecordLongestStreak))) change.set(K::RecordLongestStreak, streak);
    } else {
        change.set(K::RecordStreak, 0);
    }
    if (!outcome.stagesKnown) return;
    for (std::size_t i = 0; i < outcome.stagesWon.size(); ++i)
        if (outcome.stagesWon[i]) add(change, K::RecordStageWins[i]);
}

Totals read(const engine::Prefs& prefs) {
    namespace K = StoredKeys;
    Totals t;
    t.played = stored(prefs.getInt(K::RecordPlayed));
    // Capped so that lost cannot go negative: 3 played and 5 won reads as 3 won, 0 lost.
    t.won = std::min(stored(prefs.getInt(K::RecordWon)), t.played);
    t.lost = t.played - t.won;
    t.streak = stored(prefs.getInt(K::RecordStreak));
    t.longestStreak = stored(prefs.getInt(K::RecordLongestStreak));
    for (std::size_t i = 0; i < t.stageWins.size(); ++i) t.stageWins[i] = stored(prefs.getInt(K::RecordStageWins[i]));
    return t;
}

}  // namespace ContestRecord
