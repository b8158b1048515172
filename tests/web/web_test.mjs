// The page in Debian's Chromium as a phone: the splash comes before the bulk
// of the files, sound waits for the first tap, a whole contest plays by
// touch with the network off after a first visit, a reload in the middle of
// a contest keeps the wallet, a look code typed as on a phone dresses its
// look, the save backs up as a download and restores through the file
// picker, and no screen asks for a file the page lacks. Screenshots of
// splash, studio, code panel, results, backup and restore go to SHOT_DIR.
// Run by tests/web/run_web_test.sh:
//
//   node web_test.mjs PAGE_DIR WARDROBE_JSON [SHOT_DIR]
import fs from 'node:fs';
import path from 'node:path';
import { serve, launch, phonePage, network, game, until, tap, pause, playContest, initialBytes, watchDownloads } from './page_driver.mjs';
import { checkBackupAndRestore } from './backup_check.mjs';
import { checkLookCodeEntry } from './look_code_check.mjs';

const pageDir = path.resolve(process.argv[2] ?? 'build-web/page');
const wardrobe = JSON.parse(fs.readFileSync(process.argv[3], 'utf8'));
const shotDir = process.argv[4];
const shot = async (phone, name) => {
  if (shotDir) fs.writeFileSync(path.join(shotDir, `web-${name}.png`), await phone.page.screenshot({ type: 'png' }));
};

// Save card on the results screen: the page hands the card to the browser
// (a share sheet where it can share files, else a download), and what
// arrives is a PNG of 1080 x 1350.
async function checkCardDownload(phone) {
  await until('the Save card button', () => tap(phone, 'SaveCard_Btn'), 20);
  const { name, file } = await downloads.next('the card download', 30);
  const png = fs.readFileSync(file);
  const isPng = png.length > 24 && png.subarray(1, 4).toString('latin1') === 'PNG' &&
                png.subarray(12, 16).toString('latin1') === 'IHDR';
  const width = isPng ? png.readUInt32BE(16) : 0, height = isPng ? png.readUInt32BE(20) : 0;
  check(/^StyleDuel-.*\.png$/.test(name) && isPng && width === 1080 && height === 1350,
        `Save card downloads the card as a PNG of 1080 x 1350 (${name}: ${isPng ? `${width} x ${height}` : 'no PNG'})`);
}

// A first visit over a slow phone network, choosing a theme whose art is
// not the first in the packs' order: that theme's pack comes before the
// packs ahead of it, and the studio opens once it and the common ones are
// in, before every theme's art has arrived.
async function chosenThemeArtComesFirst(url) {
  const { browser, close } = await launch();
  try {
    const phone = await phonePage(browser);
    const log = [];
    phone.page.on('console', (m) => {
      const text = m.text();
      if (/^files: .* is in$|^scene: DressUpScene$/.test(text)) log.push(text);
    });
    await network(phone, 'slow4g');
    await phone.page.goto(url);
    await until('the policy panel', () => game.active(phone, 'PolicyPanel'), 120);
    await tap(phone, 'Accept');
    const groups = await phone.ask(() => Module.styleduelFiles.state.packs.filter((p) => p.group).map((p) => [p.group, p.name]));
    const order = groups.map(([g]) => g);
    let chosen = null;
    await playContest(phone, wardrobe, {
      pickTheme: (shown) => {
        chosen = shown.find((t) => order.indexOf(t.name) > 0) ?? shown[0];
        return chosen;
      },
      studio: async () => { throw new Error('studio reached'); },
    }, 300).catch((e) => { if (e.message !== 'studio reached') throw e; });
    const at = (line) => { const i = log.indexOf(line); return i < 0 ? Infinity : i; };
    const opened = at('scene: DressUpScene');
    const packAt = (group) => at(`files: ${groups.find(([g]) => g === group)[1]} is in`);
    check(opened < Infinity && packAt(chosen.name) < opened, `the studio for ${chosen.name} opened once its own art was in`);
    const ahead = order.slice(0, order.indexOf(chosen.name));
    check(ahead.length > 0 && ahead.every((g) => packAt(g) > packAt(chosen.name)),
          `${chosen.name}'s art came before that of ${ahead.join(', ')}, ahead of it in the packs' order`);
    check(order.some((g) => packAt(g) > opened), 'the studio opened before every theme\'s art was in');
  } finally {
    await close();
  }
}

