// The page's files: the index (packs.json) and the first pack are fetched
// while the game's code downloads; the game starts once the first pack is on
// the file system. The other packs follow one by one in screen order, in
// the background, so the next screen's files come first. Every response is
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

  var state = { packs: [], arrived: [], loaded: 0, sceneIndex: {} };

  function put(pack, bytes) {
    pack.files.forEach(function (f) {
      var path = f[0], slash = path.lastIndexOf('/');
      FS.mkdirTree(path.slice(0, slash));
      FS.writeFile(path, bytes.subarray(f[1], f[1] + f[2]), { canOwn: false });
    });
    state.arrived[state.packs.indexOf(pack)] = pack.bytes;
    state.loaded++;
  }

  // A scene is ready once its pack and every pack before it are in.
  function upTo(scene) {
    var i = state.sceneIndex[scene];
    return i === undefined ? state.packs.length - 1 : i;
  }
  Module.styleduelFiles = {
    sceneReady: function (scene) { return state.packs.length > 0 && state.loaded > upTo(scene); },
    sceneProgress: function (scene) {
      var want = 0, got = 0, last = upTo(scene);
      for (var i = 0; i <= last && i < state.packs.length; i++) {
        want += state.packs[i].bytes;
        got += Math.min(state.arrived[i] || 0, state.packs[i].bytes);
      }
      return want ? got / want : (state.packs.length ? 1 : 0);
    },
    complete: function () { return state.packs.length > 0 && state.loaded === state.packs.length; },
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

  function fetchTheRest(i) {
    if (i >= state.packs.length) {
      console.log('files: all ' + state.packs.length + ' packs are in');
      return;
    }
    fetchPack(i).then(function (bytes) {
      put(state.packs[i], bytes);
      fetchTheRest(i + 1);
    }).catch(function (e) {
      // Offline with nothing cached: the screens that are in stay playable.
      console.log('files: pack ' + state.packs[i].name + ' did not arrive (' + e.message + '); trying again');
      setTimeout(function () { fetchTheRest(i); }, 3000);
    });
  }

  var first = fetchBytes('packs.json').then(function (bytes) {
    var index = JSON.parse(new TextDecoder().decode(bytes));
    state.packs = index.packs;
    state.packs.forEach(function (p, i) {
      state.arrived.push(0);
      p.scenes.forEach(function (s) { state.sceneIndex[s] = i; });
    });
    return fetchPack(0);
  });

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    addRunDependency('styleduel-files');
    first.then(function (bytes) {
      put(state.packs[0], bytes);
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
        fetchTheRest(1);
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
