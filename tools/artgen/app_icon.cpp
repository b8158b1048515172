// The desktop icon: the heroine's portrait on the game's pink tile, with a
// gold crown and a sparkle, at the sizes desktops ask for.
#include "app_icon.h"

#include "drawers.h"
#include "figure.h"

namespace artpack {

Canvas drawAppIcon(int size) {
    // Drawn once at 512 and scaled, so every size is the same picture.
    constexpr int kMaster = 512;
    Canvas full(rig::kCanvasWidth, rig::kCanvasHeight);
    Look look;
    look.skin = 2;
    look.hair = 3;
    look.theme = Theme::Prom;
    look.dress = 4;
    look.lips = 3;
    look.brows = 2;
    look.lashes = 2;
    look.necklace = 5;
    look.earrings = 2;
    drawCharacter(full.cr(), look);

    Canvas master(kMaster, kMaster);
    cairo_t* cr = master.cr();
    roundedRect(cr, 16, 16, kMaster - 32, kMaster - 32, 96);
    linearFill(cr, 0, 16, 0, kMaster - 16, {{0, hex(0xff86bd)}, {1, hex(0xc2337e)}}, true);
    cairo_save(cr);
    cairo_clip(cr);
    const double box = 360, s = kMaster / box;
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, full.surface(), -(fig::AX - box / 2), -(fig::HEAD_TOP - 60));
    cairo_paint(cr);
    cairo_restore(cr);
    roundedRect(cr, 16, 16, kMaster - 32, kMaster - 32, 96);
    setColour(cr, kWhite);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);

    // A crown above the head and a twinkle beside it.
    cairo_move_to(cr, 186, 118);
    cairo_line_to(cr, 206, 60);
    cairo_line_to(cr, 234, 100);
    cairo_line_to(cr, 256, 44);
    cairo_line_to(cr, 278, 100);
    cairo_line_to(cr, 306, 60);
    cairo_line_to(cr, 326, 118);
    cairo_close_path(cr);
    fillAndOutline(cr, hex(0xffc233), hex(0x9a6a00), 5);
    sparklePath(cr, 418, 110, 40);
    setColour(cr, kWhite);
    cairo_fill(cr);
    return size == kMaster ? std::move(master) : scaledCopy(master, size, size);
}

}  // namespace artpack
