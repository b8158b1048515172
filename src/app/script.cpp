/*
 * Turns the text of a script into a list of commands without touching the game. parseScript picks
 * a form by the first word of each line, then checks the word count and the numbers; whether a
 * named object or record field exists only shows when the command runs. Comparisons go from
 * restAfter through splitComparison to setValue, working on the line itself, because a split into
 * words would lose the spacing inside a value. The first bad line ends the parse with a message,
 * so a caller must look at the error before using the commands.
 */
#include "app/script.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <sstream>

#include "engine/clock.h"
#include "engine/keyboard_focus.h"
#include "engine/log.h"

namespace {

// Every kind of white space a line may hold, as `words` splits on it.
constexpr const char* kBlank = " \t\r\f\v";

// An all-blank string gives an empty one; the test on a also keeps substr from being called with
// npos. Since \r counts as blank, lines ending in \r\n parse like any others.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(kBlank), b = s.find_last_not_of(kBlank);
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Accepts only a string that is a number to its last character: for "5s" stod uses one character
// of two, so the result is false. stod throws on text such as "abc" and on values too large for a
// double, and reads "inf" and "nan", which isfinite turns away. out may have been written even
// when the result is false.
bool number(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// A drag moves the pointer in canvas units; past this it is no gesture.
constexpr double kLongestDrag = 100000;

// An unquoted whole number too large for a stored integer would silently
// become text, which the game's integer reads see as 0.
bool wholeNumberOutOfRange(const ScriptCommand& c) {
    const std::string& v = c.value;
    const size_t digitsFrom = !v.empty() && v[0] == '-' ? 1 : 0;
    // Quoted values, an empty value, a lone "-" and anything with a non-digit are text by intent,
    // so they are never out of range.
    if (c.valueQuoted || v.size() == digitsFrom || v.find_first_not_of("0123456789", digitsFrom) != std::string::npos)
        return false;
    long long n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // from_chars reports an error when the digits overflow even long long; the comparison catches
    // the rest, such as 3000000000, which fits long long but not int.
    return ec != std::errc() || n < INT_MIN || n > INT_MAX;
}

// The runner counts a wait in frames; a longer one would wrap round to a
// short (or no) wait and let the next line pass too early.
bool seconds(const std::string& s, double& out) {
    return number(s, out) && out >= 0 && out / engine::kFixedStep <= INT_MAX;
}

// The text after the operator: the rest of the line, quotes removed.
void setValue(ScriptCommand& c, std::string rest) {
    // Trimming comes before the quotes are taken off, so blanks inside the quotes survive. The
    // length test keeps a single quote mark from serving as both the opening and the closing one.
    // Only the outer pair goes; quote marks further in stay part of the value.
    rest = trim(rest);
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
        c.value = rest.substr(1, rest.size() - 2);
        c.valueQuoted = true;
    } else {
        c.value = rest;
    }
}

// "KEY == VALUE", "KEY != VALUE", or for set "KEY = VALUE": splits at the
// first operator standing alone between spaces.
bool splitComparison(const std::string& rest, bool forSet, ScriptCommand& c, std::string& error) {
    const std::vector<std::string> ops = forSet ? std::vector<std::string>{"="} : std::vector<std::string>{"==", "!="};
    // The added space lets an operator at the end of the line match, so "KEY ==" is a comparison
    // with an empty value.
    std::string padded = rest + " ";
    size_t best = std::string::npos;
    std::string found;
    for (auto& op : ops) {
        size_t at = padded.find(" " + op + " ");
        // npos is the largest size_t, so an operator that was not found never wins. In "a == b !=
        // c" the "==" at 1 beats the "!=" at 6, and the value is "b != c".
        if (at < best) {
            best = at;
            found = op;
        }
    }
    if (best == std::string::npos) {
        error = forSet ? "expected 'NAME = VALUE'" : "expected 'NAME == VALUE' or 'NAME != VALUE'";
        return false;
    }
    c.target = trim(rest.substr(0, best));
    c.negate = found == "!=";
    // best is the space before the operator, so 2 covers the spaces on both sides. For "coins ==
    // 5", best is 5 and the value starts at 5 + 2 + 2 = 9. With nothing after the operator this
    // can lie past the end of rest, hence the test before substr.
    size_t valueStart = best + found.size() + 2;
    setValue(c, valueStart < rest.size() ? rest.substr(valueStart) : "");
    if (c.target.empty()) {
        error = "a name is missing before '" + found + "'";
        return false;
    }
    return true;
}

// Skips whole words but returns the remainder as written, with its inner spacing. For "expect text
// Title == A  B" and 2 words it gives "Title == A  B". A line that ends with the last skipped word
// gives an empty string.
std::string restAfter(const std::string& line, size_t wordsToSkip) {
    size_t pos = 0;
    for (size_t i = 0; i < wordsToSkip; ++i) {
        pos = line.find_first_not_of(kBlank, pos);
        pos = line.find_first_of(kBlank, pos);
        if (pos == std::string::npos) return "";
    }
    return trim(line.substr(pos));
}

}  // namespace

