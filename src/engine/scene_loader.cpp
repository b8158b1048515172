/*
 * Turns a scene's JSON into a tree of objects with their components, or throws a DataError that
 * names the place at fault. Parts are expanded first; then one Loader walks the objects depth
 * first, copying templates with their variables filled in. References between objects are queued
 * during the walk and resolved after the last object exists, since a field may name one that is
 * built later. The counts of objects, nesting and template volume run on through the whole load,
 * so each load takes a Loader of its own.
 */
#include "engine/scene_loader.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/binding.h"
#include "engine/data_json.h"
#include "engine/engine.h"
#include "engine/errors.h"
#include "engine/log.h"
#include "engine/scene_parts.h"
#include "engine/scene_sources.h"

namespace engine {

using nlohmann::json;

namespace {

// A key outside this set is refused, so a misspelt one shows at load. "if" belongs here although
// buildEntries has decided it by then: the key is still in the object when its keys are checked.
const std::set<std::string> kObjectKeys{"name", "active",     "pos",      "rot", "scale",
                                        "size", "components", "children", "if"};
// What a source gives is checked against the shorter set below, so a source cannot choose the
// template, name a further source or add a condition.
const std::set<std::string> kRepeatKeys{"use", "count", "first", "numbers", "vars", "sets", "itemVars", "from", "if"};
// What a source may give for a repeat.
const std::set<std::string> kSourcedRepeatKeys{"count", "first", "numbers", "vars", "sets", "itemVars"};

// The parts one after another, made in one allocation (an object's places
// are built for each object and field, and used only to name a refusal).
template <typename... Parts> std::string joined(const Parts&... parts) {
    std::string out;
    out.reserve((std::string_view(parts).size() + ...));
    (out.append(parts), ...);
    return out;
}

// What one file may build: a file past these is refused, not built.
constexpr int kMostObjects = 20000;
// What all template copies together may make: a unit a value, and a unit a byte of text.
constexpr long kMostTemplateVolume = 32'000'000;
constexpr size_t kLongestString = kLongestFieldText;  // any string after substitution, and any name
constexpr size_t kMostVars = 64;  // vars and sets of one repeat: each is looked for in every copied string

// Whether an "if" holds for these vars ("var" or "!var"); empty for a var
// they do not have.
std::optional<bool> holds(std::string_view condition, const std::map<std::string, std::string>& vars) {
    const bool negate = !condition.empty() && condition.front() == '!';
    if (negate) condition.remove_prefix(1);
    auto it = vars.find(std::string(condition));
    if (it == vars.end()) return std::nullopt;
    // Any value but "1" and "true" counts as off, also "yes" or an empty one. With open = "0", the
    // condition "open" gives false and "!open" gives true.
    const bool on = it->second == "1" || it->second == "true";
    return negate ? !on : on;
}

// What a template's subtrees cost to copy when a copy changes nothing in
// them: no "${" in any string and no "if" on any object. A copy then takes
// the subtree whole, counting the same volume against the budget as a copy
// made piece by piece would. The templates stay where they are while a file
// builds, so each node is looked at once for all the copies made of it.
class PlainSubtrees {
public:
    // The subtree's volume (a unit a value, and a unit a byte of text), or
    // -1 when a copy may change it.
    long volumeOf(const json& j) {
        if (auto known = volumes_.find(&j); known != volumes_.end()) return known->second;
        // Worked through for {"a": "bc"}: 1 for the object and 1 + 2 for the string make 4. The
        // text of keys is not counted.
        long volume = 1;
        if (j.is_string()) {
            const std::string& text = j.get_ref<const std::string&>();
            volume = text.find("${") == std::string::npos ? 1 + static_cast<long>(text.size()) : -1;
        } else if (j.is_array() || j.is_object()) {
            // An object with an "if" is not plain even without a "${" in it, because entry() may
            // put the "if" alone in its place.
            if (j.is_object() && j.contains("if")) volume = -1;
            for (auto& e : j) {
                const long inner = volumeOf(e);  // every member is looked at, so each is known later
                volume = volume < 0 || inner < 0 ? -1 : volume + inner;
            }
        }
        volumes_.emplace(&j, volume);
        return volume;
    }

private:
    std::unordered_map<const json*, long> volumes_;
};

// One template copy: its vars, as the "${k}" each replaces in the order of
// their names, and its number.
class Substitution {
public:
    // Keeps pointers to the values in `vars` and references to the budget and the subtree cache,
    // so all of these must outlive the object. Both budget and cache are shared by the copies of
    // one load.
    Substitution(const std::map<std::string, std::string>& vars, int n, long& budget, PlainSubtrees& plain,
                 std::function<void(const std::string&)> fail)
        : vars_(vars), n_(n), budget_(budget), plain_(plain), fail_(std::move(fail)) {
        tokens_.reserve(vars.size());
        for (auto& [k, v] : vars) tokens_.emplace_back("${" + k + "}", &v);
    }

