// What the page's test and benchmark share: a loopback server for a built
// page (gzip for what a host would compress, none of it cached by the
// browser's own HTTP cache), Debian's Chromium as a phone held upright, the
// game's own questions (scene, object on screen, where to touch it), bytes
// fetched, and taps by object name.
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json',
                '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.pack': 'application/octet-stream' };
const compressed = new Set(['.html', '.js', '.wasm', '.json', '.webmanifest', '.pack']);

// server.offline = true drops every request; those for the game's files are
// counted in server.refused (the browser's own check for a newer worker is not).
export function serve(dir) {
  const gz = new Map();
  const server = http.createServer((req, res) => {
    if (server.offline) {
      if (!req.url.startsWith('/sw.js')) server.refused++;
      req.socket.destroy();
      return;
    }
    const file = path.join(dir, decodeURIComponent(new URL(req.url, 'http://x').pathname));
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404).end();
      return;
    }
    const ext = path.extname(file);
    const headers = { 'Content-Type': types[ext] ?? 'application/octet-stream', 'Cache-Control': 'no-cache' };
    if (compressed.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] ?? '')) {
      if (!gz.has(file)) gz.set(file, zlib.gzipSync(fs.readFileSync(file), { level: 9 }));
      res.writeHead(200, { ...headers, 'Content-Encoding': 'gzip' }).end(gz.get(file));
      return;
    }
    res.writeHead(200, headers);
    fs.createReadStream(file).pipe(res);
  });
  server.offline = false;
  server.refused = 0;
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function chromiumPath() {
  if (process.env.STYLEDUEL_CHROMIUM) return process.env.STYLEDUEL_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name]).toString().trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (set STYLEDUEL_CHROMIUM)');
}

// A browser with a profile of its own. Headless Chromium lets sound start
// without a tap; the flag names Chromium's default rule (a page may start
// sound only once the player has tapped it), which a phone applies.
export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'styleduel-chromium-'));
  const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
                '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                '--autoplay-policy=document-user-activation-required'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses to start as root otherwise
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, userDataDir: profile, args });
  return { browser, close: async () => { await browser.close(); fs.rmSync(profile, { recursive: true, force: true }); } };
}

// A phone held upright, touch included; counts the bytes it fetches, its
// service worker's included (the worker's network is the phone's too).
export async function phonePage(browser) {
  const page = await browser.newPage();
  await page.emulate({ viewport: { width: 412, height: 870, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
                       userAgent: await browser.userAgent() });
  const cdp = await page.target().createCDPSession();
  const net = { bytes: 0, sessions: [cdp], conditions: null };
  const watch = async (session) => {
    // A response the worker gave the page was counted where the worker fetched it.
    const viaWorker = new Set();
    session.on('Network.responseReceived', (e) => { if (e.response.fromServiceWorker) viaWorker.add(e.requestId); });
    session.on('Network.loadingFinished', (e) => { if (!viaWorker.delete(e.requestId)) net.bytes += e.encodedDataLength; });
    await session.send('Network.enable');
    if (net.conditions) await session.send('Network.emulateNetworkConditions', net.conditions);
  };
  browser.on('targetcreated', async (target) => {
    if (target.type() !== 'service_worker') return;
    try {
      const session = await target.createCDPSession();
      net.sessions.push(session);
      await watch(session);
    } catch {}
  });
  await watch(cdp);
  // The page is asked through the protocol without a user gesture (puppeteer's
  // own evaluate() lends one, which would let sound start before any tap).
  const ask = async (fn, ...args) => {
    const expression = `(${fn.toString()})(...${JSON.stringify(args)})`;
    const r = await cdp.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true, userGesture: false });
    if (r.exceptionDetails) throw new Error(r.exceptionDetails.exception?.description ?? r.exceptionDetails.text);
    return r.result.value;
  };
  const phone = { page, cdp, net, ask };
  return phone;
}

