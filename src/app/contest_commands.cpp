/*
 * Picks a kept contest and either writes it to a file or plays it again, turning the outcome into
 * an exit code. Export is tested first, so it wins when both are asked for. Export and a numbered
 * replay share one lookup in the session's preferences. With neither asked for, *code stays
 * untouched and the caller carries on.
 */
#include "app/contest_commands.h"

#include <iostream>

#include "app/game_session.h"
#include "app/replay.h"
#include "engine/log.h"
#include "state/contest_file.h"
#include "state/lookbook.h"
#include "state/save_backup.h"

namespace {

int refuse(const std::string& line) {
    std::cout << line << std::endl;
    return 2;
}

// The n-th newest kept contest, or why there is none to play.
std::optional<Lookbook::Look> kept(engine::Prefs& prefs, int n, std::string* why) {
    std::vector<Lookbook::Look> looks = Lookbook::newestFirst(prefs);
    // n counts from 1, and callers check that it is above zero, as 0 would wrap to a huge index.
    // With three looks kept, 3 reads index 2 and 4 is refused.
    if (n > static_cast<int>(looks.size())) {
        *why = "no kept contest " + std::to_string(n) + ": the lookbook keeps " + std::to_string(looks.size());
        return std::nullopt;
    }
    Lookbook::Look& look = looks[static_cast<std::size_t>(n - 1)];
    // Replay dereferences the tape unchecked, so a look without one must stop here.
    if (!look.tape) {
        *why = "kept contest " + std::to_string(n) + " (" + engine::printable(look.date, 40) +
               ") was kept before contests were kept whole: it has no draws to play again";
        return std::nullopt;
    }
    // The vector ends with this call, so the look is moved out instead of copied.
    return std::move(look);
}

}  // namespace

bool runContestCommand(GameSession& session, const Options& options, int* code) {
    engine::Engine& e = session.engine();
    std::string why;
    if (options.exportNumber > 0) {
        const auto look = kept(e.prefs(), options.exportNumber, &why);
        if (!look) {
            *code = refuse("export-contest: " + why);
            return true;
        }
        if (!SaveBackup::writeExclusive(options.exportPath, ContestFile::write(*look), &why)) {
            std::cout << "export-contest: " << why << std::endl;
            *code = 1;
            return true;
        }
        std::cout << "contest " << look->contestNo << " written to " << engine::printable(options.exportPath)
                  << std::endl;
        *code = 0;
        return true;
    }
    std::optional<Lookbook::Look> look;
    if (options.replayNumber > 0) {
        look = kept(e.prefs(), options.replayNumber, &why);
        if (!look) why = "replay: " + why;
    } else if (!options.replayPath.empty()) {
        ContestFile::Reading reading = ContestFile::readFile(options.replayPath);
        look = std::move(reading.look);
        if (!look) why = "replay: " + reading.error;
    } else {
        return false;
    }
    // Both replay sources arrive here with their reason already in why.
    if (!look) {
        engine::Log::write(why);
        *code = refuse(why);
        return true;
    }
    *code = Replay(session, std::move(*look)).run();
    return true;
}
