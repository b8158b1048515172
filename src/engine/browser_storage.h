#pragma once
// In the web build the stored preferences live on a file system kept in the
// browser's IndexedDB; a committed write is flushed there at once. Elsewhere
// these do nothing.
namespace engine {

// Where the web build keeps its stored preferences.
inline constexpr const char* kBrowserPrefsFolder = "/prefs";

// SQLite's journal on this platform: the write-ahead log needs shared memory,
// which the browser's file system does not give, so the web build uses a
// rollback journal.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kJournalModePragma = "PRAGMA journal_mode = DELETE;";
#else
inline constexpr const char* kJournalModePragma = "PRAGMA journal_mode = WAL;";
#endif

// Starts reading the browser's store into the preferences folder;
// browserStorageReady() tells when it is done (at once off the web).
void startBrowserStorage();
bool browserStorageReady();

// Writes the preferences folder back to the browser's store (after a commit).
void persistBrowserStorage();

}  // namespace engine
