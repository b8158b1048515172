// The ad settings files: the shipped ones load, and a bad one is refused
// with one line naming the file and the place.
#include <fstream>
#include <functional>
#include <iterator>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ads/ad_settings_file.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

using namespace VelmoraStudio;
using nlohmann::json;

namespace {

// Built from the source directory fixed at compile time, so the tests read the shipped files
// whatever the working directory is.
const std::filesystem::path kConfig = std::filesystem::path(STYLEDUEL_SOURCE_DIR) / "assets" / "config";

// Parses the file anew on each call, so one case's edits never reach the next. A missing or
// malformed file throws here and fails the test.
json shipped(const char* name) {
    std::ifstream in(kConfig / name);
    return json::parse(in);
}

// Each call overwrites the same ads.json in the directory. The stream is a temporary that closes
// at the end of its statement, so the text is on disk before a reader opens the file.
std::filesystem::path write(const testing_support::TempDir& dir, const std::string& text) {
    const auto file = dir.path() / "ads.json";
    std::ofstream(file) << text;
    return file;
}

// The size check is a minimum, so the shipped file may list more scenes than the game needs. Each
// ASSERT comes before its result is dereferenced and prints the reader's error if loading failed.
TEST(AdSettingsFile, ShippedSettingsLoad) {
    std::string error;
    const auto settings = readAdLayerSettings(kConfig / "ads.json", &error);
    ASSERT_TRUE(settings) << error;
    EXPECT_GE(settings->facade.scenes.size(), kGameAdScenes);
    EXPECT_TRUE(settings->facade.useTestAds);
    EXPECT_FALSE(settings->testAdUnits.interstitial.empty());
    EXPECT_FALSE(settings->testAdUnits.appOpen.empty());
    EXPECT_FALSE(settings->linkBase.empty());
    const auto profile = readBehaviourProfile(kConfig / "ads-sdk.json", &error);
    ASSERT_TRUE(profile) << error;
}

// One edit to a parsed copy of the shipped settings, with the message it must cause.
struct Refusal {
    std::function<void(json&)> change;
    std::string expected;  // after "<file>: "
};

// Each case makes a single fault in settings that otherwise load, so the message can only be about
// that fault. The two retry counts fail differently: 1e12 is held as a floating-point number and
// is refused for its type, while 4000000000 is an integer but is above 2,147,483,647, the largest
// 32-bit int.
TEST(AdSettingsFile, RefusesWhatItDoesNotExpect) {
    const Refusal cases[] = {
        {[](json& d) { d["colour"] = "pink"; }, "$.colour: unknown key"},
        {[](json& d) { d["scenes"][2]["bannerAd"] = "Unity"; },
         "$.scenes[2].bannerAd: \"Unity\" is not a valid BannerAdNetwork"},
        {[](json& d) { d["scenes"][1]["interstitialAdSequence"][1] = "admob"; },
         "$.scenes[1].interstitialAdSequence[1]: \"admob\" is not a valid InterstitialAdNetwork"},
        {[](json& d) { d["scenes"][0]["colour"] = 1; }, "$.scenes[0].colour: unknown key"},
        {[](json& d) { d["stopShowingAds"] = "no"; }, "$.stopShowingAds: expected true or false, found string"},
        {[](json& d) { d["settings"]["maxRetryCount"] = 1e12; },
         "$.settings.maxRetryCount: expected an integer, found number"},
        {[](json& d) { d["settings"]["maxRetryCount"] = 4000000000u; }, "$.settings.maxRetryCount: out of range"},
        {[](json& d) {
             d["scenes"].erase(3);
             // The same index again, because the first erase moved the fifth scene into place 3.
             // Five scenes become three, one short of the minimum.
             d["scenes"].erase(3);
         },
         "$.scenes: expected an array of at least 4 scenes"},
        {[](json& d) { d["adIds"]["admobAppId"] = 5; }, "$.adIds.admobAppId: expected a string, found integer"},
        {[](json& d) { d["appOpen"]["appOpenAdScene"] = "OpenAd"; },
         "$.appOpen.appOpenAdScene: \"OpenAd\" is not a valid SceneName"},
        {[](json& d) { d = json::array(); }, "$: expected an object, found array"},
    };
    testing_support::TempDir dir;
    for (const auto& c : cases) {
        auto doc = shipped("ads.json");
        c.change(doc);
        const auto file = write(dir, doc.dump());
        std::string error;
        EXPECT_FALSE(readAdLayerSettings(file, &error));
        // The whole string is compared, so extra text or a second line would fail as well.
        EXPECT_EQ(error, file.string() + ": " + c.expected);
    }
}

// Uses the loading function that returns settings even on failure: ads stopped, but still with the
// full number of scenes, so code that looks a scene up by index finds an entry.
TEST(AdSettingsFile, ARefusedFileTurnsAdsOffWithOneLine) {
    testing_support::TempDir dir;
    // The second text is 5000 arrays opened and never closed, so deep nesting must also end in an
    // ordinary refusal.
    for (const std::string& text : {std::string("{ not json"), std::string(5000, '[')}) {
        // Made anew for each text, so the count of one line below covers this load alone.
        testing_support::LogCapture log;
        const auto settings = loadAdLayerSettings(write(dir, text));
        EXPECT_TRUE(settings.facade.stopShowingAds);
        EXPECT_EQ(settings.facade.scenes.size(), kGameAdScenes);
        EXPECT_TRUE(settings.linkBase.empty());
        // An ASSERT, since the next line indexes the first entry.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("ad settings refused, ads are off: "), std::string::npos);
    }
    testing_support::LogCapture log;
    loadAdLayerSettings(dir.path() / "missing.json");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"ad settings refused, ads are off: " +
                                                    (dir.path() / "missing.json").string() +
                                                    ": cannot be read (No such file or directory)"});
}

