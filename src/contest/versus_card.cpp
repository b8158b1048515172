/*
 * Composes the versus card as a list of rectangles, texts and sprites, then writes that list out
 * as a PNG. draw() works from the card's centre with y growing upwards, starting with the paper
 * and the title band and going on to the figures, the stage rows, the final scores, the verdict,
 * the reward and the date. The small helpers append to the same DrawList. save() takes the
 * finished list and stores it under a free name, or in the web build hands it to the browser, and
 * reports back through a Saved.
 */
#include "contest/versus_card.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/backends.h"
#include "engine/drawing_image.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/page_download.h"
#include "engine/resources.h"
#include "engine/user_files.h"
#include "uikit/rival_portrait.h"

namespace fs = std::filesystem;

namespace VersusCard {

namespace {

using engine::DrawItem;
using engine::DrawList;
using engine::Vec2;

// With the origin in the middle, x runs from -540 to 540 and y from -675 to 675.
constexpr float kHalfWidth = kWidth / 2.0f;
constexpr float kHalfHeight = kHeight / 2.0f;
// Each contestant's half: centre and size of the box she is fitted into.
constexpr Vec2 kPlayerBox{-kHalfWidth / 2, 150}, kRivalBox{kHalfWidth / 2, 150}, kFigureSize{480, 520};
// The three stages' rows between the figures and the final scores, in the judging's order.
constexpr float kFirstStageRow = -140, kStageRowStep = 45;
// Indexed by stage number in draw(), so it needs a name for each stage the look can report, in the
// same order.
constexpr const char* kStageNames[] = {"Dress", "Makeup", "Jewellery"};
// The portrait's window card is larger than the face it frames, hiding its square's corners.
constexpr float kWindowOverFace = 7.0f / 6.0f;
// Her face in its window keeps clear of the theme's name above it.
constexpr float kRivalFaceSide = 400 / kWindowOverFace;

void addText(DrawList& out, std::string text, Vec2 at, float width, float size, engine::Color color,
             bool bold = false) {
    // The reference points into the list, so the item must be filled before another is appended,
    // which may move the items in memory.
    DrawItem& d = out.items.emplace_back();
    d.kind = DrawItem::Kind::Text;
    d.text = std::move(text);
    d.center = at;
    // The box is 1.4 times as tall as the letters, so size 84 gets a height of about 118, centred
    // on the given point.
    d.size = {width, size * 1.4f};
    d.fontSize = size;
    d.bold = bold;
    d.color = color;
    d.align = engine::TextAlign::Center;
}

void addRect(DrawList& out, Vec2 at, Vec2 size, engine::Color color) {
    DrawItem& d = out.items.emplace_back();
    d.kind = DrawItem::Kind::Rect;
    d.center = at;
    d.size = size;
    d.color = color;
}

// Moves and scales the items so that together they fill the box, kept in proportion.
void fitInto(std::vector<DrawItem> items, Vec2 boxCentre, Vec2 boxSize, DrawList& out) {
    if (items.empty()) return;
    // The limits start inside out, far beyond any real coordinate, so the first item replaces all
    // four.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const DrawItem& d : items) {
        left = std::min(left, d.center.x - d.size.x / 2);
        right = std::max(right, d.center.x + d.size.x / 2);
        bottom = std::min(bottom, d.center.y - d.size.y / 2);
        top = std::max(top, d.center.y + d.size.y / 2);
    }
    // Items without width or height together would make the scale below divide by zero, so they
    // add nothing to the card.
    if (right <= left || top <= bottom) return;
    // The smaller ratio keeps everything inside the box: a group 200 wide and 650 high in a 480 by
    // 520 box has ratios 2.4 and 0.8, so it is scaled by 0.8 to 160 by 520.
    const float k = std::min(boxSize.x / (right - left), boxSize.y / (top - bottom));
    const Vec2 middle{(left + right) / 2, (bottom + top) / 2};
    for (DrawItem& d : items) {
        // Offsets are measured from the middle of the whole group and scaled by the same factor as
        // the sizes, so layers that lay on each other still line up.
        d.center = {boxCentre.x + (d.center.x - middle.x) * k, boxCentre.y + (d.center.y - middle.y) * k};
        d.size = {d.size.x * k, d.size.y * k};
        d.clip.reset();
        out.items.push_back(std::move(d));
    }
}

std::string field(const Lookbook::Look& look, const char* name) {
    // A field the look does not hold reads as an empty string, which draw() checks for before
    // looking up the rival's icon.
    auto it = look.fields.find(name);
    return it == look.fields.end() ? std::string() : it->second;
}

// Her face as the contest showed it, in its window, filling the box.
bool addRivalFace(engine::Engine& engine, const Lookbook::Look& look, const engine::SceneObject& rig, Vec2 box,
                  float side, DrawList& out) {
    auto picture = RivalPortrait::draw(engine, rig, RivalPortrait::faceOfLook(engine, look));
    // Nothing has been appended at this point, so the caller can still put the icon in the empty
    // half.
    if (!picture) return false;
    engine::DrawingImage face;
    face.setDrawing(std::move(picture->items), picture->window);
    face.appendTo(out, {box, {side, side}}, std::nullopt);
    // The window is appended after the face it frames. Without its sprite the face stands bare and
    // still counts as drawn.
    if (const engine::Sprite* window = engine.resources().sprite("UI/PortraitWindow")) {
        DrawItem& d = out.items.emplace_back();
        d.sprite = window;
        d.color = {1, 1, 1, 1};
        d.center = box;
        // With the side draw() passes, 400 divided by 7/6 or about 343, the window comes out 400
        // wide.
        d.size = {side * kWindowOverFace, side * kWindowOverFace};
    }
    return true;
}

}  // namespace

