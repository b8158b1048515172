// The page's files: the index (packs.json) and the first pack are fetched
// while the game's code downloads; the game starts once the first pack is on
// the file system. The other packs follow one by one in screen order, in
// the background, so the next screen's files come first; once the player
// chooses a theme, that theme's pack comes before the others. Every response is
// kept in this build's cache for the service worker to serve offline.
// Module.styleduelFiles answers the game (src/engine/page_files.cpp).
(function () {
  var build = Module.styleduelBuild || '';
  var cacheName = 'styleduel-' + build;
  function versioned(url) { return build ? url + '?v=' + build : url; }

  function keep(url, response) {
    if (!self.caches || !build) return;
    caches.open(cacheName).then(function (c) { return c.put(url, response); }).catch(function () {});
  }

  // Fetches a file of this build (from the cache when the worker has it),
  // reporting bytes as they arrive; resolves with its bytes.
  function fetchBytes(url, onBytes) {
    var full = versioned(url);
    return fetch(full).then(function (response) {
      if (!response.ok) throw new Error(url + ': HTTP ' + response.status);
      keep(full, response.clone());
      if (!response.body || !onBytes) return response.arrayBuffer().then(function (b) { return new Uint8Array(b); });
      var reader = response.body.getReader(), parts = [], got = 0;
      function next() {
        return reader.read().then(function (step) {
          if (step.done) {
            var all = new Uint8Array(got), at = 0;
            parts.forEach(function (p) { all.set(p, at); at += p.length; });
            return all;
          }
          parts.push(step.value);
          got += step.value.length;
          onBytes(got);
          return next();
        });
      }
      return next();
    });
  }

  // done[i]: pack i is on the file system; arrived[i]: its bytes so far.
  // A pack may belong to a group (a theme's own art): a screen needs the
  // packs up to its own that are in no group or in the chosen one.
  var state = { packs: [], arrived: [], done: [], sceneIndex: {}, packOf: {}, group: null, inFlight: {}, started: false };

  function put(i, bytes) {
    var pack = state.packs[i];
    pack.files.forEach(function (f) {
      var path = f[0], slash = path.lastIndexOf('/');
      FS.mkdirTree(path.slice(0, slash));
      FS.writeFile(path, bytes.subarray(f[1], f[1] + f[2]), { canOwn: false });
    });
    state.arrived[i] = pack.bytes;
    state.done[i] = true;
    if (i > 0) console.log('files: ' + pack.name + ' is in');
  }

  // The packs a scene needs: its own and every one before it, but of the
  // groups only the chosen one (all of them while none is chosen).
  function needed(scene) {
    var last = state.sceneIndex[scene];
    if (last === undefined) last = state.packs.length - 1;
    var out = [];
    for (var i = 0; i <= last && i < state.packs.length; i++) {
      var group = state.packs[i].group;
      if (!group || state.group === null || group === state.group) out.push(i);
    }
    return out;
  }
  function complete() { return state.packs.length > 0 && state.done.every(Boolean); }
  Module.styleduelFiles = {
    sceneReady: function (scene) {
      return state.packs.length > 0 && needed(scene).every(function (i) { return state.done[i]; });
    },
    sceneProgress: function (scene) {
      var want = 0, got = 0;
      needed(scene).forEach(function (i) {
        want += state.packs[i].bytes;
        got += Math.min(state.arrived[i] || 0, state.packs[i].bytes);
      });
      return want ? got / want : (state.packs.length ? 1 : 0);
    },
    // Whether a file of the page is in a pack that has not arrived yet.
    coming: function (path) {
      var i = state.packOf[path];
      return i !== undefined && !state.done[i];
    },
    // The player's choice (a theme): its pack is fetched next.
    chooseGroup: function (group) {
      state.group = group;
      pump();
    },
    complete: complete,
    // For the page's tests and benchmark.
    state: state,
  };

  function fail(e) {
    console.log('files: ' + e.message);
    var loading = document.getElementById('loading');
    if (loading) loading.firstChild.textContent = 'Style Duel could not load. Check the connection and reload.';
  }

  function fetchPack(i) {
    var pack = state.packs[i];
    if (!pack.bytes) return Promise.resolve(new Uint8Array(0));
    return fetchBytes(pack.url, function (n) { state.arrived[i] = Math.min(n, pack.bytes - 1); });
  }

  // The next pack to fetch: the chosen group's first, else the first
  // missing one in screen order.
  function nextPack() {
    var waiting = function (i) { return !state.done[i] && !state.inFlight[i]; };
    for (var i = 1; i < state.packs.length; i++)
      if (state.group !== null && state.packs[i].group === state.group && waiting(i)) return i;
    for (var j = 1; j < state.packs.length; j++) if (waiting(j)) return j;
    return -1;
  }

  // One pack at a time in the background; a pack of the chosen group does
  // not wait behind another one already on its way.
  function pump() {
    if (!state.started) return;
    var busy = Object.keys(state.inFlight).length;
    var i = nextPack();
    if (i < 0) {
      if (!busy && complete()) console.log('files: all ' + state.packs.length + ' packs are in');
      return;
    }
    var urgent = state.group !== null && state.packs[i].group === state.group;
    if (busy && !(urgent && busy < 2)) return;
    state.inFlight[i] = true;
    fetchPack(i).then(function (bytes) {
      put(i, bytes);
      delete state.inFlight[i];
      pump();
    }).catch(function (e) {
      // Offline with nothing cached: the screens that are in stay playable.
      console.log('files: pack ' + state.packs[i].name + ' did not arrive (' + e.message + '); trying again');
      setTimeout(function () {
        delete state.inFlight[i];
        pump();
      }, 3000);
    });
  }

  var first = fetchBytes('packs.json').then(function (bytes) {
    var index = JSON.parse(new TextDecoder().decode(bytes));
    state.packs = index.packs;
    state.packs.forEach(function (p, i) {
      state.arrived.push(0);
      state.done.push(false);
      p.scenes.forEach(function (s) { state.sceneIndex[s] = i; });
      p.files.forEach(function (f) { state.packOf[f[0]] = i; });
    });
    return fetchPack(0);
  });

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    addRunDependency('styleduel-files');
    first.then(function (bytes) {
      put(0, bytes);
      removeRunDependency('styleduel-files');
    }).catch(fail);
  });
  // The rest, and the offline cache's worker, wait until the first screen
  // is drawn, so they do not slow it.
  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () {
    state.startedAt = performance.now();
    requestAnimationFrame(function () {
      requestAnimationFrame(function () {
        state.started = true;
        pump();
        if (navigator.serviceWorker) {
          navigator.serviceWorker.register('sw.js').catch(function (e) { console.log('offline cache: ' + e.message); });
        }
      });
    });
  });

  // The code: kept in the same cache, compiled while it streams.
  Module.locateFile = function (path) { return versioned(path); };
  Module.instantiateWasm = function (imports, receive) {
    var full = versioned('styleduel.wasm');
    fetch(full).then(function (response) {
      if (!response.ok) throw new Error('styleduel.wasm: HTTP ' + response.status);
      keep(full, response.clone());
      return WebAssembly.instantiateStreaming(response, imports);
    }).then(function (out) { receive(out.instance, out.module); }).catch(fail);
    return {};
  };
})();