    // The copy of an object or repeat of the template (its top, or one in a
    // "children" list): ${n} and ${var} replaced in every string, what it
    // makes counted against the budget. One its "if" leaves out is copied as
    // that "if" alone: nothing builds it, so nothing below it is copied. The
    // top of a template is copied without its "defaults" (`leftOut`).
    json entry(const json& j, const char* leftOut = nullptr) {
        if (j.is_object()) {
            if (auto cond = j.find("if"); cond != j.end() && cond->is_string()) {
                // The condition is filled in before it is judged, so the name of the variable it
                // asks for may itself come from a variable.
                json condition = text(*cond);
                // An unknown variable gives an empty optional, which does not equal false. Such an
                // entry is copied like one that stays, and included() refuses it later with the
                // name of the variable.
                if (condition.is_string() && holds(condition.get_ref<const std::string&>(), vars_) == false)
                    return json{{"if", std::move(condition)}};
            }
            if (leftOut && j.contains(leftOut)) {
                // This way round passes by copy(), which would have counted the object itself, so
                // its one unit is spent here.
                spend(1);
                return copyObject(j, true, leftOut);
            }
        }
        return copy(j, true);
    }

private:
    void spend(long volume) {
        budget_ -= volume;
        // The function given as fail_ throws, so no copying goes on past the budget. The shift
        // rounds down: 32,000,000 >> 20 is 30, the number the message shows.
        if (budget_ < 0)
            fail_("the template copies come to more than " + std::to_string(kMostTemplateVolume >> 20) + " MB");
    }

    json copy(const json& j, bool isEntry = false) {
        if (const long volume = plain_.volumeOf(j); volume >= 0) {
            spend(volume);
            return j;
        }
        // A string is charged at its length in the template, before its variables are filled in;
        // its growth is held by the length limit in text().
        spend(1 + (j.is_string() ? static_cast<long>(j.get_ref<const std::string&>().size()) : 0));
        if (j.is_string()) return text(j);
        if (j.is_array()) {
            json out = json::array();
            auto& items = out.get_ref<json::array_t&>();
            items.reserve(j.size());
            for (auto& e : j) items.push_back(copy(e));
            return out;
        }
        if (j.is_object()) return copyObject(j, isEntry, nullptr);
        return j;
    }

    json copyObject(const json& j, bool isEntry, const char* leftOut) {
        json out = json::object();
        auto& members = out.get_ref<json::object_t&>();
        // The members come in order, so each goes in at the end.
        for (auto& [k, v] : j.get_ref<const json::object_t&>()) {
            if (leftOut && k == leftOut) continue;
            // The children of an entry are entries again and may be left out by their "if".
            // Elsewhere, as in a component's fields, an "if" is plain data and is copied like any
            // other key.
            if (isEntry && k == "children" && v.is_array()) {
                json children = json::array();
                for (auto& child : v) children.push_back(entry(child));
                members.emplace_hint(members.end(), k, std::move(children));
            } else {
                members.emplace_hint(members.end(), k, copy(v));
            }
        }
        return out;
    }

    json text(const json& j) {
        const std::string& original = j.get_ref<const std::string&>();
        if (original.find("${") == std::string::npos) return j;  // nothing to replace
        // A string that is "${n}" and nothing else becomes a JSON number, so that number fields
        // can take it. For copy 7, "${n}" gives the number 7, while "Shoes_${n}" gives the string
        // "Shoes_7".
        if (original == "${n}") return n_;
        std::string s = original;
        for (auto& [token, value] : tokens_) {
            const std::string& v = *value;
            // The search goes on behind the inserted value, so a value that contains its own token
            // cannot loop. A value may hold the token of a later name: with a = "${b}" and b =
            // "x", "${a}" ends as "x". The other way round, a token of an earlier name stays as
            // text, since its turn is over.
            for (size_t at = s.find(token); at != std::string::npos; at = s.find(token, at + v.size())) {
                s.replace(at, token.size(), v);
                if (s.size() > kLongestString)
                    fail_("a string grows past " + std::to_string(kLongestString) + " characters");
            }
        }
        return s;
    }

    const std::map<std::string, std::string>& vars_;
    std::vector<std::pair<std::string, const std::string*>> tokens_;
    int n_;
    long& budget_;
    PlainSubtrees& plain_;
    std::function<void(const std::string&)> fail_;
};

// The state of one load. It holds bare pointers to objects and components that the scene's roots
// own, and the queued steps capture `this`, so the roots and the Loader must both stay in place
// until run() has gone through the queue.
class Loader final : public LoadContext {
public:
    Loader(Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}

