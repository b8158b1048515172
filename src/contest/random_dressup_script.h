#pragma once
// The opponent's look, drawn at random while the countdown runs: one
// no-repeat draw per wardrobe category, remembered in the stored
// preferences so two contests in a row never give the same item, and put
// on the opponent's layer for that category.
#include <string_view>

#include "dressup/contest_controllers.h"
#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "state/stored_keys.h"

namespace opponent {
enum class Category;
}

class RandomDressup_Script : public engine::Component, public OpponentLook {
public:
    void RandomSkin_fun() override;
    void RandomShoes_fun() override;
    void RandomBagBandMask_fun() override;
    void RandomBag_fun();
    void RandomBand_fun();
    void RandomMask_fun();
    void RandomHair_fun() override;
    void RandomLipstick_fun() override;
    void RandomEyeShadow_fun() override;
    void RandomBlushOn_fun() override;
    void RandomLense_fun() override;
    void RandomMascara_fun() override;
    void RandomEyeBrows_fun() override;
    void RandomNecklace_fun() override;
    void RandomEaring_fun() override;
    void RandomDress_fun(std::string_view theme) override;

    static void describe(engine::Binder<RandomDressup_Script>& b);

private:
    // The face drawn at her introduction, else a draw now.
    int draw(const StoredKeys::DrawRange& range);
    // Draws the category, puts its sprite on the layer, turns the layer on;
    // returns the number drawn.
    int wear(opponent::Category category);
};
