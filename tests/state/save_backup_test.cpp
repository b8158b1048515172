// Backups of the save: written, read back only when every part of the file
// holds, and restored as one transaction that replaces the whole save.
#include "state/save_backup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <random>

#include "engine/prefs.h"
#include "state/lookbook.h"
#include "state/wardrobe_catalogue.h"
#include "support/kill_rounds.h"
#include "support/shipped_catalogue.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace {

using testing_support::shippedCatalogue;

using SaveBackup::Save;
using testing_support::TempDir;
namespace fs = std::filesystem;

// The score is the one part that varies, so looks of different scores make different entries and a
// lost or swapped one shows in a comparison.
std::string look(int score) {
    Lookbook::Look look;
    look.fields = {{"Theme_Selection", "Prom"}, {"Dress_Save", "Prom_Dress_3"}};
    look.playerScore = score;
    look.rivalScore = 3;
    look.won = true;
    look.date = "2027-01-02 06:00";
    return Lookbook::encode(look);
}

// A save with a value of every kind the game keeps.
Save sampleSave(int coins) {
    const Wardrobe& shoes = shippedCatalogue().categories().front();
    const Theme& theme = shippedCatalogue().themes().front();
    Save save;
    // Some values sit at the top of their range, so one step more is refused: IconPP 22 is kept
    // and DrawOutOfRange sets 23, JudgeRemark_2_lost_worn 7 is kept and RemarkPastItsTable sets 8.
    // Item and draw keys are built from the catalogue, so they follow the shipped file.
    save.values = {
        {"StartVal", 1},
        {"CoinsTotal", coins},
        {"DiamondsTotal", 2147483647},
        {"ContestsFinished", 20},
        {"MusicState", std::string("off")},
        {"Vibartion", 1},
        {"IconPP", 22},
        {"FlashDealDay_MainMenu", 20270102},
        {"ResultPaid_19", 1},
        {"JudgeRemark_2_lost_worn", 7},
        {shoes.buttonName(2) + "_buy", 1},
        {theme.dresses.buttonName(theme.dresses.count), 1},
        {theme.backgrounds.draw.key, theme.backgrounds.draw.last},
    };
    // Two entries, so the one LookbookGarbage appends is reported as entry 3.
    save.lookbook = {look(7), look(9)};
    return save;
}

// ASSERT_TRUE returns from this helper alone: after a failure the calling test is marked failed
// but runs on.
void fill(engine::Prefs& prefs, const Save& save) {
    ASSERT_TRUE(SaveBackup::restore(prefs, save, {}, "2027-01-02", nullptr));
}

TEST(SaveBackup, RoundTripsEveryValueAndTheLookbookOntoAFreshStore) {
    TempDir dir;
    auto from = engine::SqlitePrefs::open(dir / "old.db");
    auto to = engine::SqlitePrefs::open(dir / "new.db");
    ASSERT_TRUE(from && to);
    fill(*from, sampleSave(1234));
    const SaveBackup::Reading reading = SaveBackup::read(SaveBackup::write(SaveBackup::of(*from)), shippedCatalogue());
    ASSERT_EQ(reading.error, "");
    std::string error;
    ASSERT_TRUE(SaveBackup::restore(*to, reading.save, {}, "2027-01-02", &error)) << error;
    EXPECT_EQ(SaveBackup::of(*to), sampleSave(1234));
    // The raw stores are compared too, since of() would hide a key it does not collect. The loop
    // finds keys lost or changed on the way; comparing both key lists below also finds keys that
    // were added.
    for (const std::string& key : from->keysStartingWith({})) EXPECT_EQ(to->lookup(key), from->lookup(key)) << key;
    EXPECT_EQ(to->keysStartingWith({}), from->keysStartingWith({}));
    // The store is closed first, so the values read next come from the file and not from the open
    // object.
    to.reset();
    auto reopened = engine::SqlitePrefs::open(dir / "new.db");
    EXPECT_EQ(SaveBackup::of(*reopened), sampleSave(1234)) << "the restore reached the disk";
}

