/*
 * Fills a panel with one cross-promotion entry at a time. The codec reads each entry from the
 * scene data, and describe() ties the handler's fields to their scene names. start() either shows
 * one entry or starts a routine that calls DisplayAd() again after every interval. DisplayAd()
 * settles the index, checks it against the list, then writes the name, icon and button link into
 * whichever widgets are bound.
 */
#include "ads/cross_promotion_ad_handler.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {
void FieldCodec<VelmoraStudio::CrossPromotionAd>::read(const nlohmann::json& j, VelmoraStudio::CrossPromotionAd& out,
                                                       LoadContext& ctx, const std::string& place) {
    if (!j.is_object()) ctx.fail(place, "expected an object with appName, icon and url, found " + jsonTypeName(j));
    for (const auto& [key, value] : j.items())
        if (key != "appName" && key != "icon" && key != "url") ctx.fail(place + "." + key, "unknown key");
    // A key that is absent leaves the member as it was, so an entry without an icon keeps its null
    // sprite.
    if (j.contains("appName")) FieldCodec<std::string>::read(j["appName"], out.appName, ctx, place + ".appName");
    if (j.contains("icon")) FieldCodec<const Sprite*>::read(j["icon"], out.icon, ctx, place + ".icon");
    if (j.contains("url")) FieldCodec<std::string>::read(j["url"], out.url, ctx, place + ".url");
}
}  // namespace engine

namespace VelmoraStudio {

void CrossPrromotionAdHandler::describe(engine::Binder<CrossPrromotionAdHandler>& b) {
    b.field("ads", &CrossPrromotionAdHandler::ads)
        .field("adIndexToShow", &CrossPrromotionAdHandler::adIndexToShow)
        .field("randomShow", &CrossPrromotionAdHandler::randomShow)
        .field("shuffleAds", &CrossPrromotionAdHandler::shuffleAds)
        .field("shuffleIntervalInSec", &CrossPrromotionAdHandler::shuffleIntervalInSec)
        .field("appNameText", &CrossPrromotionAdHandler::appNameText)
        .field("iconHolder", &CrossPrromotionAdHandler::iconHolder)
        .field("urlOpenerBtn", &CrossPrromotionAdHandler::urlOpenerBtn);
}
REGISTER_COMPONENT(CrossPrromotionAdHandler)

void CrossPrromotionAdHandler::start() {
    if (shuffleAds) startRoutine(shuffle());
    else DisplayAd();
}

// The loop has no exit of its own: it shows an entry, suspends, and goes round again when the wait
// is over.
engine::Routine CrossPrromotionAdHandler::shuffle() {
    for (;;) {
        DisplayAd();
        // A zero interval still gives each entry one frame.
        if (shuffleIntervalInSec > 0) co_await engine::wait(shuffleIntervalInSec);
        else co_await engine::nextFrame();
    }
}

void CrossPrromotionAdHandler::DisplayAd() {
    if (ads.empty()) {
        engine::Log::write("CrossPrromotionAdHandler: no cross-promotion ads to show");
        return;
    }
    if (randomShow) adIndexToShow = engine().random().range(0, static_cast<int>(ads.size()));
    // The index may come straight from the scene file, so it is checked even when no random pick
    // was made. With 3 ads, 0 to 2 pass, while -1 or 3 is logged and the panel keeps what it
    // showed before.
    if (adIndexToShow < 0 || static_cast<size_t>(adIndexToShow) >= ads.size()) {
        engine::Log::write("CrossPrromotionAdHandler: ad index " + std::to_string(adIndexToShow) + " is outside the " +
                           std::to_string(ads.size()) + " ads");
        return;
    }
    const auto& ad = ads[static_cast<size_t>(adIndexToShow)];
    if (auto* text = appNameText.get()) text->text = ad.appName;
    if (auto* image = iconHolder.get()) image->sprite = ad.icon;
    if (auto* button = urlOpenerBtn.get()) {
        // Each display adds a listener, so the earlier ones must go first, or one press would open
        // the link of every entry shown so far. This also drops listeners that other code put on
        // the button.
        button->onClick.removeAllListeners();
        // The link is captured by copy, so the button does not depend on the list entry staying in
        // place.
        button->onClick.addListener([this, url = ad.url] { engine().app().openUrl(url); }, token(),
                                    "CrossPrromotionAdHandler.OpenUrl");
    }
}

}  // namespace VelmoraStudio
