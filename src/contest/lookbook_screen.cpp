/*
 * Runs the screen that lists the kept looks and opens one of them as a card. start() loads the
 * looks and builds a cell for each; update() then fills in the pictures of cells near the view.
 * looks_, cells_ and drawn_ share one index, so place i means the same look in all three and none
 * may be reordered or trimmed alone. A tap is turned into that index, showCard() keeps it in
 * openCard_, and WearAgain_Btn() hands the look to the next contest through GameManager.
 */
#include "contest/lookbook_screen.h"

#include <cmath>
#include <string>

#include "ads/ad_requests.h"
#include "contest/versus_card.h"
#include "engine/audio.h"
#include "engine/binding.h"
#include "engine/drawing_image.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/input.h"
#include "engine/widgets.h"
#include "scenes/sounds_on_off_script.h"
#include "state/game_manager.h"
#include "uikit/canvas_btn_scroll.h"
#include "uikit/look_figure.h"

using namespace engine;

void Lookbook_Script::describe(Binder<Lookbook_Script>& b) {
    using L = Lookbook_Script;
    b.field("LookbookScroll", &L::LookbookScroll)
        .field("LookbookList", &L::LookbookList)
        .field("LookCell", &L::LookCell)
        .field("LookFigure", &L::LookFigure)
        .field("LookbookEmpty", &L::LookbookEmpty)
        .field("CardView", &L::CardView)
        .field("CardPicture", &L::CardPicture)
        .handler("Back_Btn", &L::Back_Btn)
        .handler("ShowCard_Btn", &L::ShowCard_Btn)
        .handler("CloseCard_Btn", &L::CloseCard_Btn)
        .handler("WearAgain_Btn", &L::WearAgain_Btn);
}
REGISTER_COMPONENT(Lookbook_Script)

namespace {

std::string field(const Lookbook::Look& look, const char* name) {
    // A name the look does not hold gives an empty string, so a cell shows a blank text instead of
    // failing.
    auto it = look.fields.find(name);
    return it == look.fields.end() ? std::string() : it->second;
}

void setText(SceneObject& cell, const char* child, std::string text) {
    // A cell without this child is accepted, and the text is simply dropped.
    if (SceneObject* o = cell.findChild(child)) o->component<Text>().text = std::move(text);
}

// A cell's centre and the view's rect in canvas units.
Vec2 canvasCentre(const SceneObject& o) { return o.worldMatrix().apply({0, 0}); }

}  // namespace

void Lookbook_Script::start() {
    Engine& e = engine();
    AdRequests::showBanner(e, 0);
    e.input().setMultiTouch(false);
    if (auto* switches = e.findInstance<SoundsOnOff_Script>()) switches->Call_fun();
    looks_ = Lookbook::newestFirst(e.prefs());
    // Either the empty notice or the list is on, never both; the arrows below follow the list.
    LookbookEmpty->setActive(looks_.empty());
    LookbookScroll->setActive(!looks_.empty());
    for (const char* arrow : {"BtnUp", "BtnDown"})
        if (SceneObject* o = e.findAny(arrow)) o->setActive(!looks_.empty());
    buildCells();
}

void Lookbook_Script::buildCells() {
    for (size_t i = 0; i < looks_.size(); ++i) {
        const Lookbook::Look& look = looks_[i];
        SceneObject& cell = engine().instantiate(*LookCell, LookbookList.get());
        cell.setName("Look_" + std::to_string(i + 1));
        cell.setActive(true);
        setText(cell, "Theme", field(look, "Theme_Selection"));
        setText(cell, "Scores",
                std::to_string(look.playerScore) + " : " + std::to_string(look.rivalScore) +
                    (look.won ? "  Won" : "  Lost"));
        // A date shorter than ten characters, even an empty one, is shown as it stands, since
        // substr from 0 only cuts what is there.
        setText(cell, "Date", look.date.substr(0, 10));
        cells_.push_back(cell.handle());
    }
    drawn_.assign(cells_.size(), false);
    // The layout is applied before the list's height is read for the scroll range below.
    if (auto* layout = LookbookList->getComponent<LayoutGroup>()) layout->apply();
    auto& view = LookbookScroll->component<ScrollView>();
    view.setVerticalNormalizedPosition(1);
    // One step of the arrow buttons moves most of a screen, whatever the count.
    const float range = LookbookList->size().y - LookbookScroll->size().y;
    // The step is a share of the scroll range. A view 800 high over a list of 2000 has a range of
    // 1200, so a step is 600 / 1200 = 0.5; with a range of 300 the 2.0 is cut to 1. A list that
    // fits the view has no positive range, and the check keeps it out of the division.
    if (auto* steps = LookbookScroll->getComponent<CanvasBtnScroll>(); steps && range > 0)
        steps->step = std::min(1.0f, LookbookScroll->size().y * 0.75f / range);
}

