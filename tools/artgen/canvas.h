// A cairo ARGB surface with its drawing context, plus the shape, gradient and
// text helpers every drawer shares.
#pragma once

#include <cairo.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "colour.h"

namespace artpack {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Writes the picture as PNG; false when the file cannot be written.
    bool writePng(const std::string& file) const;

private:
    int width_ = 0, height_ = 0;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

struct Box {
    int x0, y0, x1, y1;  // half-open pixel box; empty when x1 <= x0
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// The box of pixels with visible alpha.
Box opaqueBounds(const Canvas& c);

// Draws the part `from` of `src` scaled to fit inside a square of `size` pixels
// with `margin` left free, centred, keeping proportions.
void drawFitted(cairo_t* cr, const Canvas& src, Box from, double x, double y, double size, double margin);

// Copies `src` scaled to exactly width x height.
Canvas scaledCopy(const Canvas& src, int width, int height);

// `src` at half its width and height (rounded up), each pixel the mean of the
// 2 x 2 it covers: a cheap first step before a fine filter shrinks a large
// picture a long way.
Canvas halved(const Canvas& src);

// Colour stops for gradients: {offset, colour, alpha}.
struct Stop {
    double at;
    Rgb colour;
    double alpha = 1;
};

void setColour(cairo_t* cr, Rgb c, double alpha = 1);
void linearFill(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops,
                bool preserve = false);
void radialFill(cairo_t* cr, double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops,
                bool preserve = false);
// Fills the current path with `fill`, then outlines it in a darker tone.
void fillAndOutline(cairo_t* cr, Rgb fill, Rgb outline, double width);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
void heartPath(cairo_t* cr, double cx, double cy, double size);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A four-pointed twinkle.
void sparklePath(cairo_t* cr, double cx, double cy, double size);

// A soft blurred shadow of the current path, drawn under whatever comes next.
void softShadow(cairo_t* cr, double dx, double dy, double alpha, double blurPx);

struct TextStyle {
    Rgb fill = kWhite;
    Rgb fillBottom = kWhite;  // vertical gradient when it differs from fill
    bool gradient = false;
    Rgb outline = kBlack;
    double outlineWidth = 0;  // in pixels; 0 for none
    double shadowAlpha = 0;   // a drop shadow under the text
    double shadowOffset = 4;
    bool bold = true;
    bool serif = false;
    bool italic = false;
};

// Draws text centred on (cx, cy), shrinking it to fit maxWidth when given.
// Returns the font size used.
double drawText(cairo_t* cr, std::string_view text, double cx, double cy, double size, const TextStyle& style,
                double maxWidth = 0);
// Left-aligned text wrapped into lines of at most maxWidth; returns the height used.
double drawWrapped(cairo_t* cr, std::string_view text, double x, double y, double size, double maxWidth, double lineGap,
                   Rgb colour, bool bold = false);

// Glossy rounded button body in a colour, with its outline and a highlight.
void glossyPill(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base);

}  // namespace artpack