    // Takes note of the templates before it builds the first object, since any entry may use one.
    // `doc` must stay alive for the whole call because templates_ points into it.
    LoadedScene run(const json& doc) {
        if (!doc.is_object()) failAt("top level", "expected an object");
        for (auto& [k, v] : doc.items())
            if (k != "templates" && k != "objects") failAt("top level", "unknown key '" + k + "'");
        if (doc.contains("templates")) {
            if (!doc["templates"].is_object()) failAt("templates", "expected an object");
            templates_ = &doc["templates"];
        }
        if (!doc.contains("objects") || !doc["objects"].is_array()) failAt("top level", "'objects' must be a list");
        LoadedScene scene;
        const json& objects = doc["objects"];
        for (size_t i = 0; i < objects.size(); ++i)
            buildEntries(objects[i], nullptr, "objects[" + std::to_string(i) + "]", {}, scene.roots);
        // Every object of the file exists from here on, so a name is found wherever it stands. The
        // steps run in the order in which they were queued.
        for (auto& d : deferred_) d();
        return scene;
    }

    const Sprite* sprite(const std::string& path) override { return engine_.resources().sprite(path); }
    const AudioClip* clip(const std::string& path) override { return engine_.resources().clip(path); }

    // A name that is not found leaves the field as it is, without a message; deferObject refuses
    // the file in that case.
    void deferOptionalObject(const std::string& name, std::function<void(SceneObject&)> assign) override {
        deferred_.push_back([this, name, assign] {
            if (SceneObject* o = resolve(name)) assign(*o);
        });
    }

    void deferObject(const std::string& path, const std::string& place,
                     std::function<void(SceneObject&)> assign) override {
        // `place` already begins with the file name, so the refusal goes through
        // LoadContext::fail; failAt would put the name in front once more.
        deferred_.push_back([this, path, place, assign] {
            SceneObject* o = resolve(path);
            if (!o) LoadContext::fail(place, "no object '" + path + "' in the scene");
            assign(*o);
        });
    }

    // Takes a handler as "Component.Handler" or as an object that may also give a target and an
    // argument. The names and the argument are checked at once; the search for the component waits
    // until all objects are built.
    void deferEvent(const json& entry, const std::string& place, Event& event) override {
        std::string typeName, handlerName, targetPath;
        json arg;
        if (entry.is_string()) {
            auto s = entry.get<std::string>();
            // Splits at the first dot: "Shop.Open" gives the type "Shop" and the handler "Open".
            auto dot = s.find('.');
            if (dot == std::string::npos)
                LoadContext::fail(place, "expected \"Component.Handler\", found \"" + s + "\"");
            typeName = s.substr(0, dot);
            handlerName = s.substr(dot + 1);
        } else if (entry.is_object()) {
            for (auto& [k, v] : entry.items()) {
                if (k == "component" && v.is_string()) typeName = v.get<std::string>();
                else if (k == "handler" && v.is_string()) handlerName = v.get<std::string>();
                else if (k == "target" && v.is_string()) targetPath = v.get<std::string>();
                else if (k == "arg") arg = v;
                else LoadContext::fail(place, "unknown or mistyped key '" + k + "'");
            }
        } else {
            LoadContext::fail(place, "expected a handler, found " + jsonTypeName(entry));
        }
        const ComponentType* type = ComponentRegistry::global().find(typeName);
        if (!type) LoadContext::fail(place, "unknown component type '" + typeName + "'");
        const ComponentType::Handler* handler = type->handler(handlerName);
        if (!handler) LoadContext::fail(place, "unknown handler '" + handlerName + "' of " + typeName);
        if (handler->checkArg)
            if (auto why = handler->checkArg(arg); !why.empty())
                LoadContext::fail(place, typeName + "." + handlerName + ": " + why);
        // The event is held by reference, so whatever contains it must not move or go away before
        // the queue has run. The place is copied, as the caller uses its string again for the next
        // field.
        deferred_.push_back([this, type, handler, targetPath, arg, place, &event, typeName, handlerName] {
            // Without a target, the first component of the type in the scene is taken, on
            // whichever object it sits. With one, the component must be on that very object;
            // componentOn also copes with a target that was not found.
            Component* c = targetPath.empty() ? instanceOf(*type) : componentOn(resolve(targetPath), *type);
            if (!c)
                LoadContext::fail(
                    place, "no " + typeName + (targetPath.empty() ? " in the scene" : " on '" + targetPath + "'"));
            auto call = handler->call;
            Handle<Component> h(c, c->token(), typeName);
            event.addListener([h, call, arg] { call(*h, arg); }, c->token(), typeName + "." + handlerName);
        });
    }

private:
    // Places inside the loader are relative; the file name goes in front.
    // A place deep in nested templates is cut in the middle, so the message stays on the line.
    [[noreturn]] void failAt(const std::string& place, const std::string& message) const {
        constexpr size_t kHead = 60, kTail = 120;
        // The 5 is the length of " ... ", so a cut place comes to 60 + 5 + 120 = 185 characters. A
        // place of up to 185 is shown whole, as cutting it would save nothing.
        const std::string shown = place.size() <= kHead + kTail + 5
                                      ? place
                                      : place.substr(0, kHead) + " ... " + place.substr(place.size() - kTail);
        throw DataError(file_ + ": " + shown + ": " + message);
    }

