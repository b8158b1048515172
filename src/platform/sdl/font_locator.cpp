/*
 * Finds the font file for text labels, separately for regular and bold. labelFontFile runs locate
 * on the first request for a weight and keeps the answer. The web build looks in one fixed folder;
 * elsewhere fontconfig is asked first, then the standard folder, and last any other font
 * fontconfig offered is accepted. An empty path means that no font was found.
 */
#include "platform/sdl/font_locator.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <mutex>
#include <string>

#include "platform/log.h"

namespace engine::sdl {

namespace {

constexpr const char* kFamily = "DejaVu Sans";
constexpr const char* kPackage = "fonts-dejavu-core";

struct Match {
    std::filesystem::path file;
    // fontconfig returns the nearest font it has, not necessarily the one asked for, so the family
    // is compared by name.
    bool isDejaVu = false;
};

std::string_view fileName(bool bold) { return bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"; }

#ifdef __EMSCRIPTEN__
// The web page carries the two font files in its data, at a fixed place.
std::filesystem::path locate(bool bold) {
    std::filesystem::path packed = std::filesystem::path(kWebFontFolder) / fileName(bold);
    std::error_code ec;
    if (std::filesystem::is_regular_file(packed, ec)) return packed;
    Log::write("text: no font in the page's data at " + packed.generic_string() + "; text labels are not drawn");
    return {};
}
#else
// A private fontconfig configuration, released again, so nothing of
// fontconfig stays alive for the rest of the process.
Match fontconfigMatch(bool bold) {
    Match result;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return result;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions must run before FcFontMatch, which expects a pattern completed by the
    // configuration's rules and the defaults.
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
            result.isDejaVu = FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch &&
                              std::string(reinterpret_cast<const char*>(family)) == kFamily;
        }
        FcPatternDestroy(found);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return result;
}

std::filesystem::path locate(bool bold) {
    const std::string style = bold ? "DejaVu Sans Bold" : "DejaVu Sans";
    Match m = fontconfigMatch(bold);
    std::error_code ec;
    if (m.isDejaVu && std::filesystem::is_regular_file(m.file, ec)) return m.file;
    std::filesystem::path standard = std::filesystem::path("/usr/share/fonts/truetype/dejavu") / fileName(bold);
    if (std::filesystem::is_regular_file(standard, ec)) return standard;
    // Any other font will do here, as long as its file exists.
    if (!m.file.empty() && std::filesystem::is_regular_file(m.file, ec)) {
        Log::write("text: " + style + " not found (install " + kPackage + "); using " + m.file.generic_string());
        return m.file;
    }
    Log::write("text: no font found (install " + std::string(kPackage) + "); text labels are not drawn");
    return {};
}
#endif

}  // namespace

const std::filesystem::path& labelFontFile(bool bold) {
    // Index 0 is regular and 1 is bold, each with its own flag, so looking up one does not mark
    // the other as done. An empty result is kept too, so a missing font is logged once per weight.
    // The returned reference stays valid while the process runs.
    static std::once_flag once[2];
    static std::filesystem::path files[2];
    std::call_once(once[bold], [bold] { files[bold] = locate(bold); });
    return files[bold];
}

}  // namespace engine::sdl
