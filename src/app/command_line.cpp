/*
 * Turns the argument list into an options record or a single error message, and supplies the help
 * text. One pass walks the arguments, each option taking its values from the ones that follow,
 * with two strict number parsers behind the numeric options. The first mistake ends the pass, and
 * the checks on options that exclude each other run only when the pass found no error. No file is
 * opened here, so a path is stored just as it was typed.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>

namespace {

// The end check makes the whole string count: "12" passes, while "12x" stops at the x and fails,
// although out already holds 12. Empty text, a sign, a leading space and a number too large for 64
// bits fail too.
bool parseUnsigned(const std::string& s, uint64_t& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// std::stod throws on text with no number and on overflow such as "1e999"; the catch turns both
// into a plain false. It also reads "inf" and "nan", which isfinite rejects, and the used count
// rejects a tail as in "5s".
bool parseSeconds(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out) && out >= 0;
    } catch (...) {
        return false;
    }
}

}  // namespace

// Written by hand apart from the parser, so a new option has to be added in both places.
std::string usageText() {
    return "usage: styleduel [--headless] [--seed N] [--prefs PATH] [--quit-after SECONDS]\n"
           "                 [--script FILE] [--screenshot PATH] [--ad-server URL]\n"
           "                 [--assets DIR] [--art DIR] [--autoplay N] [--exit-after-first-frame]\n"
           "                 [--backup FILE | --restore FILE]\n"
           "                 [--replay N | --replay FILE] [--export-contest N FILE]\n"
           "\n"
           "  --backup FILE             write the whole save to FILE (a new file) and exit\n"
           "  --restore FILE            check the backup FILE, replace the save with it and exit;\n"
           "                            the save replaced is kept as a backup beside the store\n"
           "  --replay N                play the N-th kept contest again (1 is the newest, 200 the\n"
           "                            oldest kept), headless or in the window, and print its line as\n"
           "                            --autoplay did; it pays nothing and keeps nothing\n"
           "  --replay FILE             play a contest exported with --export-contest again\n"
           "  --export-contest N FILE   write the N-th kept contest (1 is the newest) to FILE (a new\n"
           "                            file) and exit\n"
           "  --exit-after-first-frame  open the window, present its first frame, print\n"
           "                            \"first frame presented\" and exit (a plain windowed run only)\n";
}

// Expects the arguments without the program name, since the first element is already read as an
// option. On an error, options read before it stay set in the result, so the error has to be
// looked at first.
ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            // Moving i on keeps the loop from reading the value as an option. The next argument is
            // taken whatever it looks like: "--prefs --headless" stores "--headless" as the path.
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--exit-after-first-frame") {
            o.exitAfterFirstFrame = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--seed") {
            uint64_t seed = 0;
            if (!value(v)) break;
            if (!parseUnsigned(v, seed)) {
                r.error = "--seed takes a whole number, not '" + v + "'";
                break;
            }
            o.seed = seed;
        } else if (a == "--quit-after") {
            double s = 0;
            if (!value(v)) break;
            if (!parseSeconds(v, s)) {
                r.error = "--quit-after takes seconds, not '" + v + "'";
                break;
            }
            o.quitAfter = s;
        } else if (a == "--autoplay") {
            uint64_t n = 0;
            if (!value(v)) break;
            // The range is checked while n is still 64 bits wide, so the cast to int below cannot
            // lose anything.
            if (!parseUnsigned(v, n) || n < 1 || n > 100000) {
                r.error = "--autoplay takes a number of contests from 1 to 100000, not '" + v + "'";
                break;
            }
            o.autoplay = static_cast<int>(n);
        } else if (a == "--prefs") {
            if (!value(o.prefsPath)) break;
        } else if (a == "--script") {
            if (!value(o.scriptPath)) break;
        } else if (a == "--screenshot") {
            if (!value(o.screenshotPath)) break;
        } else if (a == "--ad-server") {
            if (!value(o.adServer)) break;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) break;
        } else if (a == "--art") {
            if (!value(o.artDir)) break;
        } else if (a == "--backup") {
            if (!value(o.backupPath)) break;
        } else if (a == "--restore") {
            if (!value(o.restorePath)) break;
        } else if (a == "--replay") {
            if (!value(v)) break;
            // A number names a kept contest; anything else is a file.
            uint64_t n = 0;
            // "3" picks the third newest contest, while "3.txt" fails the parse and becomes a
            // path. A file named just "3" can be reached as "./3".
            if (parseUnsigned(v, n)) {
                if (n < 1 || n > 100000) {
                    r.error = "--replay takes a kept contest from 1 (the newest), not '" + v + "'";
                    break;
                }
                o.replayNumber = static_cast<int>(n);
            } else {
                o.replayPath = v;
            }
        } else if (a == "--export-contest") {
            uint64_t n = 0;
            if (!value(v)) break;
            if (!parseUnsigned(v, n) || n < 1 || n > 100000) {
                r.error = "--export-contest takes a kept contest from 1 (the newest), not '" + v + "'";
                break;
            }
            o.exportNumber = static_cast<int>(n);
            // Second value of the same option: the number must come first, then the file.
            if (!value(o.exportPath)) break;
        } else {
            r.error = "unknown option '" + a + "'";
            break;
        }
    }
    // Checked after the loop, so the order in which the options were given does not matter.
    if (r.error.empty() && o.exitAfterFirstFrame && (o.headless || !o.scriptPath.empty() || o.autoplay > 0))
        r.error = "--exit-after-first-frame is for a plain windowed run, not with --headless, --script or --autoplay";
    if (r.error.empty() && !o.backupPath.empty() && !o.restorePath.empty())
        r.error = "--backup and --restore cannot be given together";
    const bool replay = o.replays();
    if (r.error.empty() && replay && (o.autoplay > 0 || !o.scriptPath.empty() || o.exportNumber > 0))
        r.error = "--replay plays by itself, not with --autoplay, --script or --export-contest";
    return r;
}