ParsedScript parseScript(const std::string& text) {
    ParsedScript out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = trim(raw);
        // A "#" counts only as the first character after the blanks; later in a line it is
        // ordinary text.
        if (line.empty() || line[0] == '#') continue;
        auto w = words(line);
        ScriptCommand c{};
        c.line = lineNo;
        std::string error;
        // Only records the message; each caller must break out of the loop itself, or the bad
        // command would be added to the list. The runner puts the file name in front, which makes
        // "FILE:LINE: what".
        auto fail = [&](const std::string& what) { out.error = std::to_string(lineNo) + ": " + what; };
        const std::string& verb = w[0];
        if (verb == "wait") {
            c.kind = ScriptCommand::Kind::Wait;
            if (w.size() != 2 || !seconds(w[1], c.seconds)) {
                fail("expected 'wait SECONDS'");
                break;
            }
        } else if (verb == "tap") {
            c.kind = ScriptCommand::Kind::Tap;
            if (w.size() != 2) {
                fail("expected 'tap NAME'");
                break;
            }
            c.target = w[1];
        } else if (verb == "key") {
            c.kind = ScriptCommand::Kind::Key;
            // The key name is checked here because the runner dereferences the same lookup without
            // a test.
            if (w.size() != 2 || !engine::navKeyNamed(w[1])) {
                fail("expected 'key tab|shift+tab|up|down|left|right|enter|space|escape'");
                break;
            }
            c.target = w[1];
        } else if (verb == "type" && w.size() >= 2) {
            // What a keyboard types into the field that takes text.
            c.kind = ScriptCommand::Kind::Type;
            // Taken as it stands apart from the blanks at both ends: quote marks are typed too,
            // unlike in a VALUE.
            c.value = restAfter(line, 1);
        } else if (verb == "drag") {
            c.kind = ScriptCommand::Kind::Drag;
            double dx = 0, dy = 0;
            if (w.size() != 5 || w[2] != "by" || !number(w[3], dx) || !number(w[4], dy) ||
                std::fabs(dx) > kLongestDrag || std::fabs(dy) > kLongestDrag) {
                fail("expected 'drag NAME by DX DY' (each at most 100000 either way)");
                break;
            }
            c.target = w[1];
            c.dx = float(dx);
            c.dy = float(dy);
        } else if (verb == "until") {
            bool ok = (w.size() == 3 || (w.size() == 5 && w[3] == "within")) && (w[1] == "scene" || w[1] == "active");
            // The limit when no "within" is given; seconds overwrites it otherwise.
            c.seconds = 60;
            if (ok && w.size() == 5) ok = seconds(w[4], c.seconds);
            if (!ok) {
                fail("expected 'until scene|active NAME [within SECONDS]'");
                break;
            }
            c.kind = w[1] == "scene" ? ScriptCommand::Kind::UntilScene : ScriptCommand::Kind::UntilActive;
            c.target = w[2];
        } else if (verb == "expect" && w.size() >= 2) {
            const std::string& what = w[1];
            std::string rest = restAfter(line, 2);
            if (what == "scene") {
                c.kind = ScriptCommand::Kind::ExpectScene;
                auto parts = words(rest);
                if (parts.size() == 2 && parts[0] == "!=") {
                    c.negate = true;
                    c.target = parts[1];
                } else if (parts.size() == 2 && parts[0] == "==") c.target = parts[1];
                else if (parts.size() == 1) c.target = parts[0];
                else {
                    fail("expected 'expect scene [!=] NAME'");
                    break;
                }
            } else if (what == "focus" && w.size() == 3) {
                c.kind = ScriptCommand::Kind::ExpectFocus;
                c.target = w[2];
            } else if ((what == "active" || what == "inactive") && w.size() == 3) {
                c.kind = what == "active" ? ScriptCommand::Kind::ExpectActive : ScriptCommand::Kind::ExpectInactive;
                c.target = w[2];
            } else if (what == "pref" || what == "record" || what == "sprite" || what == "text") {
                c.kind = what == "pref"     ? ScriptCommand::Kind::ExpectPref
                         : what == "record" ? ScriptCommand::Kind::ExpectRecord
                         : what == "sprite" ? ScriptCommand::Kind::ExpectSprite
                                            : ScriptCommand::Kind::ExpectText;
                if (!splitComparison(rest, false, c, error)) {
                    fail(error);
                    break;
                }
            } else {
                fail("unknown expectation '" + what + "'");
                break;
            }
        } else if (verb == "set" && w.size() >= 2 && (w[1] == "pref" || w[1] == "record")) {
            c.kind = w[1] == "pref" ? ScriptCommand::Kind::SetPref : ScriptCommand::Kind::SetRecord;
            if (!splitComparison(restAfter(line, 2), true, c, error)) {
                fail(error);
                break;
            }
            // Only prefs are checked here, because an unquoted number decides their stored type.
            // Whether a record field holds a number or text is not known until the command runs,
            // and setRecord refuses a number that does not fit.
            if (c.kind == ScriptCommand::Kind::SetPref && wholeNumberOutOfRange(c)) {
                fail("'" + engine::printable(c.value, 40) +
                     "' is out of range for a stored whole number (-2147483648 to 2147483647); quote it to store text");
                break;
            }
        } else if (verb == "load" && w.size() == 3 && w[1] == "scene") {
            c.kind = ScriptCommand::Kind::LoadScene;
            c.target = w[2];
        } else if (verb == "screenshot" && w.size() == 2) {
            c.kind = ScriptCommand::Kind::Screenshot;
            c.target = w[1];
        } else {
            fail("unknown command '" + engine::printable(line, 80) + "'");
            break;
        }
        out.commands.push_back(c);
    }
    return out;
}
