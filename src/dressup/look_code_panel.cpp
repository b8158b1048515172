/*
 * Turns the recorded look into a code for display, and a typed code back into taps on the studio's
 * item buttons. Opening the panel writes the code out and empties the entry; while it is open,
 * update gathers typed characters into typed_, which CodeWear_Btn decodes. That method first
 * refuses what it cannot dress, then sorts the buttons into lists, and only then taps them, so the
 * buttons' own handlers change the look.
 */
#include "dressup/look_code_panel.h"

#include <cctype>
#include <vector>

#include "dressup/dressup_wardrobe.h"
#include "dressup/left_off_line.h"
#include "engine/audio.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/screen_notice.h"
#include "engine/widgets.h"
#include "state/game_manager.h"
#include "state/look_code.h"
#include "state/wardrobe_catalogue.h"

using namespace engine;

void LookCodePanel::describe(Binder<LookCodePanel>& b) {
    using P = LookCodePanel;
    b.field("Panel", &P::Panel)
        .field("CodeText", &P::CodeText)
        .field("Entry", &P::Entry)
        .field("placeholder", &P::placeholder)
        .handler("Code_Btn", &P::Code_Btn)
        .handler("CodeClose_Btn", &P::CodeClose_Btn)
        .handler("CodeWear_Btn", &P::CodeWear_Btn);
}
REGISTER_COMPONENT(LookCodePanel)

namespace {

// The click passes no button along, so the input is told which one was tapped before the handler
// runs. It is cleared afterwards so that this tap does not linger as the last one.
void tapAsAFingerWould(Engine& e, SceneObject& button) {
    e.input().setLastTapped(&button);
    button.component<Button>().onClick.invoke();
    e.input().setLastTapped(nullptr);
}

}  // namespace

std::string LookCodePanel::currentCode() {
    const WardrobeCatalogue& catalogue = WardrobeCatalogue::of(engine());
    GameManager& record = GameManager::Instance();
    const Theme* theme = catalogue.theme(record.Theme_Selection);
    if (!theme) return {};
    // One number goes in for each wardrobe, 0 where the record holds no item, in the order
    // wardrobesOf gives. CodeWear_Btn walks the same order, so the two must stay in step.
    LookCode::Look look{theme->name, {}};
    for (const Wardrobe* w : LookCode::wardrobesOf(*theme, catalogue))
        look.items.push_back(dressup::itemNumber(record.*(w->record), w->sprite));
    return LookCode::encode(look, catalogue);
}

void LookCodePanel::Code_Btn() {
    playSound(engine(), "effect_button");
    const std::string code = currentCode();
    // Shown in groups of five, easier to read out; typing takes it either way.
    std::string grouped;
    // A space goes in before every fifth character but the first: "ABCDEFG" becomes "ABCDE FG",
    // and a code of exactly five gets no space at its end.
    for (std::size_t i = 0; i < code.size(); ++i) grouped += (i > 0 && i % 5 == 0 ? " " : "") + code.substr(i, 1);
    if (CodeText) CodeText->component<Text>().text = grouped;
    typed_.clear();
    showTyped();
    if (Panel) Panel->setActive(true);
    Log::write("look code: " + code);
}

void LookCodePanel::CodeClose_Btn() {
    playSound(engine(), "effect_button");
    if (Panel) Panel->setActive(false);
}

void LookCodePanel::update(float) {
    if (!Panel || !Panel->activeInHierarchy()) return;
    Input& input = engine().input();
    input.askForText(Entry.get());
    const std::string typed = input.takeTyped();
    if (typed.empty()) return;
    // Only letters and digits are kept, in upper case, so "ab-c d" is held as "ABCD"; those past
    // kLongestTyped are dropped. The casts to unsigned char matter because the ctype functions are
    // undefined for negative values.
    for (char c : typed) {
        // Backspace arrives among the typed characters and is handled in its turn, so "A", "B",
        // backspace, "C" leaves "AC".
        if (c == '\b') {
            if (!typed_.empty()) typed_.pop_back();
        } else if (std::isalnum(static_cast<unsigned char>(c)) && typed_.size() < LookCode::kLongestTyped) {
            typed_ += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    showTyped();
}

void LookCodePanel::showTyped() {
    if (!Entry) return;
    Text& label = Entry->component<Text>();
    label.text = typed_.empty() ? placeholder : typed_;
    Color c = label.color();
    // The placeholder is drawn fainter than typed text, so it does not pass for a code.
    c.a = typed_.empty() ? 0.45f : 1.0f;
    label.setColor(c);
}

void LookCodePanel::CodeWear_Btn() {
    Engine& e = engine();
    playSound(e, "effect_button");
    const WardrobeCatalogue& catalogue = WardrobeCatalogue::of(e);
    GameManager& record = GameManager::Instance();
    const LookCode::Reading reading = LookCode::decode(typed_, catalogue);
    auto refuse = [&](const std::string& line) {
        Log::write("look code: " + printable(typed_, 64) + " refused: " + line);
        showScreenNotice(e, line);
    };
    // All refusals come before the panel closes and before the first tap, so a refused code leaves
    // the look alone and the typed text in place to be corrected.
    if (!reading.look) return refuse(reading.error);
    if (reading.look->theme != record.Theme_Selection)
        return refuse("This code is a look for the " + reading.look->theme + " theme");
    const Theme* theme = catalogue.theme(record.Theme_Selection);
    if (!theme) return refuse("This studio has no theme to dress");
    if (Panel) Panel->setActive(false);

    // The items the player owns go on first, the try-ons last, so the offer
    // showing at the end is a try-on's, as after the player's own taps.
    const std::vector<const Wardrobe*> wardrobes = LookCode::wardrobesOf(*theme, catalogue);
    // Buttons are only collected in the loop below and tapped after it, so each wardrobe is judged
    // by the record as it stood before this code.
    std::vector<SceneObject*> owned, tryOns;
    std::vector<std::string> leftOff;
    for (std::size_t i = 0; i < wardrobes.size(); ++i) {
        const Wardrobe& w = *wardrobes[i];
        // Relies on decode giving one number per wardrobe, in the order of wardrobesOf.
        const int n = reading.look->items[i];
        if (n == 0) {
            // Nothing from this wardrobe: its clear button takes off what is on.
            if (dressup::itemNumber(record.*(w.record), w.sprite) == 0) continue;
            // Clearing goes in with the owned items, so it too happens before any try-on.
            if (SceneObject* clear = e.findAny(w.prefix + "_Clear")) owned.push_back(clear);
            continue;
        }
        SceneObject* button = e.findAny(w.buttonName(n));
        Button* tap = button ? button->getComponent<Button>() : nullptr;
        // A video item's button takes taps only once its video was watched.
        if (!tap || !tap->interactable) {
            // The recorded text is needed only where there is no number to show, so it is left
            // empty here.
            leftOff.push_back(dressup::leftOffName(w, n, {}));
            continue;
        }
        (dressup::lockedAndUnbought(e.prefs(), w, button->name()) ? tryOns : owned).push_back(button);
    }
    for (SceneObject* button : owned) tapAsAFingerWould(e, *button);
    for (SceneObject* button : tryOns) tapAsAFingerWould(e, *button);
    Log::write("look code: " + typed_ + " dressed: " + std::to_string(owned.size()) + " worn, " +
               std::to_string(tryOns.size()) + " tried on, " + std::to_string(leftOff.size()) + " left off");
    if (!leftOff.empty()) showScreenNotice(e, "Not unlocked yet, left off: " + dressup::listedForALine(leftOff));
}