    // A path with a slash must start at a staged root, while a plain name matches a staged object
    // at any depth. What the new scene has goes before what the engine already holds.
    SceneObject* resolve(const std::string& path) {
        // Staged objects first, then what survives from earlier scenes.
        if (path.find('/') != std::string::npos) {
            auto slash = path.find('/');
            std::string rootName = path.substr(0, slash), rest = path.substr(slash + 1);
            // Several roots may share a name, so the search goes on until the rest of the path
            // leads somewhere in one of them.
            for (auto* r : staged_)
                if (r->name() == rootName)
                    if (auto* o = walk(*r, rest)) return o;
            return engine_.findAny(path);
        }
        if (auto it = stagedByName().find(path); it != stagedByName().end()) return it->second;
        return engine_.findAny(path);
    }

    // The first staged object of each name in tree order, made once the
    // objects are all built (only the deferred steps look names up).
    const std::unordered_map<std::string_view, SceneObject*>& stagedByName() {
        // The keys are views of the objects' own names. No staged object may be renamed or freed
        // while the queued steps still look names up.
        if (byName_.empty()) {
            std::function<void(SceneObject&)> add = [&](SceneObject& o) {
                // emplace leaves an entry that is already there, and a parent goes in before its
                // children; this makes the first in tree order win.
                byName_.emplace(o.name(), &o);
                for (auto& ch : o.children()) add(*ch);
            };
            for (auto* r : staged_) add(*r);
        }
        return byName_;
    }

    // Goes down one child for each part and gives null as soon as one is missing. An empty rest
    // has no parts, so "Shop/" leads to the root "Shop" itself.
    static SceneObject* walk(SceneObject& from, const std::string& rest) {
        SceneObject* at = &from;
        std::stringstream parts(rest);
        std::string part;
        while (at && std::getline(parts, part, '/')) at = at->findChild(part);
        return at;
    }

    Component* componentOn(SceneObject* o, const ComponentType& type) const {
        if (!o) return nullptr;
        // Compares the exact type: a component of a class derived from the wanted one does not
        // match.
        for (auto& c : o->components())
            if (std::type_index(typeid(*c)) == type.type) return c.get();
        return nullptr;
    }

    Component* instanceOf(const ComponentType& type) {
        // Filled at the first question, which comes from a queued step, so the list of components
        // is complete by then. emplace keeps the first of each type in the order they were built.
        if (firstOfType_.empty())
            for (auto* c : stagedComponents_) firstOfType_.emplace(std::type_index(typeid(*c)), c);
        if (auto it = firstOfType_.find(type.type); it != firstOfType_.end()) return it->second;
        Component* found = nullptr;
        // The callback has no way to end the walk, so the test of `found` is what keeps the first
        // match.
        engine_.forEachObject([&](SceneObject& o) {
            if (!found) found = componentOn(&o, type);
        });
        return found;
    }

