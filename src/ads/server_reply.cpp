/*
 * Applies a JSON reply from the ad-id server to an existing AdsConfiguration, treating the reply
 * as possibly malformed. The ad switch, show mechanism, scene table and ids are handled in turn
 * and independently, so a bad section does not stop the others. How much a bad value costs
 * differs: an enum falls back to a default, an id keeps its old value, and a structural error in
 * the scenes keeps the whole old table. Refusals are logged and nothing is reported to the caller.
 */
#include "ads/server_reply.h"

#include "engine/parse_number.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "ads/bounded_json.h"
#include "engine/log.h"

namespace VelmoraStudio {
namespace {

using nlohmann::json;

// Writes the line as given, so callers that quote a value from the reply pass it through
// printable() with a length cap first.
void note(const std::string& line) { engine::Log::write("ad-id server reply: " + line); }

// How much of a refused value a log line shows.
constexpr size_t kLoggedTextChars = 80;

// The text an enum is given as: a string, or an integer standing for its number.
std::optional<std::string> enumText(const json& value) {
    // The integer 2 becomes the text "2", so both spellings go through the same parser. Fractions,
    // booleans and null yield nothing.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return value.dump();
    return std::nullopt;
}

template <typename E> E enumOrDefault(const json* value, E fallback, const std::string& where) {
    // An absent key takes the fallback silently; only a value that is present and unusable is
    // logged. A JSON null counts as present.
    if (!value) return fallback;
    const auto text = enumText(*value);
    if (text) {
        if (auto parsed = enumFromServerText<E>(*text)) return *parsed;
    }
    note(where + ": " + (text ? "\"" + engine::printable(*text, kLoggedTextChars) + "\"" : jsonTypeName(*value)) +
         " is not a " + std::string(EnumNames<E>::type) + "; using " + enumName(fallback));
    return fallback;
}

// The pointer refers into the parsed document and is valid only while that lives. A key holding
// JSON null gives a non-null pointer, so callers that care must test is_null().
const json* member(const json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The remote switch's two inputs. Either being unusable leaves the switch
// alone: flipping ads on or off on a guess is worse than keeping the build's
// setting.
void applyAdSwitch(const json& reply, AdsConfiguration& config, std::string_view appVersion) {
    // The caller must have checked that hide_ads is present, as the pointer is dereferenced
    // untested.
    const json& hide = *member(reply, "hide_ads");
    // A JSON integer means what its decimal text means; the reader keeps
    // non-negative ones as unsigned, and those past int64 are non-zero too.
    std::optional<int64_t> h;
    // Unsigned must be tested before integer, because is_number_integer() is true for both. Only
    // zero or non-zero matters later, so an unsigned value shrinks to 0 or 1 instead of
    // overflowing int64. Booleans and fractions leave h empty.
    if (hide.is_string()) h = parseDecimalInteger(hide.get_ref<const std::string&>());
    else if (hide.is_number_unsigned()) h = hide.get<uint64_t>() != 0 ? 1 : 0;
    else if (hide.is_number_integer()) h = hide.get<int64_t>();
    if (!h) {
        note("hide_ads " + engine::printable(hide.dump(), kLoggedTextChars) +
             " is not a whole number; ad switch ignored");
        return;
    }
    const json* version = member(reply, "serving_affected_version");
    bool everyVersion = false, thisVersion = false;
    if (version && version->is_number() && std::isfinite(version->get<double>())) {
        // A number can only select every version, by being zero or negative. A positive one
        // matches no version, even if the app's version text looks the same.
        everyVersion = version->get<double>() <= 0;
    } else if (version && version->is_string()) {
        const auto& text = version->get_ref<const std::string&>();
        double v = 0;
        const bool number = engine::parseDouble(text, v) && std::isfinite(v);
        // Accepts text such as "1.2.3", which is no number. Digits and dots only, with no dot at
        // either end; the empty test must come before front() and back().
        const bool versionText = !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos &&
                                 text.front() != '.' && text.back() != '.';
        if (!number && !versionText) {
            note("serving_affected_version \"" + engine::printable(text, kLoggedTextChars) +
                 "\" is neither a number nor a version; ad switch ignored");
            return;
        }
        // `number` is needed because v starts at 0: without it, "1.2.3" could pass for zero and
        // select every version.
        everyVersion = number && v <= 0;
        // Compared as exact text: "1.10" does not match "1.1", nor "1.2" match "1.2.0".
        thisVersion = text == appVersion;
    } else {
        note("serving_affected_version missing or not a number or version; ad switch ignored");
        return;
    }
    const bool applies = everyVersion || thisVersion;
    // Outside the affected version the switch takes the opposite value. With hide_ads 1 and
    // version "1.2", app 1.2 stops showing ads and app 1.3 shows them; with hide_ads 0 it is the
    // other way round.
    config.stopShowingAds = applies ? (*h != 0) : (*h == 0);
}

template <typename E>
std::optional<std::vector<E>> sequence(const json& scene, const char* key, const std::string& where) {
    const json* value = member(scene, key);
    // A missing key is a valid empty sequence; nullopt is kept for a wrong shape, which makes the
    // caller give up the whole table.
    if (!value) return std::vector<E>{};
    if (!value->is_array() || value->size() > kMaxServerSequence) return std::nullopt;
    std::vector<E> out;
    // An unusable entry becomes Admob instead of being left out, so the later entries keep their
    // positions.
    for (size_t i = 0; i < value->size(); ++i)
        out.push_back(enumOrDefault<E>(&(*value)[i], E::Admob, where + "." + key + "[" + std::to_string(i) + "]"));
    return out;
}

void applyScenes(const json& scenes, AdsConfiguration& config) {
    if (!scenes.is_array() || scenes.size() > kMaxServerScenes) {
        note("scenes is not an array of at most " + std::to_string(kMaxServerScenes) + " entries; scene table kept");
        return;
    }
    // Scenes are built in a local table, so the early returns below leave the configuration
    // untouched even after several good scenes.
    std::vector<Scene> table;
    for (size_t i = 0; i < scenes.size(); ++i) {
        const json& s = scenes[i];
        const auto where = "scenes[" + std::to_string(i) + "]";
        if (!s.is_object()) {
            note(where + " is not an object; scene table kept");
            return;
        }
        Scene scene;
        scene.name = enumOrDefault(member(s, "name"), SceneName::MainMenu, where + ".name");
        scene.bannerAd = enumOrDefault(member(s, "banner_ad"), BannerAdNetwork::Admob, where + ".banner_ad");
        scene.bannerAdSize =
            enumOrDefault(member(s, "banner_ad_size"), BannerAdSize::StandardBanner, where + ".banner_ad_size");
        scene.bannerAdPosition =
            enumOrDefault(member(s, "banner_ad_position"), BannerAdPosition::Top, where + ".banner_ad_position");
        auto interstitials = sequence<InterstitialAdNetwork>(s, "interstitial_sequence", where);
        auto rewarded = sequence<RewardedVideoAdNetwork>(s, "rewarded_sequence", where);
        if (!interstitials || !rewarded) {
            note(where + ": a sequence is not an array of at most " + std::to_string(kMaxServerSequence) +
                 " names; scene table kept");
            return;
        }
        scene.interstitialAdSequence = std::move(*interstitials);
        scene.rewardedVideoAdSequence = std::move(*rewarded);
        scene.failOverInterstitialAd = enumOrDefault(member(s, "failover_interstitial"), InterstitialAdNetwork::Admob,
                                                     where + ".failover_interstitial");
        scene.failOverRewardedAd =
            enumOrDefault(member(s, "failover_rewarded"), RewardedVideoAdNetwork::Admob, where + ".failover_rewarded");
        table.push_back(std::move(scene));
    }
    // Replaces the table rather than merging: scenes the reply leaves out disappear, and an empty
    // array empties it.
    config.scenes = std::move(table);
}

struct IdKey {
    const char* network;
    const char* key;
    std::string AdIds::*field;
};
// Ties each JSON key to the AdIds field it fills. A row for a new network is only reached if that
// network is also named in the loop of applyIds().
constexpr IdKey kIdKeys[] = {
    {"Admob", "app_id", &AdIds::admobAppId},
    {"Admob", "ad_unit_banner", &AdIds::admobBannerId},
    {"Admob", "ad_unit_interstitial", &AdIds::admobInterstitialId},
    {"Admob", "ad_unit_rewarded", &AdIds::admobRewardedVideoId},
    {"Unity", "app_id", &AdIds::unityAdsGameId},
    {"Unity", "ad_unit_interstitial", &AdIds::unityAdsInterstitialPlacementId},
    {"Unity", "ad_unit_rewarded", &AdIds::unityAdsRewardedPlacementId},
    {"Applovin", "sdk_key", &AdIds::applovinSdkKey},
    {"Facebook", "app_id", &AdIds::facebookAppId},
    {"Facebook", "ad_unit_banner", &AdIds::facebookBannerId},
    {"Facebook", "ad_unit_interstitial", &AdIds::facebookInterstitialId},
    {"Facebook", "ad_unit_rewarded", &AdIds::facebookRewardedVideoId},
    {"Chartboost", "app_id", &AdIds::chartboostAppId},
    {"Chartboost", "app_signature", &AdIds::chartboostAppSignature},
};

bool usableId(const std::string& id) {
    if (id.size() > kMaxServerIdLength) return false;
    // The bytes are read as unsigned so that non-ASCII ones, 0x80 and up, are not taken as
    // negative and refused as control characters.
    for (unsigned char c : id)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

void applyIds(const json& ids, AdIds& adIds) {
    if (!ids.is_object()) {
        note("ids is not an object; ids kept");
        return;
    }
    for (const char* networkName : {"Admob", "Unity", "Applovin", "Facebook", "Chartboost"}) {
        const json* network = member(ids, networkName);
        // A network the reply does not mention keeps its ids, whereas a network that is present is
        // taken as complete, key by key.
        if (!network) continue;
        if (!network->is_object()) {
            note(std::string("ids.") + networkName + " is not an object; its ids kept");
            continue;
        }
        for (const auto& k : kIdKeys) {
            // Wrapped in a string_view to compare the text; two const char pointers would compare
            // addresses.
            if (std::string_view(k.network) != networkName) continue;
            const json* value = member(*network, k.key);
            const auto where = std::string("ids.") + networkName + "." + k.key;
            if (!value || value->is_null()) {
                // An absent or null key clears the id. So "Unity": {"app_id": "5"} sets the game
                // id and empties both Unity placement ids.
                adIds.*k.field = "";
            } else if (!value->is_string()) {
                // A value of the wrong type or form keeps only this one id; the others are still
                // applied.
                note(where + " is " + jsonTypeName(*value) + ", not a string; id kept");
            } else if (!usableId(value->get_ref<const std::string&>())) {
                note(where + " is longer than " + std::to_string(kMaxServerIdLength) +
                     " characters or holds control characters; id kept");
            } else {
                adIds.*k.field = value->get<std::string>();
            }
        }
    }
}

}  // namespace

void applyServerReply(std::string_view reply, AdsConfiguration& config, std::string_view appVersion) {
    std::string error;
    const auto doc = parseBoundedJson(reply, &error);
    if (!doc) {
        note(error + "; configuration kept");
        return;
    }
    if (!doc->is_object()) {
        note("not a JSON object; configuration kept");
        return;
    }
    // The presence test is what allows applyAdSwitch() to dereference the key.
    if (member(*doc, "hide_ads")) applyAdSwitch(*doc, config, appVersion);
    // Without this test an absent key would reset the mechanism to Priority, as enumOrDefault()
    // returns its fallback for null. Absent keeps the current setting; unusable gives Priority.
    if (const json* mechanism = member(*doc, "ad_show_mechanism"))
        config.adShowMechanism = enumOrDefault(mechanism, AdShowMechanism::Priority, "ad_show_mechanism");
    if (const json* scenes = member(*doc, "scenes")) applyScenes(*scenes, config);
    if (const json* ids = member(*doc, "ids")) applyIds(*ids, config.adIds);
}

}  // namespace VelmoraStudio
