/*
 * Turns a resource path into a picture or a sound by choosing the drawer from the path's text. A
 * path made of a known prefix and a number goes to a table of family drawers, partly derived from
 * the game's catalogue. Other paths are compared in turn by renderSingle, which passes what it
 * does not recognise to the UI and judging drawers and throws when neither takes it. An icon is
 * made from its item's picture, so the item is drawn first unless the caller supplies it.
 */
#include "registry.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "app_icon.h"
#include "drawers.h"
#include "figure.h"
#include "judging_art.h"
#include "sounds.h"
#include "ui.h"

namespace artpack {

namespace {

using RigDraw = std::function<void(cairo_t*, int)>;

Canvas rigCanvas(const RigDraw& draw, int n) {
    Canvas c(rig::kCanvasWidth, rig::kCanvasHeight);
    draw(c.cr(), n);
    return c;
}

// Small sprites: the canvas centre sits on the anchor, the drawing stays in
// rig coordinates.
Canvas anchored(Form form, rig::Point anchor, const RigDraw& draw, int n) {
    const Size sz = fixedSize(form);
    const int detail = detailOf(form);
    Canvas c(sz.width * detail, sz.height * detail);
    // Scaling before centring keeps size, anchor and drawing in world units. With a detail of 2, a
    // 100 x 40 sprite would get a 200 x 80 canvas from unchanged drawing code.
    cairo_scale(c.cr(), detail, detail);
    fig::centreOnAnchor(c.cr(), sz.width, sz.height, anchor);
    draw(c.cr(), n);
    return c;
}

rig::Point faceGroup(rig::Point p) { return {rig::kFaceGroup.x + p.x, rig::kFaceGroup.y + p.y}; }

// Number 0 is the default look, with an anchor of its own. Items count from 1, so item 1 reads
// entry 0, and the table needs an entry for every item of the catalogue.
rig::Point browAnchor(int n) { return faceGroup(n == 0 ? rig::kEyeBrowDefault : rig::kEyeBrowPos[n - 1]); }
rig::Point mascaraAnchor(int n) { return faceGroup(n == 0 ? rig::kMascaraDefault : rig::kMascaraPos[n - 1]); }
rig::Point lipsAnchor() { return faceGroup(rig::kLipsAnchor); }

struct FamilyDrawer {
    Form form;
    std::function<Canvas(int)> draw;
};

Theme themeNamed(const std::string& name) {
    for (Theme t : kThemes)
        if (themeName(t) == name) return t;
    throw std::runtime_error("no drawer for the theme " + name);
}

// The drawer of a wardrobe category, by the catalogue's button prefix.
FamilyDrawer categoryDrawer(const std::string& key) {
    // Adapts a plain drawing function to the table's signature; the pointer is captured by value
    // because the drawer outlives this call.
    auto rigFamily = [](void (*fn)(cairo_t*, int)) {
        return FamilyDrawer{Form::Rig, [fn](int n) { return rigCanvas(fn, n); }};
    };
    // The keys must match the catalogue's spelling exactly, as in "Earing" and "Lense". A new
    // category needs a branch here as well as a slot in kCatalogueSlots.
    if (key == "Hair") return rigFamily(drawHair);
    if (key == "Earing") return rigFamily(drawEarrings);
    if (key == "Necklace") return rigFamily(drawNecklace);
    if (key == "Mask") return rigFamily(drawMask);
    if (key == "Band") return rigFamily(drawBand);
    if (key == "EyeShade") return rigFamily(drawEyeShadow);
    if (key == "BlushOn") return rigFamily(drawBlush);
    if (key == "Lense") return rigFamily(drawLens);
    if (key == "Shoes")
        return {Form::Shoes, [](int n) { return anchored(Form::Shoes, rig::kShoesAnchor, drawShoes, n); }};
    if (key == "Bag") return {Form::Bag, [](int n) { return anchored(Form::Bag, rig::kBagAnchor, drawBag, n); }};
    if (key == "Lipstick") return {Form::Lips, [](int n) { return anchored(Form::Lips, lipsAnchor(), drawLips, n); }};
    // Brows and mascara look up their anchor at each draw, since it changes with the item number.
    if (key == "Mascara")
        return {Form::Mascara, [](int n) { return anchored(Form::Mascara, mascaraAnchor(n), drawMascara, n); }};
    if (key == "EyeBrow") return {Form::Brow, [](int n) { return anchored(Form::Brow, browAnchor(n), drawBrows, n); }};
    throw std::runtime_error("no drawer for the category " + key);
}

FamilyDrawer catalogueDrawer(const CatalogueFamily& f) {
    // A category's key is no theme name, so it has to leave before themeNamed, which would throw
    // on it.
    if (f.kind == FamilyKind::Category) return categoryDrawer(f.key);
    const Theme theme = themeNamed(f.key);
    if (f.kind == FamilyKind::Dresses)
        return {Form::Rig,
                [theme](int n) { return rigCanvas([theme](cairo_t* cr, int k) { drawDress(cr, theme, k); }, n); }};
    return {Form::Screen, [theme](int n) {
                Canvas c(1080, 1920);
                drawBackground(c, theme, n);
                return c;
            }};
}

// Every numbered family's drawer by its path prefix: the catalogue's
// families where the catalogue puts them, and the pack's own.
const std::map<std::string, FamilyDrawer, std::less<>>& families() {
    // An unknown theme or category throws while the table is being built, so it stops even the
    // drawing of an unrelated picture. The table then stays unset and the next call tries again.
    static const std::map<std::string, FamilyDrawer, std::less<>> m = [] {
        std::map<std::string, FamilyDrawer, std::less<>> f;
        for (const CatalogueFamily& c : gameData().families) f[c.prefix] = catalogueDrawer(c);
        f["RandomChar/Opponent_"] = {Form::Sprite, drawOpponentPortrait};
        f["Names_Char/Name"] = {Form::Sprite, drawNameLabel};
        f["Particles/Streamer_"] = {Form::Sprite, drawStreamer};
        f["Bowl/Bowl_"] = {Form::Sprite, drawBowlFrame};
        return f;
    }();
    return m;
}

Canvas renderSingle(const std::string& path) {
    // The lambda may share its name with the namespace: a name before :: is looked up among
    // namespaces and types only, so rig::kCanvasWidth still finds the constant.
    auto rig = [](auto fn) {
        Canvas c(rig::kCanvasWidth, rig::kCanvasHeight);
        fn(c.cr());
        return c;
    };
    for (int tone = 1; tone <= 4; ++tone) {
        const std::string t = std::to_string(tone);
        if (path == "SkinFolder/Skin_" + t || path == "SSSKins/Skin_" + t)
            return rig([tone](cairo_t* cr) { fig::drawBody(cr, tone); });
        if (path == "SkinFolder/Skin_" + t + "_Hand") return rig([tone](cairo_t* cr) { fig::drawHand(cr, tone); });
        if (path == "SkinFolder/Skin_" + t + "_EyeClose")
            return rig([tone](cairo_t* cr) { fig::drawEyesClosed(cr, tone); });
    }
    if (path == "SkinFolder/EyeOpen") return rig([](cairo_t* cr) { fig::drawEyesOpen(cr); });
    if (path == "DressDefault") return rig([](cairo_t* cr) { drawDefaultDress(cr); });
    if (path == "HairDefault") return rig([](cairo_t* cr) { drawHair(cr, 0); });
    if (path == "LipsDefault") return anchored(Form::Lips, lipsAnchor(), drawLips, 0);
    if (path == "EyeBrowDefault") return anchored(Form::Brow, browAnchor(0), drawBrows, 0);
    if (path == "MascaraDefault") return anchored(Form::Mascara, mascaraAnchor(0), drawMascara, 0);
    const std::string wings = "HalloweenTheme_Dresses/WingsHalloween_Dress_";
    if (path.rfind(wings, 0) == 0) {
        // The number is the dress's own, not a running index: a path ending in "Dress_4" calls
        // drawWings with 4.
        int n = std::stoi(path.substr(wings.size()));
        return rig([n](cairo_t* cr) { drawWings(cr, n); });
    }
    const std::string back = "PromNightTheme_Dresses/PromBack_Dress_";
    if (path.rfind(back, 0) == 0) {
        int n = std::stoi(path.substr(back.size()));
        return rig([n](cairo_t* cr) { drawPromBack(cr, n); });
    }
    if (path == "Icons/clear") return drawClearIcon();
    if (path.rfind(kAppIconPrefix, 0) == 0) return drawAppIcon(std::stoi(path.substr(kAppIconPrefix.size())));
    if (auto ui = drawUiSprite(path)) return std::move(*ui);
    if (auto judging = drawJudgingSprite(path)) return std::move(*judging);
    throw std::runtime_error("no drawer for " + path);
}

// Finds the family of a numbered path.
const FamilyDrawer* familyOf(std::string_view path, int& n) {
    for (const auto& [prefix, drawer] : families()) {
        // The path must be longer than the prefix, so at least one character is left for the
        // number.
        if (path.size() > prefix.size() && path.substr(0, prefix.size()) == prefix) {
            std::string_view rest = path.substr(prefix.size());
            // The rest must be digits only: "Bowl/Bowl_3" gives 3, while a suffix after the number
            // sends the search on to the next prefix. The family's count is not consulted here.
            if (rest.find_first_not_of("0123456789") != std::string_view::npos) continue;
            n = std::stoi(std::string(rest));
            return &drawer;
        }
    }
    return nullptr;
}

// The item an icon shows: "Icons/HairFolder/Hair_3" shows "HairFolder/Hair_3".
std::string_view iconSubject(const Resource& icon) { return std::string_view(icon.path).substr(kIconFolder.size()); }

}  // namespace

Canvas renderItem(std::string_view path) {
    int n = 0;
    if (const FamilyDrawer* f = familyOf(path, n)) return f->draw(n);
    return renderSingle(std::string(path));
}

Canvas renderIcon(const Resource& icon, const Canvas& itemPicture) {
    return drawItemIcon(iconSubject(icon), itemPicture);
}

Canvas renderPicture(const Resource& r) {
    // "Icons/clear" has the icon form but no item behind it, so it is drawn directly like any
    // other single.
    if (r.form == Form::Icon && r.path != "Icons/clear") return renderIcon(r, renderItem(iconSubject(r)));
    Canvas c = renderItem(r.path);
    const Size want = fixedSize(r.form);
    const int detail = detailOf(r.form);
    // A width of 0 means the drawer picks the size, so sprites skip the check. A screen has detail
    // 1 and must be exactly 1080 x 1920.
    if (want.width && (c.width() != want.width * detail || c.height() != want.height * detail))
        throw std::runtime_error("wrong size for " + r.path);
    return c;
}

std::vector<std::int16_t> renderSound(const Resource& r) {
    // The synthesisers know a sound by the last part of its path: "Sounds/MenuMusic" becomes
    // "MenuMusic", and its form selects synthMusic.
    std::string_view name = spriteName(r.path);
    return r.form == Form::Music ? synthMusic(name) : synthEffect(name);
}

}  // namespace artpack