    // Builds one entry of a children list: an object or a repeat of a template.
    void buildEntries(const json& j, SceneObject* parent, const std::string& place,
                      const std::map<std::string, std::string>& vars,
                      std::vector<std::unique_ptr<SceneObject>>& roots) {
        if (!j.is_object()) failAt(place, "expected an object");
        // Asked before any key is checked, since the mark a part leaves is not among the keys an
        // entry may have.
        if (auto origin = j.find(kPartOriginKey); origin != j.end()) {
            buildFromPart(j, *origin, parent, vars, roots);
            return;
        }
        // Decided before the other keys are looked at, so an entry that is left out is not checked
        // any further. For a repeat this settles all its copies at once, with the variables of the
        // copy around it.
        if (!included(j, vars, place)) return;
        if (!j.contains("use")) {
            buildObjectWithVars(j, parent, place, vars, roots);  // a nested repeat still sees the copy's vars
            return;
        }
        for (auto& [k, v] : j.items())
            if (!kRepeatKeys.count(k)) failAt(place, "unknown key '" + k + "'");
        auto templateName = j["use"].is_string() ? j["use"].get<std::string>() : "";
        if (!templates_ || !templates_->contains(templateName))
            failAt(place, "unknown template '" + templateName + "'");
        // The stack holds the templates whose copies are being built. If A has a child that uses B
        // and B has one that uses A, the stack is A, B when A comes up again, and the message says
        // that 'A' uses itself through 'B'. Without this test the two would call each other
        // without end.
        if (std::find(expanding_.begin(), expanding_.end(), templateName) != expanding_.end())
            failAt(place, "template '" + templateName + "' uses itself" +
                              (expanding_.back() == templateName ? "" : " (through '" + expanding_.back() + "')"));
        // A repeat "from" a source takes what the source gives, and the
        // file's own keys over it (its vars added to the source's).
        json sourced;
        if (j.contains("from")) sourced = sourcedRepeat(j, place);
        const json& r = j.contains("from") ? sourced : j;
        std::vector<int> numbers;
        // A list of numbers takes the place of "count" and "first", which are then not read at
        // all. The copies come in the order of the list, and a number given twice makes two
        // copies.
        if (r.contains("numbers")) {
            if (!r["numbers"].is_array()) failAt(place + ".numbers", "expected a list of numbers");
            if (r["numbers"].size() > static_cast<size_t>(kMostObjects)) failAt(place + ".numbers", "too many numbers");
            for (auto& n : r["numbers"]) {
                int number = 0;
                FieldCodec<int>::read(n, number, *this, file_ + ": " + place + ".numbers");
                numbers.push_back(number);
            }
        } else {
            int count = 1, first = 1;
            if (r.contains("count")) FieldCodec<int>::read(r["count"], count, *this, file_ + ": " + place + ".count");
            if (r.contains("first")) FieldCodec<int>::read(r["first"], first, *this, file_ + ": " + place + ".first");
            if (count < 0 || count > 10000) failAt(place + ".count", "count out of range");
            // Written as a subtraction so that the test itself cannot overflow. With first =
            // 2147483647 a count of 1 passes, and a count of 2 is refused because the second
            // number would not fit. A count of 0 skips the test, as INT_MAX - (0 - 1) would
            // overflow.
            if (count > 0 && first > INT_MAX - (count - 1))
                failAt(place + ".first", "the numbers from first to first + count - 1 pass " + std::to_string(INT_MAX));
            for (int i = 0; i < count; ++i) numbers.push_back(first + i);
        }
        // Variables are laid over each other, the later ones winning: the template's defaults,
        // those of the copy around this repeat, the repeat's "vars", then for each copy its "n",
        // its sets and its "itemVars". A variable from outside therefore beats a default of the
        // same name.
        std::map<std::string, std::string> baseVars = vars;
        if (r.contains("vars"))
            for (auto& [k, v] : readVars(r["vars"], place + ".vars")) baseVars[k] = v;
        std::map<std::string, std::set<int>> sets;
        if (r.contains("sets")) {
            if (!r["sets"].is_object()) failAt(place + ".sets", "expected an object");
            if (r["sets"].size() > kMostVars)
                failAt(place + ".sets", "more than " + std::to_string(kMostVars) + " sets");
            for (auto& [k, v] : r["sets"].items()) {
                if (!v.is_array()) failAt(place + ".sets." + k, "expected a list of numbers");
                sets[k];  // an empty set still names its var, "0" for every copy
                for (auto& n : v) {
                    int number = 0;
                    FieldCodec<int>::read(n, number, *this, file_ + ": " + place + ".sets." + k);
                    sets[k].insert(number);
                }
            }
        }
        const std::map<int, std::map<std::string, std::string>> itemVars = readItemVars(r, place);
        // A template's "defaults" give the vars a copy does not set.
        const json& tmpl = templates_->at(templateName);
        std::map<std::string, std::string> defaults;
        if (tmpl.is_object() && tmpl.contains("defaults"))
            defaults = readVars(tmpl.at("defaults"), "templates." + templateName + ".defaults");
        for (auto& [k, v] : baseVars) defaults[k] = v;
        baseVars = std::move(defaults);
        expanding_.push_back(templateName);
        for (int n : numbers) {
            auto instanceVars = baseVars;
            instanceVars["n"] = std::to_string(n);
            // Each set becomes a variable that tells whether this copy's number is in it. With
            // "sold": [2, 5] the copies 1, 2 and 3 get sold = "0", "1" and "0", ready for an "if".
            for (auto& [k, members] : sets) instanceVars[k] = members.count(n) ? "1" : "0";
            if (auto own = itemVars.find(n); own != itemVars.end())
                for (auto& [k, v] : own->second) instanceVars[k] = v;
            // Names the copy in refusals: number 7 of the template Shoe in the fourth entry reads
            // "objects[3](Shoe 7)".
            std::string at = place + "(" + templateName + " " + std::to_string(n) + ")";
            json instance =
                Substitution(instanceVars, n, templateVolumeLeft_, plainSubtrees_, [&](const std::string& why) {
                    failAt(at, why);
                }).entry(tmpl, "defaults");
            // The "if" at the top of the template is judged here for each copy with its own
            // variables, apart from the "if" of the repeat. The copy then goes straight to the
            // object builder, so the top of a template cannot be a repeat: "use" would be an
            // unknown key there.
            if (!included(instance, instanceVars, at)) continue;
            buildObjectWithVars(instance, parent, at, instanceVars, roots);
        }
        expanding_.pop_back();
    }

