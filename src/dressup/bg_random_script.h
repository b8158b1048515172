#pragma once
// The background chooser of the dress-up scene: a random background of the
// contest's theme when the scene opens, and the background button that
// steps through the theme's backgrounds. It also holds the shoe and bag
// anchors the accessory handlers read.
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/resources.h"

class BGRandom_Script : public engine::Component {
public:
    std::vector<const engine::Sprite*> WeddingBG, BeachBG, EgyptBG, HalloweenBG, PromBG, OfficeBG, CasualBG;
    int WeddingBG_No = 0, BeachBG_No = 0, EgyptBG_No = 0, HalloweenBG_No = 0, PromBG_No = 0, OfficeBG_No = 0,
        CasualBG_No = 0;
    std::vector<engine::Vec2> Shoes_Pos, Bag_Pos;

    void RandomWeddingBg_fun();
    void RandomBeachBg_fun();
    void RandomEgyptBg_fun();
    void RandomPromBg_fun();
    void RandomHalloweenBg_fun();
    void RandomOfficeBg_fun();
    void RandomCasualBg_fun();

    void BGWedding_Btn();
    void BGBeach_Btn();
    void BGEgypt_Btn();
    void BGProm_Btn();
    void BGHalloween_Btn();
    void BGOffice_Btn();
    void BGCasual_Btn();

    // The operations of one theme, as the dress-up set-up wires them.
    struct ThemeOps {
        std::string_view dressHandler;  // the family's dress handler, which names its theme in the catalogue
        void (BGRandom_Script::*random)();
        void (BGRandom_Script::*button)();
        std::string_view randomName;  // the handlers' names
        std::string_view buttonName;
    };
    // The operations of the theme whose dress buttons call that handler; nullptr for none.
    static const ThemeOps* opsOf(std::string_view dressHandler);

    static void describe(engine::Binder<BGRandom_Script>& b);

private:
    void randomBackground(std::string_view dressHandler);
    void stepBackground(const std::vector<const engine::Sprite*>& backgrounds, int& index);
};