TEST(SaveBackup, RestoreReplacesTheWholeSaveAndKeepsTheOldOneBeside) {
    TempDir dir;
    auto prefs = engine::SqlitePrefs::open(dir / "prefs.db");
    ASSERT_TRUE(prefs);
    // The old save differs from the next in its coins, in a key the next one lacks and in three
    // looks against two, so a restore that merged instead of replacing would leave a trace.
    Save old = sampleSave(50);
    old.values.emplace("ResultPaid_3", 1);
    old.lookbook = {look(1), look(2), look(3)};
    fill(*prefs, old);
    int watched = 0;
    auto watch = prefs->watch("ResultPaid_3", [&] { ++watched; });

    const Save next = sampleSave(999);
    std::string error;
    ASSERT_TRUE(SaveBackup::restore(*prefs, next, dir.path(), "2027-01-02", &error)) << error;
    EXPECT_EQ(prefs->lookup("ResultPaid_3"), engine::PrefValue()) << "a key the backup lacks is gone";
    EXPECT_EQ(watched, 1) << "a watcher hears its key was dropped";
    EXPECT_EQ(SaveBackup::of(*prefs), next);
    const auto kept = SaveBackup::readFile(dir / "styleduel-backup-2027-01-02-replaced.json", shippedCatalogue());
    ASSERT_EQ(kept.error, "");
    EXPECT_EQ(kept.save, old);

    // A second restore on the same day finds the name taken and numbers its copy -2. That copy
    // holds next; had it overwritten the first file, the read below would give next instead of
    // old.
    ASSERT_TRUE(SaveBackup::restore(*prefs, old, dir.path(), "2027-01-02", &error)) << error;
    EXPECT_TRUE(fs::exists(dir / "styleduel-backup-2027-01-02-replaced-2.json"))
        << "the first kept save is not overwritten";
    EXPECT_EQ(SaveBackup::readFile(dir / "styleduel-backup-2027-01-02-replaced.json", shippedCatalogue()).save, old);
}

TEST(SaveBackup, NewFilesAreNamedForTheDayAndNeverWrittenOver) {
    TempDir dir;
    std::string error;
    EXPECT_EQ(SaveBackup::writeNewFile(dir.path(), "2027-01-02", "one", &error),
              dir / "styleduel-backup-2027-01-02.json");
    EXPECT_EQ(SaveBackup::writeNewFile(dir.path(), "2027-01-02", "two", &error),
              dir / "styleduel-backup-2027-01-02-2.json");
    EXPECT_EQ(testing_support::readFile(dir / "styleduel-backup-2027-01-02.json"), "one");
    // The link points at a file that does not exist. An open that follows links would create that
    // target, so both the refused write and the missing target are checked.
    fs::create_symlink(dir / "elsewhere", dir / "link.json");
    EXPECT_FALSE(SaveBackup::writeExclusive(dir / "link.json", "x", &error));
    EXPECT_FALSE(fs::exists(dir / "elsewhere")) << "a link is never followed";
}

// Text edits of a valid file that must each be refused with one line.
struct Damage {
    const char* name;
    std::string (*apply)(std::string text);
    const char* says;
};

// Edits the first match only. A missing match fails the test, because the unedited text would not
// carry the damage the row is about. EXPECT_NE is used since ASSERT_NE cannot stand in a function
// that returns a value.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// A backup whose checksum matches its (edited) content: how a tool or a
// hostile file gets past the checksum, so the value checks must hold alone.
std::string resealed(const Save& save) { return SaveBackup::write(save); }