    // An object a part made: built as written there, refusals naming the part file.
    void buildFromPart(const json& j, const json& origin, SceneObject* parent,
                       const std::map<std::string, std::string>& vars,
                       std::vector<std::unique_ptr<SceneObject>>& roots) {
        json written = j;
        // Without this, buildEntries would find the mark again and call back here without end.
        written.erase(kPartOriginKey);
        const std::string scene = file_;
        // Places are made from file_, so it is switched while the part's object is built and put
        // back on both ways out. Queued steps keep the text of their place, and so still name the
        // part file when they run after the switch back.
        file_ = origin.value("file", scene);
        try {
            buildEntries(written, parent, origin.value("place", std::string("part")), vars, roots);
        } catch (...) {
            file_ = scene;
            throw;
        }
        file_ = scene;
    }

    std::map<std::string, std::string> readVars(const json& v, const std::string& place) const {
        if (!v.is_object()) failAt(place, "expected an object");
        if (v.size() > kMostVars) failAt(place, "more than " + std::to_string(kMostVars) + " vars");
        std::map<std::string, std::string> out;
        for (auto& [k, value] : v.items()) {
            if (!value.is_string() && !value.is_number()) failAt(place + "." + k, "expected a string or number");
            // Variables are text, so a number is written out as JSON does: 500 becomes "500". A
            // boolean is refused above; on and off are given as "true" or 1 and, for instance, 0.
            out[k] = value.is_string() ? value.get<std::string>() : value.dump();
        }
        return out;
    }

    // "itemVars": { "7": { "price": "500" } }: vars of the copy numbered 7 only.
    std::map<int, std::map<std::string, std::string>> readItemVars(const json& r, const std::string& place) const {
        std::map<int, std::map<std::string, std::string>> out;
        if (!r.contains("itemVars")) return out;
        if (!r["itemVars"].is_object()) failAt(place + ".itemVars", "expected an object");
        for (auto& [number, v] : r["itemVars"].items()) {
            int n = 0;
            // The whole key must be used up: "7" and "-7" pass, while "7a", "+7" and an empty key
            // are refused. "07" and "7" mean the same copy, and the one read later replaces the
            // other.
            auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), n);
            if (ec != std::errc() || end != number.data() + number.size())
                failAt(place + ".itemVars", "'" + printable(number, 40) + "' is not a whole number");
            out[n] = readVars(v, place + ".itemVars." + number);
        }
        return out;
    }

    // The JSON a registered source gives for "name:key".
    json fromSource(const json& spec, const std::string& place) {
        if (!spec.is_string()) failAt(place, "expected \"source:key\"");
        const std::string text = spec.get<std::string>();
        // The first colon parts the name from the key, so a key may have colons of its own:
        // "prices:a:b" asks the source "prices" for "a:b".
        const auto colon = text.find(':');
        if (colon == std::string::npos) failAt(place, "expected \"source:key\", found \"" + printable(text, 60) + "\"");
        const SceneSource* source = SceneSources::global().find(std::string_view(text).substr(0, colon));
        if (!source) failAt(place, "unknown source '" + printable(text.substr(0, colon), 40) + "'");
        try {
            return (*source)(engine_, std::string_view(text).substr(colon + 1));
        } catch (const DataError& refused) {
            // A source does not know where it was asked from, so its refusal is thrown again with
            // the place in front.
            failAt(place, refused.what());
        }
    }

