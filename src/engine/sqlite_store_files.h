// The store file among the other files of its folder: holding it against a
// second game process, moving a damaged one aside, and what lies beside it.
#pragma once

#include <filesystem>
#include <string>

namespace engine::sqlite_store {

// Moves the file and its companions aside under one free name, saying so in
// one log line; false (also logged) when something could not be moved.
bool moveAside(const std::filesystem::path& path, const std::string& reason);

// Takes this process's hold on the store file: a second game process finds
// it held. -1 when the file cannot be opened as a plain file (said later by
// whoever reads it), or, with `held` set, when another process holds it.
int holdStore(const std::filesystem::path& path, bool create, bool& held);

// A companion SQLite keeps beside the store (its log, the log's index, a
// rollback journal) that is there but is no plain file of its own: SQLite
// would block on a pipe, or delete or write through what is there. Returns
// the first such companion and what it is, or "".
std::string oddCompanionOf(const std::filesystem::path& path);

}  // namespace engine::sqlite_store
