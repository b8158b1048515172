/*
 * Checks that GameManager is one shared record whose fields start empty or zero, and that
 * drawNoRepeat gives a value in its range other than the one stored under its key. The store is
 * what links the draws: each leaves its value there, and the next one must avoid it. A range of a
 * single value has nothing else to give, so there the repeat is allowed.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/prefs.h"
#include "engine/random.h"
#include "state/game_manager.h"
#include "state/no_repeat_draw.h"
#include "support/fresh_record.h"

TEST(GameManager, StartsUnsetAndIsOneRecord) {
    testing_support::freshGameManager();
    auto& gm = GameManager::Instance();
    for (auto& [name, field] : GameManager::fields()) {
        // The field is a pointer to a string or an int member, and get_if yields a pointer to that
        // pointer, hence the double star.
        if (auto* s = std::get_if<std::string GameManager::*>(&field)) EXPECT_TRUE((gm.**s).empty()) << name;
        else EXPECT_EQ(gm.*std::get<int GameManager::*>(field), 0) << name;
    }
    gm.Theme_Selection = "Prom";
    EXPECT_EQ(GameManager::Instance().Theme_Selection, "Prom");
    EXPECT_EQ(GameManager::fields().size(), 24u);
}

TEST(NoRepeatDraw, NeverRepeatsTheStoredValueAndStaysInRange) {
    engine::MemoryPrefs prefs;
    engine::Random rnd(5);
    const struct {
        const char* key;
        int first, last;
    } ranges[] = {
        {"IconPP", 0, 22}, {"Selection", 0, 2}, {"RandomSkin", 1, 4}, {"RBeachBG", 1, 6}, {"Two", 1, 2},
    };
    for (auto& r : ranges) {
        // Before the key was written it reads 0, so a range from 0 never gives 0 first.
        int first = drawNoRepeat(rnd, prefs, r.key, r.first, r.last);
        if (r.first == 0) { EXPECT_NE(first, 0) << r.key; }
        int previous = first;
        std::set<int> seen{first};
        // The widest range has 23 values, so 300 draws leave ample room to see them all; the range
        // of two must simply alternate.
        for (int i = 0; i < 300; ++i) {
            int v = drawNoRepeat(rnd, prefs, r.key, r.first, r.last);
            EXPECT_NE(v, previous) << r.key;
            EXPECT_GE(v, r.first);
            EXPECT_LE(v, r.last);
            EXPECT_EQ(prefs.getInt(r.key), v);
            previous = v;
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), size_t(r.last - r.first + 1)) << r.key;
    }
}

TEST(NoRepeatDraw, ARangeOfOneValueGivesItInsteadOfLoopingForEver) {
    engine::MemoryPrefs prefs;
    engine::Random rnd(1);
    prefs.setInt("Only", 3);
    EXPECT_EQ(drawNoRepeat(rnd, prefs, "Only", 3, 3), 3);
}