// The keyboard alone, from the policy into the studio: the first key shows
// the focus ring, Tab walks it, Enter taps what it holds, Escape is back
// (closing an ad, or leaving the theme list), the ring on a wardrobe item
// names the item for the screen reader (the page's live region), and a
// touch hides the ring.
async function keyboardIntoTheStudio(url) {
  const { browser, close } = await launch();
  try {
    const phone = await phonePage(browser);
    await phone.page.goto(url);
    await until('the policy panel', () => game.active(phone, 'PolicyPanel'), 120);
    await pause(500);
    check((await game.focused(phone)) === '', 'no focus ring before the first key');
    const key = async (name) => {
      await phone.page.keyboard.press(name);
      await pause(200);
    };
    // Tab until the ring holds one of `names` (Escape while an ad is up).
    const reach = async (names, seconds = 30) => {
      let held = '';
      await until(`the ring on ${names.length > 3 ? names[0] + ' or another' : names.join(' or ')}`, async () => {
        if (await game.active(phone, 'AdFullScreen')) await key('Escape');
        else await key('Tab');
        held = await game.focused(phone);
        return names.includes(held);
      }, seconds);
      return held;
    };
    await key('Tab');
    const first = await game.focused(phone);
    check(first !== '' && (await game.active(phone, 'FocusRing')), `the first key shows the focus ring (on ${first || 'nothing'})`);
    await reach(['Accept']);
    await key('Enter');
    await until('the main menu by Enter', async () => (await game.scene(phone)) === 'MainMenu', 60);
    const themes = wardrobe.themes;
    let escaped = false, theme = null;
    await until('the studio by keys alone', async () => {
      const scene = await game.scene(phone);
      if (scene === 'DressUpScene') return true;
      if (await game.active(phone, 'AdFullScreen')) {
        await key('Escape');
        return false;
      }
      if (scene === 'MainMenu') {
        await pause(1500);  // the menu's buttons come in
        if ((await reach(['PlayBtn', 'CrossBtn'])) === 'CrossBtn') await key('Escape');  // a flash deal over Play
        else await key('Enter');
      } else if (scene === 'PlayerSelection' && (await game.active(phone, 'Start'))) {
        await reach(['Start']);
        await key('Enter');
      } else if (scene === 'LevelSelection') {
        await pause(1500);
        if (!escaped) {
          await key('Escape');
          await until('Escape to leave the theme list', async () => (await game.scene(phone)) !== 'LevelSelection', 20);
          escaped = true;
          return false;
        }
        const held = await reach(themes.map((t) => t.name + 'Theme'), 60);
        theme = themes.find((t) => t.name + 'Theme' === held);
        await key('Enter');
        await pause(1500);
      }
      await pause(300);
      return false;
    }, 240);
    check(escaped, 'Escape left the theme list');
    check(theme !== null, `Enter on ${theme?.name}Theme chose the theme and opened the studio`);
    await pause(4000);  // the studio's set-up
    const item = await reach(Array.from({ length: theme.count }, (_, i) => `${theme.prefix}_${i + 1}`), 90);
    await pause(300);
    const name = theme.names[Number(item.split('_').pop()) - 1];
    const said = await game.said(phone);
    check(said === name, `the ring on ${item} names it for the screen reader ("${said}"; the catalogue's "${name}")`);
    const stage = await phone.ask(() => {
      const r = Module.canvas.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height * 0.3 };
    });
    await phone.page.touchscreen.tap(stage.x, stage.y);
    await pause(500);
    check((await game.focused(phone)) === '' && !(await game.active(phone, 'FocusRing')), 'a touch hides the focus ring');
  } finally {
    await close();
  }
}

