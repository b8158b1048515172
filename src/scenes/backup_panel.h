#pragma once
// The settings panel's Back up and Restore. Back up writes the whole save to
// a new dated file in the documents folder (on the page: a download); a
// notice names it. Restore takes the newest backup there (on the page: a
// file the player picks), checks all of it, and shows what would change
// (coins, diamonds and items now and after) with Restore and Cancel; only
// Restore replaces the save, in one transaction, keeping the save it
// replaces as a file beside the store. A refused file gives one line on
// screen and in the log, and changes nothing.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/component.h"
#include "state/save_backup.h"

namespace engine {
template <class C> class Binder;
class SceneObject;
}  // namespace engine

class BackupPanel : public engine::Component {
public:
    engine::Handle<engine::SceneObject> Confirm;      // the confirmation over the settings, hidden
    engine::Handle<engine::SceneObject> ConfirmFrom;  // its label naming the file
    engine::Handle<engine::SceneObject> Close;        // the settings' close button, away while confirming
    engine::Handle<engine::SceneObject> CoinsNow, CoinsAfter, DiamondsNow, DiamondsAfter, ItemsNow, ItemsAfter;

    void update(float dt) override;
    void Backup();
    void Restore();
    void RestoreConfirm();
    void RestoreCancel();

    static void describe(engine::Binder<BackupPanel>& b);

private:
    void offer(const std::filesystem::path& file, const std::string& shownName);
    void refuse(const std::string& line);
    void showConfirm(bool shown);

    std::optional<SaveBackup::Save> pending_;
    bool waitingForPick_ = false;
};

// The folder desktop backups go to and are looked for in: the user's
// documents folder, else ~/Documents.
std::filesystem::path backupFolder();
// The newest backup the game wrote in folder (by time, then name); empty
// when there is none.
std::filesystem::path newestBackup(const std::filesystem::path& folder);
