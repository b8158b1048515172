// The canvas's drawing resolution. It starts at the screen's own pixel
// ratio; when the device cannot fill that many pixels at the display's rate
// (a browser drawing WebGL in software, a slow phone), the canvas draws at
// fewer from then on. Every two seconds of frames in view are looked at:
// when their median interval is half again the display's frame or longer,
// the ratio drops to three quarters, at most to one backing pixel per CSS
// pixel. The display's frame is the shortest interval seen (the first
// screens are light). A device that keeps up never loses a pixel.
(function () {
  var kWindowMs = 2000, kSlow = 1.5, kStep = 0.75;
  var ratio = null;  // null: the screen's own
  function screenRatio() { return (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1; }
  Module.styleduelPixelRatio = function () { return ratio === null ? screenRatio() : Math.min(ratio, screenRatio()); };

  var frame = Infinity, last = 0, windowStart = 0, intervals = [];
  function tick(t) {
    requestAnimationFrame(tick);
    if (document.hidden || !last) {
      last = document.hidden ? 0 : t;
      windowStart = t;
      intervals = [];
      return;
    }
    var d = t - last;
    last = t;
    if (d > 0) frame = Math.min(frame, d);
    intervals.push(d);
    if (t - windowStart < kWindowMs) return;
    intervals.sort(function (a, b) { return a - b; });
    var median = intervals[intervals.length >> 1];
    var now = Module.styleduelPixelRatio();
    windowStart = t;
    intervals = [];
    if (median < kSlow * frame || now <= 1) return;
    ratio = Math.max(1, now * kStep);
    console.log('pixels: frames take ' + median.toFixed(1) + ' ms for a ' + frame.toFixed(1) +
                ' ms display; drawing at ' + ratio.toFixed(2) + ' pixels per CSS pixel');
    // SDL sizes the canvas again on a resize, asking the ratio anew.
    window.dispatchEvent(new Event('resize'));
  }
  // Only once the game draws: loading is not drawing.
  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () { requestAnimationFrame(tick); });
})();
