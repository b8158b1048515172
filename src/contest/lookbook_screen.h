#pragma once
// The lookbook screen: every kept look, newest first, as a grid of
// thumbnails drawn from the look itself by the game's renderer. Thumbnails
// are drawn as their cells scroll into view, a few a frame, and kept, so a
// full lookbook opens and scrolls without a long frame. A tap shows that
// contest's versus card, with Wear again; Back returns to the menu.
#include <vector>

#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "state/lookbook.h"

namespace engine {
class SceneObject;
}

class Lookbook_Script : public engine::Component {
public:
    using Object = engine::Handle<engine::SceneObject>;
    Object LookbookScroll;  // the scroll view; its content is the grid
    Object LookbookList;
    Object LookCell;    // the template of one cell
    Object LookFigure;  // the character rig thumbnails and cards are drawn on
    Object LookbookEmpty;
    Object CardView;
    Object CardPicture;

    // Most thumbnails drawn in one frame.
    static constexpr int kThumbnailsPerFrame = 3;

    void start() override;
    void update(float dt) override;

    void Back_Btn();
    void ShowCard_Btn();
    void CloseCard_Btn();
    void WearAgain_Btn();

    // The look a cell shows, by its place in the grid (0: the newest).
    const std::vector<Lookbook::Look>& looks() const { return looks_; }
    // The look whose card is open; -1 when none is.
    int openCard() const { return openCard_; }
    // Opens the card of the look at that place.
    void showCard(int index);

    static void describe(engine::Binder<Lookbook_Script>& b);

private:
    void buildCells();
    void drawThumbnailsInView();
    std::vector<Lookbook::Look> looks_;
    std::vector<Object> cells_;
    std::vector<bool> drawn_;
    int openCard_ = -1;
};
