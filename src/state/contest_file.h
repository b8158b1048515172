#pragma once
// A kept contest as a small file a player can pass on and play again:
//
//   {"contest": {...the lookbook entry...}, "format": "styleduel-contest", "version": 1}
//
// Reading it treats every byte as hostile: at most 64 KiB, nesting at most
// 5 deep, no key written twice, and the entry checked member by member; a
// refusal is one line naming the file and the member.
#include <filesystem>
#include <optional>
#include <string>

#include "state/lookbook.h"

namespace ContestFile {

inline constexpr std::string_view kFormat = "styleduel-contest";
inline constexpr int kVersion = 1;
inline constexpr std::uintmax_t kLargestFile = 64 << 10;

std::string write(const Lookbook::Look& look);

struct Reading {
    std::optional<Lookbook::Look> look;
    std::string error;  // "FILE: contest.draws[2] is not [name, value, position]"
};
Reading read(std::string_view text, const std::string& label);
Reading readFile(const std::filesystem::path& file);

}  // namespace ContestFile
