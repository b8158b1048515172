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
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;
class SceneObject;

struct LoadedScene {
    std::vector<std::unique_ptr<SceneObject>> roots;
};

// Parses and builds the file's objects without touching the current scene.
// Throws DataError.
LoadedScene buildScene(Engine& engine, const std::filesystem::path& file);
// Builds the objects of a scene file already parsed; `label` names it in errors.
LoadedScene buildScene(Engine& engine, const std::string& label, const nlohmann::json& doc);

}  // namespace engine