// The browser's downloads, into a folder of their own under the names the
// browser gives them: next() waits for the next one to complete and gives
// the name the page offered and where it lies. One folder for the whole
// browser, set once: a second setting for one page would send its files to
// the folder of the first.
export async function watchDownloads(browser) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'styleduel-downloads-'));
  const session = await browser.target().createCDPSession();
  const offered = new Map(), completed = [];
  session.on('Browser.downloadWillBegin', (e) => offered.set(e.guid, e.suggestedFilename));
  session.on('Browser.downloadProgress', (e) => {
    if (e.state === 'completed') completed.push({ name: offered.get(e.guid) ?? '', file: path.join(folder, e.guid) });
    if (e.state === 'canceled') completed.push({ name: offered.get(e.guid) ?? '', file: null });
  });
  await session.send('Browser.setDownloadBehavior', { behavior: 'allowAndName', downloadPath: folder, eventsEnabled: true });
  let taken = 0;
  return {
    async next(what, seconds) {
      await until(what, () => completed.length > taken, seconds);
      const d = completed[taken++];
      if (!d.file) throw new Error(`${what} was cancelled by the browser`);
      return d;
    },
    close: () => fs.rmSync(folder, { recursive: true, force: true }),
  };
}

// Network of a phone: 'fast4g', 'slow4g', 'offline' or null for none.
export async function network(phone, kind) {
  const kinds = {
    fast4g: { offline: false, latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 3e6 / 8 },
    slow4g: { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 },
    offline: { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 },
  };
  phone.net.conditions = kinds[kind] ?? { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };
  for (const session of phone.net.sessions) await session.send('Network.emulateNetworkConditions', phone.net.conditions).catch(() => {});
}

// The game's answers; each takes the phone phonePage() made.
export const game = {
  scene: (phone) => phone.ask(() => (window.Module?.calledRun ? Module.ccall('styleduel_scene', 'string', [], []) : '')),
  active: (phone, name) =>
    phone.ask((n) => !!window.Module?.calledRun && Module.ccall('styleduel_is_active', 'number', ['string'], [n]) === 1, name),
  coins: (phone) => phone.ask(() => Module.ccall('styleduel_coins', 'number', [], [])),
  time: (phone) => phone.ask(() => Module.ccall('styleduel_game_time', 'number', [], [])),
  audio: (phone) => phone.ask(() => window.Module?.SDL2?.audioContext?.state ?? 'none'),
  focused: (phone) => phone.ask(() => (window.Module?.calledRun ? Module.ccall('styleduel_focused', 'string', [], []) : '')),
  said: (phone) => phone.ask(() => document.getElementById('say')?.textContent ?? ''),
  // Why a tap on the object would not land on it; '' when it would.
  tapFailure: (phone, name) =>
    phone.ask((n) => (window.Module?.calledRun ? Module.ccall('styleduel_tap_failure', 'string', ['string'], [n]) : 'no game'), name),
  text: (phone, name) => phone.ask((n) => Module.ccall('styleduel_text_of', 'string', ['string'], [n]), name),
  filesComplete: (phone) => phone.ask(() => !!window.Module?.styleduelFiles?.complete()),
  point: (phone, name) =>
    phone.ask((n) => {
      if (!window.Module?.calledRun || !Module.ccall('styleduel_find_point', 'number', ['string'], [n])) return null;
      const r = Module.canvas.getBoundingClientRect();
      return { x: r.left + Module.ccall('styleduel_point_x', 'number', [], []),
               y: r.top + Module.ccall('styleduel_point_y', 'number', [], []) };
    }, name),
};

export const pause = (ms) => new Promise((r) => setTimeout(r, ms));

export async function until(what, check, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (await check()) return;
    await pause(100);
  }
  throw new Error(`gave up after ${seconds} s waiting for ${what}`);
}

// A finger on the object's centre; false when it is not on screen.
export async function tap(phone, name) {
  const p = await game.point(phone, name);
  if (!p) return false;
  await phone.page.touchscreen.tap(p.x, p.y);
  return true;
}

// Waits until a tap on the object would land on it (it may be sliding in,
// or under a panel still closing), then taps it.
export async function tapWhenTappable(phone, name, seconds = 20) {
  let why = '';
  await until(`${name} to take a tap`, async () => (why = await game.tapFailure(phone, name)) === '', seconds)
    .catch((e) => { throw new Error(`${e.message}: ${why}`); });
  return tap(phone, name);
}

// Bytes the page fetched before the game started (the page, its code, the
// index and the first screen's pack), from the page's own resource timing;
// what the page fetches later does not delay the first screen.
export async function initialBytes(phone) {
  await until('the game to start', () => phone.ask(() => !!window.Module?.styleduelFiles?.state.startedAt), 60);
  return phone.ask(() => {
    const started = Module.styleduelFiles.state.startedAt;
    const nav = performance.getEntriesByType('navigation')[0];
    return performance.getEntriesByType('resource').filter((e) => e.responseEnd <= started)
      .reduce((sum, e) => sum + e.transferSize, nav ? nav.transferSize : 0);
  });
}

