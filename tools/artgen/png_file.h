// Writes a cairo ARGB32 surface as a PNG file: the same pixels as cairo's own
// writer (colour unpremultiplied the same way, an opaque picture stored
// without its alpha channel), in a fraction of its time.
#pragma once

#include <cairo.h>

#include <string>

namespace artpack {

// False when the surface is not ARGB32 or the file cannot be written.
bool writePngFile(cairo_surface_t* surface, const std::string& file);

}  // namespace artpack
