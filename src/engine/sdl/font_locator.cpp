/*
 * Picks the font file for text labels and remembers the answer for each style. labelFontFile runs
 * locate for the style asked for; on the web that checks a fixed folder, elsewhere it goes through
 * findLabelFont with the package folders and a fontconfig search. findLabelFont receives both as
 * arguments, so it can also run against other folders or another search. An empty path is a
 * possible result and means that labels are not drawn.
 */
#include "engine/sdl/font_locator.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <mutex>
#include <string>

#include "engine/log.h"

namespace engine::sdl {

namespace {

constexpr const char* kFamily = "DejaVu Sans";
constexpr const char* kPackage = "fonts-dejavu-core";

std::string_view fileName(bool bold) { return bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"; }

#ifdef __EMSCRIPTEN__
// The web page carries the two font files in its data, at a fixed place.
std::filesystem::path locate(bool bold) {
    std::filesystem::path packed = std::filesystem::path(kWebFontFolder) / fileName(bold);
    // The error_code overload reports a failed look-up as false instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(packed, ec)) return packed;
    Log::write("text: no font in the page's data at " + packed.generic_string() + "; text labels are not drawn");
    return {};
}
#else
// Where the DejaVu packages of the common distributions put the files.
// Reading fontconfig's configuration takes longer than the first frame's
// drawing, so these are looked at first.
const std::vector<std::filesystem::path>& packageFolders() {
    static const std::vector<std::filesystem::path> folders{"/usr/share/fonts/truetype/dejavu",
                                                            "/usr/share/fonts/dejavu-sans-fonts",
                                                            "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu"};
    return folders;
}

// A private fontconfig configuration, released again, so nothing of
// fontconfig stays alive for the rest of the process.
FontMatch fontconfigMatch(bool bold) {
    FontMatch result;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return result;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions have to come before the match: they apply the configuration's rules and
    // fill in properties the pattern leaves open.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult status = FcResultNoMatch;
    if (FcPattern* found = FcFontMatch(config, pattern, &status)) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
            // The string belongs to the found pattern, so it is copied into the path before that
            // pattern is destroyed.
            result.file = reinterpret_cast<const char*>(file);
            // fontconfig answers with the nearest font it has, so the family name is compared to
            // tell a true hit from a substitute.
            result.isDejaVu = FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch &&
                              std::string(reinterpret_cast<const char*>(family)) == kFamily;
        }
        FcPatternDestroy(found);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return result;
}

std::filesystem::path locate(bool bold) { return findLabelFont(bold, packageFolders(), fontconfigMatch); }
#endif

}  // namespace

std::filesystem::path findLabelFont(bool bold, const std::vector<std::filesystem::path>& folders,
                                    const FontSearch& search) {
    std::error_code ec;
    for (const auto& folder : folders)
        if (auto file = folder / fileName(bold); std::filesystem::is_regular_file(file, ec)) return file;
    const std::string style = bold ? "DejaVu Sans Bold" : "DejaVu Sans";
    FontMatch m = search(bold);
    // The search may name a file that is not there, so the path is checked before it is used.
    if (m.file.empty() || !std::filesystem::is_regular_file(m.file, ec)) {
        Log::write("text: no font found (install " + std::string(kPackage) + "); text labels are not drawn");
        return {};
    }
    if (!m.isDejaVu)
        Log::write("text: " + style + " not found (install " + kPackage + "); using " +
                   printable(m.file.generic_string()));
    return m.file;
}

const std::filesystem::path& labelFontFile(bool bold) {
    static std::once_flag once[2];
    static std::filesystem::path files[2];
    // Index 0 is regular and 1 is bold. Threads asking at the same moment wait for the first
    // look-up, and an empty answer is kept too, so a missing font is not searched for or logged
    // again.
    std::call_once(once[bold], [bold] { files[bold] = locate(bold); });
    return files[bold];
}

}  // namespace engine::sdl
