#pragma once
// The shared state record: carries one contest from player selection to the
// results screen. Created on first use, never saved.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "state/contest_tape.h"

class GameManager {
public:
    static GameManager& Instance();

    std::string SceneChange;
    std::string UserName;
    std::string SkinTone;
    std::string RandomChar;
    std::string RandomName;
    std::string Theme_Selection;
    std::string Dress_Save;
    std::string PromDress_Back;
    std::string Dress_Wing;
    std::string Shoes_Save;
    std::string Bag_Save;
    std::string Bands_Save;
    std::string Mask_Save;
    std::string Hair_Save;
    std::string Lipstick_Save;
    std::string EyeShadow_Save;
    std::string BlushOn_Save;
    std::string Lense_Save;
    std::string Mascara_Save;
    std::string Eyebrow_Save;
    std::string Necklace_Save;
    std::string Earing_Save;
    int Char1_Score = 0;
    int Char2_Score = 0;
    // Every draw of the contest in play, kept from the versus intro on (or
    // played back in a replay). Not a field: scripts do not set it.
    ContestTape::Deck Draws;
    // A kept look to dress at the next studio's start (Wear again in the
    // lookbook), by record field name; the studio takes it. Empty: none.
    std::map<std::string, std::string, std::less<>> WearAgain_Look;
    // The rival's face as drawn when she was introduced (state/rival_face.h),
    // by draw key; the stage takes each value as it dresses her.
    std::map<std::string, int, std::less<>> RivalFace;

    // Fields by name, for scripts and tests ("expect record Dress_Save == ...").
    using Field = std::variant<std::string GameManager::*, int GameManager::*>;
    static const std::vector<std::pair<std::string_view, Field>>& fields();
    // The look fields, Dress_Save through Earing_Save, in declaration order.
    static const std::vector<std::string GameManager::*>& lookFields();

private:
    static std::unique_ptr<GameManager> instance;
};
