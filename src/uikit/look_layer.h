#pragma once
// One layer of the player's character rebuilt from the shared state record:
// the sprite a record field names, loaded from a folder onto this object's
// sprite renderer, which is turned on. An unset field leaves the layer as
// the scene has it.
//
// Scene file, on the layer's object:
//   { "type": "LookLayer", "wardrobe": "Shoes" }        a category: record field and folder from the catalogue
//   { "type": "LookLayer", "themeDress": true }          the dress of the theme in Theme_Selection
//   { "type": "LookLayer", "record": "Dress_Wing", "folder": "HalloweenTheme_Dresses/" }
//   { "type": "LookLayer", "record": "PromDress_Back", "loadSprite": false }   only turned on
//   { "type": "LookLayer", "record": "SkinTone", "folder": "SSSKins/", "turnOn": false }
//   { "type": "LookLayer", "wardrobe": "Mascara", "positions": [[x, y], ...] }
// With positions, item n of the wardrobe moves the layer to positions[n - 1]
// (local, z 0); any other sprite name leaves it where it is.
#include <string>
#include <vector>

#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "engine/math.h"

class GameManager;
class WardrobeCatalogue;

class LookLayer : public engine::Component {
public:
    std::string wardrobe;  // a category's item button prefix
    bool themeDress = false;
    std::string record;  // a GameManager field, when not from the catalogue
    std::string folder;  // when not from the catalogue
    std::string suffix;  // after the recorded name ("_Hand")
    bool loadSprite = true;
    bool turnOn = true;
    std::vector<engine::Vec2> positions;

    // Shows what the record holds for this layer; false when the field is
    // unset or the layer names nothing the catalogue or the record knows.
    bool rebuild(const GameManager& state, const WardrobeCatalogue& catalogue);

    static void describe(engine::Binder<LookLayer>& b);

private:
    bool misconfigured(const std::string& why) const;
};
