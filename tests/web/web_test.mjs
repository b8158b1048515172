// The web page in a real Chromium: it loads, the policy panel appears, a
// tap on Accept reaches the main menu, a reload keeps the acceptance, and
// the menu shows the real art. Run by tests/web/run_web_test.sh.
//
//   node web_test.mjs PAGE_DIR [SCREENSHOT.png]
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

const pageDir = path.resolve(process.argv[2] ?? 'build-web/page');
const screenshotFile = process.argv[3];
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

function serve(dir) {
  const server = http.createServer((req, res) => {
    const file = path.join(dir, decodeURIComponent(new URL(req.url, 'http://x').pathname));
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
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

const game = {
  scene: (page) => page.evaluate(() => (window.Module?.calledRun ? Module.ccall('styleduel_scene', 'string', [], []) : '')),
  active: (page, name) =>
    page.evaluate((n) => window.Module?.calledRun && Module.ccall('styleduel_is_active', 'number', ['string'], [n]) === 1, name),
  point: (page, name) =>
    page.evaluate((n) => {
      if (!window.Module?.calledRun || !Module.ccall('styleduel_find_point', 'number', ['string'], [n])) return null;
      const r = Module.canvas.getBoundingClientRect();
      return { x: r.left + Module.ccall('styleduel_point_x', 'number', [], []),
               y: r.top + Module.ccall('styleduel_point_y', 'number', [], []) };
    }, name),
};

async function until(what, check, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (await check()) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`gave up after ${seconds} s waiting for ${what}`);
}

// Distinct colours of a screenshot, counted in the page itself.
async function colourCount(page, png) {
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let i = 0; i < d.length; i += 16) seen.add((d[i] >> 3) << 10 | (d[i + 1] >> 3) << 5 | (d[i + 2] >> 3));
    return seen.size;
  }, png.toString('base64'));
}

const server = await serve(pageDir);
const url = `http://127.0.0.1:${server.address().port}/styleduel.html`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'styleduel-chromium-'));
const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
              '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'];
if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses to start as root otherwise
const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, userDataDir: profile, args });
let failed = false;
try {
  const page = await browser.newPage();
  page.on('console', (m) => console.log('page: ' + m.text()));
  // A phone held upright, touch included.
  await page.emulate({ viewport: { width: 412, height: 870, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
                       userAgent: await browser.userAgent() });
  const started = Date.now();
  await page.goto(url);
  await until('the policy panel', () => game.active(page, 'PolicyPanel'), 120);
  console.log(`policy panel after ${((Date.now() - started) / 1000).toFixed(2)} s`);
  const accept = await game.point(page, 'Accept');
  if (!accept) throw new Error('the Accept button is not on screen');
  await page.touchscreen.tap(accept.x, accept.y);
  await until('the main menu', async () => (await game.scene(page)) === 'MainMenu', 60);
  // The app-open ad comes up over the menu after launch: close it as a player would.
  await new Promise((r) => setTimeout(r, 1000));
  if (await game.active(page, 'AdFullScreen')) {
    // Its close button takes a tap once its countdown is over.
    await until('the ad to close', async () => {
      const close = await game.point(page, 'AdCloseButton');
      if (!close) return !(await game.active(page, 'AdFullScreen'));
      console.log(`closing the ad at ${close.x.toFixed(0)}, ${close.y.toFixed(0)}`);
      await page.touchscreen.tap(close.x, close.y);
      await new Promise((r) => setTimeout(r, 700));
      return false;
    }, 30);
  }
  await new Promise((r) => setTimeout(r, 1500));  // the menu's entrance
  const shot = await page.screenshot({ type: 'png' });
  if (screenshotFile) fs.writeFileSync(screenshotFile, shot);
  const colours = await colourCount(page, shot);
  console.log(`main menu screenshot: ${colours} colours`);
  if (colours < 200) throw new Error(`the menu looks blank (${colours} colours)`);

  // A second visit: the acceptance was kept in the browser's store.
  await page.reload();
  let panelCameBack = false;
  await until('the main menu after a reload', async () => {
    if (await game.active(page, 'PolicyPanel')) panelCameBack = true;
    return (await game.scene(page)) === 'MainMenu';
  }, 60);
  if (panelCameBack) throw new Error('the policy panel came back after a reload');
  console.log('reload reached the main menu without the policy panel');

  // A measurement, not a check: the studio's frame time in the page.
  await page.evaluate(() => Module.ccall('styleduel_open_studio', null, ['string'], ['Prom']));
  await until('the studio', async () => (await game.scene(page)) === 'DressUpScene', 30);
  await new Promise((r) => setTimeout(r, 6000));
  await page.evaluate(() => Module.ccall('styleduel_take_frame_ms', 'number', [], []));
  await new Promise((r) => setTimeout(r, 3000));
  const ms = await page.evaluate(() => Module.ccall('styleduel_take_frame_ms', 'number', [], []));
  console.log(`studio frame in the page: ${ms.toFixed(2)} ms (update and drawing)`);
} catch (e) {
  failed = true;
  console.log('web test failed: ' + e.message);
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
