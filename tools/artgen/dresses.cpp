// Theme dresses. Each dress is a combination of a bodice (neckline, sleeves),
// a skirt or trousers (silhouette, length), fabric (palette, pattern) and
// trims, all fitted to the figure's outline. The combination for dress n of a
// theme is taken from that theme's option tables, so neighbours differ in
// cut as well as colour.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "drawers.h"
#include "figure.h"
#include "paths.h"

namespace artpack {

using namespace fig;

// Turns a theme and a dress number into a Spec, then paints that Spec in layers with cairo. The
// specs for numbers 1 to 40 of each theme are built together on first use, in number order,
// because a dress changes when an earlier one already has its outline. A path function lays down
// each large shape, and paintFabric fills, shades and outlines it, using the path up. Skirt,
// folds, ruffle and net all take their size from skirtHalf and hemAt, so they stay in step. Layer
// order hides the joins, from cape and train at the back to trims in front.
std::string_view themeName(Theme t) {
    // The views point at string literals, which live as long as the program, so a caller may keep
    // them.
    switch (t) {
        case Theme::Wedding:
            return "Wedding";
        case Theme::Beach:
            return "Beach";
        case Theme::Egypt:
            return "Egypt";
        case Theme::Prom:
            return "Prom";
        case Theme::Halloween:
            return "Halloween";
        case Theme::Office:
            return "Office";
        case Theme::Casual:
            return "Casual";
    }
    // Reached by a value outside the enum. A theme added without a case above would also come out
    // with an empty name.
    return "";
}

namespace {

// The neckline decides how high the sides of the bodice reach in bodicePath. Sweetheart,
// Strapless, Halter and OneShoulder also make specFor drop any sleeve but a puff. Round and Collar
// share one top edge; Collar gets the two flaps of shirtCollar on top, unless the main trim is a
// blazer.
enum class Neck { Sweetheart, Strapless, V, Round, Square, OffShoulder, Halter, OneShoulder, High, Collar };
// Long and Bell have the same length and differ at the cuff. Cap counts as no sleeve when outlines
// are compared, though it is still drawn.
enum class Sleeve { None, Cap, Puff, Short, Long, Bell };
// Pants, WidePants and Shorts are drawn as two legs by pantsPath; the others go through skirtPath.
// A value without a case of its own in skirtHalfOfShape gets the width of a Sheath.
enum class Skirt { Ball, ALine, Mermaid, Sheath, Skater, Tiered, HighLow, Pants, WidePants, Shorts };
// Floral, Leaves, Sparkle and Stars are scattered with random draws. The other patterns are
// regular and take nothing from the generator, so changing a dress's pattern also changes what its
// later random steps receive.
enum class Pattern { Solid, Dots, Stripes, Floral, Lace, Sparkle, Plaid, Zigzag, Web, Leaves, Pleats, Stars, Ombre };
// applyTrim draws these over the finished dress, except Cape, which drawDress paints first. As the
// main trim, Blazer, Collar and Overalls also change the sleeve or the neckline in specFor.
enum class Trim {
    None,
    Belt,
    Bow,
    Sash,
    Ruffle,
    Tulle,
    Buttons,
    Collar,
    Blazer,
    Overalls,
    Cape,
    Usekh,
    Corset,
    Flowers
};

// The main colour goes to the skirt or trousers. The accent goes to the pattern and many trims,
// and on a two-piece it also becomes the colour of the top.
struct Fabric {
    Rgb main, accent;
};

// The choices for one dress, with the conflicts between them already settled by specFor. The field
// order matters: drawDefaultDress fills this struct by position.
struct Spec {
    Neck neck;
    Sleeve sleeve;
    Skirt skirt;
    // Canvas y of the hem. It grows downwards, so a larger value is a longer skirt; the drawn edge
    // bends around this height as hemAt says.
    double hemY;
    Pattern pattern;
    // The first trim steers the sleeve and neckline rules in specFor. The second is an extra, and
    // drawDress skips it when it equals the first.
    Trim trim, trim2;
    Fabric fabric;
    Rgb top;        // bodice colour (differs for two-piece looks)
    bool twoPiece;  // top and bottom in different colours
    bool tattered;  // ragged hem
    bool empire;    // waist seam under the bust
    bool train;     // a floor-length skirt that sweeps out behind the feet
    int variant;    // how many earlier dresses of the theme share the skirt: sets its width and hem
};

// The tables a theme's dresses are picked from. Each is read modulo its own length, so none of the
// lists may be empty, and repeating an entry makes it come up more often. Adding or removing an
// entry changes the length and so reshuffles the dresses of that theme.
struct ThemeOptions {
    std::vector<Skirt> skirts;
    std::vector<Neck> necks;
    std::vector<Sleeve> sleeves;
    std::vector<Pattern> patterns;
    std::vector<Trim> trims;
    std::vector<Fabric> fabrics;
    std::vector<double> hems;
    // The chance that a dress is split into two colours: 0 keeps every wedding dress in one piece,
    // while casual uses 0.6.
    double twoPieceChance;
};

// Hem heights from short to long. skirtHalfOfShape compares hems with heights near the knee: kMidi
// is 110 below KNEE_Y and counts as long in its tests at 80 and 100, while kKnee, at 10 below,
// does not.
const double kMini = CROTCH_Y + 70, kKnee = KNEE_Y + 10, kMidi = KNEE_Y + 110, kFloor = TOE_Y + 14;

// The tables are function statics, so each is built once on the first call and the returned
// reference stays valid for the rest of the program.
const ThemeOptions& options(Theme t) {
    // Ball stands first and fifth among the seven skirts, so dresses 1, 5, 8 and 12 are ball
    // gowns. The skirt is never changed by a retry.
    static const ThemeOptions wedding{
        {Skirt::Ball, Skirt::Mermaid, Skirt::ALine, Skirt::Tiered, Skirt::Ball, Skirt::Sheath, Skirt::HighLow},
        {Neck::Sweetheart, Neck::OffShoulder, Neck::V, Neck::Strapless, Neck::Halter, Neck::Square, Neck::High,
         Neck::OneShoulder},
        {Sleeve::None, Sleeve::Cap, Sleeve::Bell, Sleeve::Long, Sleeve::Puff, Sleeve::None},
        {Pattern::Lace, Pattern::Solid, Pattern::Sparkle, Pattern::Floral, Pattern::Lace, Pattern::Pleats},
        {Trim::Sash, Trim::Tulle, Trim::Flowers, Trim::Bow, Trim::Corset, Trim::Ruffle, Trim::None},
        {{hex(0xfbf8f4), hex(0xe8d9c0)},
         {hex(0xfff6ee), hex(0xf2c6cf)},
         {hex(0xf6eedd), hex(0xd8b878)},
         {hex(0xfdfbff), hex(0xc8d4ec)},
         {hex(0xf8e6e6), hex(0xe0a0b0)},
         {hex(0xf3ecf8), hex(0xb8a0d8)}},
        {kFloor, kFloor, kFloor, kMidi, kFloor},
        0.0};
    static const ThemeOptions beach{
        {Skirt::Skater, Skirt::ALine, Skirt::Shorts, Skirt::HighLow, Skirt::Sheath, Skirt::Tiered, Skirt::WidePants},
        {Neck::Halter, Neck::Strapless, Neck::V, Neck::OffShoulder, Neck::Square, Neck::Sweetheart},
        {Sleeve::None, Sleeve::None, Sleeve::Puff, Sleeve::Cap, Sleeve::None},
        {Pattern::Floral, Pattern::Stripes, Pattern::Leaves, Pattern::Dots, Pattern::Solid, Pattern::Ombre},
        {Trim::Belt, Trim::Ruffle, Trim::Bow, Trim::None, Trim::Flowers, Trim::Sash},
        {{hex(0x3cc8d8), hex(0xfff2a0)},
         {hex(0xff7a6a), hex(0xffe0c0)},
         {hex(0xffd23f), hex(0xff8a3c)},
         {hex(0x2a9ad8), hex(0xffffff)},
         {hex(0x7adcb0), hex(0xff9ab0)},
         {hex(0xf06aa0), hex(0xfff0a0)},
         {hex(0xfaf3e0), hex(0x40b0c8)}},
        {kMini, kKnee, kMidi, kFloor, kMini},
        0.3};
    // Six skirts, where the other themes list seven, so variant already moves on at dress 7 here
    // instead of at dress 8.
    static const ThemeOptions egypt{
        {Skirt::Sheath, Skirt::ALine, Skirt::Mermaid, Skirt::HighLow, Skirt::Ball, Skirt::Tiered},
        {Neck::High, Neck::Halter, Neck::V, Neck::OneShoulder, Neck::Square, Neck::Strapless},
        {Sleeve::None, Sleeve::Bell, Sleeve::Cap, Sleeve::None, Sleeve::Long},
        {Pattern::Pleats, Pattern::Zigzag, Pattern::Solid, Pattern::Pleats, Pattern::Sparkle},
        {Trim::Usekh, Trim::Sash, Trim::Belt, Trim::Usekh, Trim::Cape, Trim::Usekh},
        {{hex(0xfaf4e4), hex(0xd4a630)},
         {hex(0x1e4fa0), hex(0xe8c050)},
         {hex(0xf2e2c0), hex(0x2aa8a0)},
         {hex(0xd8a838), hex(0x1e3a8a)},
         {hex(0xb8442a), hex(0xf0c850)},
         {hex(0x2a8a8a), hex(0xf0d060)},
         {hex(0xffffff), hex(0xc0302a)}},
        {kFloor, kFloor, kMidi, kFloor},
        0.1};
    static const ThemeOptions prom{
        {Skirt::Ball, Skirt::Mermaid, Skirt::ALine, Skirt::HighLow, Skirt::Skater, Skirt::Sheath, Skirt::Tiered},
        {Neck::Sweetheart, Neck::V, Neck::OneShoulder, Neck::Halter, Neck::Strapless, Neck::OffShoulder, Neck::Square},
        {Sleeve::None, Sleeve::None, Sleeve::Cap, Sleeve::Long, Sleeve::None, Sleeve::Puff},
        {Pattern::Sparkle, Pattern::Solid, Pattern::Ombre, Pattern::Stars, Pattern::Sparkle, Pattern::Lace},
        {Trim::Tulle, Trim::Sash, Trim::None, Trim::Corset, Trim::Flowers, Trim::Bow, Trim::Ruffle},
        {{hex(0xc8102e), hex(0xffd0d8)},
         {hex(0x1a3a9a), hex(0xa0c0ff)},
         {hex(0x127a4a), hex(0xa0f0c0)},
         {hex(0x6a2aa0), hex(0xe0b0ff)},
         {hex(0xf03a8a), hex(0xffd0f0)},
         {hex(0xd8d8e8), hex(0xa0a0c0)},
         {hex(0x1a1a2a), hex(0xd0a040)},
         {hex(0xe8a030), hex(0xfff0b0)},
         {hex(0x20a0c0), hex(0xc0f8ff)}},
        {kFloor, kFloor, kFloor, kKnee, kFloor, kMini},
        0.1};
    static const ThemeOptions halloween{
        {Skirt::Tiered, Skirt::ALine, Skirt::Skater, Skirt::HighLow, Skirt::Mermaid, Skirt::Ball, Skirt::Sheath},
        {Neck::High, Neck::Sweetheart, Neck::V, Neck::OffShoulder, Neck::Collar, Neck::Square, Neck::Halter},
        {Sleeve::Bell, Sleeve::None, Sleeve::Puff, Sleeve::Long, Sleeve::None, Sleeve::Cap},
        {Pattern::Web, Pattern::Stripes, Pattern::Solid, Pattern::Stars, Pattern::Dots, Pattern::Ombre, Pattern::Lace},
        {Trim::Corset, Trim::Cape, Trim::Ruffle, Trim::Belt, Trim::Bow, Trim::Tulle},
        {{hex(0x1e1624), hex(0xff7a1a)},
         {hex(0x5a1e8a), hex(0x8aff5a)},
         {hex(0xff7a1a), hex(0x1e1624)},
         {hex(0x8a0a1a), hex(0x1a1010)},
         {hex(0x2a2a3a), hex(0xb090ff)},
         {hex(0xe8e0f0), hex(0x5a3a8a)},
         {hex(0x3a6a2a), hex(0xffa030)}},
        {kKnee, kFloor, kMini, kMidi, kFloor},
        0.15};
    // The Blazer and Collar trims appear in this table alone, and it lists no neckline that strips
    // sleeves. The long sleeves those trims force in specFor therefore stay on.
    static const ThemeOptions office{
        {Skirt::Sheath, Skirt::Pants, Skirt::ALine, Skirt::WidePants, Skirt::Sheath, Skirt::Skater, Skirt::Pants},
        {Neck::Collar, Neck::V, Neck::Round, Neck::Square, Neck::High, Neck::Collar, Neck::Round},
        {Sleeve::Long, Sleeve::Short, Sleeve::Long, Sleeve::None, Sleeve::Cap, Sleeve::Long},
        {Pattern::Solid, Pattern::Stripes, Pattern::Plaid, Pattern::Solid, Pattern::Pleats, Pattern::Dots},
        {Trim::Blazer, Trim::Belt, Trim::Buttons, Trim::Blazer, Trim::Collar, Trim::Bow, Trim::None},
        {{hex(0x22304a), hex(0xf4f4f8)},
         {hex(0x5a5a64), hex(0xe8e0f0)},
         {hex(0x1c1c22), hex(0xd8c8a8)},
         {hex(0xc8b89a), hex(0x3a2a20)},
         {hex(0x7a1e2e), hex(0xf2e8e0)},
         {hex(0xf2f0ec), hex(0x2a3a5a)},
         {hex(0x3a5a7a), hex(0xdfe8f4)},
         {hex(0x4a6a4a), hex(0xf0ece0)}},
        {kKnee, kKnee, kMidi, kKnee},
        0.45};
    // The one table with Overalls, which makes specFor switch the neckline to Round so that the
    // top closes above the bib.
    static const ThemeOptions casual{
        {Skirt::Pants, Skirt::Skater, Skirt::Shorts, Skirt::ALine, Skirt::WidePants, Skirt::Sheath, Skirt::Tiered},
        {Neck::Round, Neck::V, Neck::Square, Neck::OffShoulder, Neck::Collar, Neck::Halter, Neck::Round},
        {Sleeve::Short, Sleeve::Long, Sleeve::None, Sleeve::Puff, Sleeve::Short, Sleeve::Cap},
        {Pattern::Solid, Pattern::Stripes, Pattern::Dots, Pattern::Plaid, Pattern::Floral, Pattern::Stars,
         Pattern::Solid},
        {Trim::Overalls, Trim::Belt, Trim::None, Trim::Buttons, Trim::Bow, Trim::None, Trim::Overalls},
        {{hex(0x3a6ab0), hex(0xffffff)},
         {hex(0xe84a5a), hex(0xfff0e0)},
         {hex(0xf2c23a), hex(0x3a3a4a)},
         {hex(0x6ab07a), hex(0xfff8e8)},
         {hex(0xf0a0c0), hex(0x5a7ad0)},
         {hex(0x8a6ad0), hex(0xf0e8ff)},
         {hex(0xf5f0e6), hex(0xe07050)},
         {hex(0x2a2a34), hex(0xff6a9a)}},
        {kMini, kKnee, kMini, kMidi},
        0.6};
    switch (t) {
        case Theme::Wedding:
            return wedding;
        case Theme::Beach:
            return beach;
        case Theme::Egypt:
            return egypt;
        case Theme::Prom:
            return prom;
        case Theme::Halloween:
            return halloween;
        case Theme::Office:
            return office;
        // Casual has no case of its own and shares this branch with any unlisted value.
        default:
            return casual;
    }
}

// The index must not be negative: the cast would turn it into a huge number and the modulo would
// pick an unrelated entry. An empty table would divide by zero.
template <class T> const T& cycle(const std::vector<T>& v, int i) { return v[static_cast<std::size_t>(i) % v.size()]; }

// Steps through a table with a stride that shares no factor with its length,
// so consecutive dresses never land on the same entry.
template <class T> const T& stride(const std::vector<T>& v, int n, int salt) {
    const std::size_t len = v.size();
    std::size_t k = 1;
    // Takes the first candidate with no common factor with the length, so the walk visits every
    // entry before it repeats. With 6 entries 3 is rejected and 5 is used: at salt 0, n = 1, 2, 3
    // gives entries 0, 5, 4. If none of the candidates fits, the step stays 1.
    for (std::size_t c : {3u, 5u, 7u, 2u})
        if (std::gcd(c, len) == 1) {
            k = c;
            break;
        }
    // Dress numbers start at 1, hence n - 1. The salt slides the whole walk along without changing
    // its step.
    return v[(static_cast<std::size_t>(n - 1) * k + salt) % len];
}

// The dress of a theme's number n; `attempt` shifts its sleeves, neckline,
// hem and trim when an earlier dress of the theme already has that outline.
Spec specFor(Theme theme, int n, int attempt) {
    const ThemeOptions& o = options(theme);
    // The seed holds the theme and number but not the attempt, so a retry starts from the same
    // seed as the first try and differs through the index shifts below.
    Rng rng("dress" + std::to_string(int(theme)) + "_" + std::to_string(n));
    Spec s;
    // Wedding dress 1 on attempt 0 traces as follows: skirt 0 is Ball, neck 3 is Strapless, sleeve
    // 6 % 6 = 0 is None, pattern 2 is Sparkle, trim 5 is Ruffle and hem 1 is kFloor.
    s.skirt = cycle(o.skirts, n - 1);
    // Counts full rounds through the skirt table. With seven skirts, dresses 1 to 7 get 0 and
    // dresses 8 to 14 get 1, which then changes fullness and hem line.
    s.variant = (n - 1) / int(o.skirts.size());
    // A retry disturbs the sleeve first and the rest more slowly: attempt 1 moves just the sleeve,
    // attempt 2 also the neckline, attempt 4 also the hem and attempt 8 also the main trim. The
    // small terms such as n / 4 keep the tables from falling into a short common cycle.
    s.neck = cycle(o.necks, n * 3 + n / 4 + attempt / 2);
    s.sleeve = cycle(o.sleeves, n * 5 + 1 + n / 3 + attempt);
    s.pattern = cycle(o.patterns, n * 2 + n / 5);
    s.trim = cycle(o.trims, n * 3 + 2 + attempt / 8);
    // The three chances (second trim, two-piece, empire) are each drawn once whatever the result.
    // Reordering them, or adding a draw between them, would change the look of existing dresses.
    s.trim2 = rng.chance(0.35) ? cycle(o.trims, n * 7 + 3) : Trim::None;
    // Each round of the skirt shapes moves on one fabric, so a dress that comes
    // back to an earlier one's skirt never also wears its colours.
    s.fabric = stride(o.fabrics, n, s.variant);
    s.hemY = cycle(o.hems, n + n / 3 + attempt / 4);
    s.twoPiece = rng.chance(o.twoPieceChance);
    s.top = s.twoPiece ? s.fabric.accent : s.fabric.main;
    // Dresses 1, 4, 7 and so on get the ragged hem.
    s.tattered = theme == Theme::Halloween && n % 3 == 1;
    s.empire = rng.chance(0.2);
    // From here on, fixed rules override the table picks. Trousers take a length that suits their
    // cut, and the two gown shapes go down to the floor because their flare needs the length: the
    // mermaid's starts below the knee. This has to come before the train test, which looks at the
    // final hem.
    if (s.skirt == Skirt::Shorts) s.hemY = CROTCH_Y + 60;
    if (s.skirt == Skirt::Pants || s.skirt == Skirt::WidePants) s.hemY = ANKLE_Y;
    if (s.skirt == Skirt::Mermaid || s.skirt == Skirt::Ball) s.hemY = kFloor;
    // Wedding whites are told apart by their shape: every other floor-length gown has a train.
    s.train = theme == Theme::Wedding && s.hemY >= kFloor && n % 2 == 1;
    // A skater skirt stays short: any hem below the knee is brought up to 30 under kMini.
    if (s.skirt == Skirt::Skater && s.hemY > kKnee) s.hemY = kMini + 30;
    // A high neck in Egypt is a broad beaded collar over one fabric, never a
    // turtleneck over a skirt, which reads as office wear.
    if (theme == Theme::Egypt && s.neck == Neck::High) {
        // When the main trim is already the beaded collar the second trim keeps its pick;
        // otherwise the collar replaces it.
        if (s.trim != Trim::Usekh) s.trim2 = Trim::Usekh;
        s.twoPiece = false;
        // The top colour was set earlier from the two-piece choice, so clearing that flag alone
        // would leave an accent-coloured bodice.
        s.top = s.fabric.main;
    }
    // A jacket or shirt collar calls for full sleeves, whatever the table or the attempt picked.
    if (s.trim == Trim::Blazer || s.trim == Trim::Collar) s.sleeve = Sleeve::Long;
    if (s.trim == Trim::Overalls && s.neck != Neck::Round) s.neck = Neck::Round;
    // Off-shoulder and strapless tops carry no ordinary sleeves.
    if (s.neck == Neck::Strapless || s.neck == Neck::Sweetheart || s.neck == Neck::Halter ||
        s.neck == Neck::OneShoulder)
        if (s.sleeve != Sleeve::Puff) s.sleeve = Sleeve::None;
    return s;
}

// Looks in both slots, since a trim widens or covers the outline the same way whichever slot it
// sits in.
bool hasTrim(const Spec& s, Trim t) { return s.trim == t || s.trim2 == t; }

// What a player sees first of a dress: skirt, length, sleeves, shoulders and
// anything that widens the outline.
auto outlineOf(const Spec& s) {
    // A broad collar hides the neckline.
    const bool bareShoulders = !hasTrim(s, Trim::Usekh) && (s.neck == Neck::Strapless || s.neck == Neck::Sweetheart ||
                                                            s.neck == Neck::OffShoulder || s.neck == Neck::Halter);
    // Cap sleeves barely show past the shoulder.
    const Sleeve sleeve = s.sleeve == Sleeve::Cap ? Sleeve::None : s.sleeve;
    // The key for spotting look-alikes. Colour, pattern and variant are left out, so two dresses
    // that differ in those alone count as the same. The hem is cut to whole pixels, which lets
    // equal heights compare equal.
    return std::tuple(int(s.skirt), int(s.hemY), int(sleeve), bareShoulders, hasTrim(s, Trim::Cape),
                      hasTrim(s, Trim::Tulle), hasTrim(s, Trim::Blazer));
}

// Every dress of a theme has an outline of its own: a dress whose outline an
// earlier one of the theme already has gets other sleeves, neckline or hem.
const Spec& specFor(Theme theme, int n) {
    // Numbers past this wrap round: dress 41 has the Spec of dress 1. drawDress still seeds its
    // fabric from the real number, so the scattering can differ.
    constexpr int kMostPerTheme = 40;
    // Built whole on the first call, because dress k depends on the outlines of dresses 1 to k - 1
    // of its theme. Changing one table entry can therefore alter later dresses that did not use
    // it. The static keeps the returned references valid.
    static const std::vector<std::vector<Spec>> specs = [] {
        std::vector<std::vector<Spec>> all;
        for (Theme t : kThemes) {
            std::vector<Spec> theme;
            std::set<decltype(outlineOf(std::declval<Spec>()))> seen;
            for (int k = 1; k <= kMostPerTheme; ++k) {
                Spec s = specFor(t, k, 0);
                // Tries attempts 1 to 63 while the outline is taken, then stops with the last one
                // as it is, so the search ends even for a theme with too few combinations.
                for (int attempt = 1; seen.count(outlineOf(s)) && attempt < 64; ++attempt) s = specFor(t, k, attempt);
                seen.insert(outlineOf(s));
                theme.push_back(s);
            }
            all.push_back(std::move(theme));
        }
        return all;
    }();
    // Indexing by the enum value works because kThemes lists the themes in the order of the enum.
    // Keep the two in step.
    return specs[std::size_t(theme)][std::size_t(n - 1) % kMostPerTheme];
}

// ---- fabric painting -------------------------------------------------------

void paintPattern(cairo_t* cr, const Spec& s, Rgb base, double y0, double y1, Rng& rng) {
    // Patterns are painted over a band 600 wide without regard to the garment's edge. They rely on
    // the clip that paintFabric has set; without it they would spill over the figure.
    const Rgb acc = s.fabric.accent;
    const double x0 = AX - 300, x1 = AX + 300;
    switch (s.pattern) {
        case Pattern::Solid:
            break;
        case Pattern::Dots:
            // Every second row starts half a step, 13 pixels, further right, which staggers the
            // dots.
            for (double y = y0; y < y1; y += 26)
                for (double x = x0 + (int((y - y0) / 26) % 2) * 13; x < x1; x += 26) {
                    ellipsePath(cr, x, y, 5, 5);
                    setColour(cr, acc, 0.85);
                    cairo_fill(cr);
                }
            break;
        case Pattern::Stripes:
            for (double x = x0; x < x1; x += 28) {
                cairo_rectangle(cr, x, y0, 11, y1 - y0);
                setColour(cr, acc, 0.75);
                cairo_fill(cr);
            }
            break;
        case Pattern::Pleats:
            // Each pleat is a dark line with a light one 5 pixels to its right. The lower end
            // moves away from the centre by a quarter of its distance: a line starting 100 from AX
            // ends 125 from it, so the pleats fan out.
            for (double x = x0; x < x1; x += 14) {
                cairo_move_to(cr, x, y0);
                cairo_line_to(cr, x + (x - AX) * 0.25, y1);
                setColour(cr, shade(base, 0.35), 0.3);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                cairo_move_to(cr, x + 5, y0);
                cairo_line_to(cr, x + 5 + (x - AX) * 0.25, y1);
                setColour(cr, kWhite, 0.25);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
            break;
        case Pattern::Plaid:
            // Both band directions are painted at 0.35 alpha, so a crossing builds up to 1 - 0.65
            // x 0.65, about 0.58, and gives the woven look. The thin dark line at 24 falls in the
            // gap between the bands, which runs from 14 to 40.
            for (double x = x0; x < x1; x += 40) {
                cairo_rectangle(cr, x, y0, 14, y1 - y0);
                setColour(cr, acc, 0.35);
                cairo_fill(cr);
            }
            for (double y = y0; y < y1; y += 40) {
                cairo_rectangle(cr, x0, y, x1 - x0, 14);
                setColour(cr, acc, 0.35);
                cairo_fill(cr);
                cairo_rectangle(cr, x0, y + 24, x1 - x0, 3);
                setColour(cr, shade(base, 0.5), 0.4);
                cairo_fill(cr);
            }
            break;
        case Pattern::Floral:
            for (int i = 0; i < 70; ++i) {
                double x = rng.range(x0 + 150, x1 - 150), y = rng.range(y0, y1), r = rng.range(6, 12);
                for (int k = 0; k < 5; ++k) {
                    // Adding i turns each flower by another radian, so the petals do not all point
                    // the same way.
                    double a = k * 2 * M_PI / 5 + i;
                    ellipsePath(cr, x + std::cos(a) * r * 0.8, y + std::sin(a) * r * 0.8, r * 0.6, r * 0.6);
                }
                setColour(cr, i % 3 == 0 ? lighten(acc, 0.3) : acc, 0.9);
                cairo_fill(cr);
                ellipsePath(cr, x, y, r * 0.35, r * 0.35);
                setColour(cr, hex(0xffe070));
                cairo_fill(cr);
            }
            break;
        case Pattern::Leaves:
            for (int i = 0; i < 40; ++i) {
                double x = rng.range(x0 + 150, x1 - 150), y = rng.range(y0, y1), a = rng.range(0, M_PI * 2);
                // Each leaf is drawn upright around the origin and placed by translate and rotate;
                // the restore stops those turns from piling up over the loop.
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, a);
                cairo_move_to(cr, 0, -16);
                cairo_curve_to(cr, 12, -8, 12, 8, 0, 16);
                cairo_curve_to(cr, -12, 8, -12, -8, 0, -16);
                setColour(cr, i % 2 ? hex(0x2a9a5a) : hex(0x5ac87a), 0.9);
                cairo_fill(cr);
                cairo_move_to(cr, 0, -14);
                cairo_line_to(cr, 0, 14);
                setColour(cr, hex(0x1a5a3a), 0.7);
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
                cairo_restore(cr);
            }
            for (int i = 0; i < 10; ++i) {
                double x = rng.range(x0 + 150, x1 - 150), y = rng.range(y0, y1);
                for (int k = 0; k < 5; ++k) {
                    double a = k * 2 * M_PI / 5;
                    ellipsePath(cr, x + std::cos(a) * 9, y + std::sin(a) * 9, 8, 6);
                }
                setColour(cr, acc);
                cairo_fill(cr);
            }
            break;
        case Pattern::Lace:
            for (double y = y0; y < y1; y += 22)
                for (double x = x0 + (int((y - y0) / 22) % 2) * 11; x < x1; x += 22) {
                    cairo_arc(cr, x, y, 7, 0, 2 * M_PI);
                    setColour(cr, shade(base, 0.12), 0.45);
                    cairo_set_line_width(cr, 1.3);
                    cairo_stroke(cr);
                    ellipsePath(cr, x, y, 1.8, 1.8);
                    setColour(cr, shade(base, 0.15), 0.5);
                    cairo_fill(cr);
                }
            break;
        case Pattern::Sparkle:
            for (int i = 0; i < 160; ++i) {
                double x = rng.range(x0 + 120, x1 - 120), y = rng.range(y0, y1);
                double t = (y - y0) / (y1 - y0);
                // The limit rises from 0.35 at the top to 0.95 at the bottom, so sparkles thicken
                // towards the hem. Halfway down it is 0.65.
                if (rng.uniform() > 0.35 + t * 0.6) continue;
                sparklePath(cr, x, y, rng.range(1.5, 4.5));
                setColour(cr, i % 4 ? kWhite : lighten(acc, 0.4), 0.85);
                cairo_fill(cr);
            }
            break;
        case Pattern::Stars:
            for (int i = 0; i < 45; ++i) {
                double x = rng.range(x0 + 150, x1 - 150), y = rng.range(y0, y1);
                starPath(cr, x, y, rng.range(4, 8), 2.2, 5, rng.range(0, 1));
                setColour(cr, acc, 0.9);
                cairo_fill(cr);
            }
            break;
        case Pattern::Zigzag:
            for (double y = y0 + 30; y < y1; y += 70) {
                cairo_move_to(cr, x0, y);
                // The points swing 8 up and 8 down every 16 pixels. The zigzag thus reaches 10
                // below y with its line width, and the blue bar starting at 12 stays clear of it.
                for (double x = x0; x < x1; x += 16) cairo_line_to(cr, x + 8, y + ((int(x / 16) % 2) ? -8 : 8));
                setColour(cr, acc);
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
                cairo_rectangle(cr, x0, y + 12, x1 - x0, 5);
                setColour(cr, hex(0x2a6ac8), 0.8);
                cairo_fill(cr);
            }
            break;
        case Pattern::Web: {
            const double cx = AX + 60, cy = y0 + 20;
            for (int i = 0; i < 12; ++i) {
                // Twelve spokes span half a turn from 18 to 198 degrees, leaving eleven gaps of
                // about 16.4 degrees. The rings below use the same angles, so their ends meet the
                // spokes.
                double a = M_PI * 0.1 + i * M_PI / 11;
                cairo_move_to(cr, cx, cy);
                cairo_line_to(cr, cx + std::cos(a) * 600, cy + std::sin(a) * 600);
            }
            for (double r = 40; r < 700; r += 46) {
                for (int i = 0; i < 11; ++i) {
                    double a0 = M_PI * 0.1 + i * M_PI / 11, a1 = a0 + M_PI / 11;
                    cairo_move_to(cr, cx + std::cos(a0) * r, cy + std::sin(a0) * r);
                    double am = (a0 + a1) / 2;
                    // Both control points sit at 0.9 of the radius on the middle angle, which
                    // pulls the thread in to about 0.92 of the radius between two spokes, like a
                    // sagging web.
                    cairo_curve_to(cr, cx + std::cos(am) * r * 0.9, cy + std::sin(am) * r * 0.9,
                                   cx + std::cos(am) * r * 0.9, cy + std::sin(am) * r * 0.9, cx + std::cos(a1) * r,
                                   cy + std::sin(a1) * r);
                }
            }
            setColour(cr, lighten(acc, 0.3), 0.55);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
            break;
        }
        case Pattern::Ombre:
            cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
            // The accent starts fully transparent and stays faint to the middle, so nearly all of
            // the colour change happens in the lower half.
            linearFill(cr, 0, y0, 0, y1, {{0, acc, 0}, {0.5, acc, 0.15}, {1, acc, 0.85}});
            break;
    }
}

// Fills the current path as fabric: base colour, the pattern clipped to the
// shape, side shading and an outline. Consumes the path.
void paintFabric(cairo_t* cr, const Spec& s, Rgb base, double y0, double y1, Rng& rng, bool pattern = true) {
    // cairo_clip and the later fills use up the current path, yet the edge shading and outline
    // need it again. The copy belongs to this function and is freed at the end.
    cairo_path_t* path = cairo_copy_path(cr);
    setColour(cr, base);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // With the pattern off, the generator is not touched, so such a call leaves the later random
    // steps of the dress as they were.
    if (pattern) paintPattern(cr, s, base, y0, y1, rng);
    // Light from the upper left: shade towards the right and both sides.
    cairo_rectangle(cr, AX - 320, y0 - 10, 640, y1 - y0 + 20);
    linearFill(cr, AX - 260, 0, AX + 260, 0,
               {{0, shade(base, 0.3), 0.55},
                {0.3, kWhite, 0.12},
                {0.5, kWhite, 0},
                {0.78, shade(base, 0.3), 0.25},
                {1, shade(base, 0.45), 0.6}});
    // Drops the clip before the outline is stroked; otherwise the outer half of the line would be
    // cut away. The path is not part of the saved state, so it is put back by hand below.
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    // The stroke that follows still needs the path, so this step must not use it up.
    innerShade(cr, shade(base, 0.4).r, shade(base, 0.4).g, shade(base, 0.4).b, 10, 0.35);
    setColour(cr, shade(base, 0.55));
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    cairo_path_destroy(path);
}

// ---- shapes ----------------------------------------------------------------

double skirtHalfOfShape(const Spec& s, double y);

// Dresses that share a skirt shape differ in its fullness and in the line of the hem.
double skirtHalf(const Spec& s, double y) {
    // Indexed by variant modulo 5. The first round of a theme's skirts keeps the plain width, the
    // second is narrower and the third wider.
    static constexpr double kFullness[] = {1.0, 0.82, 1.18, 0.9, 1.1};
    // The figure's own half-width with a little ease: the torso down to the crotch, then a slowly
    // narrowing line for the legs. skirtHalfOfShape uses the same formula, and the two must agree.
    const double body = y < CROTCH_Y ? torsoHalf(y) + 3 : 82 - (y - CROTCH_Y) * 0.06;
    const double half = skirtHalfOfShape(s, y);
    // Just the part that stands away from the body is scaled, so a narrow variant cannot cut into
    // the figure. With body 80 and shape 180, variant 1 gives 80 + 100 x 0.82 = 162. A sheath can
    // come out slimmer than the body line and is then returned unchanged.
    return half <= body ? half : body + (half - body) * kFullness[s.variant % 5];
}

// The hem's height at dx (-1 left edge .. 1 right edge): a gentle curve, scallops or a
// diagonal, and for a high-low skirt a front that rises, a side sweep or a tulip.
double hemAt(const Spec& s, double dx) {
    // Callers must keep dx between -1 and 1. Since y grows downwards, subtracting lifts the hem.
    const int v = s.variant % 3;
    const double curve = 1 - dx * dx;
    if (s.skirt == Skirt::HighLow) {
        // The side sweep: 100 above hemY at the left edge, about 49 above in the middle and 10
        // below at the right edge.
        if (v == 1) return s.hemY + 10 - 110 * std::pow((1 - dx) / 2, 1.5) - 20 * curve;
        // The tulip: 50 above hemY in the middle, 85 above halfway to each side and 10 below at
        // both edges.
        if (v == 2) return s.hemY + 10 - 60 * curve - 50 * std::fabs(std::sin(dx * M_PI));
        // The plain high-low: 98 above hemY in the middle and 10 below at the edges.
        return s.hemY - 108 * curve + 10;
    }
    const double base = s.hemY + 10 * curve;
    // The sine runs through five half waves across the hem, giving five scallops whose points
    // between them rise by 16.
    if (v == 1) return base - 16 * (1 - std::fabs(std::sin((dx + 1) * M_PI * 2.5)));
    // The diagonal: no lift at the left edge and 46 at the right.
    if (v == 2) return base - 46 * (dx + 1) / 2;
    return base;
}

// Half the skirt's width at height y, before the variant's fullness. It grows with t, which runs
// from 0 at the waist seam to 1 at the hem, and for the flared shapes it never drops below the
// body line.
double skirtHalfOfShape(const Spec& s, double y) {
    const double top = s.empire ? BUST_Y + 30 : WAIST_Y;
    // The clamp covers heights above the seam and below the hem. The floor of 1 keeps the division
    // valid if a hem ever sat at or above the seam.
    const double t = std::clamp((y - top) / std::max(1.0, s.hemY - top), 0.0, 1.0);
    const double body = y < CROTCH_Y ? torsoHalf(y) + 3 : 82 - (y - CROTCH_Y) * 0.06;
    switch (s.skirt) {
        case Skirt::Ball:
            // A power below 1 spreads the skirt early, which makes the dome: halfway down it is
            // about 181 wide per side, where a straight line would give 157.
            return std::max(body, 52 + std::pow(t, 0.7) * 210);
        case Skirt::ALine:
            return std::max(body, 54 + t * (s.hemY > KNEE_Y + 100 ? 150 : 96));
        case Skirt::Tiered:
            // The remainder climbs from 0 to 1 within each third and then falls back, so every
            // tier widens by up to 14 and steps in where the next begins. The seams in drawDress
            // are drawn at the same thirds.
            return std::max(body, 56 + t * 130 + std::fmod(t * 3, 1.0) * 14);
        case Skirt::HighLow:
            return std::max(body, 56 + t * 140);
        case Skirt::Skater:
            return std::max(body, 56 + std::pow(t, 0.6) * 90);
        case Skirt::Mermaid: {
            const double knee = KNEE_Y + 20;
            // Close-fitting down to just under the knee; the flare below opens slowly and then
            // fast. The division needs a hem lower than that point, which specFor ensures by
            // giving every mermaid the floor length.
            if (y < knee) return std::max(body + 2, 60.0);
            double u = (y - knee) / (s.hemY - knee);
            return 62 + std::pow(u, 1.4) * 140;
        }
        case Skirt::Sheath:
        default: {
            double legs = y < CROTCH_Y ? body : std::max(66.0, 84 - (y - CROTCH_Y) * 0.09);
            return legs + (s.hemY > KNEE_Y + 80 ? t * 18 : 0);
        }
    }
}

// Adds one closed outline: across the waist, down the right side, along the hem to the left and
// back up the left side. The top sits 3 above the seam so the bodice, painted later, covers the
// join.
void skirtPath(cairo_t* cr, const Spec& s, Rng& rng) {
    const double top = (s.empire ? BUST_Y + 30 : WAIST_Y) - 3;
    // Each side runs down to where the hem meets it, which differs on an asymmetric hem.
    const double hw = skirtHalf(s, s.hemY);
    auto side = [&](int sign) {
        // The side must stop where hemAt puts the edge for dx = 1 or -1. On a diagonal hem the two
        // sides end at different heights, and running both to hemY would leave a spike beyond the
        // raised corner.
        const double end = std::min(hemAt(s, sign), s.hemY + 10);
        std::vector<P> pts;
        for (double y = top; y < end; y += 20) pts.push_back({AX + sign * skirtHalf(s, y), y});
        pts.push_back({AX + sign * hw, end});
        return pts;
    };
    const std::vector<P> right = side(1);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, AX - torsoHalf(top) - 3, top);
    cairo_line_to(cr, AX + torsoHalf(top) + 3, top);
    smoothThrough(cr, right);
    // Hem: lower in front (a hint of perspective), with ragged or high-low variants.
    const int steps = 24;
    for (int i = 1; i <= steps; ++i) {
        double u = double(i) / steps;
        double x = AX + hw - 2 * hw * u;
        double dx = (x - AX) / hw;
        double y = hemAt(s, dx);
        // Odd steps hang 18 lower and even ones rise 6, each shifted by up to 4 at random, which
        // makes the points uneven. The generator is used here for ragged hems alone.
        if (s.tattered) y += (i % 2 ? 18 : -6) + rng.range(-4, 4);
        cairo_line_to(cr, x, y);
    }
    // Sampled from the top down like the right side, then reversed, because the outline comes back
    // up on this side.
    std::vector<P> left = side(-1);
    std::reverse(left.begin(), left.end());
    smoothThrough(cr, left);
    cairo_close_path(cr);
}

void skirtFolds(cairo_t* cr, const Spec& s, Rgb base) {
    // A sheath lies close to the legs, so it gets no folds.
    if (s.skirt == Skirt::Sheath) return;
    const double top = s.empire ? BUST_Y + 30 : WAIST_Y;
    const double hw = skirtHalf(s, s.hemY);
    const int folds = s.skirt == Skirt::Ball ? 9 : 7;
    for (int i = 0; i < folds; ++i) {
        // Spreads the folds evenly with none on the edge: nine folds run from about -0.89 to 0.89.
        double u = (i + 0.5) / folds * 2 - 1;
        double x0 = AX + u * 40, x1 = AX + u * hw * 0.9;
        // Uses the same fraction of the width for the hem height as for x1, so each fold ends 6
        // above the hem under it, even on a slanted one.
        double y1 = hemAt(s, u * 0.9) - 6;
        cairo_move_to(cr, x0, top + 20);
        cairo_curve_to(cr, x0, top + 120, x1, y1 - 120, x1, y1);
        setColour(cr, i % 2 ? shade(base, 0.3) : kWhite, i % 2 ? 0.22 : 0.22);
        cairo_set_line_width(cr, i % 2 ? 5 : 3);
        cairo_stroke(cr);
    }
}

// Adds one closed shape per leg, meeting on the centre line. The hem must not lie above HIP_Y,
// because the first outer point is read directly. specFor's trouser lengths, ANKLE_Y and CROTCH_Y
// + 60, meet this.
void pantsPath(cairo_t* cr, const Spec& s) {
    const double top = WAIST_Y - 3;
    const bool wide = s.skirt == Skirt::WidePants;
    for (int side : {-1, 1}) {
        std::vector<P> outer, inner;
        for (double y = HIP_Y; y <= s.hemY; y += 24) {
            // Ordinary trousers keep an even 7 of ease. Wide ones start at 10 and gain 7 for every
            // 100 pixels below the hip, so 200 down they stand 24 off the leg.
            double half = legHalf(y) + (wide ? 10 + (y - HIP_Y) * 0.07 : 7);
            outer.push_back({legCentre(side, y) + side * half, y});
        }
        for (double y = s.hemY; y >= CROTCH_Y; y -= 24) {
            double half = legHalf(y) + (wide ? 10 + (y - HIP_Y) * 0.07 : 7);
            inner.push_back({legCentre(side, y) - side * half, y});
        }
        cairo_new_sub_path(cr);
        cairo_move_to(cr, AX, top);
        cairo_line_to(cr, AX + side * (torsoHalf(top) + 3), top);
        cairo_curve_to(cr, AX + side * (torsoHalf(WAIST_Y + 40) + 4), WAIST_Y + 40, AX + side * (HIP_HALF + 5),
                       HIP_Y - 30, outer[0].x, outer[0].y);
        smoothThrough(cr, outer);
        smoothThrough(cr, inner);
        cairo_line_to(cr, AX, CROTCH_Y - 4);
        cairo_close_path(cr);
    }
}

// Top edge of the bodice for each neckline, from the right side to the left.
void bodicePath(cairo_t* cr, const Spec& s, double bottomY) {
    std::vector<P> right;
    double startY;
    switch (s.neck) {
        case Neck::Sweetheart:
        case Neck::Strapless:
        case Neck::Halter:
            startY = BUST_Y - 26;
            break;
        case Neck::OffShoulder:
            startY = SHOULDER_Y + 40;
            break;
        case Neck::OneShoulder:
            startY = BUST_Y - 30;
            break;
        default:
            startY = SHOULDER_Y + 18;
            break;
    }
    for (double y = startY; y < bottomY; y += 16) right.push_back({AX + torsoHalf(y) + 3, y});
    right.push_back({AX + torsoHalf(bottomY) + 3, bottomY});
    cairo_new_sub_path(cr);
    cairo_move_to(cr, AX - torsoHalf(bottomY) - 3, bottomY);
    std::vector<P> left;
    // Mirrors the right side about AX and walks it from the bottom up, so both seams match
    // exactly.
    for (auto it = right.rbegin(); it != right.rend(); ++it) left.push_back({2 * AX - it->x, it->y});
    // Left side up, then across the top, then the right side down.
    smoothThrough(cr, left);
    const double lx = AX - torsoHalf(startY) - 3, rx = AX + torsoHalf(startY) + 3;
    // Every case must carry the path from the top of the left seam to (rx, startY), where the
    // right seam begins; stopping elsewhere would tilt the first stretch of that seam.
    switch (s.neck) {
        case Neck::Sweetheart:
            cairo_curve_to(cr, lx + 20, startY - 16, AX - 20, startY - 14, AX, startY + 8);
            cairo_curve_to(cr, AX + 20, startY - 14, rx - 20, startY - 16, rx, startY);
            break;
        case Neck::Strapless:
        // A halter has the same straight top as a strapless bodice; drawDress adds its straps
        // afterwards.
        case Neck::Halter:
            cairo_curve_to(cr, lx + 30, startY - 6, rx - 30, startY - 6, rx, startY);
            break;
        case Neck::OffShoulder:
            cairo_line_to(cr, AX - 118, startY - 8);
            cairo_curve_to(cr, AX - 60, startY - 2, AX + 60, startY - 2, AX + 118, startY - 8);
            cairo_line_to(cr, rx, startY);
            break;
        case Neck::OneShoulder:
            // The cloth climbs over the left shoulder to the neck and then slopes down across the
            // chest to the right underarm.
            cairo_curve_to(cr, lx - 4, SHOULDER_Y + 40, AX - 100, SHOULDER_Y + 4, AX - 62, NECK_BASE + 6);
            cairo_curve_to(cr, AX - 30, NECK_BASE + 30, rx - 30, startY - 10, rx, startY);
            break;
        case Neck::V:
            cairo_curve_to(cr, lx - 2, SHOULDER_Y, AX - 70, NECK_BASE, AX - 40, NECK_BASE + 4);
            cairo_line_to(cr, AX, BUST_Y + 4);
            cairo_line_to(cr, AX + 40, NECK_BASE + 4);
            cairo_curve_to(cr, AX + 70, NECK_BASE, rx + 2, SHOULDER_Y, rx, startY);
            break;
        case Neck::Square:
            cairo_curve_to(cr, lx - 2, SHOULDER_Y, AX - 70, NECK_BASE, AX - 46, NECK_BASE + 4);
            cairo_line_to(cr, AX - 44, BUST_Y - 30);
            cairo_line_to(cr, AX + 44, BUST_Y - 30);
            cairo_line_to(cr, AX + 46, NECK_BASE + 4);
            cairo_curve_to(cr, AX + 70, NECK_BASE, rx + 2, SHOULDER_Y, rx, startY);
            break;
        case Neck::High:
            cairo_curve_to(cr, lx - 2, SHOULDER_Y, AX - 60, NECK_BASE - 2, AX - 26, NECK_BASE - 6);
            cairo_line_to(cr, AX - 25, CHIN_Y - 8);
            cairo_curve_to(cr, AX - 10, CHIN_Y - 4, AX + 10, CHIN_Y - 4, AX + 25, CHIN_Y - 8);
            cairo_line_to(cr, AX + 26, NECK_BASE - 6);
            cairo_curve_to(cr, AX + 60, NECK_BASE - 2, rx + 2, SHOULDER_Y, rx, startY);
            break;
        case Neck::Collar:
        case Neck::Round:
        default:
            cairo_curve_to(cr, lx - 2, SHOULDER_Y, AX - 64, NECK_BASE - 2, AX - 34, NECK_BASE);
            cairo_curve_to(cr, AX - 22, NECK_BASE + 30, AX + 22, NECK_BASE + 30, AX + 34, NECK_BASE);
            cairo_curve_to(cr, AX + 64, NECK_BASE - 2, rx + 2, SHOULDER_Y, rx, startY);
            break;
    }
    smoothThrough(cr, right);
    cairo_close_path(cr);
}

void sleevePath(cairo_t* cr, const Spec& s, int side) {
    const double y0 = SHOULDER_Y;
    double end;
    switch (s.sleeve) {
        case Sleeve::Cap:
            end = y0 + 56;
            break;
        case Sleeve::Puff:
            end = y0 + 80;
            break;
        case Sleeve::Short:
            end = y0 + 110;
            break;
        default:
            end = y0 + 244;
            break;
    }
    const bool bell = s.sleeve == Sleeve::Bell;
    const bool puff = s.sleeve == Sleeve::Puff;
    auto at = [&](double y, double pad, int edge) {
        // edge -1 inner side of the arm, +1 outer side.
        double t = (y - y0) / 250;
        // The arm leans outwards and narrows: its edges lie 70 and 98 from AX at the shoulder and
        // 106 and 124 at 250 below. The padding pushes both edges away from the arm.
        double inner = AX + side * (70 + t * 36), outer = AX + side * (98 + t * 26);
        return P{(edge < 0 ? inner - side * pad : outer + side * pad), y};
    };
    // A puff is full along the arm, but its cuff below uses a padding of 2, which gathers it in.
    const double pad = puff ? 16 : 4;
    cairo_new_sub_path(cr);
    P start{AX + side * 62, y0 + 6};
    cairo_move_to(cr, start.x, start.y);
    cairo_curve_to(cr, AX + side * 90, y0 - 6 - (puff ? 14 : 0), AX + side * (110 + (puff ? 20 : 0)), y0 + 10,
                   at(y0 + 40, pad + 2, 1).x, y0 + 40);
    // The extra padding makes the bell. At the cuff a long sleeve is about 26 wide, while a bell
    // sleeve of the same length opens to about 62.
    P o1 = at(end, bell ? pad + 22 : (puff ? 2 : pad), 1);
    cairo_curve_to(cr, at(y0 + 80, pad, 1).x + side * (puff ? 8 : 0), y0 + 80, o1.x, end - 40, o1.x, end);
    P i1 = at(end, bell ? pad + 14 : (puff ? 2 : pad), -1);
    cairo_curve_to(cr, (o1.x + i1.x) / 2, end + (bell ? 14 : 6), (o1.x + i1.x) / 2, end + (bell ? 14 : 6), i1.x, end);
    cairo_curve_to(cr, i1.x, end - 40, at(y0 + 70, pad, -1).x, y0 + 70, AX + side * 66, y0 + 60);
    cairo_close_path(cr);
}

// ---- trims -----------------------------------------------------------------

void waistBand(cairo_t* cr, Rgb c, double y, double h) {
    cairo_new_path(cr);
    // One pixel more than the 3 of ease the bodice has, so the band covers its edges.
    double hw = torsoHalf(y) + 4;
    cairo_move_to(cr, AX - hw, y - h / 2);
    cairo_curve_to(cr, AX - hw / 2, y - h / 2 + 4, AX + hw / 2, y - h / 2 + 4, AX + hw, y - h / 2);
    cairo_line_to(cr, AX + torsoHalf(y + h / 2) + 4, y + h / 2);
    cairo_curve_to(cr, AX + hw / 2, y + h / 2 + 4, AX - hw / 2, y + h / 2 + 4, AX - torsoHalf(y + h / 2) - 4,
                   y + h / 2);
    cairo_close_path(cr);
    linearFill(cr, 0, y - h / 2, 0, y + h / 2, {{0, lighten(c, 0.2)}, {1, shade(c, 0.2)}}, true);
    setColour(cr, shade(c, 0.5));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}

}  // namespace