// Returns the raw text, because parsing and dumping would lose what these cases test: the layout
// that gives line and column, and a key written twice.
std::string shippedText(const char* name) {
    std::ifstream in(kConfig / name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Faults only the text shows: both files name the line and column of a
// syntax error and the path of a key written twice.
TEST(AdSettingsFile, SyntaxErrorsAndKeysWrittenTwiceAreRefusedWithTheirPlace) {
    using Reader = std::function<bool(const std::filesystem::path&, std::string*)>;
    // The two readers return different optional types; reducing each to a bool lets one table hold
    // both.
    const Reader settings = [](auto& f, auto* e) { return readAdLayerSettings(f, e).has_value(); };
    const Reader profile = [](auto& f, auto* e) { return readBehaviourProfile(f, e).has_value(); };
    // The places depend on the shipped layout. With a two-space indent, "useTestAds": true, ends
    // at column 21, so the added comma stands at 22. Likewise the stray "x" after the seed closes
    // at column 15. The overflowing number is reported with the library's own message instead of a
    // line and column.
    const struct {
        const char* file;
        Reader read;
        std::string from, to, expected;  // expected after the file's path
    } cases[] = {
        {"ads.json", settings, "\"useTestAds\": true,", "\"useTestAds\": true,,", ":8:22: not valid JSON"},
        {"ads.json", settings, "\"useTestAds\": true,", "\"useTestAds\": true, \"useTestAds\": false,",
         ": $.useTestAds: key written twice"},
        {"ads-sdk.json", profile, "\"fillRate\": 0.8,", "\"fillRate\": 1e999,",
         ": not valid JSON ([json.exception.out_of_range.406] number overflow parsing '1e999')"},
        {"ads-sdk.json", profile, "\"fillRate\": 0.8,", "\"fillRate\": 0.8, \"fillRate\": 0.1,",
         ": $.unity.fillRate: key written twice"},
        {"ads-sdk.json", profile, "\"seed\": 1,", "\"seed\": 1 \"x\",", ":2:15: not valid JSON"},
    };
    testing_support::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = shippedText(c.file);
        const auto at = text.find(c.from);
        // Stops the case when the shipped file no longer holds the text to replace; replace()
        // would throw at npos.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        const auto file = write(dir, text);
        std::string error;
        EXPECT_FALSE(c.read(file, &error));
        // No separator is added here, because a syntax error continues the path directly with
        // ":line:column" while the others begin with ": ".
        EXPECT_EQ(error, file.string() + c.expected);
    }
}

// The profile reader is held to the same form of message: file, path of the value, reason. The
// cases cover a name outside the allowed four, a rate above its range and a wrong type inside a
// list.
TEST(AdSettingsFile, ProfileIsValidatedToo) {
    const std::pair<std::function<void(json&)>, std::string> cases[] = {
        {[](json& d) { d["viewer"] = "Sleep"; }, "$.viewer: expected one of WatchToEnd, CloseEarly, Skip, Person"},
        {[](json& d) { d["admob"]["fillRate"] = 1.5; }, "$.admob.fillRate: out of range"},
        {[](json& d) {
             // The braces make a JSON array of two elements, so the number is at index 1, the
             // place the message names.
             d["unity"]["loadFailureKinds"] = {"NoFill", 3};
         },
         "$.unity.loadFailureKinds[1]: expected a string"},
    };
    testing_support::TempDir dir;
    for (const auto& [change, expected] : cases) {
        auto doc = shipped("ads-sdk.json");
        change(doc);
        // The profile is written under the name ads.json too; the expected message takes its path
        // from the returned file.
        const auto file = write(dir, doc.dump());
        std::string error;
        EXPECT_FALSE(readBehaviourProfile(file, &error));
        EXPECT_EQ(error, file.string() + ": " + expected);
    }
}

}  // namespace
