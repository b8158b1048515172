#include "support/game_copy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace fs = std::filesystem;

namespace testing_support {

namespace {

// Hard links where the file system allows them (the art pack is tens of
// megabytes), a copy elsewhere. A link shares the build's file, so only
// files made private with own() may be changed.
void linkOrCopy(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_hard_link(from, to, ec);
    if (ec) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

void linkTree(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    // The build's assets/ is a link to the checkout's: its content is what counts.
    for (const auto& entry : fs::recursive_directory_iterator(fs::canonical(from))) {
        const fs::path target = to / fs::relative(entry.path(), fs::canonical(from));
        if (entry.is_directory()) fs::create_directories(target);
        else if (entry.is_regular_file()) linkOrCopy(entry.path(), target);
    }
}

constexpr auto kOpenToAll = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec;

}  // namespace

GameCopy::GameCopy() {
    const fs::path game = STYLEDUEL_GAME_EXE;
    const fs::path data = STYLEDUEL_DATA_DIR;
    linkOrCopy(game, exe());
    linkTree(data / "assets", folder() / "assets");
    linkTree(data / "art", folder() / "art");
    for (const auto& entry : fs::recursive_directory_iterator(folder()))
        if (entry.is_directory()) fs::permissions(entry.path(), kOpenToAll);
    fs::permissions(folder(), kOpenToAll);
}

fs::path GameCopy::own(const fs::path& relative) const {
    const fs::path file = folder() / relative;
    const fs::path fresh = file.string() + ".own";
    fs::copy_file(file, fresh);
    fs::rename(fresh, file);
    return file;
}

std::vector<std::string> heldBackUserLauncher() {
    if (geteuid() != 0) return {};
    return {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
}

std::string whyOthersCannotEnter(const fs::path& folder) {
    for (fs::path p = fs::absolute(folder); ; p = p.parent_path()) {
        struct stat st {};
        if (stat(p.c_str(), &st) != 0 || !(st.st_mode & S_IXOTH))
            return p.string() + " cannot be entered by other users (give TMPDIR a folder they can enter)";
        if (p == p.root_path()) return {};
    }
}

}  // namespace testing_support