const server = await serve(pageDir);
const url = `http://127.0.0.1:${server.address().port}/styleduel.html`;
const { browser, close } = await launch();
const downloads = await watchDownloads(browser);
const missing = [];
const alarms = [];
const checks = [];
const check = (ok, what) => {
  checks.push(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) throw new Error(what);
};
let failed = false;
try {
  const phone = await phonePage(browser);
  const { page, cdp, net } = phone;
  page.on('console', (m) => {
    const text = m.text();
    if (/resources: no (sprite|sound)/.test(text)) missing.push(text);
    if (/ERROR: Couldn't (download|push)/.test(text)) alarms.push(text);
    if (/^(files|offline cache|web test)/.test(text)) console.log('page: ' + text);
  });

  // First visit.
  await page.goto(url);
  await until('the policy panel', () => game.active(phone, 'PolicyPanel'), 120);
  const atPolicy = await initialBytes(phone);
  await pause(500);
  await shot(phone, 'splash');
  const audioBefore = await game.audio(phone);
  check(await tap(phone, 'Accept'), 'the Accept button is on screen');
  await until('the main menu', async () => (await game.scene(phone)) === 'MainMenu', 60);
  const audioAfter = await game.audio(phone);
  check(audioBefore !== 'running' && audioAfter === 'running',
        `sound starts with the first tap (before ${audioBefore}, after ${audioAfter})`);
  await until('every pack', () => game.filesComplete(phone), 180);
  await until('the offline cache', () => phone.ask(() => !!navigator.serviceWorker?.controller), 30);
  await pause(1000);  // the last cache writes
  const total = net.bytes;
  console.log(`fetched ${(atPolicy / 1e6).toFixed(2)} MB before the game started, ${(total / 1e6).toFixed(2)} MB in all`);
  check(atPolicy < total / 2, 'the splash came before the bulk of the files');

  // Second visit with the network off: the whole contest, by touch.
  await network(phone, 'offline');
  server.offline = true;
  await page.reload();
  await until('the main menu offline', async () => (await game.scene(phone)) === 'MainMenu', 60);
  check(!(await game.active(phone, 'PolicyPanel')), 'the policy acceptance was kept');
  const coinsBefore = await game.coins(phone);
  await playContest(phone, wardrobe, {
    studio: async (p) => {
      await shot(p, 'studio');
      await checkLookCodeEntry(p, wardrobe, check, shot);
    },
    results: async (p) => {
      await pause(1500);
      await shot(p, 'results');
      await checkCardDownload(p);
    },
  });
  const coinsAfter = await game.coins(phone);
  check(coinsAfter > coinsBefore, `a whole contest played offline and paid (${coinsBefore} -> ${coinsAfter} coins)`);

  // A reload in the middle of the next contest keeps the wallet.
  await until('the theme list', async () => {
    if (!(await tap(phone, 'AdCloseButton'))) await tap(phone, 'Start');
    await pause(700);
    return (await game.scene(phone)) === 'LevelSelection';
  }, 60);
  await page.reload();
  await until('the main menu after the reload', async () => (await game.scene(phone)) === 'MainMenu', 60);
  const coinsReloaded = await game.coins(phone);
  check(coinsReloaded === coinsAfter, `the wallet survived a reload mid-contest (${coinsAfter} -> ${coinsReloaded})`);

  // A hidden tab stops the game's clock and its sound, and both go on after
  // (with no full-screen ad up: an ad holds the game's clock itself).
  await until('the app-open ad to close', async () => {
    await tap(phone, 'AdCloseButton');
    await pause(500);
    return !(await game.active(phone, 'AdFullScreen'));
  }, 40);
  const other = await browser.newPage();
  await other.bringToFront();
  await pause(300);
  if (await phone.ask(() => document.hidden)) {
    const t0 = await game.time(phone);
    const audioHidden = await game.audio(phone);
    await pause(1500);
    const t1 = await game.time(phone);
    check(t1 - t0 < 0.2 && audioHidden !== 'running',
          `a hidden tab holds the clock (${(t1 - t0).toFixed(2)} s passed) and the sound (${audioHidden})`);
    await other.close();
    await page.bringToFront();
    await until('the tab to show again', async () => !(await phone.ask(() => document.hidden)), 20);
    await until('the clock to go on in the tab shown again', async () => (await game.time(phone)) > t1, 20);
    await until('the sound to go on', async () => (await game.audio(phone)) === 'running', 20);
  } else {
    console.log('web test: this Chromium does not hide a tab brought behind another; the hidden-tab check is skipped');
    await other.close();
  }
  await checkBackupAndRestore(phone, downloads, check, shot);
  check(server.refused === 0, `nothing was asked of the network once it was off (${server.refused} requests)`);
  check(missing.length === 0, `no screen asked for a missing file${missing.length ? ': ' + missing.slice(0, 3).join('; ') : ''}`);
  // The page never asks the ad-id server; saying so is no error.
  check(alarms.length === 0, `the ad-id server left unasked is no error${alarms.length ? ': ' + alarms.slice(0, 3).join('; ') : ''}`);
  server.offline = false;
  await chosenThemeArtComesFirst(url);
  await keyboardIntoTheStudio(url);
} catch (e) {
  failed = true;
  console.log('web test failed: ' + e.message);
  const pages = await browser.pages().catch(() => []);
  const game_page = pages.find((p) => p.url().includes('styleduel'));
  if (shotDir && game_page) await shot({ page: game_page }, 'failure').catch(() => {});
} finally {
  for (const c of checks) console.log(c);
  await close();
  downloads.close();
  server.close();
}
process.exit(failed ? 1 : 0);
