// The page's backup and restore: Back up in the settings downloads the whole
// save as a file that is a valid backup of the wallet as stored; with the
// wallet changed after, Restore opens the page's file picker, and that file
// picked gives the confirmation with the coins and diamonds now and after;
// only its Restore brings the wallet back, which a reload keeps. A damaged
// file picked is refused with one line and changes nothing.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { game, until, tap, tapWhenTappable, pause } from './page_driver.mjs';

const setPref = (phone, key, value) =>
  phone.ask((k, v) => Module.ccall('styleduel_set_pref_int', null, ['string', 'number'], [k, v]), key, value);
const getPref = (phone, key) => phone.ask((k) => Module.ccall('styleduel_pref_int', 'number', ['string'], [k]), key);
const wallet = async (phone) => [await getPref(phone, 'CoinsTotal'), await getPref(phone, 'DiamondsTotal')];

// The backup's checksum as its format is written down: 64-bit FNV-1a of
// the save as compact JSON, keys in byte order.
function canonical(v) {
  if (Array.isArray(v)) return `[${v.map(canonical).join(',')}]`;
  if (v && typeof v === 'object') {
    const keys = Object.keys(v).sort((a, b) => (Buffer.from(a) < Buffer.from(b) ? -1 : Buffer.from(a) > Buffer.from(b) ? 1 : 0));
    return `{${keys.map((k) => `${JSON.stringify(k)}:${canonical(v[k])}`).join(',')}}`;
  }
  return JSON.stringify(v);
}
function fnv1a64(bytes) {
  let h = 0xcbf29ce484222325n;
  for (const b of bytes) h = BigInt.asUintN(64, (h ^ BigInt(b)) * 0x100000001b3n);
  return h.toString(16).padStart(16, '0');
}

// Opens the settings from the main menu; an ad or the flash deal may be over
// its button first.
async function openSettings(phone) {
  let why = '';
  await until('the settings', async () => {
    for (const name of ['AdCloseButton', 'CrossBtn', 'SettingBtn']) {
      if ((await game.tapFailure(phone, name)) !== '') continue;
      await tap(phone, name);
      break;
    }
    await pause(1000);
    return (why = await game.tapFailure(phone, 'BackupBtn')) === '';
  }, 60).catch((e) => { throw new Error(`${e.message}: ${why}`); });
}

// Restore, then the file picker with that file; what the game shows after.
async function pickInRestore(phone, file, check) {
  const [chooser] = await Promise.all([phone.page.waitForFileChooser({ timeout: 15000 }), tapWhenTappable(phone, 'RestoreBtn')]);
  check(!chooser.isMultiple(), 'Restore opens the page\'s file picker for one file');
  await chooser.accept([file]);
}

// From the main menu; leaves it there, with the wallet as it found it.
export async function checkBackupAndRestore(phone, downloads, check, shot) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'styleduel-backups-'));
  try {
    await backupAndRestore(phone, downloads, check, shot, folder);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

async function backupAndRestore(phone, downloads, check, shot, folder) {
  const [coins, diamonds] = await wallet(phone);
  await setPref(phone, 'CoinsTotal', 2147483647);
  await setPref(phone, 'DiamondsTotal', 4321);
  await openSettings(phone);
  check(await tapWhenTappable(phone, 'BackupBtn'), 'the settings have Back up');
  const { name, file } = await downloads.next('the backup download', 30);
  const text = fs.readFileSync(file, 'utf8');
  let backup = null;
  try {
    backup = JSON.parse(text);
  } catch {}
  check(/^styleduel-backup-\d{4}-\d\d-\d\d\.json$/.test(name), `Back up downloads a dated backup file (${name})`);
  check(backup?.format === 'styleduel-save' && backup.version === 1, 'the download is a backup of the format and version 1');
  check(backup.save?.values?.CoinsTotal === 2147483647 && backup.save.values.DiamondsTotal === 4321,
        `the backup holds the wallet as stored (${backup.save?.values?.CoinsTotal} coins, ${backup.save?.values?.DiamondsTotal} diamonds)`);
  check(backup.checksum === fnv1a64(Buffer.from(canonical(backup.save), 'utf8')), `the backup's checksum holds (${backup.checksum})`);
  await pause(500);
  await shot(phone, 'backup');
  const kept = path.join(folder, name);
  fs.copyFileSync(file, kept);

  // The wallet changes after the backup; the picked backup brings it back.
  await setPref(phone, 'CoinsTotal', 12);
  await setPref(phone, 'DiamondsTotal', 3);
  await pickInRestore(phone, kept, check);
  await until('the restore confirmation', async () => (await game.tapFailure(phone, 'BackupConfirm_Restore')) === '', 20);
  await pause(500);
  await shot(phone, 'restore');
  const shown = {};
  for (const n of ['CoinsNow', 'CoinsAfter', 'DiamondsNow', 'DiamondsAfter']) shown[n] = await game.text(phone, `BackupConfirm_${n}`);
  check(shown.CoinsNow === '12' && shown.CoinsAfter === '2147483647' && shown.DiamondsNow === '3' && shown.DiamondsAfter === '4321',
        `the confirmation shows coins 12 -> 2147483647 and diamonds 3 -> 4321 (${JSON.stringify(shown)})`);
  check(`${await wallet(phone)}` === '12,3', 'nothing is restored before the confirmation');
  check(await tapWhenTappable(phone, 'BackupConfirm_Restore'), 'the confirmation has Restore');
  await until('the wallet to come back', async () => `${await wallet(phone)}` === '2147483647,4321', 20);
  check(true, 'Restore of the downloaded backup brought the wallet back');
  await pause(1500);  // the store's write to the browser's storage
  await phone.page.reload();
  await until('the main menu after the reload', async () => (await game.scene(phone)) === 'MainMenu', 60);
  check(`${await wallet(phone)}` === '2147483647,4321', 'the restored wallet survives a reload');

  // A damaged copy: one amount changed, so its checksum no longer holds.
  const damaged = path.join(folder, `damaged-${name}`);
  fs.writeFileSync(damaged, text.replace(/("CoinsTotal":\s*)2147483647/, '$12147483646'));
  check(fs.readFileSync(damaged, 'utf8') !== text, 'the damaged copy differs');
  await setPref(phone, 'CoinsTotal', 55);
  await openSettings(phone);
  await pickInRestore(phone, damaged, check);
  await until('the refusal', async () => (await game.text(phone, 'ScreenNoticeText')) !== '', 20);
  const line = await game.text(phone, 'ScreenNoticeText');
  await pause(300);
  await shot(phone, 'restore-refused');
  check(!line.includes('\n') && (await game.tapFailure(phone, 'BackupConfirm_Restore')) !== '' && `${await wallet(phone)}` === '55,4321',
        `a damaged backup is refused in one line and changes nothing ("${line}")`);
  await setPref(phone, 'CoinsTotal', coins);
  await setPref(phone, 'DiamondsTotal', diamonds);
  await until('the notice to go', async () => (await game.tapFailure(phone, 'SettingClose')) === '', 20);
  await tap(phone, 'SettingClose');
  await until('the settings to close', async () => (await game.tapFailure(phone, 'BackupBtn')) !== '', 20);
}