DrawList draw(engine::Engine& engine, const Lookbook::Look& look, engine::SceneObject* character,
              const engine::SceneObject* rivalRig) {
    const engine::Color ink{0.30f, 0.10f, 0.25f, 1}, paper{1.0f, 0.90f, 0.94f, 1}, band{0.93f, 0.55f, 0.70f, 1};
    DrawList out;
    out.clear = paper;
    addRect(out, {0, 0}, {float(kWidth), float(kHeight)}, paper);
    // Centred 90 below the top edge and 180 high, the band reaches from y 495 up to the edge at
    // 675.
    addRect(out, {0, kHalfHeight - 90}, {float(kWidth), 180}, band);
    addText(out, "Style Duel", {0, kHalfHeight - 70}, kWidth - 80, 84, {1, 1, 1, 1}, true);
    addText(out, field(look, "Theme_Selection"), {0, kHalfHeight - 230}, kWidth - 80, 56, ink, true);

    if (character) fitInto(engine::buildObjectDrawList(engine, *character).items, kPlayerBox, kFigureSize, out);
    const std::string rivalName = field(look, "RandomChar");
    // The test itself does the drawing, so its branch is empty. Only when there is no rig or no
    // face could be drawn is the icon looked up by the rival's name.
    if (rivalRig && addRivalFace(engine, look, *rivalRig, kRivalBox, kRivalFaceSide, out)) {
    } else if (const engine::Sprite* rival =
                   rivalName.empty() ? nullptr : engine.resources().sprite("RandomChar/" + rivalName)) {
        DrawItem portrait;
        portrait.sprite = rival;
        portrait.color = {1, 1, 1, 1};
        // Any centre would do, since fitInto moves the icon to the box; its own width and height
        // matter, because they set the proportions.
        portrait.center = {0, 0};
        portrait.size = {float(rival->width), float(rival->height)};
        // The icon's box is a 480 by 480 square, less tall than the player's box: an icon of 256
        // by 512 ends up 240 by 480.
        fitInto({portrait}, kRivalBox, {kFigureSize.x, kFigureSize.x}, out);
    }
    // Each stage's scores, with a star beside the stage's winner, when the look kept its draws.
    if (const auto stages = Lookbook::stageScores(look)) {
        const engine::Sprite* star = engine.resources().sprite("UI/StarFull");
        for (size_t i = 0; i < stages->size(); ++i) {
            const Lookbook::StageScores& stage = (*stages)[i];
            // The rows fall at y -140, -185 and -230, above the "You" and "Rival" labels at -285.
            const float y = kFirstStageRow - kStageRowStep * float(i);
            addText(out, kStageNames[i], {0, y}, 300, 34, ink);
            addText(out, std::to_string(stage.player), {kPlayerBox.x, y}, 160, 40, ink, true);
            addText(out, std::to_string(stage.rival), {kRivalBox.x, y}, 160, 40, ink, true);
            // Without the star's sprite the numbers of each row still appear.
            if (!star) continue;
            DrawItem& d = out.items.emplace_back();
            d.sprite = star;
            d.color = {1, 1, 1, 1};
            // The star sits 80 to the right of the winner's number: x -190 for the player, 350 for
            // the rival.
            d.center = {(stage.won() ? kPlayerBox.x : kRivalBox.x) + 80, y};
            d.size = {44, 44};
        }
    }
    // This is y -375, and the lines around it hang on it: the labels at -285, the verdict at -485
    // and the reward at -565. The date is placed from the bottom edge, at -635.
    const float scoresAt = -kHalfHeight + 300;
    addText(out, "You", {kPlayerBox.x, scoresAt + 90}, kHalfWidth - 40, 48, ink);
    addText(out, "Rival", {kRivalBox.x, scoresAt + 90}, kHalfWidth - 40, 48, ink);
    addText(out, std::to_string(look.playerScore), {kPlayerBox.x, scoresAt}, kHalfWidth - 40, 110, ink, true);
    addText(out, std::to_string(look.rivalScore), {kRivalBox.x, scoresAt}, kHalfWidth - 40, 110, ink, true);
    addText(out, look.won ? "You won!" : "Rival won", {0, scoresAt - 110}, kWidth - 80, 64, ink, true);
    // A reward of 120 coins and 1 diamond reads "+120 coins   +1 diamond"; zero takes the plural,
    // "+0 diamonds".
    addText(out,
            "+" + std::to_string(look.reward.coins) + " coins   +" + std::to_string(look.reward.diamonds) +
                (look.reward.diamonds == 1 ? " diamond" : " diamonds"),
            {0, scoresAt - 190}, kWidth - 80, 44, ink);
    addText(out, look.date, {0, -kHalfHeight + 40}, kWidth - 80, 36, ink);
    return out;
}

