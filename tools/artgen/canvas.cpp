/*
 * Wraps a Cairo image surface and its context in an owning Canvas, and supplies the drawing
 * helpers that work on such contexts. Finished canvases can be measured, fitted into a square,
 * resampled or written out as PNG. The path helpers only add outlines to the current path; a fill
 * or stroke then paints it, and whether the path survives depends on the helper's preserve choice.
 * softShadow belongs between the two steps, since it paints beneath the shape and hands the path
 * back. Code that touches pixels directly flushes the surface before reading and marks it dirty
 * after writing.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "png_file.h"

namespace artpack {

// The context is created from surface_, so surface_ must be declared before cr_ in the class.
// Cairo's context holds its own reference to the surface, which is why the destructor releases
// both.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

// Emptying the source's pointers leaves one owner for each. The source keeps its size but has no
// surface, so it may only be destroyed or assigned to.
Canvas::Canvas(Canvas&& o) noexcept
    : width_(o.width_),
      height_(o.height_),
      surface_(std::exchange(o.surface_, nullptr)),
      cr_(std::exchange(o.cr_, nullptr)) {}

Canvas& Canvas::operator=(Canvas&& o) noexcept {
    // Without this test, self-assignment would destroy the very surface it is about to keep.
    if (this != &o) {
        if (cr_) cairo_destroy(cr_);
        if (surface_) cairo_surface_destroy(surface_);
        width_ = o.width_;
        height_ = o.height_;
        surface_ = std::exchange(o.surface_, nullptr);
        cr_ = std::exchange(o.cr_, nullptr);
    }
    return *this;
}

bool Canvas::writePng(const std::string& file) const { return writePngFile(surface_, file); }

// The box is half open: a single visible pixel at (3, 5) gives x0 = 3, x1 = 4, y0 = 5, y1 = 6.
// With no visible pixel it stays inverted, from the full size down to 0.
Box opaqueBounds(const Canvas& c) {
    cairo_surface_flush(c.surface());
    const unsigned char* data = cairo_image_surface_get_data(c.surface());
    int stride = cairo_image_surface_get_stride(c.surface());
    Box b{c.width(), c.height(), 0, 0};
    for (int y = 0; y < c.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < c.width(); ++x) {
            // Alpha is the top byte of an ARGB32 pixel. Values up to 8 of 255 count as empty, so a
            // faint fringe does not widen the box.
            if ((row[x] >> 24) > 8) {
                b.x0 = std::min(b.x0, x);
                b.x1 = std::max(b.x1, x + 1);
                b.y0 = std::min(b.y0, y);
                b.y1 = std::max(b.y1, y + 1);
            }
        }
    }
    return b;
}

// Scales by one factor for both axes and centres the result. A 200 by 100 box in a size of 100
// with margin 10 gets 0.4, so it covers 80 by 40 at offset (10, 30). The margin must stay below
// half the size.
void drawFitted(cairo_t* cr, const Canvas& src, Box from, double x, double y, double size, double margin) {
    if (from.empty()) return;
    double w = from.x1 - from.x0, h = from.y1 - from.y0;
    double avail = size - 2 * margin;
    double s = std::min(avail / w, avail / h);
    cairo_save(cr);
    cairo_translate(cr, x + size / 2 - w * s / 2, y + size / 2 - h * s / 2);
    cairo_scale(cr, s, s);
    // Shifts the box's corner to the origin; the rectangle below then keeps the rest of the source
    // out.
    cairo_set_source_surface(cr, src.surface(), -from.x0, -from.y0);
    // The filter belongs to the pattern made by the line above, so it must be set after it.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Each axis has its own factor, so proportions change unless the caller keeps them.
Canvas scaledCopy(const Canvas& src, int width, int height) {
    Canvas out(width, height);
    cairo_t* cr = out.cr();
    cairo_scale(cr, double(width) / src.width(), double(height) / src.height());
    cairo_set_source_surface(cr, src.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    return out;
}

// Averages blocks of 2 by 2 pixels and rounds the size up, so a width of 5 gives 3. ARGB32 colours
// are premultiplied by alpha, so transparent neighbours add no stray colour to the mean.
Canvas halved(const Canvas& src) {
    cairo_surface_flush(src.surface());
    Canvas out((src.width() + 1) / 2, (src.height() + 1) / 2);
    const unsigned char* in = cairo_image_surface_get_data(src.surface());
    const int inStride = cairo_image_surface_get_stride(src.surface());
    unsigned char* data = cairo_image_surface_get_data(out.surface());
    const int outStride = cairo_image_surface_get_stride(out.surface());
    for (int y = 0; y < out.height(); ++y) {
        // An odd last row or column is averaged with itself.
        const auto* top = reinterpret_cast<const std::uint32_t*>(in + std::ptrdiff_t(2 * y) * inStride);
        const auto* bottom = reinterpret_cast<const std::uint32_t*>(
            in + std::ptrdiff_t(std::min(2 * y + 1, src.height() - 1)) * inStride);
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * outStride);
        for (int x = 0; x < out.width(); ++x) {
            const int left = 2 * x, right = std::min(2 * x + 1, src.width() - 1);
            std::uint32_t mean = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const std::uint32_t sum = ((top[left] >> shift) & 0xff) + ((top[right] >> shift) & 0xff) +
                                          ((bottom[left] >> shift) & 0xff) + ((bottom[right] >> shift) & 0xff);
                // Adding 2 rounds to nearest. The largest sum gives (1020 + 2) / 4 = 255, so no
                // channel spills into the next.
                mean |= ((sum + 2) / 4) << shift;
            }
            row[x] = mean;
        }
    }
    cairo_surface_mark_dirty(out.surface());
    return out;
}

void setColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

static void applyStops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(p, s.at, s.colour.r, s.colour.g, s.colour.b, s.alpha);
}

// Fills the current path and leaves the gradient as the context's source, so set a colour before
// the next stroke. The context holds its own reference, which lets the pattern be released here.
void linearFill(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops,
                bool preserve) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    applyStops(p, stops);
    cairo_set_source(cr, p);
    preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void radialFill(cairo_t* cr, double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops,
                bool preserve) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    applyStops(p, stops);
    cairo_set_source(cr, p);
    preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void fillAndOutline(cairo_t* cr, Rgb fill, Rgb outline, double width) {
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    setColour(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side: r = 30 at a height of 40 becomes 20, a full pill
    // end.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Subtracting a quarter turn puts the first outer point straight up. Five points give ten
        // corners, 36 degrees apart.
        double a = rotation - M_PI / 2 + i * M_PI / points;
        double r = (i % 2 == 0) ? outer : inner;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// The curves stay inside their control points: the heart reaches about 0.51 s above cy, 0.9 s
// below it and 0.83 s to each side.
void heartPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 0.9, cx, cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 0.9, cy - s * 0.9, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale would put the context into an error state, so such an ellipse adds nothing to
    // the path.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Cairo has already transformed the path's points, so restoring does not move them; it keeps a
    // later stroke from being stretched by rx and ry.
    cairo_restore(cr);
}

void sparklePath(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - s);
    cairo_curve_to(cr, cx + s * 0.12, cy - s * 0.12, cx + s * 0.12, cy - s * 0.12, cx + s, cy);
    cairo_curve_to(cr, cx + s * 0.12, cy + s * 0.12, cx + s * 0.12, cy + s * 0.12, cx, cy + s);
    cairo_curve_to(cr, cx - s * 0.12, cy + s * 0.12, cx - s * 0.12, cy + s * 0.12, cx - s, cy);
    cairo_curve_to(cr, cx - s * 0.12, cy - s * 0.12, cx - s * 0.12, cy - s * 0.12, cx, cy - s);
    cairo_close_path(cr);
}

// Three box-blur passes approximate a gaussian well enough for shadows.
static void boxBlurA8(std::vector<float>& a, int w, int h, int r) {
    // Rows are blurred from a into tmp and columns from tmp back into a, so each pass ends with
    // its result in a.
    std::vector<float> tmp(a.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            float sum = 0;
            for (int x = -r; x <= r; ++x) sum += a[y * w + std::clamp(x, 0, w - 1)];
            for (int x = 0; x < w; ++x) {
                tmp[y * w + x] = sum / (2 * r + 1);
                // Slides the window instead of summing it anew, so the cost per pixel does not
                // grow with r. With r = 1 the sum a0 + a0 + a1 gains a2 and loses a0; border
                // pixels are repeated.
                sum += a[y * w + std::min(x + r + 1, w - 1)] - a[y * w + std::max(x - r, 0)];
            }
        }
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            for (int y = -r; y <= r; ++y) sum += tmp[std::clamp(y, 0, h - 1) * w + x];
            for (int y = 0; y < h; ++y) {
                a[y * w + x] = sum / (2 * r + 1);
                sum += tmp[std::min(y + r + 1, h - 1) * w + x] - tmp[std::max(y - r, 0) * w + x];
            }
        }
    }
}

void softShadow(cairo_t* cr, double dx, double dy, double alpha, double blurPx) {
    // Work in device space so the shadow matches the current transformation.
    double x0, y0, x1, y1;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    cairo_restore(cr);
    // The copy is in user coordinates, so it must be appended under this same matrix, both in the
    // mask and at the end.
    cairo_path_t* path = cairo_copy_path(cr);
    // Three passes of radius r spread the edge by 3 r, and 2 more pixels absorb rounding. A blurPx
    // of 12 gives r = 4 and a pad of 14.
    int r = std::max(1, int(blurPx / 3));
    int pad = r * 3 + 2;
    double dxd = dx, dyd = dy;
    cairo_user_to_device_distance(cr, &dxd, &dyd);
    int bx = int(std::floor(x0 + dxd)) - pad, by = int(std::floor(y0 + dyd)) - pad;
    int bw = int(std::ceil(x1 - x0)) + 2 * pad, bh = int(std::ceil(y1 - y0)) + 2 * pad;
    // Oversized shadows are skipped; the context's path is still untouched, so the caller can fill
    // it.
    if (bw <= 0 || bh <= 0 || bw > 8000 || bh > 8000) {
        cairo_path_destroy(path);
        return;
    }
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, bw, bh);
    cairo_t* m = cairo_create(mask);
    cairo_matrix_t mat;
    cairo_get_matrix(cr, &mat);
    // Maps device point (bx, by) to the mask's corner and adds the offset, already converted to
    // device units.
    cairo_translate(m, -bx + dxd, -by + dyd);
    cairo_transform(m, &mat);
    cairo_append_path(m, path);
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    cairo_fill(m);
    cairo_destroy(m);
    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    std::vector<float> a(std::size_t(bw) * bh);
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) a[y * bw + x] = data[y * stride + x];
    boxBlurA8(a, bw, bh, r);
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x)
            data[y * stride + x] = static_cast<unsigned char>(std::clamp(a[y * bw + x], 0.f, 255.f));
    cairo_surface_mark_dirty(mask);
    cairo_save(cr);
    // With the identity matrix, mask pixels land one to one on device pixels.
    cairo_identity_matrix(cr);
    cairo_set_source_rgba(cr, 0.05, 0.02, 0.1, alpha);
    cairo_mask_surface(cr, mask, bx, by);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
    // Leave the original path in place for the caller to fill.
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

static void selectFont(cairo_t* cr, const TextStyle& st, double size) {
    cairo_select_font_face(cr, st.serif ? "DejaVu Serif" : "DejaVu Sans",
                           st.italic ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
                           st.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// Centres the text on (cx, cy) and returns the font size used, which is smaller than requested if
// maxWidth forced a reduction. A maxWidth of 0 or less sets no limit.
double drawText(cairo_t* cr, std::string_view text, double cx, double cy, double size, const TextStyle& st,
                double maxWidth) {
    std::string s(text);
    cairo_save(cr);
    selectFont(cr, st, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, s.c_str(), &ext);
    if (maxWidth > 0 && ext.width + st.outlineWidth > maxWidth) {
        size *= maxWidth / (ext.width + st.outlineWidth);
        selectFont(cr, st, size);
        cairo_text_extents(cr, s.c_str(), &ext);
    }
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    double x = cx - ext.width / 2 - ext.x_bearing;
    // The baseline comes from the font's metrics, not the text's own extents, so words with and
    // without descenders line up.
    double y = cy + (fe.ascent - fe.descent) / 2 - fe.descent * 0.1;
    if (st.shadowAlpha > 0) {
        cairo_move_to(cr, x, y + st.shadowOffset);
        cairo_text_path(cr, s.c_str());
        cairo_set_source_rgba(cr, 0.1, 0.02, 0.12, st.shadowAlpha);
        if (st.outlineWidth > 0) {
            cairo_set_line_width(cr, st.outlineWidth * 2);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    }
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, s.c_str());
    if (st.outlineWidth > 0) {
        setColour(cr, st.outline);
        // The stroke is centred on the glyph's edge and the fill covers its inner half, so double
        // the width leaves outlineWidth visible outside.
        cairo_set_line_width(cr, st.outlineWidth * 2);
        cairo_stroke_preserve(cr);
    }
    if (st.gradient) linearFill(cr, 0, y - fe.ascent * 0.8, 0, y, {{0, st.fill}, {1, st.fillBottom}});
    else {
        setColour(cr, st.fill);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    return size;
}

double drawWrapped(cairo_t* cr, std::string_view text, double x, double y, double size, double maxWidth, double lineGap,
                   Rgb colour, bool bold) {
    cairo_save(cr);
    TextStyle st;
    st.bold = bold;
    selectFont(cr, st, size);
    setColour(cr, colour);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    std::string line, word;
    double cursor = y + fe.ascent;
    auto flush = [&] {
        cairo_move_to(cr, x, cursor);
        cairo_show_text(cr, line.c_str());
        cursor += fe.height + lineGap;
        line.clear();
    };
    std::string all(text);
    // The added space sends the last word through the same branch as the others.
    all += ' ';
    for (char ch : all) {
        if (ch == ' ' || ch == '\n') {
            std::string trial = line.empty() ? word : line + " " + word;
            cairo_text_extents_t ext;
            cairo_text_extents(cr, trial.c_str(), &ext);
            // A word wider than maxWidth is not split; on an empty line it is accepted and runs
            // over.
            if (ext.x_advance > maxWidth && !line.empty()) {
                flush();
                line = word;
            } else {
                line = trial;
            }
            word.clear();
            // Flushes even an empty line, so two newlines in a row leave a blank one.
            if (ch == '\n') flush();
        } else {
            word += ch;
        }
    }
    if (!line.empty()) flush();
    cairo_restore(cr);
    return cursor - y;
}

// The order matters: softShadow keeps the path for the gradient, which preserves it for the
// outline. The outline is 4.5 wide at h = 100 and never thinner than 2.
void glossyPill(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base) {
    roundedRect(cr, x, y, w, h, r);
    softShadow(cr, 0, h * 0.06, 0.35, h * 0.12);
    linearFill(cr, 0, y, 0, y + h, {{0, lighten(base, 0.25)}, {0.55, base}, {1, shade(base, 0.25)}}, true);
    setColour(cr, shade(base, 0.45));
    cairo_set_line_width(cr, std::max(2.0, h * 0.045));
    cairo_stroke(cr);
    // The highlight lies inside the outline, from 8% to 50% of the height, and fades downward.
    roundedRect(cr, x + w * 0.06, y + h * 0.08, w * 0.88, h * 0.42, r * 0.8);
    linearFill(cr, 0, y + h * 0.08, 0, y + h * 0.5, {{0, kWhite, 0.55}, {1, kWhite, 0.05}});
}

}  // namespace artpack
