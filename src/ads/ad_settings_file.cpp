/*
 * Turns two JSON files into typed settings for the ad layer. Each read parses the document, hands
 * it to a reader that fills a fresh struct section by section, and reports trouble by throwing
 * with the path of the offending value. A single template catches those exceptions and turns them
 * into an empty optional plus a message. The load functions sit on top: they log that message and
 * put a fallback in place, so a refused file does not stop their caller.
 */
#include "ads/ad_settings_file.h"

#include <fstream>
#include <sstream>

#include "ads/bounded_json.h"
#include "ads/strict_json_reader.h"
#include "engine/data_json.h"
#include "engine/errors.h"
#include "engine/log.h"

namespace VelmoraStudio {
namespace {

using nlohmann::json;

// Settings files are small; a bigger one is not ours.
constexpr std::size_t kMaxSettingsBytes = 1 << 20;

// Throws DataError naming the file and the line and column or key.
json readDocument(const std::filesystem::path& file) {
    return engine::readDataJsonFile(file, kMaxSettingsBytes, kMaxJsonDepth);
}

// The where argument is this scene's place in the document, so an error inside one scene can be
// told from the same error in another.
Scene readScene(const json& value, const std::string& where) {
    StrictJsonObject o(value, where,
                       {"name", "bannerAd", "bannerAdSize", "bannerAdPosition", "interstitialAdSequence",
                        "failOverInterstitialAd", "rewardedVideoAdSequence", "failOverRewardedAd"});
    Scene s;
    o.readEnum("name", s.name);
    o.readEnum("bannerAd", s.bannerAd);
    o.readEnum("bannerAdSize", s.bannerAdSize);
    o.readEnum("bannerAdPosition", s.bannerAdPosition);
    o.readEnumArray("interstitialAdSequence", s.interstitialAdSequence);
    o.readEnum("failOverInterstitialAd", s.failOverInterstitialAd);
    o.readEnumArray("rewardedVideoAdSequence", s.rewardedVideoAdSequence);
    o.readEnum("failOverRewardedAd", s.failOverRewardedAd);
    return s;
}

// Everything is collected in a local struct, so a throw halfway through discards what was read so
// far and the caller never sees half-filled settings.
AdLayerSettings readSettings(const json& doc) {
    StrictJsonObject root(
        doc, "$",
        {"appName", "bundleIdentifier", "appleId", "platform", "adShowMechanism", "stopShowingAds", "useTestAds",
         "scenes", "settings", "adIds", "LINK_BASE", "appOpen", "mediumRectangle", "testAdUnits"});
    AdLayerSettings out;
    AdsConfiguration& c = out.facade;
    root.read("appName", c.appName);
    root.read("bundleIdentifier", c.bundleIdentifier);
    root.read("appleId", c.appleId);
    root.readEnum("platform", c.platform);
    root.readEnum("adShowMechanism", c.adShowMechanism);
    root.read("stopShowingAds", c.stopShowingAds);
    root.read("useTestAds", c.useTestAds);
    const json* scenes = root.find("scenes");
    // Of the sections fetched with find, this is the only one that must be present. The array test
    // has to come before the size test, because size() on a JSON object counts its members and
    // four keys would pass. Scenes beyond the required four are kept as well.
    if (!scenes || !scenes->is_array() || scenes->size() < kGameAdScenes)
        throw JsonConfigError(root.pathOf("scenes"),
                              "expected an array of at least " + std::to_string(kGameAdScenes) + " scenes");
    // The index goes into the path, so trouble in the third scene is reported under a path
    // containing "[2]".
    for (size_t i = 0; i < scenes->size(); ++i)
        c.scenes.push_back(readScene((*scenes)[i], root.pathOf("scenes") + "[" + std::to_string(i) + "]"));
    // A missing section skips the block and leaves the struct's defaults: no retries, a count of 3
    // and an interval of 1 second.
    if (const json* s = root.find("settings")) {
        StrictJsonObject o(*s, root.pathOf("settings"),
                           {"retryAfterFailingToLoadAd", "maxRetryCount", "retryInterval"});
        o.read("retryAfterFailingToLoadAd", c.settings.retryAfterFailingToLoadAd);
        o.read("maxRetryCount", c.settings.maxRetryCount, 0, 100);
        o.read("retryInterval", c.settings.retryInterval, 0.0, 3600.0);
    }
    if (const json* ids = root.find("adIds")) {
        const auto& fields = adIdFields();
        // The accepted keys are spelled out by index, 0 to 14, while the loop below walks the
        // whole table. A field added to adIdFields() therefore has to be added to this list by
        // hand.
        StrictJsonObject o(*ids, root.pathOf("adIds"),
                           {fields[0].name, fields[1].name, fields[2].name, fields[3].name, fields[4].name,
                            fields[5].name, fields[6].name, fields[7].name, fields[8].name, fields[9].name,
                            fields[10].name, fields[11].name, fields[12].name, fields[13].name, fields[14].name});
        // Each table entry pairs a key with a pointer to member, which selects the string in
        // c.adIds that receives the value.
        for (const auto& f : fields) o.read(f.name, c.adIds.*f.member);
    }
    root.read("LINK_BASE", out.linkBase);
    if (const json* a = root.find("appOpen")) {
        StrictJsonObject o(*a, root.pathOf("appOpen"), {"AD_UNIT_ID", "appOpenAdScene", "purchasingStarted"});
        o.read("AD_UNIT_ID", out.appOpen.AD_UNIT_ID);
        o.readEnum("appOpenAdScene", out.appOpen.appOpenAdScene);
        o.read("purchasingStarted", out.appOpen.purchasingStarted);
    }
    if (const json* m = root.find("mediumRectangle")) {
        StrictJsonObject o(*m, root.pathOf("mediumRectangle"), {"bannerId", "adSize", "adPosition"});
        o.read("bannerId", out.mrec.bannerId);
        o.readEnum("adSize", out.mrec.adSize);
        o.readEnum("adPosition", out.mrec.adPosition);
    }
    if (const json* t = root.find("testAdUnits")) {
        StrictJsonObject o(*t, root.pathOf("testAdUnits"), {"banner", "interstitial", "rewarded", "appOpen"});
        o.read("banner", out.testAdUnits.banner);
        o.read("interstitial", out.testAdUnits.interstitial);
        o.read("rewarded", out.testAdUnits.rewarded);
        o.read("appOpen", out.testAdUnits.appOpen);
    }
    return out;
}

// Serves both networks with the same keys and bounds; only the path passed in where differs
// between them.
adsdk::NetworkProfile readNetwork(const json& value, const std::string& where) {
    StrictJsonObject o(value, where,
                       {"initLatency", "initFails", "fillRate", "loadLatency", "loadFailureKinds", "showFailureRate"});
    adsdk::NetworkProfile n;
    o.read("initLatency", n.initLatency, 0.0, 60.0);
    o.read("initFails", n.initFails);
    o.read("fillRate", n.fillRate, 0.0, 1.0);
    o.read("loadLatency", n.loadLatency, 0.0, 60.0);
    o.read("loadFailureKinds", n.loadFailureKinds);
    o.read("showFailureRate", n.showFailureRate, 0.0, 1.0);
    return n;
}

// Matches the text exactly, including case. A value that is not a string and an unknown name both
// end at the same throw.
adsdk::ViewerAction viewerAction(const json& value, const std::string& where) {
    static const std::pair<const char*, adsdk::ViewerAction> names[] = {{"WatchToEnd", adsdk::ViewerAction::WatchToEnd},
                                                                        {"CloseEarly", adsdk::ViewerAction::CloseEarly},
                                                                        {"Skip", adsdk::ViewerAction::Skip},
                                                                        {"Person", adsdk::ViewerAction::Person}};
    // The type test guards get_ref, which would otherwise throw the JSON library's own type error,
    // and readFile does not catch that one.
    if (value.is_string())
        for (const auto& [name, action] : names)
            if (value.get_ref<const std::string&>() == name) return action;
    throw JsonConfigError(where, "expected one of WatchToEnd, CloseEarly, Skip, Person");
}

adsdk::BehaviourProfile readProfile(const json& doc) {
    StrictJsonObject root(doc, "$",
                          {"seed", "viewer", "viewerDelay", "closeCountdown", "videoLength", "admob", "unity"});
    adsdk::BehaviourProfile p;
    // Read as a signed 32-bit number with a lower bound of 0, so that the widening cast cannot
    // turn a negative seed into a huge unsigned one.
    int32_t seed = 1;
    root.read("seed", seed, 0, INT32_MAX);
    p.seed = static_cast<uint64_t>(seed);
    if (const json* v = root.find("viewer")) p.viewer = viewerAction(*v, root.pathOf("viewer"));
    root.read("viewerDelay", p.viewerDelay, 0.0, 600.0);
    root.read("closeCountdown", p.closeCountdown, 0.0, 60.0);
    root.read("videoLength", p.videoLength, 0.0, 600.0);
    if (const json* a = root.find("admob")) p.admob = readNetwork(*a, root.pathOf("admob"));
    if (const json* u = root.find("unity")) p.unity = readNetwork(*u, root.pathOf("unity"));
    return p;
}

// Runs one reader over one file for both document kinds. Only the two exception types below become
// an empty optional; anything else passes through to the caller. The error pointer may be null,
// and on success the string is left untouched.
template <typename T, typename Read>
std::optional<T> readFile(const std::filesystem::path& file, std::string* error, Read read) {
    try {
        return read(readDocument(file));
    } catch (const JsonConfigError& e) {
        // This exception knows only the place inside the document, so the file name is put in
        // front here. The other handler passes its message on as it is, since that text already
        // names the file.
        if (error) *error = engine::printable(file.string() + ": " + e.path + ": " + e.what());
        return std::nullopt;
    } catch (const engine::DataError& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace

std::optional<AdLayerSettings> readAdLayerSettings(const std::filesystem::path& file, std::string* error) {
    return readFile<AdLayerSettings>(file, error, readSettings);
}

std::optional<adsdk::BehaviourProfile> readBehaviourProfile(const std::filesystem::path& file, std::string* error) {
    return readFile<adsdk::BehaviourProfile>(file, error, readProfile);
}

AdLayerSettings adsOffSettings() {
    AdLayerSettings s;
    s.facade.stopShowingAds = true;
    // Four default scenes, with every network set to None, keep scene indexes 0 to 3 valid even
    // though nothing was read.
    s.facade.scenes.resize(kGameAdScenes);
    return s;
}

AdLayerSettings loadAdLayerSettings(const std::filesystem::path& file) {
    std::string error;
    // An empty optional means the file was refused and error holds the reason. Otherwise the
    // settings are moved out, which avoids copying the scene list and the id strings.
    if (auto s = readAdLayerSettings(file, &error)) return std::move(*s);
    engine::Log::write("ad settings refused, ads are off: " + error);
    return adsOffSettings();
}

// Falls back to a default-constructed profile, so unlike a refused ads.json this does not itself
// turn ads off.
adsdk::BehaviourProfile loadBehaviourProfile(const std::filesystem::path& file) {
    std::string error;
    if (auto p = readBehaviourProfile(file, &error)) return std::move(*p);
    engine::Log::write("ad network profile refused, using the default: " + error);
    return {};
}

}  // namespace VelmoraStudio