// rAF intervals over a few seconds, measured in the page: median and p90 in ms.
export async function frameIntervals(phone, seconds) {
  const d = await phone.ask((s) => new Promise((resolve) => {
    const times = [];
    const end = performance.now() + s * 1000;
    function tick(t) {
      times.push(t);
      if (t < end) requestAnimationFrame(tick);
      else resolve(times.slice(1).map((v, i) => v - times[i]));
    }
    requestAnimationFrame(tick);
  }), seconds);
  d.sort((a, b) => a - b);
  const at = (q) => d[Math.min(d.length - 1, Math.floor(q * d.length))];
  return { median: at(0.5), p90: at(0.9), frames: d.length };
}

// Closes a full-screen ad as a player would (its close button takes a tap
// once its countdown is over); true while one is up.
async function closeAd(phone) {
  if (!(await game.active(phone, 'AdFullScreen'))) return false;
  await tap(phone, 'AdCloseButton');
  await pause(500);
  return true;
}

// A free dress of a theme, from the shipped wardrobe: no price, no video.
export function freeDresses(theme) {
  const locked = new Set([...Object.keys(theme.locks?.coins ?? {}), ...Object.keys(theme.locks?.diamonds ?? {}),
                          ...(theme.video ?? []).map(String)]);
  const free = [];
  for (let n = 1; n <= theme.count; n++) if (!locked.has(String(n))) free.push(`${theme.prefix}_${n}`);
  return free;
}

// One whole contest by touch, from the main menu or the opponent's screen
// until the results are left: play, the opponent, a theme, a free dress,
// submit, the verdict, the results, and their button to the next opponent.
// hooks.studio(phone) runs once dressed, hooks.judging(phone) once submitted,
// hooks.results(phone) on the results screen, hooks.pickTheme(themes shown)
// chooses among the themes on screen (the first otherwise); all may be left
// out.
export async function playContest(phone, wardrobe, hooks = {}, seconds = 240) {
  const themes = wardrobe.themes;
  let theme = null, dressed = false, submitted = false, judged = false, sawResults = false, sceneSince = Date.now();
  let last = '';
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const scene = await game.scene(phone);
    if (scene !== last) {
      console.log(`contest: ${scene}`);
      last = scene;
      sceneSince = Date.now();
    }
    const since = Date.now() - sceneSince;
    if (sawResults && scene !== 'ScreenShotScene') return;  // on to the next contest's opponent
    if (await closeAd(phone)) continue;
    if (scene === 'MainMenu') {
      // Play; the flash deal's panel, when it is over the button, is closed first.
      if (since > 1500 && (await tap(phone, 'PlayBtn'))) {
        await pause(1200);
        if ((await game.scene(phone)) === 'MainMenu') await tap(phone, 'CrossBtn');
      }
    } else if (scene === 'PlayerSelection') {
      await tap(phone, 'Start');
    } else if (scene === 'LevelSelection' && since > 1500) {
      const shown = [];
      for (const t of themes) if (await game.point(phone, t.name + 'Theme')) shown.push(t);
      if (shown.length) {
        theme = hooks.pickTheme ? hooks.pickTheme(shown) : shown[0];
        await tap(phone, theme.name + 'Theme');
        await pause(1200);
        if ((await game.scene(phone)) === 'LevelSelection') await tap(phone, 'CrossBtn');  // a flash deal was over it
      } else {
        await tap(phone, 'BtnDown');
      }
      await pause(800);
    } else if (scene === 'DressUpScene' && since > 3000) {
      if (!dressed) {
        for (const button of freeDresses(theme ?? themes[0])) if ((dressed = await tap(phone, button))) break;
        if (dressed) {
          await pause(1000);
          if (hooks.studio) await hooks.studio(phone);
        }
      } else if (!submitted) {
        if (await tap(phone, 'PreviewBtn')) await pause(1500);
        submitted = await tap(phone, 'SubmitBtn');
      } else if (!judged) {
        judged = true;
        if (hooks.judging) await hooks.judging(phone);
      } else {
        await tap(phone, 'NextBtn');
      }
    } else if (scene === 'ScreenShotScene' && since > 1500) {
      if (!sawResults && hooks.results) await hooks.results(phone);
      sawResults = true;
      await tap(phone, 'Home_Btn');
    }
    await pause(300);
  }
  throw new Error(`the contest did not finish in ${seconds} s (on ${last})`);
}
