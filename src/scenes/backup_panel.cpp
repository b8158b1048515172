/*
 * Saves the player's progress to a backup file and restores it from one, either through the
 * documents folder or, where page transfers are in use, as a download and a file pick. Restoring
 * takes two steps: a file is read and compared with the present save, then held as pending while
 * the panel shows the numbers before and after. Only confirming writes it to the prefs and reloads
 * the scene; cancelling drops it. Problems on the way are logged and shown as a notice.
 */
#include "scenes/backup_panel.h"

#include <ctime>
#include <system_error>

#include "engine/audio.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/page_transfer.h"
#include "engine/prefs.h"
#include "engine/screen_notice.h"
#include "engine/user_files.h"
#include "state/wardrobe_catalogue.h"

using namespace engine;
namespace fs = std::filesystem;

void BackupPanel::describe(Binder<BackupPanel>& b) {
    using P = BackupPanel;
    b.field("Confirm", &P::Confirm)
        .field("ConfirmFrom", &P::ConfirmFrom)
        .field("Close", &P::Close)
        .field("CoinsNow", &P::CoinsNow)
        .field("CoinsAfter", &P::CoinsAfter)
        .field("DiamondsNow", &P::DiamondsNow)
        .field("DiamondsAfter", &P::DiamondsAfter)
        .field("ItemsNow", &P::ItemsNow)
        .field("ItemsAfter", &P::ItemsAfter)
        .handler("Backup", &P::Backup)
        .handler("Restore", &P::Restore)
        .handler("RestoreConfirm", &P::RestoreConfirm)
        .handler("RestoreCancel", &P::RestoreCancel);
}
REGISTER_COMPONENT(BackupPanel)

namespace {

// newestBackup looks only at names with this start and end, so changing either hides backups saved
// earlier.
constexpr std::string_view kNamePrefix = "styleduel-backup-";
constexpr std::string_view kNameSuffix = ".json";
// A folder of more entries than this is not searched further.
constexpr int kMostEntriesLooked = 10000;

// The local date with the year first, as in 2027-01-02, so that names compared as text fall in
// date order.
std::string today(Engine& engine) {
    const std::tm t = engine.app().localTime();
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d", &t);
    return text;
}

// A label missing from the layout is skipped, so the others are still filled in.
void setLabel(const Handle<SceneObject>& holder, const std::string& text) {
    if (holder) holder->component<Text>().text = text;
}

// "Saved in Documents:\nstyleduel-backup-2027-01-02.json": the folder by its
// own name and the file, enough to find it and short enough for the notice.
std::string placeOf(const fs::path& file) {
    return "in " + printable(file.parent_path().filename().string(), 40) + ":\n" +
           printable(file.filename().string(), 60);
}

}  // namespace

fs::path backupFolder() { return userFolder("DOCUMENTS", "Documents"); }

// Returns an empty path when the folder cannot be read or holds no match. Errors go to ec rather
// than being thrown, and a file that cannot be examined is passed over: the increment that follows
// sets ec anew, so the search goes on.
fs::path newestBackup(const fs::path& folder) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    fs::path newest;
    fs::file_time_type newestTime{};
    for (int looked = 0; !ec && it != end && looked < kMostEntriesLooked; it.increment(ec), ++looked) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(kNamePrefix) || !name.ends_with(kNameSuffix)) continue;
        // Symbolic links are left out even when they lead to a regular file.
        if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        const fs::file_time_type time = it->last_write_time(ec);
        if (ec) continue;
        // Written within one tick, the later of a day's names ("-2" after none) is the newer.
        const auto later = [](const fs::path& a, const fs::path& b) {
            const std::string x = a.filename().string(), y = b.filename().string();
            // Length is compared before text because "-10" would sort below "-9" as text, though
            // it is the later name.
            return x.size() != y.size() ? x.size() > y.size() : x > y;
        };
        // The first match is taken whatever its time: the file clock's zero need not lie in the
        // past, so newestTime's initial value cannot serve as a lower bound.
        if (newest.empty() || time > newestTime || (time == newestTime && later(it->path(), newest))) {
            newest = it->path();
            newestTime = time;
        }
    }
    return newest;
}

void BackupPanel::Backup() {
    Engine& e = engine();
    playSound(e, "effect_button");
    const std::string text = SaveBackup::write(SaveBackup::of(e.prefs()));
    const std::string name = std::string(kNamePrefix) + today(e) + std::string(kNameSuffix);
    // With page transfers the text is handed over as a download, and no folder is touched.
    if (pageTransfers()) {
        offerDownload(name, text);
        Log::write("backup: offered as the download " + name);
        showScreenNotice(e, "Backup downloaded:\n" + name);
        return;
    }
    const fs::path folder = backupFolder();
    // This text is shown only when there is no folder, since writeNewFile is then not called to
    // give a reason of its own.
    std::string error = "no documents folder (no home folder)";
    const fs::path file = folder.empty() ? fs::path() : SaveBackup::writeNewFile(folder, today(e), text, &error);
    if (file.empty()) {
        Log::write("backup: not saved: " + printable(error));
        showScreenNotice(e, "Backup not saved: " + printable(error, 120));
        return;
    }
    Log::write("backup: saved to " + printable(file.string()));
    showScreenNotice(e, "Backup saved " + placeOf(file));
}

