#pragma once
// What the game pays and sells for currency, read once from
// assets/config/economy.json: the store's packs, the flash deal and the
// contest rewards. Item prices stay beside their items in the wardrobe
// catalogue, where each lock names its item.
//
// The file:
//   { "packs": [ { "name": "Stealdeal", "coins": 3500, "diamonds": 100,
//                  "title": "STEAL DEAL", "badge": "HOT" }, ... ],
//     "flashDeal": { "coins": 120000, "diamonds": 180 },
//     "contestReward": { "win":  { "coins": [550, 649], "diamonds": [15, 19] },
//                        "loss": { "coins": [300, 369], "diamonds": 6 } } }
// Ranges hold both ends; "badge" may be left out. The store panel builds one
// pack button a pack ("economy:packs", economy_scene_source.cpp) and the art
// generator draws each pack's tile from the same entry.
//
//   const Economy& economy = Economy::of(engine());
//   if (const Economy::Pack* pack = economy.pack("Stealdeal")) ... pack->coins ...
//   ContestReward::draw(random, economy.reward.coinsWin);
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "state/contest_reward.h"

namespace engine {
class Engine;
}

class Economy {
public:
    struct Pack {
        std::string name;  // the pack button's name, and its art at "Store/" + name
        int coins = 0;     // credited by a tap
        int diamonds = 0;
        std::string title;  // the words on the pack's art
        std::string badge;  // the corner tag on the art; empty for none
    };
    struct Rewards {
        ContestReward::Range coinsWin, coinsLose, diamondsWin;
        int diamondsLose = 0;  // a loss pays a fixed amount, never drawn
    };

    // Reads and validates the file; a refusal is a DataError of one line
    // naming the file and the JSON path.
    static Economy read(const std::filesystem::path& file);
    // The economy of this run, kept by the engine: read from the assets'
    // config/economy.json at the first call (the game calls it at start).
    static const Economy& of(engine::Engine& engine);

    const Pack* pack(std::string_view name) const;

    std::vector<Pack> packs;  // in the store's order
    ContestReward::Reward flashDeal;
    Rewards reward;
};