void Lookbook_Script::update(float) { drawThumbnailsInView(); }

void Lookbook_Script::drawThumbnailsInView() {
    if (cells_.empty() || !LookbookScroll->activeInHierarchy()) return;
    const Vec2 view = canvasCentre(*LookbookScroll);
    // With a view 900 high and cells 200 high, the reach below is 450 + 300 = 750, measured from
    // the view's centre to a cell's centre.
    const float cellHeight = LookCell->size().y;
    // One row beyond each edge is drawn ahead, so a slow scroll never shows an empty cell.
    const float reach = LookbookScroll->size().y / 2 + cellHeight * 1.5f;
    int budget = kThumbnailsPerFrame;
    for (size_t i = 0; i < cells_.size(); ++i) {
        SceneObject* cell = cells_[i].get();
        if (!cell) continue;
        auto& figure = cell->findChild("Figure")->component<DrawingImage>();
        const bool near = std::fabs(canvasCentre(*cell).y - view.y) <= reach;
        // Cells far out of view keep their thumbnail but give the frame nothing to sort.
        figure.setEnabled(near);
        // A spent budget skips the drawing but does not end the loop, because the cells after this
        // one still need their picture switched on or off. Cells left undrawn are taken up again
        // on the next frame.
        if (!near || drawn_[i] || budget == 0) continue;
        figure.setDrawing(LookFigure::drawLook(engine(), *LookFigure, looks_[i]));
        drawn_[i] = true;
        --budget;
    }
}

void Lookbook_Script::Back_Btn() {
    playSound(engine(), "BtnSound");
    engine().scenes().load("MainMenu");
}

void Lookbook_Script::ShowCard_Btn() {
    SceneObject* tapped = engine().input().lastTapped();
    // The cells share this handler, so the tapped object is matched against the handles to find
    // its place. A tap that matches no cell opens nothing.
    for (size_t i = 0; i < cells_.size(); ++i)
        if (tapped && cells_[i].get() == tapped) return showCard(static_cast<int>(i));
}

void Lookbook_Script::showCard(int index) {
    if (index < 0 || static_cast<size_t>(index) >= looks_.size()) return;
    Engine& e = engine();
    playSound(e, "PanelInSound");
    const Lookbook::Look& look = looks_[static_cast<size_t>(index)];
    // The dressed copy exists only for this drawing. It must live until VersusCard::draw has
    // returned, and it is destroyed here so that opening cards does not pile up figures in the
    // scene.
    SceneObject& figure = LookFigure::dressedCopy(e, *LookFigure, look);
    CardPicture->component<DrawingImage>().setDrawing(VersusCard::draw(e, look, &figure, LookFigure.get()).items);
    e.destroy(figure);
    openCard_ = index;
    CardView->setActive(true);
}

void Lookbook_Script::CloseCard_Btn() {
    playSound(engine(), "PanelBack");
    CardView->setActive(false);
    CardPicture->component<DrawingImage>().clearDrawing();
    // With no card open, WearAgain_Btn() does nothing until showCard() sets a place again.
    openCard_ = -1;
}

// The next contest: a new rival, this look's theme, and the studio opening
// with the look on.
void Lookbook_Script::WearAgain_Btn() {
    if (openCard_ < 0 || static_cast<size_t>(openCard_) >= looks_.size()) return;
    const Lookbook::Look& look = looks_[static_cast<size_t>(openCard_)];
    GameManager& record = GameManager::Instance();
    // The look and its theme are put in the record before the scene change, because this screen's
    // own list is not what the next scene reads.
    record.WearAgain_Look = look.fields;
    record.Theme_Selection = field(look, "Theme_Selection");
    playSound(engine(), "BtnSound");
    engine().scenes().load("PlayerSelection");
}
