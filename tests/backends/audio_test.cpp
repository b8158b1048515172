#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <chrono>

#include "../../tools/artgen/resource_table.h"
#include "backend_fixtures.h"
#include "engine/backends.h"
#include "engine/sdl/mixer_audio.h"
#include "support/test_engine.h"

using namespace engine;
using namespace backend_fixtures;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestEngine;

namespace {

std::unique_ptr<sdl::MixerAudioDevice> openMixer() {
    auto device = makeAudioDevice();
    auto* mixer = dynamic_cast<sdl::MixerAudioDevice*>(device.get());
    if (mixer) device.release();
    return std::unique_ptr<sdl::MixerAudioDevice>(mixer);
}

// Every sound and music loop of the pack's central list.
std::vector<std::string> packSounds(bool musicOnly = false) {
    std::vector<std::string> paths;
    for (const auto& r : artpack::allResources(artpack::readGameData(testing_support::sourceAssets())))
        if (r.form == artpack::Form::Music || (!musicOnly && r.form == artpack::Form::Sound)) paths.push_back(r.path);
    return paths;
}

// The dummy driver plays in real time, so a sound may already have ended by
// the time it is checked; it must then have had the time to.
void expectPlayingUnlessOver(sdl::MixerAudioDevice& mixer, int voice, double seconds,
                             std::chrono::steady_clock::time_point started, const std::string& name) {
    bool playing = mixer.playing(voice);
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_TRUE(playing || elapsed >= seconds) << name << " stopped after " << elapsed << " s of " << seconds;
}

TEST(MixerAudio, PlaysEveryNamedSoundOfThePackOnce) {
    auto paths = packSounds();
    ASSERT_GE(paths.size(), 10u);
    auto mixer = openMixer();
    ASSERT_TRUE(mixer) << "SDL_mixer did not open the dummy driver";
    Resources resources(testing_support::buildArt());
    for (const auto& name : paths) {
        const AudioClip* clip = resources.clip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->seconds, 0) << name;
        // What SDL_mixer decodes lasts as long as the file says.
        EXPECT_NEAR(mixer->decodedSeconds(*clip), clip->seconds, 0.01 + clip->seconds * 0.01) << name;
        auto started = std::chrono::steady_clock::now();
        int voice = mixer->play(*clip, false, 1, false);
        ASSERT_GE(voice, 0) << name;
        expectPlayingUnlessOver(*mixer, voice, clip->seconds, started, name);
        mixer->stop(voice);
        EXPECT_FALSE(mixer->playing(voice)) << name;
    }
}

// The pack's music loop and a short effect of our own.
struct MixerSourcesTest : ::testing::Test {
    TempDir dir;
    Resources pack{testing_support::buildArt()};
    const AudioClip* music = pack.clip(packSounds(true).at(0));
    AudioClip click = makeTone(dir.path(), "Click", 0.2);
    TestEngine t;
    sdl::MixerAudioDevice* mixer = nullptr;

    void SetUp() override {
        ASSERT_NE(music, nullptr);
        auto device = openMixer();
        ASSERT_TRUE(device) << "SDL_mixer did not open the dummy driver";
        mixer = device.get();
        t->setAudio(std::move(device));
    }
    AudioSource& source(const std::string& name, const AudioClip& clip, bool loop) {
        auto& s = t->createObject(name).addComponent<AudioSource>();
        s.clip = &clip;
        s.loop = loop;
        return s;
    }
};

TEST_F(MixerSourcesTest, MusicHoldsForTheListenerPauseUnlessItIgnoresIt) {
    auto& menuMusic = source("MenuMusic", *music, true);
    auto& settingsMusic = source("SettingsMusic", *music, true);
    settingsMusic.setIgnoreListenerPause(true);
    menuMusic.play();
    settingsMusic.play();
    t.frames(2);
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(Mix_Paused(-1), 0);

    t->audio().setListenerPaused(true);
    t.frames(2);
    EXPECT_EQ(Mix_Paused(-1), 1) << "only the source that does not ignore the pause holds";
    EXPECT_TRUE(menuMusic.isPlaying()) << "a paused source still counts as playing";
    EXPECT_TRUE(settingsMusic.isPlaying());

    // Turning the ignore flag over while paused takes effect at once.
    settingsMusic.setIgnoreListenerPause(false);
    EXPECT_EQ(Mix_Paused(-1), 2);
    menuMusic.setIgnoreListenerPause(true);
    EXPECT_EQ(Mix_Paused(-1), 1);
    menuMusic.setIgnoreListenerPause(false);

    // A source started during the pause starts held.
    auto& late = source("Late", click, false);
    late.play();
    EXPECT_EQ(Mix_Paused(-1), 3);
    EXPECT_TRUE(late.isPlaying());

    t->audio().setListenerPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_TRUE(menuMusic.isPlaying());
    EXPECT_TRUE(settingsMusic.isPlaying());
}

