// The studio's look code on a phone: a tap on the Code panel's entry field
// focuses the page's own text entry (what brings up a phone's keyboard), a
// phone keyboard's text (composed, then committed; no key presses) and a
// real keyboard's keys both arrive once each, and the typed code dresses its
// look. Headless Chromium shows no on-screen keyboard: what is checked is
// that the focus lands on a text entry of the page and what it takes.
import { game, until, tap, tapWhenTappable, pause, freeDresses } from './page_driver.mjs';

const focused = (phone) => phone.ask(() => document.activeElement?.id ?? '');

async function shownCode(phone) {
  await tapWhenTappable(phone, 'CodeBtn');
  await until('the code panel', async () => (await game.tapFailure(phone, 'LookCodeWear')) === '', 20);
  return (await game.text(phone, 'LookCodeText')).replaceAll(' ', '');
}

async function closePanel(phone) {
  await tapWhenTappable(phone, 'LookCodeClose');
  await until('the code panel to close', async () => !(await game.active(phone, 'LookCode')), 20);
}

// In the studio, dressed; leaves the look as it found it and the panel closed.
export async function checkLookCodeEntry(phone, wardrobe, check, shot) {
  const code = await shownCode(phone);
  check(code.length >= 12, `the Code panel shows this look's code (${code})`);
  await closePanel(phone);
  // Another free dress on, so the code has something to change back.
  let other = '';
  for (const button of wardrobe.themes.flatMap(freeDresses)) {
    if ((await game.tapFailure(phone, button)) !== '' || !(await tap(phone, button))) continue;
    await pause(1000);
    if ((other = await shownCode(phone)) !== code) break;
    await closePanel(phone);
  }
  check(other && other !== code, `another dress gives another code (${other})`);

  await tap(phone, 'LookCodeEntry');
  await until('the page\'s text entry to take the focus', async () => (await focused(phone)) === 'styleduel-text-entry', 10);
  check(true, 'a tap on the code field focuses the page\'s text entry, which brings up a phone\'s keyboard');
  // The first letters from the keyboard's keys, the rest as a phone's
  // keyboard gives them: composed letter by letter, then committed.
  const keyed = code.slice(0, 3), rest = code.slice(3);
  await phone.page.keyboard.type(keyed);
  for (let i = 1; i <= rest.length; i++) {
    await phone.cdp.send('Input.imeSetComposition', { text: rest.slice(0, i), selectionStart: i, selectionEnd: i });
  }
  await phone.cdp.send('Input.insertText', { text: rest });
  await until('the typed code in the field', async () => (await game.text(phone, 'LookCodeEntry')) === code, 10)
    .catch(async (e) => { throw new Error(`${e.message} (it shows ${await game.text(phone, 'LookCodeEntry')})`); });
  check(true, 'keys and a phone keyboard\'s composed text each arrive once in the code field');
  await shot(phone, 'code');

  await tapWhenTappable(phone, 'LookCodeWear');
  await until('the code panel to close on Wear', async () => !(await game.active(phone, 'LookCode')), 20);
  // The page lets go of its entry at the game's next frame, which a slow machine draws a while later.
  const released = await until('the page\'s text entry to let go', async () => (await focused(phone)) !== 'styleduel-text-entry', 10)
    .then(() => true, () => false);
  check(released, 'the text entry (and a phone\'s keyboard) goes with the panel');
  await pause(1500);
  const worn = await shownCode(phone);
  check(worn === code, `the code typed on the page dresses its look (${worn})`);
  await closePanel(phone);
}
