#pragma once
// Builds a scene from its data file. Everything is validated before the
// scene replaces the current one: an unknown key, a missing reference, a
// wrong type or an unknown handler refuses the load with a DataError naming
// the file and the place in it.
//
// Format (JSON):
//   { "templates": { "Item": { "defaults": { "k": "v" }, <object> } },
//     "objects": [ object, ... ] }
//   object: { "name", "active", "pos", "rot", "scale", "size",
//             "components": [ { "type": "Image", "enabled": false, <field>: <value>, ... } ],
//             "children": [ object | repeat ] , "if": "var" | "!var" }
//   repeat: { "use": "Item", "count": 40, "first": 1 | "numbers": [..],
//             "vars": { "k": "v" }, "sets": { "locked": [1, 4] },
//             "itemVars": { "4": { "price": "20" } }, "from": "source:key" }
// In a template, "${n}" is the item number and "${k}" a var; a string that
// is exactly "${n}" becomes the number itself. A copy's vars are, weakest
// first: the template's "defaults", the vars of the copy it lies in, the
// repeat's "vars", its "sets" (k is "1" for the listed numbers, else "0")
// and its "itemVars" for that number.
//
// "from" fills in what the game keeps elsewhere (scene_sources.h): a repeat
// takes the count/numbers/vars/sets/itemVars the source gives, with the
// file's own keys over them; a component field written { "from": "source:key" }
// reads the value the source gives.
//
// A reference field (an object, or a component on one) that a component
// leaves out is bound to the object of the field's own name when the scene
// has one, so "Panel": "Panel" need not be written; null leaves it empty.
//
// Parts: a piece that several screens show (the store, the settings, the
// flash deal, the wallet bars) lives once in assets/parts/NAME.json:
//   { "params": { "key": default, ... }, "templates": { ... }, "objects": [ entry, ... ] }
// and an entry of any "objects" or "children" list may use it:
//   { "part": "StorePanel", "with": { "screenScript": "DressUp_Script", "columns": 2 } }
// The use stands for the part's objects. In them (and in the part's
// templates) "${key}" of a param is replaced by the use's value, else the
// default: a string that is exactly "${key}" becomes the value itself (a
// list, a number, true), a member whose value is such a string is left out
// when the value is null, and a value put inside a longer string must be text
// or a number (so a null default is one every use must give). An object or
// component whose "if" names a param is kept only when that value is on
// (true, 1, "1"); any other "if" is left to the templates. A part's templates
// join the scene's; a name that ends up with two different bodies is refused.
// Refused with the file and place: a missing part, a "with" key the part does
// not declare, a part that uses itself (directly or through others), parts
// nested deeper than kDeepestPartNesting, and a part name that is not plain
// (letters, digits, '_', '-'). A part file is read like a scene file and must
// be a plain file.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene_parts.h"

namespace engine {

class Engine;
class SceneObject;

struct LoadedScene {
    std::vector<std::unique_ptr<SceneObject>> roots;
};

// Parses and builds the file's objects without touching the current scene;
// its parts come from the parts/ folder beside its own. Throws DataError.
LoadedScene buildScene(Engine& engine, const std::filesystem::path& file);
// Builds the objects of a scene file already parsed; `label` names it in
// errors, `parts` finds the parts it uses (none when empty).
LoadedScene buildScene(Engine& engine, const std::string& label, const nlohmann::json& doc,
                       const PartFinder& parts = {});

}  // namespace engine
