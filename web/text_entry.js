// A phone's keyboard comes up only for a text field of the page the player
// taps. While a field of the game takes text, the game puts this entry over
// it (Module.styleduelTextEntryAt, in the canvas's CSS pixels): seen
// through, so the game's own drawing of the field shows, and focused by the
// browser itself when tapped. What a phone's keyboard puts in it (it sends
// no key presses the game could read) goes to the game as typed text. A real
// keyboard's keys reach the game through SDL, which keeps them out of the
// entry, so nothing arrives twice. Module.styleduelTextEntryGone() takes it
// away, and the keyboard with it.
(function () {
  var entry = null, at = null, sent = '';

  function place() {
    var canvas = Module.canvas.getBoundingClientRect();
    entry.style.left = canvas.left + at[0] + 'px';
    entry.style.top = canvas.top + at[1] + 'px';
    entry.style.width = at[2] + 'px';
    entry.style.height = at[3] + 'px';
  }

  // What the entry holds and what the game was sent differ by the end past
  // their common start: that end is taken back with Backspaces and the new
  // one sent (a phone's keyboard rewrites the word it composes as it goes).
  function typed() {
    var now = entry.value, same = 0;
    while (same < sent.length && same < now.length && sent[same] === now[same]) same++;
    var text = '\b'.repeat(sent.length - same) + now.slice(same);
    sent = now;
    if (text) Module.ccall('styleduel_page_typed', null, ['string'], [text.slice(0, 1024)]);  // a line's worth
  }

  function make() {
    entry = document.createElement('input');
    entry.id = 'styleduel-text-entry';
    entry.type = 'text';
    entry.setAttribute('autocomplete', 'off');
    entry.setAttribute('autocorrect', 'off');
    entry.setAttribute('autocapitalize', 'characters');
    entry.setAttribute('spellcheck', 'false');
    entry.setAttribute('aria-label', 'Text entry');
    // 16 px keeps a phone's browser from zooming in on focus.
    entry.style.cssText = 'position:fixed;margin:0;padding:0;border:0;outline:none;opacity:0;display:none;' +
                          'background:transparent;color:transparent;caret-color:transparent;font-size:16px;z-index:2';
    entry.addEventListener('input', typed);
    window.addEventListener('resize', function () { if (at) place(); });
    document.body.appendChild(entry);
  }

  // fresh: the field has just appeared, empty.
  Module.styleduelTextEntryAt = function (left, top, width, height, fresh) {
    if (!entry) make();
    if (fresh) {
      entry.value = '';
      sent = '';
    }
    at = [left, top, width, height];
    place();
    entry.style.display = 'block';
  };

  Module.styleduelTextEntryGone = function () {
    if (!entry) return;
    at = null;
    entry.blur();
    entry.style.display = 'none';
  };
})();