void BackupPanel::Restore() {
    Engine& e = engine();
    playSound(e, "effect_button");
    if (pageTransfers()) {
        // The pick is answered later, so the flag makes update look for the file on each call; it
        // stays off if pickFile returns false.
        waitingForPick_ = pickFile(std::string(kNameSuffix), SaveBackup::kLargestFile);
        return;
    }
    const fs::path folder = backupFolder();
    const fs::path file = folder.empty() ? fs::path() : newestBackup(folder);
    if (file.empty()) {
        refuse("No backup found in " +
               (folder.empty() ? std::string("the documents folder") : printable(folder.filename().string(), 40)));
        return;
    }
    offer(file, file.filename().string());
}

void BackupPanel::update(float) {
    if (!waitingForPick_) return;
    if (std::optional<PickedFile> picked = takePickedFile()) {
        // Cleared before the offer, so one pick leads to one offer even if the file is refused.
        waitingForPick_ = false;
        offer(picked->path, picked->name);
    }
}

// Changes nothing in the prefs: the save read from the file is only parked in pending_ for
// RestoreConfirm. A file that cannot be used is refused before the pending save or the labels are
// touched.
void BackupPanel::offer(const fs::path& file, const std::string& shownName) {
    Engine& e = engine();
    const WardrobeCatalogue& catalogue = WardrobeCatalogue::of(e);
    SaveBackup::Reading reading = SaveBackup::readFile(file, catalogue);
    if (!reading.error.empty()) {
        refuse(reading.error);
        return;
    }
    // The summary must be taken before the next line moves the save away.
    const SaveBackup::Summary s = SaveBackup::summarize(e.prefs(), reading.save, catalogue);
    pending_ = std::move(reading.save);
    setLabel(ConfirmFrom, "From " + printable(shownName, 60));
    setLabel(CoinsNow, std::to_string(s.coinsBefore));
    setLabel(CoinsAfter, std::to_string(s.coinsAfter));
    setLabel(DiamondsNow, std::to_string(s.diamondsBefore));
    setLabel(DiamondsAfter, std::to_string(s.diamondsAfter));
    setLabel(ItemsNow, std::to_string(s.itemsBefore));
    setLabel(ItemsAfter, std::to_string(s.itemsAfter));
    Log::write("backup: offered " + printable(file.string()) + " for restoring: coins " +
               std::to_string(s.coinsBefore) + " -> " + std::to_string(s.coinsAfter) + ", diamonds " +
               std::to_string(s.diamondsBefore) + " -> " + std::to_string(s.diamondsAfter) + ", items " +
               std::to_string(s.itemsBefore) + " -> " + std::to_string(s.itemsAfter));
    showConfirm(true);
}

// The confirmation and the Close button are shown in turn, so while the question is open the
// player answers it with confirm or cancel.
void BackupPanel::showConfirm(bool shown) {
    // A notice left from Back up would lie over the numbers to confirm.
    if (shown) hideScreenNotice(engine());
    if (Confirm) Confirm->setActive(shown);
    if (Close) Close->setActive(!shown);
}

void BackupPanel::refuse(const std::string& line) {
    Log::write("backup: " + line);
    showScreenNotice(engine(), line);
}

// The pending save is used up whether or not restoring succeeds, so after a failure the player has
// to choose Restore again.
void BackupPanel::RestoreConfirm() {
    Engine& e = engine();
    playSound(e, "effect_button");
    showConfirm(false);
    // Nothing is waiting, as after a second press, so there is nothing to restore.
    if (!pending_) return;
    const SaveBackup::Save next = std::move(*pending_);
    // Moving out of an optional leaves it holding a moved-from value, so without this reset a
    // second press would pass the check above and restore what is left of the save.
    pending_.reset();
    // restore is given the folder of the prefs' own store file, or an empty path when there is no
    // such file.
    const fs::path store = e.prefs().storeFile();
    std::string error;
    if (!SaveBackup::restore(e.prefs(), next, store.empty() ? store : store.parent_path(), today(e), &error)) {
        refuse(error);
        return;
    }
    Log::write("backup: restored");
    // The screen is opened again so everything on it shows the restored save.
    e.scenes().load(e.scenes().current());
    showScreenNotice(e, "Backup restored");
}

// Dropping the pending save here keeps a later confirm from restoring a file the player turned
// down.
void BackupPanel::RestoreCancel() {
    playSound(engine(), "effect_button");
    pending_.reset();
    showConfirm(false);
}