// Text edits test the frame of the file: 1234 to 9234 keeps the JSON valid and the length equal,
// so the checksum must catch it, and Huge is one byte over the limit. Rows built with resealed()
// carry a matching checksum, so the fault must be found in the key or value itself.
const Damage kDamages[] = {
    {"Truncated", [](std::string t) { return t.substr(0, t.size() / 2); }, "backup"},
    {"Empty", [](std::string) { return std::string(); }, "backup"},
    {"ValueChanged", [](std::string t) { return replaced(t, "1234", "9234"); }, "checksum"},
    {"NewerVersion", [](std::string t) { return replaced(t, "\"version\": 1", "\"version\": 2"); }, "later version"},
    {"ForeignFormat", [](std::string t) { return replaced(t, "styleduel-save", "other-save"); },
     "no save of this game"},
    {"DuplicateKey",
     [](std::string t) { return replaced(t, "\"CoinsTotal\": 1234,", "\"CoinsTotal\": 1234, \"CoinsTotal\": 5,"); },
     "backup"},
    {"DeeplyNested", [](std::string) { return std::string(100000, '[') + std::string(100000, ']'); }, "backup"},
    {"Huge", [](std::string) { return std::string(SaveBackup::kLargestFile + 1, ' '); }, "larger than 8 MiB"},
    {"UnknownKey",
     [](std::string) {
         Save s = sampleSave(1234);
         s.values.emplace("Cheat", 1);
         return resealed(s);
     },
     "'Cheat'"},
    {"NegativeCoins", [](std::string) { return resealed(sampleSave(-1)); }, "out of range"},
    {"FlagOfTwo",
     [](std::string) {
         Save s = sampleSave(1);
         // Assignment overwrites the value the sample already has; emplace would leave an existing
         // key as it was, so it serves for keys the sample lacks, such as Cheat.
         s.values["StartVal"] = 2;
         return resealed(s);
     },
     "'StartVal'"},
    {"DrawOutOfRange",
     [](std::string) {
         Save s = sampleSave(1);
         s.values["IconPP"] = 23;
         return resealed(s);
     },
     "'IconPP'"},
    {"RemarkOfNoStage",
     [](std::string) {
         Save s = sampleSave(1);
         s.values.emplace("JudgeRemark_4_won_worn", 1);
         return resealed(s);
     },
     "'JudgeRemark_4_won_worn'"},
    {"RemarkPastItsTable",
     [](std::string) {
         Save s = sampleSave(1);
         s.values["JudgeRemark_2_lost_worn"] = 8;
         return resealed(s);
     },
     "'JudgeRemark_2_lost_worn' is out of range"},
    {"ItemBeyondTheStrip",
     [](std::string) {
         Save s = sampleSave(1);
         const Wardrobe& shoes = shippedCatalogue().categories().front();
         // Item numbers run from 1 to count, so count + 1 is the first one off the strip. The
         // prefix comes from the catalogue, hence the expected text gives just the end of the key.
         s.values.emplace(shoes.buttonName(shoes.count + 1) + "_buy", 1);
         return resealed(s);
     },
     "_buy'"},
    {"SwitchStateWord",
     [](std::string) {
         Save s = sampleSave(1);
         s.values["MusicState"] = std::string("loud");
         return resealed(s);
     },
     "'MusicState'"},
    {"CoinsAsText",
     [](std::string) {
         Save s = sampleSave(1);
         s.values["CoinsTotal"] = std::string("on");
         return resealed(s);
     },
     "'CoinsTotal'"},
    {"LookbookGarbage",
     [](std::string) {
         Save s = sampleSave(1);
         s.lookbook.push_back("{not a look");
         return resealed(s);
     },
     "lookbook entry 3"},
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Damage;
// without it a failing row would be printed as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedBackup : public testing::TestWithParam<Damage> {};

TEST_P(DamagedBackup, IsRefusedWithOneLineNamingTheFault) {
    // The sample must hold 1234 coins, since ValueChanged and DuplicateKey search for that number
    // in the text.
    const std::string text = GetParam().apply(SaveBackup::write(sampleSave(1234)));
    const SaveBackup::Reading reading = SaveBackup::read(text, shippedCatalogue());
    EXPECT_NE(reading.error.find(GetParam().says), std::string::npos) << reading.error;
    EXPECT_EQ(reading.error.find('\n'), std::string::npos) << reading.error;
    EXPECT_EQ(reading.save, Save()) << "nothing of a refused file is handed on";
}

INSTANTIATE_TEST_SUITE_P(Backups, DamagedBackup, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// Mutated files are refused whole or, when one still holds, restored whole:
// the store afterwards is the old save or exactly the file's.
TEST(SaveBackup, MutatedFilesAreRefusedOrRestoredWhole) {
    engine::MemoryPrefs prefs;
    const Save before = sampleSave(77);
    fill(prefs, before);
    const std::string valid = SaveBackup::write(sampleSave(1234));
    // A fixed seed and plain remainders give the same mutations in each run, so a failing round
    // can be repeated.
    std::mt19937 random(20270102);
    int refused = 0;
    for (int round = 0; round < 1000; ++round) {
        std::string text = valid;
        switch (round % 4) {
            case 0:  // bit flips
                // One to three flips: round 0 gives 1, round 4 gives 2, round 8 gives 3. Two flips
                // can hit the same bit and cancel out, which leaves a valid file that must then
                // restore.
                for (int flips = 1 + round % 3; flips > 0; --flips)
                    text[random() % text.size()] ^= char(1 << (random() % 8));
                break;
            case 1:  // cut anywhere
                text.resize(random() % text.size());
                break;
            case 2: {  // a byte replaced by one of JSON's own
                const char* tokens = "{}[],:\"0-9en ";
                text[random() % text.size()] = tokens[random() % 13];
                break;
            }
            default: {  // a value of another type or out of range, checksum made to match
                Save save = sampleSave(1234);
                // The save is changed before write(), so the checksum matches and the value checks
                // decide alone. Some picks stay in range, such as 2 for CoinsTotal, and take the
                // restore path below.
                auto it = std::next(save.values.begin(), random() % save.values.size());
                const int pick = static_cast<int>(random() % 4);
                if (pick == 0) it->second = std::string("x");
                else if (pick == 1) it->second = INT_MIN;
                else if (pick == 2) it->second = 2;
                else it->second = static_cast<int>(random());
                text = SaveBackup::write(save);
            }
        }
        const SaveBackup::Reading reading = SaveBackup::read(text, shippedCatalogue());
        if (!reading.error.empty()) {
            ++refused;
            EXPECT_EQ(reading.error.find('\n'), std::string::npos) << reading.error;
            continue;
        }
        std::string error;
        ASSERT_TRUE(SaveBackup::restore(prefs, reading.save, {}, "2027-01-02", &error)) << error;
        EXPECT_EQ(SaveBackup::of(prefs), reading.save) << "round " << round;
        // Puts the old save back, so the next round starts from the same store.
        fill(prefs, before);
    }
    EXPECT_GT(refused, 700) << "the mutations hardly ever hit";
    EXPECT_EQ(SaveBackup::of(prefs), before);
}

TEST(SaveBackup, RestoreKilledAtAnyMomentLeavesTheOldSaveOrTheNew) {
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    Save a = sampleSave(111);
    Save b = sampleSave(222);
    // The two saves differ in coins, in one ResultPaid key each and in 2 looks against 152, so a
    // store holding parts of both equals neither.
    b.values.erase("ResultPaid_19");
    b.values.emplace("ResultPaid_20", 1);
    for (int i = 0; i < 150; ++i) b.lookbook.push_back(look(i % 10));
    {
        auto prefs = engine::SqlitePrefs::open(file, engine::Durability::ProcessKill);
        ASSERT_TRUE(prefs);
        fill(*prefs, a);
    }
    testing_support::killRepeatedly(
        12, 6, 20270102,
        [&](int ackFd) {
            auto prefs = engine::SqlitePrefs::open(file, engine::Durability::ProcessKill);
            if (!prefs) _exit(2);
            // Odd steps restore b and even ones a, so consecutive steps replace one save with the
            // other. The loop has no end of its own; it runs until the process is killed or a step
            // fails with its own exit code.
            for (int step = 1;; ++step) {
                if (!SaveBackup::restore(*prefs, step % 2 ? b : a, {}, "2027-01-02", nullptr)) _exit(3);
                if (write(ackFd, &step, sizeof step) != sizeof step) _exit(4);
            }
        },
        [&](int acknowledged) {
            auto prefs = engine::SqlitePrefs::open(file, engine::Durability::ProcessKill);
            // EXPECT and an explicit return, as ASSERT cannot leave a lambda that returns a
            // number. The saves carry no step number, so the check hands back the one it was
            // given.
            EXPECT_TRUE(prefs);
            if (!prefs) return acknowledged;
            const Save now = SaveBackup::of(*prefs);
            EXPECT_TRUE(now == a || now == b)
                << "coins " << prefs->getInt("CoinsTotal") << ", lookbook " << now.lookbook.size();
            return acknowledged;
        });
}

}  // namespace
