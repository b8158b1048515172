// The page's sizes and times beside their goals, on a phone emulated in
// Debian's Chromium (412 x 870 at 2x): bytes fetched before the policy panel
// and for a whole contest, time to the policy panel on a fast and a slow 4G
// network (a fresh visit each), the studio's and the judging show's frame
// intervals at normal speed and with the processor slowed 4x, and from a
// DevTools trace of the studio the time the page's animation frames take,
// and where the studio's frames are drawn: the canvas's backing pixels
// and, for the same canvas, a bare WebGL page (bare_webgl.html) drawing
// whole-canvas pictures, which says what this browser and machine can fill
// at the moment (software GL, shared processors).
// Nothing here fails: it prints. Run by tests/web/run_web_test.sh PAGE --bench.
//
//   node bench_web.mjs PAGE_DIR WARDROBE_JSON
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve, launch, phonePage, network, game, until, tap, pause, playContest, frameIntervals } from './page_driver.mjs';

const pageDir = path.resolve(process.argv[2] ?? 'build-web/page');
const wardrobe = JSON.parse(fs.readFileSync(process.argv[3], 'utf8'));
const server = await serve(pageDir);
const url = `http://127.0.0.1:${server.address().port}/styleduel.html`;
const rows = [];
const row = (what, value, unit, goal, ok) =>
  rows.push(`${what.padEnd(44)} ${value.padStart(8)} ${unit.padEnd(3)} goal ${goal.padEnd(9)} ${ok === undefined ? '' : ok ? 'met' : 'MISSED'}`);
const mb = (b) => (b / 1e6).toFixed(2);

// A fresh visit on a network: seconds and bytes to the policy panel.
async function firstVisit(kind, alsoWhole) {
  const { browser, close } = await launch();
  try {
    const phone = await phonePage(browser);
    const { page, cdp, net } = phone;
    await network(phone, kind);
    const t0 = Date.now();
    await page.goto(url);
    await until('the policy panel', () => game.active(phone, 'PolicyPanel'), 300);
    const result = { seconds: (Date.now() - t0) / 1000, bytes: net.bytes };
    if (alsoWhole) {
      await until('every pack', () => game.filesComplete(phone), 300);
      await pause(500);
      result.whole = net.bytes;
      result.packs = await phone.ask(() => Module.styleduelFiles.state.packs.map((p) => [p.name, p.bytes]));
    }
    return result;
  } finally {
    await close();
  }
}

function summariseTrace(file) {
  const events = JSON.parse(fs.readFileSync(file, 'utf8')).traceEvents ?? [];
  const frames = events.filter((e) => e.name === 'FireAnimationFrame' && e.dur).map((e) => e.dur / 1000).sort((a, b) => a - b);
  const tasks = events.filter((e) => e.name === 'RunTask' && e.dur > 16000).length;
  const at = (q) => frames[Math.min(frames.length - 1, Math.floor(q * frames.length))] ?? NaN;
  return { median: at(0.5), p90: at(0.9), count: frames.length, longTasks: tasks };
}

let studioCanvas = null;
try {
  const loop = await firstVisit(null, true);
  row('initial bytes (to the policy panel)', mb(loop.bytes), 'MB', '<= 3 MB', loop.bytes <= 3e6);
  row('whole-contest bytes (every pack, every theme)', mb(loop.whole), 'MB', '<= 20 MB', loop.whole <= 20e6);
  row('policy panel on loopback', loop.seconds.toFixed(2), 's', '-', undefined);
  for (const [kind, label, goal] of [['fast4g', 'fast 4G (9 Mbps, 60 ms)', 4], ['slow4g', 'slow 4G (1.6 Mbps, 150 ms)', 12]]) {
    const r = await firstVisit(kind, false);
    row(`policy panel on ${label}`, r.seconds.toFixed(2), 's', `<= ${goal} s`, r.seconds <= goal);
  }
  console.log('packs: ' + loop.packs.map(([n, b]) => `${n} ${mb(b)}`).join(', '));

  // Frame intervals: one contest at normal speed, one with the processor slowed 4x.
  const { browser, close } = await launch();
  try {
    const phone = await phonePage(browser);
    const { page, cdp } = phone;
    await page.goto(url);
    await until('the policy panel', () => game.active(phone, 'PolicyPanel'), 120);
    await tap(phone, 'Accept');
    await until('every pack', () => game.filesComplete(phone), 300);
    const traceFile = path.join(os.tmpdir(), `styleduel-trace-${process.pid}.json`);
    for (const rate of [1, 4]) {
      await cdp.send('Emulation.setCPUThrottlingRate', { rate });
      const goal = rate === 1 ? 17 : 33;
      const name = rate === 1 ? 'normal' : '4x slower processor';
      await playContest(phone, wardrobe, {
        studio: async (p) => {
          await pause(1500);
          const f = await frameIntervals(p, 6);
          row(`studio frame interval median, ${name}`, f.median.toFixed(1), 'ms', `<= ${goal} ms`, f.median <= goal);
          row(`studio frame interval p90, ${name}`, f.p90.toFixed(1), 'ms', '-', undefined);
          if (rate === 1) {
            const canvas = await p.ask(() => [Module.canvas.width, Module.canvas.height, Module.styleduelPixelRatio()]);
            studioCanvas = canvas;
            row(`studio canvas ${canvas[0]} x ${canvas[1]} at pixel ratio`, canvas[2].toFixed(2), '', '-', undefined);
            await p.page.tracing.start({ path: traceFile, categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline'] });
            await pause(3000);
            await p.page.tracing.stop();
            const t = summariseTrace(traceFile);
            row('studio animation frame work (trace) median', t.median.toFixed(2), 'ms', '-', undefined);
            row('studio animation frame work (trace) p90', t.p90.toFixed(2), 'ms', '-', undefined);
            row('studio tasks over 16 ms in 3 s (trace)', String(t.longTasks), '', '-', undefined);
            fs.rmSync(traceFile, { force: true });
          }
        },
        judging: async (p) => {
          const f = await frameIntervals(p, 3);
          row(`judging frame interval median, ${name}`, f.median.toFixed(1), 'ms', `<= ${goal} ms`, f.median <= goal);
          row(`judging frame interval p90, ${name}`, f.p90.toFixed(1), 'ms', '-', undefined);
        },
      }, 600);
    }
  } finally {
    await close();
  }
  // The bare page on the same phone, at the game's full canvas size.
  const bare = await serve(path.dirname(new URL(import.meta.url).pathname));
  const { browser: bareBrowser, close: closeBare } = await launch();
  try {
    const phone = await phonePage(bareBrowser);
    const sizes = [[824, 1464]];
    if (studioCanvas && studioCanvas[0] !== 824) sizes.push(studioCanvas.slice(0, 2));
    for (const [w, h] of sizes) {
      for (const layers of [0, 1, 2]) {
        await phone.page.goto(`http://127.0.0.1:${bare.address().port}/bare_webgl.html?w=${w}&h=${h}&layers=${layers}`);
        await pause(1500);
        const f = await frameIntervals(phone, 5);
        row(`bare WebGL ${w} x ${h}, 1 opaque + ${layers} blended`, f.median.toFixed(1), 'ms', '-', undefined);
        row(`bare WebGL ${w} x ${h}, p90`, f.p90.toFixed(1), 'ms', '-', undefined);
      }
    }
  } finally {
    await closeBare();
    bare.close();
  }
} finally {
  server.close();
  for (const r of rows) console.log(r);
  console.log(`load average: ${os.loadavg().map((v) => v.toFixed(2)).join(' ')} on ${os.cpus().length} cores`);
}
