// Wear again: the studio opens with a kept look on. Each item goes on
// through its own button's handler, as a tap would put it on, so the record
// and the character agree as they do for any tap; what the player may no
// longer wear (locked and not bought, a video not watched, gone from the
// wardrobe) is left off and said in one line.
#include <string>
#include <string_view>
#include <vector>

#include "dressup/dressup_script.h"
#include "dressup/dressup_wardrobe.h"
#include "dressup/left_off_line.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/screen_notice.h"
#include "engine/widgets.h"
#include "state/game_manager.h"
#include "state/stored_keys.h"
#include "state/wardrobe_catalogue.h"

using namespace engine;

namespace {

// Long enough for every item's flight and arrival step.
constexpr double kWornAgainLandSeconds = 2.0;
}  // namespace

void DressUp_Script::WearAgain_fun() {
    GameManager& record = GameManager::Instance();
    if (record.WearAgain_Look.empty()) return;
    const auto look = std::move(record.WearAgain_Look);
    record.WearAgain_Look.clear();
    leftOffAgain_.clear();

    Engine& e = engine();
    const WardrobeCatalogue& catalogue = WardrobeCatalogue::of(e);
    std::vector<const Wardrobe*> wardrobes;
    if (const Theme* theme = catalogue.theme(record.Theme_Selection)) wardrobes.push_back(&theme->dresses);
    for (const Wardrobe& category : catalogue.categories()) wardrobes.push_back(&category);

    const int countBefore = countForAds;
    for (const Wardrobe* wardrobe : wardrobes) {
        const auto worn = look.find(wardrobe->recordName);
        if (worn == look.end() || worn->second.empty()) continue;
        const int n = dressup::itemNumber(worn->second, wardrobe->sprite);
        SceneObject* button = n >= 1 && n <= wardrobe->count ? e.findAny(wardrobe->buttonName(n)) : nullptr;
        Button* tap = button ? button->getComponent<Button>() : nullptr;
        // A video item's button takes taps only once its video was watched.
        if (!tap || !tap->interactable || dressup::lockedAndUnbought(e.prefs(), *wardrobe, button->name())) {
            leftOffAgain_.push_back(dressup::leftOffName(*wardrobe, n, worn->second));
            continue;
        }
        e.input().setLastTapped(button);
        tap->onClick.invoke();
    }
    // The skin tone the look wore, the body showing it as the tone button leaves it.
    if (const auto tone = look.find("SkinTone"); tone != look.end() && !tone->second.empty())
        for (size_t i = 0; i < SkinTone.size(); ++i)
            if (SkinTone[i] && SkinTone[i]->name == tone->second) {
                skintone_No = static_cast<int>(i);
                auto& body = e.require("bodyChar1").component<SpriteRenderer>();
                if (body.sprite == SkinTone[i]) record.SkinTone = tone->second;
                else SkinTone_Btn();
                break;
            }
    e.input().setLastTapped(nullptr);
    startRoutine(WearAgainSettle_Wait(countBefore));

    Log::write("wear again: " + std::to_string(leftOffAgain_.size()) + " items left off");
    if (!leftOffAgain_.empty())
        showScreenNotice(e, "Locked again, left off: " + dressup::listedForALine(leftOffAgain_),
                         kScreenNoticeSeconds * 2);
}

// The items put on count no taps towards the tap-count advertisement.
Routine DressUp_Script::WearAgainSettle_Wait(int countBefore) {
    wearingAgain_ = true;
    co_await wait(kWornAgainLandSeconds);
    countForAds = countBefore;
    wearingAgain_ = false;
}