TEST_F(MixerSourcesTest, StopAndRestartAndDestroyEndTheSound) {
    auto& menuMusic = source("MenuMusic", *music, true);
    menuMusic.play();
    menuMusic.play();  // a restart, not a second voice
    EXPECT_EQ(Mix_Playing(-1), 1);
    menuMusic.stop();
    EXPECT_FALSE(menuMusic.isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 0);
    menuMusic.play();
    t->destroy(menuMusic.object());
    t.frames(1);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerSourcesTest, ManyVoicesAtOnceGetChannelsOfTheirOwn) {
    std::vector<int> voices;
    for (int i = 0; i < 40; ++i) voices.push_back(mixer->play(*music, true, 0.5f, false));
    for (int v : voices) EXPECT_TRUE(mixer->playing(v));
    // Channels freed by stopped voices go to new ones; the old ids stay silent.
    mixer->stop(voices[0]);
    int fresh = mixer->play(click, false, 1, false);
    EXPECT_FALSE(mixer->playing(voices[0]));
    EXPECT_GE(fresh, 0);
}

TEST_F(MixerSourcesTest, AnUndecodableClipPlaysNothingAndIsLoggedOnce) {
    LogCapture log;
    AudioClip broken;
    broken.path = "Sounds/Broken";
    broken.file = dir.path() / "Broken.wav";
    broken.seconds = 1;
    std::ofstream(broken.file) << "RIFF nonsense";
    EXPECT_EQ(mixer->play(broken, false, 1, false), -1);
    EXPECT_EQ(mixer->play(broken, false, 1, false), -1);
    EXPECT_EQ(log.count("Sounds/Broken"), 1u);
}

TEST_F(MixerSourcesTest, ASecondEngineGetsTheSilentDevice) {
    LogCapture log;
    auto second = makeAudioDevice();
    EXPECT_NE(dynamic_cast<SilentAudioDevice*>(second.get()), nullptr);
    EXPECT_TRUE(log.contains("already in use"));
}

// The window's device opens after the first frame; until then what is
// asked for waits, and an effect counts as playing only for its length.
TEST(DeferredAudio, WaitingVoicesStartOnTheDeviceWhenItOpensUnlessTheyHaveEnded) {
    AudioClip blip{"Blip", "Sounds/Blip", {}, 0.2}, song{"Song", "Music/Song", {}, 5};
    SilentAudioDevice* opened = nullptr;
    DeferredAudioDevice device([&] {
        auto silent = std::make_unique<SilentAudioDevice>();
        opened = silent.get();
        return silent;
    });
    const int shortEffect = device.play(blip, false, 1, false);
    const int longEffect = device.play(song, false, 1, false);
    const int music = device.play(blip, true, 1, false);
    const int stopped = device.play(song, true, 1, false);
    device.stop(stopped);
    device.update(0.5);
    EXPECT_FALSE(device.playing(shortEffect)) << "it would have ended by now";
    EXPECT_TRUE(device.playing(longEffect));
    EXPECT_TRUE(device.playing(music)) << "a loop waits for the device";
    EXPECT_FALSE(device.playing(stopped));

    device.open();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->audibleCount(), 2);
    device.stop(longEffect);  // the ids given out before still reach the device
    EXPECT_EQ(opened->audibleCount(), 1);
    const int fresh = device.play(blip, false, 1, false);
    EXPECT_EQ(opened->audibleCount(), 2);
    device.update(0.3);
    EXPECT_FALSE(device.playing(fresh));
    EXPECT_TRUE(device.playing(music));
}

TEST(DeferredAudio, ADeviceThatDoesNotOpenLeavesTheSoundSilentNotLost) {
    AudioClip song{"Song", "Music/Song", {}, 5};
    DeferredAudioDevice device([] { return std::unique_ptr<AudioDevice>(); });
    const int music = device.play(song, true, 1, false);
    device.open();
    device.update(1);
    EXPECT_TRUE(device.playing(music));
    device.open();  // once only
    EXPECT_TRUE(device.playing(music));
}

// Music and an effect started by sources before the mixer opens play on it
// afterwards, at their volumes, held by a pause asked for meanwhile.
TEST(DeferredAudio, SourcesStartedBeforeTheMixerOpensPlayOnIt) {
    TempDir dir;
    Resources pack{testing_support::buildArt()};
    const AudioClip* song = pack.clip(packSounds(true).at(0));
    ASSERT_NE(song, nullptr);
    AudioClip click = makeTone(dir.path(), "Click", 0.2);
    TestEngine t;
    sdl::MixerAudioDevice* mixer = nullptr;
    auto late = std::make_unique<DeferredAudioDevice>([&] {
        auto opened = openMixer();
        mixer = opened.get();
        return opened;
    });
    DeferredAudioDevice& device = *late;
    t->setAudio(std::move(late));
    auto& music = t->createObject("BG_Sound").addComponent<AudioSource>();
    music.clip = song;
    music.loop = true;
    music.volume = 0.5f;
    auto& effect = t->createObject("Click").addComponent<AudioSource>();
    effect.clip = &click;
    music.play();
    effect.play();
    t->audio().setListenerPaused(true);
    t.frames(1);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(effect.isPlaying());

    device.open();
    ASSERT_NE(mixer, nullptr) << "SDL_mixer did not open the dummy driver";
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(Mix_Paused(-1), 2);
    // They took the first free channels, in the order they were asked for.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME);
    music.stop();
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(effect.isPlaying());
}

}  // namespace