void bow(cairo_t* cr, Rgb c, double x, double y, double s) {
    // All measures below are in this enlarged unit, so the bow is wider than the size passed in
    // suggests.
    s *= 1.3;
    for (int side : {-1, 1}) {
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + side * s * 1.2, y - s * 0.9, x + side * s * 1.4, y + s * 0.8, x, y);
        fillAndOutline(cr, c, shade(c, 0.5), 1.6);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + side * s * 0.4, y + s * 0.8, x + side * s * 0.6, y + s * 1.6, x + side * s * 0.8,
                       y + s * 1.9);
        cairo_line_to(cr, x + side * s * 0.3, y + s * 1.7);
        cairo_close_path(cr);
        fillAndOutline(cr, shade(c, 0.1), shade(c, 0.5), 1.4);
    }
    // The knot comes last because it hides the point where both loops and both tails meet.
    ellipsePath(cr, x, y, s * 0.3, s * 0.32);
    fillAndOutline(cr, lighten(c, 0.15), shade(c, 0.5), 1.4);
}

void rose(cairo_t* cr, Rgb c, double x, double y, double r) {
    ellipsePath(cr, x, y, r, r);
    fillAndOutline(cr, c, shade(c, 0.4), 1.4);
    for (int i = 0; i < 3; ++i) {
        // Three arcs at 0.3, 0.52 and 0.74 of the radius, each covering 234 degrees and starting
        // 1.3 radians further on, so their gaps do not line up.
        cairo_arc(cr, x, y, r * (0.3 + i * 0.22), i * 1.3, i * 1.3 + M_PI * 1.3);
        setColour(cr, shade(c, 0.35), 0.7);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
}

namespace {

void usekh(cairo_t* cr, const Spec& s) {
    // The broad beaded collar: concentric bands around the neck.
    const Rgb bands[] = {hex(0xe8c040), s.fabric.main.b > 0.5 ? hex(0xe8c040) : hex(0x2a6ac8), hex(0xc03a2a),
                         hex(0xe8c040), hex(0x2aa8a0)};
    // Goes from the outermost band, radius 96, to the innermost, radius 44. Each one is filled
    // right in to radius 30, so the next covers all but a 13-wide rim; the opposite order would
    // leave just the largest band in sight.
    for (int i = 4; i >= 0; --i) {
        double r = 44 + i * 13;
        cairo_new_sub_path(cr);
        // With y growing downwards, angles from 0 to pi sweep the lower half of the circle, which
        // puts the collar on the chest.
        cairo_arc(cr, AX, NECK_BASE - 10, r, M_PI * 0.02, M_PI * 0.98);
        cairo_arc_negative(cr, AX, NECK_BASE - 10, 30, M_PI * 0.9, M_PI * 0.1);
        cairo_close_path(cr);
        fillAndOutline(cr, bands[i], shade(bands[i], 0.5), 1.4);
    }
    for (int i = 0; i < 15; ++i) {
        double a = M_PI * (0.06 + i * 0.0629);
        ellipsePath(cr, AX + std::cos(a) * 104, NECK_BASE - 10 + std::sin(a) * 104, 5, 7);
        fillAndOutline(cr, hex(0xe8c040), hex(0x8a6a10), 1.2);
    }
}

void blazer(cairo_t* cr, const Spec& s, Rng& rng) {
    // drawDress works out the colour of the jacket's sleeves with the same expression. Change both
    // together or the sleeves will not match.
    const Rgb c = s.twoPiece ? s.fabric.main : shade(s.fabric.main, 0.12);
    const double bottom = HIP_Y + 10;
    for (int side : {-1, 1}) {
        std::vector<P> edge;
        // Wider than the bodice's 3 of ease, so the jacket closes over the dress at the sides.
        for (double y = SHOULDER_Y + 18; y <= bottom; y += 20) edge.push_back({AX + side * (torsoHalf(y) + 7), y});
        cairo_new_sub_path(cr);
        cairo_move_to(cr, AX + side * 30, NECK_BASE - 2);
        cairo_curve_to(cr, AX + side * 60, NECK_BASE, AX + side * 94, SHOULDER_Y, edge[0].x, edge[0].y);
        smoothThrough(cr, edge);
        cairo_line_to(cr, AX + side * 4, bottom + 6);
        // The fronts stay 4 either side of the centre up to above the waist, then part to 28 at
        // the bust, leaving the top visible between the lapels.
        cairo_line_to(cr, AX + side * 4, WAIST_Y - 20);
        cairo_line_to(cr, AX + side * 28, BUST_Y - 10);
        cairo_close_path(cr);
        paintFabric(cr, s, c, SHOULDER_Y, bottom, rng, false);
        // Lapel.
        cairo_move_to(cr, AX + side * 30, NECK_BASE - 2);
        cairo_line_to(cr, AX + side * 50, NECK_BASE + 30);
        cairo_line_to(cr, AX + side * 40, BUST_Y);
        cairo_line_to(cr, AX + side * 6, WAIST_Y - 22);
        cairo_line_to(cr, AX + side * 26, BUST_Y - 14);
        cairo_close_path(cr);
        fillAndOutline(cr, shade(c, 0.15), shade(c, 0.55), 1.8);
        // Pocket flap.
        cairo_rectangle(cr, AX + side * 30 - (side < 0 ? 34 : 0), WAIST_Y + 36, 34, 7);
        fillAndOutline(cr, shade(c, 0.1), shade(c, 0.55), 1.4);
    }
    for (int i = 0; i < 2; ++i) {
        ellipsePath(cr, AX + 10, WAIST_Y - 4 + i * 30, 4.5, 4.5);
        fillAndOutline(cr, hex(0xd8c070), hex(0x7a6020), 1.2);
    }
}

void shirtCollar(cairo_t* cr, Rgb c) {
    for (int side : {-1, 1}) {
        cairo_move_to(cr, AX, NECK_BASE + 16);
        cairo_line_to(cr, AX + side * 26, NECK_BASE - 8);
        cairo_line_to(cr, AX + side * 46, NECK_BASE + 4);
        cairo_line_to(cr, AX + side * 34, NECK_BASE + 34);
        cairo_close_path(cr);
        fillAndOutline(cr, c, shade(c, 0.45), 1.8);
    }
}

void overalls(cairo_t* cr, const Spec& s, Rng& rng) {
    const Rgb denim = hex(0x4a78b8);
    Spec d = s;
    d.pattern = Pattern::Solid;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, AX - 46, BUST_Y + 10);
    cairo_line_to(cr, AX + 46, BUST_Y + 10);
    cairo_line_to(cr, AX + torsoHalf(WAIST_Y) + 4, WAIST_Y + 4);
    cairo_line_to(cr, AX - torsoHalf(WAIST_Y) - 4, WAIST_Y + 4);
    cairo_close_path(cr);
    paintFabric(cr, d, denim, BUST_Y, WAIST_Y, rng, false);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, AX + side * 40, BUST_Y + 12);
        // The straps are thick strokes, not shapes; the round buttons painted next cover their
        // lower ends.
        cairo_line_to(cr, AX + side * 58, SHOULDER_Y + 4);
        setColour(cr, denim);
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
        ellipsePath(cr, AX + side * 38, BUST_Y + 16, 6, 6);
        fillAndOutline(cr, hex(0xe0c060), hex(0x7a6020), 1.3);
    }
    cairo_rectangle(cr, AX - 18, BUST_Y + 30, 36, 26);
    fillAndOutline(cr, shade(denim, 0.1), shade(denim, 0.5), 1.5);
}

