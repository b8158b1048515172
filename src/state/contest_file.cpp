/*
 * Turns a kept contest into JSON text and back. Reading goes from the outside in: readFile loads
 * the bytes under the size limit and hands them to read, which parses them, checks the wrapper's
 * members and only then passes the entry to the lookbook. The first failure ends the read with an
 * error and no look, so a caller can tell the two outcomes apart by either field.
 */
#include "state/contest_file.h"

#include "engine/data_json.h"
#include "engine/errors.h"
#include "engine/log.h"
#include "state/save_backup.h"

namespace ContestFile {

namespace {
// The file, its contest and the draws' triples, with a level to spare.
constexpr int kDeepest = 5;
}  // namespace

std::string write(const Lookbook::Look& look) {
    // The JSON object sorts its keys, so "contest" comes out first whatever the order here.
    const nlohmann::json file{{"format", kFormat}, {"version", kVersion}, {"contest", Lookbook::toJson(look)}};
    return file.dump(1) + "\n";
}

Reading read(std::string_view text, const std::string& label) {
    Reading reading;
    auto refuse = [&](const std::string& why) {
        reading.error = label + ": " + why;
        return reading;
    };
    nlohmann::json in;
    try {
        in = engine::parseDataJson(text, label, kDeepest);
    } catch (const engine::DataError& e) {
        // The parser was given the label, so its message is passed on without a second prefix.
        reading.error = e.what();
        return reading;
    }
    if (!in.is_object()) return refuse("not a kept contest (no object)");
    const auto format = in.find("format");
    if (format == in.end() || !format->is_string() || *format != kFormat)
        return refuse("format is not \"" + std::string(kFormat) + "\": not a kept contest");
    const auto version = in.find("version");
    if (version == in.end() || !version->is_number_integer()) return refuse("version is no whole number");
    // With kVersion 1, a file of version 2 is refused as "version 2 is not 1 (made by a later
    // game)".
    if (*version != kVersion)
        return refuse("version " + engine::printable(version->dump(), 20) + " is not " + std::to_string(kVersion) +
                      (version->get<long long>() > kVersion ? " (made by a later game)" : ""));
    // Checked after the version, so a later format with new members is refused for its version and
    // not for a member name.
    for (const auto& [key, value] : in.items())
        if (key != "format" && key != "version" && key != "contest")
            return refuse(engine::printable(key, 40) + " is no member of a kept contest");
    const auto contest = in.find("contest");
    if (contest == in.end()) return refuse("contest is missing");
    std::string why;
    auto look = Lookbook::fromJson(*contest, &why);
    // A reason about the entry itself is reworded; any other starts with a member's path and is
    // joined on by a dot, so "draws[2] ..." reads "contest.draws[2] ...".
    if (!look) return refuse("contest" + (why.starts_with("the entry") ? std::string(" is no object") : "." + why));
    if (!look->tape) return refuse("contest.layout is missing: the contest kept no draws");
    reading.look = std::move(look);
    return reading;
}

Reading readFile(const std::filesystem::path& file) {
    const std::string label = engine::printable(file.string(), 200);
    std::string why;
    const auto text = SaveBackup::readPlainFile(file, kLargestFile, &why);
    if (!text) {
        Reading reading;
        reading.error = label + ": cannot be read (" + why + ")";
        return reading;
    }
    return read(*text, label);
}

}  // namespace ContestFile
