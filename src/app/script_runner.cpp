/*
 * Plays the commands one after another by feeding input to the engine and stepping the session by
 * fixed frames, so timing is counted in frames and not by the wall clock. run hands each command
 * to execute, which passes it to a helper or answers it directly; an empty string means it held,
 * and the first other answer is printed and ends the run. Every frame goes through frames, which
 * sets ended_ once the session stops. Helpers may then return early with an empty string, because
 * run checks ended_ after each command and reports the ending itself.
 */
#include "app/script_runner.h"

#include <charconv>
#include <cmath>
#include <iostream>

#include "app/game_session.h"
#include "app/pointer_taps.h"
#include "engine/graphics.h"
#include "engine/layout_math.h"
#include "engine/widgets.h"
#include "state/game_manager.h"

using namespace engine;

namespace {

// The whole string must be a number that fits an int: "12a" stops short of the end and 3000000000
// overflows, so both are refused. from_chars takes no leading "+" or blank. out is to be used only
// when the result is true.
bool parseInt(const std::string& s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

std::string quoted(const std::string& s) { return "'" + s + "'"; }

// "== x" / "!= x" holds?
std::string compare(const std::string& what, const std::string& actual, const ScriptCommand& c) {
    // Values are compared as text, so a stored 5 equals "5" but not "05". The line holds when
    // equal and negate differ: a match under "==", or a mismatch under "!=".
    bool equal = actual == c.value;
    if (equal != c.negate) return "";
    return what + " is " + quoted(actual) + (c.negate ? ", expected anything else" : ", expected " + quoted(c.value));
}

}  // namespace

int ScriptRunner::run(const ParsedScript& script) {
    // A script with an error may still carry the commands before the bad line; none of them is
    // run.
    if (!script.error.empty()) {
        std::cout << file_ << ":" << script.error << std::endl;
        return 1;
    }
    // Line 1 sees the first scene started, as a player's first look would.
    frames(1);
    for (auto& c : script.commands) {
        std::string failure = execute(c);
        // A failure of the command itself takes precedence over the ending. A game that ends
        // during the last line also fails the script.
        if (failure.empty() && ended_)
            failure = "the game ended (exit code " + std::to_string(session_.engine().exitCode()) + ")";
        if (!failure.empty()) {
            std::cout << file_ << ":" << c.line << ": " << failure << std::endl;
            return 1;
        }
    }
    return 0;
}

// Steps until count is reached or the session says it is over. ended_ is never cleared, so later
// calls run no frame and return false at once.
bool ScriptRunner::frames(int count) {
    for (int i = 0; i < count && !ended_; ++i)
        if (!session_.frame(kFixedStep)) ended_ = true;
    return !ended_;
}

namespace {
// A full-screen ad that nobody closes stops game time for good: a wait
// gives up after this much time under it.
constexpr double kLongestAdWait = 300;
}  // namespace

std::string ScriptRunner::advance(double seconds) {
    Engine& e = session_.engine();
    // Rounded, so that a quotient falling just under a whole number through floating point does
    // not lose a frame. "wait 0" gives a goal of 0 and runs no frame at all.
    const long long goal = std::llround(seconds / kFixedStep);
    long long heldFrames = 0;
    for (long long passed = 0; passed < goal && !ended_;) {
        if (!frames(1)) break;
        // Read after the frame, so a frame that leaves the clock paused does not count towards the
        // goal. Any frame that does count sets heldFrames back to 0, which gives each ad in a long
        // wait the full limit of its own.
        if (!e.clock().paused) {
            passed++;
            heldFrames = 0;
        } else if (++heldFrames * kFixedStep > kLongestAdWait) {
            return "game time stood still for " + std::to_string(static_cast<int>(kLongestAdWait)) +
                   " s under a full-screen ad that nobody closed";
        }
    }
    return "";
}

std::string ScriptRunner::execute(const ScriptCommand& c) {
    Engine& e = session_.engine();
    using K = ScriptCommand::Kind;
    switch (c.kind) {
        case K::Wait:
            return advance(c.seconds);
        case K::Tap:
            return tap(c);
        case K::Drag:
            return drag(c);
        case K::UntilScene:
        case K::UntilActive:
            return until(c);
        case K::ExpectScene: {
            bool equal = e.scenes().current() == c.target;
            if (equal != c.negate) return "";
            return "the scene is " + quoted(e.scenes().current()) +
                   (c.negate ? ", expected another" : ", expected " + quoted(c.target));
        }
        case K::ExpectActive:
            return e.find(c.target) ? "" : quoted(c.target) + " is not active";
        case K::ExpectInactive:
            return e.find(c.target) ? quoted(c.target) + " is active" : "";
        case K::ExpectPref:
            return expectPref(c);
        case K::ExpectRecord:
            return expectRecord(c);
        case K::ExpectSprite:
            return expectSprite(c);
        case K::ExpectText:
            return expectText(c);
        case K::SetPref:
            return setPref(c);
        case K::SetRecord:
            return setRecord(c);
        case K::LoadScene: {
            // Checked first, so that a misspelt name gets its own message and leaves the present
            // scene alone. Passing ec makes a file system error count as "not there" where it
            // would otherwise throw.
            if (std::error_code ec; !std::filesystem::exists(e.scenes().fileFor(c.target), ec))
                return "no scene " + quoted(c.target);
            e.scenes().load(c.target);
            // The name is compared only after a frame has run, so the line passes once the scene
            // has become the current one.
            frames(1);
            return e.scenes().current() == c.target ? "" : "scene " + quoted(c.target) + " did not load";
        }
        case K::Screenshot:
            return session_.screenshot(c.target) ? "" : "could not write the screenshot " + quoted(c.target);
        case K::Key:
            // Dereferenced without a test: parseScript has already refused any name that
            // navKeyNamed does not know.
            e.keyboard().press(*navKeyNamed(c.target));
            frames(1);
            return "";
        case K::Type:
            // Without a field asking for text, the line fails here and no input is sent.
            if (!e.input().textAsked()) return "nothing on screen takes typed text";
            e.input().typeText(c.value);
            frames(1);
            return "";
        case K::ExpectFocus: {
            // With no button focused the name is "none", which lets a script expect a hidden ring.
            const SceneObject* held = e.keyboard().focused();
            const std::string name = held ? held->name() : "none";
            return name == c.target ? "" : "the focus ring is on " + quoted(name) + ", expected " + quoted(c.target);
        }
    }
    return "unknown command";
}

std::string ScriptRunner::tap(const ScriptCommand& c) {
    Engine& e = session_.engine();
    // The plan is made before any input is sent, so a refused tap leaves the pointer untouched.
    // Press and release share the planned point, even if the target moves in the frame between
    // them, and each gets a frame of its own so that the game sees them separately.
    const TapPlan plan = planTap(e, c.target);
    if (!plan.failure.empty()) return plan.failure;
    e.input().pointerDown(plan.at);
    frames(1);
    e.input().pointerUp(plan.at);
    frames(1);
    return "";
}

std::string ScriptRunner::drag(const ScriptCommand& c) {
    Engine& e = session_.engine();
    SceneObject* target = e.find(c.target);
    if (!target) return "no active object " + quoted(c.target);
    auto centre = screenCentre(e, *target);
    if (!centre) return quoted(c.target) + " has no place on screen (no camera)";
    // The distance is in canvas units while the pointer takes screen positions, so the path is
    // worked out on the canvas and each point is converted back.
    Vec2 startCanvas = e.screen().screenToCanvas(*centre);
    constexpr int kSteps = 8;
    e.input().pointerDown(*centre);
    frames(1);
    for (int i = 1; i <= kSteps; ++i) {
        // Each point is measured from the start, so rounding does not build up. With DX 80 the
        // pointer moves 10 units a frame, and the eighth move already reaches the point where it
        // is released.
        Vec2 p = startCanvas + Vec2{c.dx, c.dy} * (float(i) / kSteps);
        e.input().pointerMove(e.screen().canvasToScreen(p));
        frames(1);
    }
    e.input().pointerUp(e.screen().canvasToScreen(startCanvas + Vec2{c.dx, c.dy}));
    frames(1);
    return "";
}

std::string ScriptRunner::until(const ScriptCommand& c) {
    Engine& e = session_.engine();
    bool scene = c.kind == ScriptCommand::Kind::UntilScene;
    auto holds = [&] { return scene ? e.scenes().current() == c.target : e.find(c.target) != nullptr; };
    // The cast cannot overflow, because the parser refuses times of more than INT_MAX frames.
    // Unlike in advance, frames under a full-screen ad count against this limit.
    const int limit = static_cast<int>(std::llround(c.seconds / kFixedStep));
    // The condition is tested before any frame, so one that holds already passes at once, even
    // with "within 0". After the last allowed frame it is tested once more before the line fails.
    for (int i = 0; !holds(); ++i) {
        if (i >= limit || !frames(1)) {
            if (ended_) return "";
            return scene ? "scene " + quoted(c.target) + " not reached within " + std::to_string(c.seconds) +
                               " s (the scene is " + quoted(e.scenes().current()) + ")"
                         : quoted(c.target) + " not active within " + std::to_string(c.seconds) + " s";
        }
    }
    return "";
}

std::string ScriptRunner::expectPref(const ScriptCommand& c) {
    PrefValue v = session_.engine().prefs().lookup(c.target);
    std::string actual;
    if (auto* i = std::get_if<int>(&v)) actual = std::to_string(*i);
    else if (auto* s = std::get_if<std::string>(&v)) actual = *s;
    else {
        // Never written: reads 0 as an integer or empty as a string.
        bool holds = c.value == "0" || c.value.empty();
        // On a key never written, "== 0" and an empty value pass while "!= 0" fails; "!= 3"
        // passes, since 3 is not what it would read as.
        if (holds != c.negate) return "";
        return "pref " + quoted(c.target) + " was never written";
    }
    return compare("pref " + quoted(c.target), actual, c);
}

std::string ScriptRunner::expectRecord(const ScriptCommand& c) {
    auto& gm = GameManager::Instance();
    for (auto& [name, field] : GameManager::fields()) {
        if (name != c.target) continue;
        std::string actual;
        // s points to a pointer to member, so gm.**s is the field itself. An empty text field
        // compares as the word unset, so that is what a script writes to check for one.
        if (auto* s = std::get_if<std::string GameManager::*>(&field)) actual = (gm.**s).empty() ? "unset" : gm.**s;
        else actual = std::to_string(gm.*std::get<int GameManager::*>(field));
        return compare("record " + c.target, actual, c);
    }
    return "the record has no field " + quoted(c.target);
}

std::string ScriptRunner::expectSprite(const ScriptCommand& c) {
    SceneObject* o = session_.engine().findAny(c.target);
    if (!o) return "no object " + quoted(c.target);
    const Sprite* sprite = nullptr;
    bool hasRenderer = false;
    // An object with both components is judged by its SpriteRenderer; the Image is looked at only
    // when there is none. A component without a sprite compares as "none", while an object with
    // neither component fails even under "!=".
    if (auto* sr = o->getComponent<SpriteRenderer>()) {
        sprite = sr->sprite;
        hasRenderer = true;
    } else if (auto* img = o->getComponent<Image>()) {
        sprite = img->sprite;
        hasRenderer = true;
    }
    if (!hasRenderer) return quoted(c.target) + " has no sprite renderer or image";
    return compare("the sprite of " + quoted(c.target), sprite ? sprite->name : "none", c);
}

std::string ScriptRunner::expectText(const ScriptCommand& c) {
    SceneObject* o = session_.engine().findAny(c.target);
    if (!o) return "no object " + quoted(c.target);
    auto* t = o->getComponent<Text>();
    if (!t) return quoted(c.target) + " has no text label";
    return compare("the text of " + quoted(c.target), t->text, c);
}

std::string ScriptRunner::setPref(const ScriptCommand& c) {
    int n = 0;
    // Quotes choose the stored type: 5 is stored as an integer and "5" as text. Anything unquoted
    // that is not a whole number is stored as text too.
    if (!c.valueQuoted && parseInt(c.value, n)) session_.engine().prefs().setInt(c.target, n);
    else session_.engine().prefs().setString(c.target, c.value);
    return "";
}

std::string ScriptRunner::setRecord(const ScriptCommand& c) {
    auto& gm = GameManager::Instance();
    for (auto& [name, field] : GameManager::fields()) {
        if (name != c.target) continue;
        if (auto* s = std::get_if<std::string GameManager::*>(&field)) {
            // The bare word unset empties the field, mirroring what expectRecord shows for an
            // empty one; in quotes it is stored as the word itself.
            gm.** s = (c.value == "unset" && !c.valueQuoted) ? "" : c.value;
            return "";
        }
        int n = 0;
        // Quotes make no difference for a number field. Text and numbers beyond the int range are
        // refused, and the field keeps its old value.
        if (!parseInt(c.value, n)) return "record field " + c.target + " takes a whole number";
        gm.*std::get<int GameManager::*>(field) = n;
        return "";
    }
    return "the record has no field " + quoted(c.target);
}