fs::path picturesFolder() { return engine::userFolder("PICTURES", "Pictures"); }

#ifdef __EMSCRIPTEN__
namespace {
// Drawn into the page's memory-only files, read back and given to the browser.
Saved offerFromPage(const DrawList& card) {
    Saved saved;
    const std::string name = "StyleDuel-" + engine::fileTimestamp() + ".png";
    const fs::path file = fs::temp_directory_path() / name;
    std::string error;
    // The card is centred on the canvas, so the picture starts half the spare height down: a
    // canvas 1920 high would give 285.
    const int canvasTop = (int(engine::kCanvasHeight) - kHeight) / 2;
    std::string bytes;
    if (engine::writeDrawingPng(card, kWidth, kHeight, canvasTop, file, error)) {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The error code form keeps a failed removal from throwing; the bytes are already in memory by
    // then.
    std::error_code ec;
    fs::remove(file, ec);
    // A failed write leaves bytes empty, and then nothing is offered to the browser.
    const engine::PageOffer offer =
        bytes.empty() ? engine::PageOffer::None : engine::offerFromPage(name, bytes, "image/png");
    saved.ok = offer != engine::PageOffer::None;
    saved.file = name;
    // When the PNG was written but not offered, error is empty and the general reason is given
    // instead.
    saved.message = offer == engine::PageOffer::ShareSheet ? "Card ready to share: " + name
                    : offer == engine::PageOffer::Download
                        ? "Card downloaded: " + name
                        : "Card not saved: " + (error.empty() ? std::string("the page could not offer it") : error);
    engine::Log::write("card: " + engine::printable(saved.message));
    return saved;
}
}  // namespace
#endif

Saved save(const DrawList& card, const fs::path& folder) {
    Saved saved;
    // Failures after this point share one result: ok stays false, file stays empty, and the reason
    // goes to both the message and the log.
    auto fail = [&](const std::string& why) {
        saved.message = "Card not saved: " + why;
        engine::Log::write("card: not saved in " + engine::printable(folder.string()) + ": " + engine::printable(why));
        return saved;
    };
#ifdef __EMSCRIPTEN__
    // The page's files live in memory: the card is handed to the browser instead.
    return offerFromPage(card);
#endif
    if (folder.empty()) return fail("no pictures folder (no home folder)");
    const int canvasTop = (int(engine::kCanvasHeight) - kHeight) / 2;
    const engine::NewFile file = engine::saveUnderFreeName(
        folder, "StyleDuel-" + engine::fileTimestamp(), ".png", [&](const fs::path& part, std::string& error) {
            return engine::writeDrawingPng(card, kWidth, kHeight, canvasTop, part, error);
        });
    // An empty path is how the call above reports failure, with the reason in error.
    if (file.file.empty()) return fail(file.error);
    saved.ok = true;
    saved.file = file.file;
    // The player sees only the folder's last name and the file name, while the log gets the full
    // path.
    saved.message = "Card saved: " + (folder.filename() / file.file.filename()).string();
    engine::Log::write("card: saved to " + engine::printable(file.file.string()));
    return saved;
}

}  // namespace VersusCard
