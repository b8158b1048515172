// SDL asks this for the canvas's backing pixels per CSS pixel; the page's
// own choice (web/pixel_ratio.js) answers instead of the screen's ratio.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    if (Module.styleduelPixelRatio) return Module.styleduelPixelRatio();
    return (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
  },
});