void cape(cairo_t* cr, Rgb c) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, AX - 40, NECK_BASE);
    cairo_curve_to(cr, AX - 140, SHOULDER_Y + 40, AX - 200, KNEE_Y, AX - 220, TOE_Y - 40);
    cairo_curve_to(cr, AX - 160, TOE_Y - 10, AX - 150, TOE_Y - 40, AX - 120, TOE_Y - 20);
    cairo_line_to(cr, AX - 100, SHOULDER_Y + 60);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, AX + 40, NECK_BASE);
    cairo_curve_to(cr, AX + 140, SHOULDER_Y + 40, AX + 200, KNEE_Y, AX + 220, TOE_Y - 40);
    cairo_curve_to(cr, AX + 160, TOE_Y - 10, AX + 150, TOE_Y - 40, AX + 120, TOE_Y - 20);
    cairo_line_to(cr, AX + 100, SHOULDER_Y + 60);
    cairo_close_path(cr);
    // Both halves lie in one path, so a single gradient runs across the whole cape and darkens
    // towards each outer edge.
    linearFill(cr, AX - 220, 0, AX + 220, 0, {{0, shade(c, 0.35), 0.95}, {0.5, c, 0.9}, {1, shade(c, 0.4), 0.95}},
               true);
    setColour(cr, shade(c, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A net overskirt a little longer than the skirt: tinted with the dress's
// own colour, so the skirt under it stays its colour instead of washing out
// to a pale haze, and its longer hem shows it is a layer of its own.
void tulleLayer(cairo_t* cr, const Spec& s, Rng& rng) {
    Spec t = s;
    // skirtPath reads its length from the Spec, so a changed copy is enough to get the same cut
    // with a lower hem. The sparkles below still use the real skirt, which keeps them on the
    // cloth.
    t.hemY = s.hemY + 16;
    skirtPath(cr, t, rng);
    const Rgb net = lighten(s.fabric.main, 0.55);
    setColour(cr, net, 0.2);
    cairo_fill_preserve(cr);
    setColour(cr, net, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int i = 0; i < 60; ++i) {
        double y = rng.range(WAIST_Y + 40, s.hemY), hw = skirtHalf(s, y);
        sparklePath(cr, AX + rng.range(-hw * 0.9, hw * 0.9), y, rng.range(1.2, 3));
        setColour(cr, kWhite, 0.8);
        cairo_fill(cr);
    }
}

void ruffleHem(cairo_t* cr, const Spec& s, Rgb c) {
    const double hw = skirtHalf(s, s.hemY);
    // Aims at ruffles about 32 wide: a half-width of 200 gives 12 of 33 pixels. Narrow skirts
    // still get six, so 66 gives six of 22 instead of four.
    const int n = std::max(6, int(hw / 16));
    for (int i = 0; i < n; ++i) {
        double u0 = double(i) / n, u1 = double(i + 1) / n;
        double x0 = AX - hw + 2 * hw * u0, x1 = AX - hw + 2 * hw * u1;
        auto hy = [&](double x) { return hemAt(s, (x - AX) / hw); };
        cairo_move_to(cr, x0, hy(x0) - 18);
        // The curve does not reach its control points: the ends at 18 above and the controls at 10
        // below put the lowest point about 3 under a level hem.
        cairo_curve_to(cr, x0, hy(x0) + 10, x1, hy(x1) + 10, x1, hy(x1) - 18);
        cairo_close_path(cr);
        fillAndOutline(cr, lighten(c, 0.1), shade(c, 0.45), 1.5);
    }
}

void corset(cairo_t* cr, Rgb c) {
    for (int i = 0; i < 5; ++i) {
        // Five crossed laces, each 10 tall and 14 apart, gathered into one path and stroked
        // together.
        double y = BUST_Y + 6 + i * 14;
        cairo_move_to(cr, AX - 8, y);
        cairo_line_to(cr, AX + 8, y + 10);
        cairo_move_to(cr, AX + 8, y);
        cairo_line_to(cr, AX - 8, y + 10);
    }
    setColour(cr, c);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, AX + side * 12, BUST_Y);
        cairo_line_to(cr, AX + side * 12, WAIST_Y);
        cairo_move_to(cr, AX + side * 36, BUST_Y + 10);
        cairo_line_to(cr, AX + side * 30, WAIST_Y);
    }
    setColour(cr, shade(c, 0.2), 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void applyTrim(cairo_t* cr, const Spec& s, Trim trim, Rng& rng) {
    const Rgb acc = s.fabric.accent;
    // An empire cut has its seam under the bust, and belt, sash, flowers and waist bow all move up
    // with it.
    const double waist = s.empire ? BUST_Y + 30 : WAIST_Y;
    switch (trim) {
        case Trim::Belt:
            waistBand(cr, shade(acc, 0.1), waist, 14);
            cairo_rectangle(cr, AX - 10, waist - 9, 20, 18);
            setColour(cr, hex(0xe0c060));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            break;
        case Trim::Sash:
            waistBand(cr, acc, waist, 18);
            bow(cr, acc, AX + 40, waist, 16);
            break;
        case Trim::Bow:
            // On a collared top the bow is tied at the neck; otherwise it sits on the waist seam.
            bow(cr, acc, AX, s.neck == Neck::Collar ? NECK_BASE + 20 : waist, 20);
            break;
        case Trim::Buttons:
            for (int i = 0; i < 5; ++i) {
                double y = NECK_BASE + 30 + i * 34;
                // Leaves the loop, not the switch, so no button lands within 20 of the hem of a
                // short dress.
                if (y > s.hemY - 20) break;
                ellipsePath(cr, AX, y, 4.5, 4.5);
                fillAndOutline(cr, lighten(acc, 0.2), shade(acc, 0.5), 1.2);
            }
            break;
        case Trim::Collar:
            shirtCollar(cr, s.twoPiece ? kWhite : lighten(s.top, 0.3));
            break;
        case Trim::Blazer:
            blazer(cr, s, rng);
            break;
        case Trim::Overalls:
            overalls(cr, s, rng);
            break;
        case Trim::Usekh:
            usekh(cr, s);
            break;
        case Trim::Corset:
            corset(cr, acc);
            break;
        case Trim::Flowers:
            for (int i = 0; i < 5; ++i) {
                double x = AX - 60 + i * 30, y = waist + 2 + std::sin(i * 1.3) * 6;
                rose(cr, i % 2 ? acc : lighten(acc, 0.35), x, y, 9);
            }
            break;
        case Trim::Ruffle:
            ruffleHem(cr, s, s.twoPiece ? acc : s.fabric.main);
            break;
        case Trim::Tulle:
            tulleLayer(cr, s, rng);
            break;
        case Trim::Cape:
            break;  // drawn behind the dress
        case Trim::None:
            break;
    }
}

}  // namespace

void drawDress(cairo_t* cr, Theme theme, int n) {
    const Spec& s = specFor(theme, n);
    // A separate seed from the one in specFor, so painting never influences the choice of the
    // dress. All steps below share this generator in order, and an extra draw in one of them
    // shifts the scattering in those after it.
    Rng rng("fabric" + std::to_string(int(theme)) + "_" + std::to_string(n));
    const Rgb bottom = s.fabric.main;
    // Painted before everything else so that the whole dress covers it; either trim slot can ask
    // for it.
    if (s.trim == Trim::Cape || s.trim2 == Trim::Cape) cape(cr, shade(s.fabric.accent, 0.05));
    if (s.train) {
        // The train pools behind the hem, longer on one side, edged in the accent.
        // Kept inside the rig canvas, which a ball gown already nearly fills.
        const double hw = skirtHalf(s, s.hemY), left = std::max(12.0, AX - hw * 1.7),
                     right = std::min(rig::kCanvasWidth - 12.0, AX + hw * 1.3),
                     low = std::min(s.hemY + 40, rig::kCanvasHeight - 10.0);
        cairo_new_path(cr);
        // Starts 140 above the hem and inside the skirt's width, so the top edge of the train
        // disappears under the skirt painted later.
        cairo_move_to(cr, AX - hw * 0.8, s.hemY - 140);
        cairo_curve_to(cr, (AX - hw + left) / 2, s.hemY - 40, left, s.hemY, left + 10, low - 14);
        cairo_curve_to(cr, AX - hw * 0.6, low, AX + hw * 0.8, low, right - 8, low - 18);
        cairo_curve_to(cr, right, s.hemY - 10, (AX + hw + right) / 2, s.hemY - 60, AX + hw * 0.8, s.hemY - 140);
        cairo_close_path(cr);
        linearFill(cr, 0, s.hemY - 140, 0, low, {{0, shade(s.fabric.main, 0.04)}, {1, shade(s.fabric.main, 0.12)}},
                   true);
        setColour(cr, shade(s.fabric.accent, 0.2));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    // Sleeves sit behind the bodice so the shoulder seam is hidden.
    if (s.sleeve != Sleeve::None) {
        for (int side : {-1, 1}) {
            sleevePath(cr, s, side);
            const Rgb sleeveColour =
                s.trim == Trim::Blazer ? (s.twoPiece ? s.fabric.main : shade(s.fabric.main, 0.12)) : s.top;
            // Puffs and jacket sleeves go without the pattern; the jacket body is plain as well,
            // so the two match.
            paintFabric(cr, s, sleeveColour, SHOULDER_Y, SHOULDER_Y + 260, rng,
                        s.sleeve != Sleeve::Puff && s.trim != Trim::Blazer);
        }
    }
    // The bodice ends 7 below the top of the skirt in both cuts: 34 against 27 below the bust for
    // empire, and 4 below against 3 above the waist otherwise. That overlap keeps skin from
    // showing at the seam.
    const double bodiceBottom = s.empire ? BUST_Y + 34 : WAIST_Y + 4;
    const bool trousers = s.skirt == Skirt::Pants || s.skirt == Skirt::WidePants || s.skirt == Skirt::Shorts;
    if (trousers) {
        Spec p = s;
        if (s.skirt == Skirt::Shorts) p.hemY = CROTCH_Y + 60;
        pantsPath(cr, p);
        Spec plain = s;
        // Two-piece trousers are plain, as is every two-piece bodice below, while a two-piece
        // skirt keeps its pattern.
        if (s.twoPiece) plain.pattern = Pattern::Solid;
        paintFabric(cr, plain, s.twoPiece ? s.fabric.main : bottom, WAIST_Y, p.hemY, rng);
    } else {
        skirtPath(cr, s, rng);
        // The painted range goes 20 past hemY because a curved hem hangs up to 10 below it.
        paintFabric(cr, s, bottom, WAIST_Y, s.hemY + 20, rng);
        skirtFolds(cr, s, bottom);
        if (s.skirt == Skirt::Tiered) {
            // Draws the seams at one and two thirds of the length. The margin of 20 stops a third
            // one from landing on the hem itself.
            for (double y = WAIST_Y + (s.hemY - WAIST_Y) / 3; y < s.hemY - 20; y += (s.hemY - WAIST_Y) / 3) {
                double hw = skirtHalf(s, y);
                cairo_move_to(cr, AX - hw, y);
                cairo_curve_to(cr, AX - hw / 2, y + 10, AX + hw / 2, y + 10, AX + hw, y);
                setColour(cr, shade(bottom, 0.45), 0.7);
                cairo_set_line_width(cr, 2.4);
                cairo_stroke(cr);
            }
        }
    }
    Spec top = s;
    if (s.twoPiece) top.pattern = Pattern::Solid;
    bodicePath(cr, s, bodiceBottom);
    // Painted after the skirt and the sleeves, so it covers the skirt's top edge and the tops of
    // the sleeves.
    paintFabric(cr, top, s.top, SHOULDER_Y - 20, bodiceBottom, rng);
    if (s.neck == Neck::Halter) {
        for (int side : {-1, 1}) {
            cairo_move_to(cr, AX + side * 44, BUST_Y - 22);
            cairo_line_to(cr, AX + side * 14, NECK_BASE - 10);
            cairo_line_to(cr, AX + side * 24, NECK_BASE - 14);
            cairo_line_to(cr, AX + side * 62, BUST_Y - 26);
            cairo_close_path(cr);
            fillAndOutline(cr, s.top, shade(s.top, 0.55), 2);
        }
    }
    if (s.neck == Neck::OffShoulder) {
        // A soft ruffle band across the arms.
        for (int i = 0; i < 10; ++i) {
            double x = AX - 112 + i * 25;
            // The ellipses are 32 wide and 25 apart, so each overlaps the last by 7 and the row
            // reads as gathered cloth.
            ellipsePath(cr, x + 12, SHOULDER_Y + 36, 16, 12);
            fillAndOutline(cr, lighten(s.top, 0.08), shade(s.top, 0.45), 1.6);
        }
    }
    // Marks the seam at the natural waist. An empire dress has its seam higher up, and trousers
    // have their own top edge.
    if (!s.empire && !trousers) {
        cairo_move_to(cr, AX - torsoHalf(WAIST_Y) - 3, WAIST_Y);
        cairo_curve_to(cr, AX - 20, WAIST_Y + 6, AX + 20, WAIST_Y + 6, AX + torsoHalf(WAIST_Y) + 3, WAIST_Y);
        setColour(cr, shade(bottom, 0.5), 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Under a blazer the shirt collar is left out, since the lapels take its place.
    if (s.neck == Neck::Collar && s.trim != Trim::Blazer) shirtCollar(cr, lighten(s.top, 0.35));
    applyTrim(cr, s, s.trim, rng);
    // The same trim in both slots is drawn once; a second pass would darken translucent layers
    // such as the net.
    if (s.trim2 != s.trim) applyTrim(cr, s, s.trim2, rng);
}

void drawDefaultDress(cairo_t* cr) {
    // Filled by position, so a field added to Spec must be added here too. The hem lies 30 above
    // KNEE_Y, which selects the narrower A-line: 54 + 96 = 150 per side at the hem.
    Spec s{Neck::Square,   Sleeve::None,
           Skirt::ALine,   kKnee - 40,
           Pattern::Solid, Trim::None,
           Trim::None,     {hex(0xf2eef6), hex(0xc8b8e0)},
           hex(0xf2eef6),  false,
           false,          false,
           false,          0};
    Rng rng("DressDefault");
    skirtPath(cr, s, rng);
    paintFabric(cr, s, s.fabric.main, WAIST_Y, s.hemY + 20, rng);
    skirtFolds(cr, s, s.fabric.main);
    bodicePath(cr, s, WAIST_Y + 4);
    paintFabric(cr, s, s.top, SHOULDER_Y - 20, WAIST_Y + 4, rng);
    // The band covers the seam between skirt and bodice, which drawDress would mark with a line
    // instead.
    waistBand(cr, s.fabric.accent, WAIST_Y, 10);
}

// Takes its colour from the same Spec as prom dress n, so a back piece and a gown with equal
// numbers match.
void drawPromBack(cairo_t* cr, int n) {
    // A flowing train behind the gown, in the gown's own colours.
    const Spec s = specFor(Theme::Prom, n);
    const Rgb c = s.fabric.main;
    // Half the width near the feet; item 8 is the one with the broader sweep. Outline, gradient,
    // sparkles and folds all use this value and widen together.
    const double spread = n == 8 ? 250 : 210;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, AX - 50, SHOULDER_Y + 10);
    cairo_curve_to(cr, AX - 120, WAIST_Y, AX - spread, KNEE_Y, AX - spread - 30, TOE_Y + 20);
    cairo_curve_to(cr, AX - 80, TOE_Y + 40, AX + 80, TOE_Y + 40, AX + spread + 30, TOE_Y + 20);
    cairo_curve_to(cr, AX + spread, KNEE_Y, AX + 120, WAIST_Y, AX + 50, SHOULDER_Y + 10);
    cairo_close_path(cr);
    linearFill(cr, AX - spread, 0, AX + spread, 0,
               {{0, shade(c, 0.4), 0.9}, {0.5, lighten(c, 0.15), 0.75}, {1, shade(c, 0.45), 0.9}}, true);
    setColour(cr, shade(c, 0.55));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Rng rng("promback" + std::to_string(n));
    for (int i = 0; i < 80; ++i) {
        double y = rng.range(WAIST_Y, TOE_Y), t = (y - SHOULDER_Y) / (TOE_Y - SHOULDER_Y);
        // Follows the widening of the train: 50 at the shoulder, growing by the full spread down
        // to the feet, so the sparkles spread out with the cloth.
        double hw = 50 + t * spread;
        sparklePath(cr, AX + rng.range(-hw, hw), y, rng.range(1.5, 4));
        setColour(cr, kWhite, 0.8);
        cairo_fill(cr);
    }
    for (int i = 0; i < 6; ++i) {
        // Six folds from -0.83 to 0.83 of the spread, starting close together at the shoulders and
        // fanning out downwards.
        double u = (i + 0.5) / 6 * 2 - 1;
        cairo_move_to(cr, AX + u * 40, SHOULDER_Y + 40);
        cairo_curve_to(cr, AX + u * 80, WAIST_Y + 100, AX + u * spread * 0.8, KNEE_Y, AX + u * spread, TOE_Y + 20);
        setColour(cr, shade(c, 0.4), 0.3);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
}

// Item 4 gets bat wings and item 5 butterfly wings; every other number gets the feathered pair.
void drawWings(cairo_t* cr, int n) {
    const double cy = SHOULDER_Y + 60;
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, AX, cy);
        // Each wing is drawn with positive x pointing away from the body, and the negative scale
        // mirrors it for the other side. The save and restore around it keep the second wing from
        // building on the first one's transform.
        cairo_scale(cr, side, 1);
        if (n == 4) {
            // Bat wings: scalloped membrane between finger bones.
            cairo_move_to(cr, 10, -10);
            cairo_curve_to(cr, 80, -120, 200, -150, 285, -90);
            cairo_curve_to(cr, 260, -40, 250, 10, 262, 60);
            cairo_curve_to(cr, 220, 40, 190, 60, 180, 110);
            cairo_curve_to(cr, 150, 70, 110, 80, 90, 120);
            cairo_curve_to(cr, 70, 80, 40, 60, 10, 40);
            cairo_close_path(cr);
            linearFill(cr, 0, -150, 0, 120, {{0, hex(0x3a2a4a)}, {1, hex(0x140c1c)}}, true);
            setColour(cr, hex(0x0a060e));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            // The bones end exactly where the scallops of the membrane meet, so moving one of
            // those points above means moving it here too.
            for (P e : {P{262, 60}, P{180, 110}, P{90, 120}}) {
                cairo_move_to(cr, 20, -20);
                cairo_curve_to(cr, 120, -100, e.x - 20, e.y - 60, e.x, e.y);
            }
            setColour(cr, hex(0x6a4a8a), 0.8);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        } else if (n == 5) {
            // Butterfly fairy wings, translucent with veins.
            ellipsePath(cr, 130, -70, 150, 95);
            ellipsePath(cr, 105, 80, 95, 70);
            // The two ellipses overlap and share one path, so the translucent fill covers them
            // once and does not darken where they cross.
            radialFill(cr, 60, 0, 20, 260,
                       {{0, hex(0xf0c0ff), 0.85}, {0.6, hex(0xa070e0), 0.7}, {1, hex(0x5a2aa0), 0.85}}, true);
            setColour(cr, hex(0x3a1a6a));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            for (int i = 0; i < 5; ++i) {
                cairo_move_to(cr, 20, 0);
                cairo_curve_to(cr, 80, -40 + i * 30, 180, -150 + i * 60, 260 - i * 20, -120 + i * 70);
            }
            setColour(cr, hex(0x3a1a6a), 0.5);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            for (int i = 0; i < 8; ++i) {
                ellipsePath(cr, 80 + i * 22, -90 + (i % 3) * 40, 6, 6);
                setColour(cr, kWhite, 0.6);
                cairo_fill(cr);
            }
        } else {
            // Dark feathered wings.
            for (int row = 0; row < 3; ++row) {
                for (int i = 0; i < 9; ++i) {
                    double a = -1.1 + i * 0.22;
                    // Each row is 60 longer than the one before, and each feather 8 shorter than
                    // its neighbour: the first row runs from 150 down to 86, the last from 270
                    // down to 206.
                    double len = 150 + row * 60 - i * 8;
                    double x0 = 20 + row * 30, y0 = -40 + row * 20;
                    cairo_save(cr);
                    cairo_translate(cr, x0, y0);
                    // The angles run from -0.5 to 1.26 radians, which fans the feathers from
                    // slightly upwards to steeply down, as y grows downwards.
                    cairo_rotate(cr, a + 0.6);
                    cairo_move_to(cr, 0, 0);
                    cairo_curve_to(cr, len * 0.3, -16, len * 0.8, -14, len, 0);
                    cairo_curve_to(cr, len * 0.8, 14, len * 0.3, 16, 0, 0);
                    // Later rows are lighter and lie over the earlier ones, which keeps the layers
                    // apart.
                    Rgb c = row == 0 ? hex(0x1a1420) : (row == 1 ? hex(0x2a2034) : hex(0x3a2c4a));
                    fillAndOutline(cr, c, hex(0x08060a), 1.6);
                    cairo_restore(cr);
                }
            }
        }
        cairo_restore(cr);
    }
}

}  // namespace artpack