    json sourcedRepeat(const json& j, const std::string& place) {
        json body = fromSource(j["from"], place + ".from");
        if (!body.is_object()) failAt(place + ".from", "the source gave no repeat");
        for (auto& [k, v] : body.items())
            if (!kSourcedRepeatKeys.count(k)) failAt(place + ".from", "the source gave an unknown key '" + k + "'");
        for (auto& [k, v] : j.items()) {
            if (k == "from") continue;
            // Variables are merged one by one: {a: 1, b: 2} from the source and {b: 3} in the file
            // give {a: 1, b: 3}. Any other key of the file, "sets" and "itemVars" too, replaces
            // the source's as a whole.
            if (k == "vars" && v.is_object() && body.contains("vars") && body["vars"].is_object()) {
                for (auto& [name, value] : v.items()) body["vars"][name] = value;
                continue;
            }
            body[k] = v;
        }
        return body;
    }

    bool included(const json& j, const std::map<std::string, std::string>& vars, const std::string& place) const {
        if (!j.contains("if")) return true;
        if (!j["if"].is_string()) failAt(place + ".if", "expected a variable name");
        const std::string& cond = j["if"].get_ref<const std::string&>();
        const std::optional<bool> on = holds(cond, vars);
        // An unknown variable is refused instead of counting as off, so a misspelt condition
        // cannot quietly drop an object. The "!" is cut from the name shown.
        if (!on) failAt(place + ".if", "unknown variable '" + cond.substr(cond.starts_with('!') ? 1 : 0) + "'");
        return *on;
    }

    // Builds one object from JSON whose variables are filled in already, then its components and
    // its children. `vars` is handed on for the conditions and repeats among the children.
    void buildObjectWithVars(const json& j, SceneObject* parent, const std::string& placeIn,
                             const std::map<std::string, std::string>& vars,
                             std::vector<std::unique_ptr<SceneObject>>& roots) {
        for (auto& [k, v] : j.items())
            if (!kObjectKeys.count(k)) failAt(placeIn, "unknown key '" + k + "'");
        if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
            failAt(placeIn, "every object needs a \"name\"");
        std::string name = j["name"].get<std::string>();
        if (name.size() > kLongestString) failAt(placeIn, "a name longer than " + std::to_string(kLongestString));
        // Counted over the whole load, template copies included: object 20,000 is still built, and
        // the next one is refused before it is made.
        if (++built_ > kMostObjects)
            failAt(placeIn, "the file builds more than " + std::to_string(kMostObjects) + " objects");
        // depth_ is the number of "children" lists open around this object, 0 at the top. It is
        // counted here because templates within templates can nest objects deeper than the file
        // itself is written.
        if (depth_ >= kDeepestDataNesting)
            failAt(placeIn, "objects nested deeper than " + std::to_string(kDeepestDataNesting) + " levels");
        const std::string place = joined(placeIn, " '", name, "'");
        // Where each of its own fields is in the file: one string, its key changed for each.
        std::string fplace = joined(file_, ": ", place);
        const size_t objectEnd = fplace.size();
        // Gives back a reference to the one shared string, which the next call changes. Whoever
        // needs the place for longer must copy it.
        auto fieldPlace = [&](const char* key) -> const std::string& {
            fplace.resize(objectEnd);
            return fplace.append(key);
        };

        auto owned = std::make_unique<SceneObject>(engine_, name);
        SceneObject* o = owned.get();
        // The object joins its parent or the roots before its fields are read, so it has an owner
        // from here on. Only roots go into staged_; the rest are reached through them.
        if (parent) {
            parent->addChild(std::move(owned));
        } else {
            staged_.push_back(o);
            roots.push_back(std::move(owned));
        }
        if (j.contains("active")) {
            bool active = true;
            FieldCodec<bool>::read(j["active"], active, *this, fieldPlace(".active"));
            o->setActive(active);
        }
        if (j.contains("pos")) {
            Vec3 p;
            FieldCodec<Vec3>::read(j["pos"], p, *this, fieldPlace(".pos"));
            o->setLocalPosition(p);
        }
        if (j.contains("rot")) {
            Vec3 r;
            // A single number turns the object about z, and x and y stay as Vec3 starts them; a
            // full rotation is read as a vector.
            if (j["rot"].is_number()) FieldCodec<float>::read(j["rot"], r.z, *this, fieldPlace(".rot"));
            else FieldCodec<Vec3>::read(j["rot"], r, *this, fieldPlace(".rot"));
            o->setLocalEuler(r);
        }
        if (j.contains("scale")) {
            Vec3 s{1, 1, 1};
            // A single number scales all three axes alike: 2 gives {2, 2, 2}.
            if (j["scale"].is_number()) {
                float k = 1;
                FieldCodec<float>::read(j["scale"], k, *this, fieldPlace(".scale"));
                s = {k, k, k};
            } else FieldCodec<Vec3>::read(j["scale"], s, *this, fieldPlace(".scale"));
            o->setLocalScale(s);
        }
        if (j.contains("size")) {
            Vec2 s;
            FieldCodec<Vec2>::read(j["size"], s, *this, fieldPlace(".size"));
            o->setSize(s);
        }
        // Components come before children, so stagedComponents_ lists a parent's ahead of those
        // further down. instanceOf relies on this order for what counts as the first.
        if (j.contains("components")) {
            const json& comps = j["components"];
            if (!comps.is_array()) failAt(place + ".components", "expected a list");
            for (size_t i = 0; i < comps.size(); ++i)
                buildComponent(comps[i], *o, joined(place, ".components[", std::to_string(i), "]"));
        }
        if (j.contains("children")) {
            const json& children = j["children"];
            if (!children.is_array()) failAt(place + ".children", "expected a list");
            ++depth_;
            for (size_t i = 0; i < children.size(); ++i)
                buildEntries(children[i], o, joined(place, ".children[", std::to_string(i), "]"), vars, roots);
            --depth_;
        }
    }

