/*
 * Carries out the two save commands of the command line and tells the caller whether either was
 * asked for. Each path sets the exit code before it returns true, and a false return leaves the
 * code untouched, so the caller must read the code only after true.
 */
#include "app/save_commands.h"

#include <iostream>

#include "app/game_session.h"
#include "engine/log.h"
#include "state/lookbook.h"
#include "state/save_backup.h"
#include "state/wardrobe_catalogue.h"

namespace {

std::string today() { return Lookbook::dateNow().substr(0, 10); }

// Puts the message both in the log and on standard output, and returns 1 so that callers can
// assign it straight to the exit code.
int fail(const std::string& line) {
    engine::Log::write("backup: " + line);
    std::cout << line << std::endl;
    return 1;
}

}  // namespace

bool runSaveCommand(GameSession& session, const Options& options, int* code) {
    engine::Engine& e = session.engine();
    // Backup is looked at first: when both paths are given, only the backup is done.
    if (!options.backupPath.empty()) {
        std::string error;
        if (!SaveBackup::writeExclusive(options.backupPath, SaveBackup::write(SaveBackup::of(e.prefs())), &error)) {
            *code = fail(error);
            return true;
        }
        std::cout << "backup written to " << engine::printable(options.backupPath) << std::endl;
        *code = 0;
        return true;
    }
    if (options.restorePath.empty()) return false;
    const WardrobeCatalogue& catalogue = WardrobeCatalogue::of(e);
    const SaveBackup::Reading reading = SaveBackup::readFile(options.restorePath, catalogue);
    if (!reading.error.empty()) {
        *code = fail(reading.error);
        return true;
    }
    // Taken before the restore, because the "before" figures come from the prefs that the restore
    // is about to replace.
    const SaveBackup::Summary s = SaveBackup::summarize(e.prefs(), reading.save, catalogue);
    const std::filesystem::path store = e.prefs().storeFile();
    std::string error;
    if (!SaveBackup::restore(e.prefs(), reading.save, store.empty() ? store : store.parent_path(), today(), &error)) {
        *code = fail(error);
        return true;
    }
    std::cout << "restored: coins " << s.coinsBefore << " -> " << s.coinsAfter << ", diamonds " << s.diamondsBefore
              << " -> " << s.diamondsAfter << ", items " << s.itemsBefore << " -> " << s.itemsAfter << std::endl;
    *code = 0;
    return true;
}