    void buildComponent(const json& j, SceneObject& o, const std::string& place) {
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
            failAt(place, "a component needs a \"type\"");
        std::string typeName = j["type"].get<std::string>();
        const ComponentType* type = ComponentRegistry::global().find(typeName);
        if (!type) failAt(place, "unknown component type '" + typeName + "'");
        Component& c = o.attach(type->create());
        stagedComponents_.push_back(&c);
        // A field the file does not mention gets the chance to find its object by name. One that
        // is mentioned is skipped, so the file's value is not competing with a bound one.
        for (const auto& f : type->fields)
            if (f.bindByName && !j.contains(f.name)) f.bindByName(c, *this);
        // Each field's place is these and its key, made once for all of them.
        const std::string fields = joined(place, " ", typeName, ".");
        // Two forms of the same place are needed: failAt adds the file name itself, while the
        // field readers expect it to be there already.
        std::string fieldsInFile = joined(file_, ": ", fields);
        const size_t componentEnd = fieldsInFile.size();
        auto fieldPlace = [&](const std::string& key) -> const std::string& {
            fieldsInFile.resize(componentEnd);
            return fieldsInFile.append(key);
        };
        for (auto& [key, value] : j.items()) {
            if (key == "type") continue;
            // Belongs to every component and is handled ahead of the type's own fields.
            if (key == "enabled") {
                bool enabled = true;
                FieldCodec<bool>::read(value, enabled, *this, fieldPlace(key));
                c.setEnabled(enabled);
                continue;
            }
            const ComponentType::Field* field = type->field(key);
            if (!field) failAt(place + " " + typeName, "unknown key '" + key + "'");
            // An object whose one key is "from" is replaced by what the source gives, and that
            // goes through the same reader as a value written in the file. With a second key
            // beside it, the object goes to the reader as it stands.
            if (value.is_object() && value.size() == 1 && value.contains("from"))
                field->read(c, fromSource(value["from"], fields + key + ".from"), *this, fieldPlace(key));
            else field->read(c, value, *this, fieldPlace(key));
        }
    }

    Engine& engine_;
    std::string file_;
    // Points into the document given to run(); null when the file has no templates.
    const json* templates_ = nullptr;
    std::vector<std::string> expanding_;  // the templates being copied, outermost first
    int built_ = 0;
    int depth_ = 0;
    // Shared by all the copies of the load and not given back when a copy is done.
    long templateVolumeLeft_ = kMostTemplateVolume;
    PlainSubtrees plainSubtrees_;
    std::vector<SceneObject*> staged_;
    std::vector<Component*> stagedComponents_;
    std::vector<std::function<void()>> deferred_;
    std::unordered_map<std::string_view, SceneObject*> byName_;
    std::unordered_map<std::type_index, Component*> firstOfType_;
};

}  // namespace

LoadedScene buildScene(Engine& engine, const std::filesystem::path& file) {
    // The parts folder lies beside the scene's own folder: "data/scenes/shop.json" looks in
    // "data/parts".
    const std::filesystem::path parts = file.parent_path().parent_path() / "parts";
    return buildScene(engine, file.generic_string(), readDataJsonFile(file), [&](const std::string& name) {
        return findPartIn(parts, name, [](const std::filesystem::path& f) {
            return std::make_shared<const json>(readDataJsonFile(f));
        });
    });
}

LoadedScene buildScene(Engine& engine, const std::string& label, const json& doc, const PartFinder& parts) {
    // Parts go in before the Loader starts, so it meets their objects as ordinary entries that
    // carry a mark of origin. `expanded` has to live until run() returns, because the Loader
    // points into it.
    const json expanded = expandParts(doc, label, parts);
    Loader loader(engine, label);
    return loader.run(expanded);
}

}  // namespace engine
