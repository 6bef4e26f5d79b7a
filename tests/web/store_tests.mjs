// The browser store under trouble: an IndexedDB open that fails or never answers never costs
// the stored progress, and two tabs of one profile never both play.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { launchChromium } from '../../scripts/web-tools/chromium.mjs';
import { breakIndexedDbOpen, check, openGame, play, sleep, storedValue } from './support.mjs';

// The profile already holds progress (a bought prop on board slot 12, newProp level 2).
export async function failingOpens(browser, origin, kept) {
  const once = await play(browser, origin, 'dump\n', { prepare: breakIndexedDbOpen(1) });
  const retried = once.dumps[0] || {};
  check(once.status === 0 && retried.levels?.newProp === 2 && retried.top?.['12']?.propId === kept.top?.['12']?.propId,
    `a failed first IndexedDB open is tried again and the game starts with the progress (gold ${retried.gold})`);
  await once.page.close();

  // Every open fails: the game plays in memory, says it cannot save, and changes nothing stored.
  const always = await play(browser, origin, 'click newPropBtn\nwait 2\ndump\n', { prepare: breakIndexedDbOpen(1000) });
  const inMemory = always.dumps[0] || {};
  check(always.status === 0 && inMemory.bottom?.['0'] !== undefined && Object.keys(inMemory.top || {}).length === 0,
    `with IndexedDB failing the game plays from defaults in memory (gold ${inMemory.gold})`);
  check(always.console.some((line) => line.includes('IndexedDB cannot be used')), 'the failing store is logged');
  await always.page.close();

  const after = await play(browser, origin, 'dump\n');
  const restored = after.dumps[0] || {};
  check(restored.levels?.newProp === 2 && restored.top?.['12']?.propId === kept.top?.['12']?.propId &&
        restored.gold === retried.gold,
    `the next normal start still has the progress (gold ${restored.gold}, newProp ${restored.levels?.newProp})`);
  await after.page.close();

  // An open that never answers: the page says it waits, and after 5 s the game starts in memory.
  const started = Date.now();
  const hanging = await browser.open(`${origin}/index.html?seed=7&script=${encodeURIComponent('dump\n')}`,
    { prepare: breakIndexedDbOpen('hang'), languages: 'en-US,en' });
  const waitingText = await hanging.waitFor(
    "(() => { const t = document.getElementById('boot-message').textContent; return t.includes('saved progress') && t; })()",
    4000, 'the waiting message');
  await hanging.waitFor("document.getElementById('dumps').getAttribute('data-done')", 30000, 'the start in memory');
  const waitedMs = Date.now() - started;
  check(waitingText === 'Opening your saved progress…' && waitedMs >= 5000 && waitedMs < 15000,
    `a store that never answers shows "${waitingText}", then the game starts in memory (${waitedMs} ms)`);
  await hanging.close();
}

// Two tabs on one profile: the second says the game is open elsewhere until asked to play;
// then the first saves and stops, and the second plays on the same progress.
export async function twoTabs(origin) {
  const profile = mkdtempSync(join(tmpdir(), 'beamora-profile-'));
  const browser = await launchChromium({ userDataDir: profile, width: 540, height: 960 });
  try {
    const first = await openGame(browser, origin);
    const second = await browser.open(`${origin}/index.html?seed=7`, { languages: 'zh-TW,zh' });
    const shown = await second.waitFor(
      "!document.getElementById('boot').hidden && document.getElementById('boot-message').textContent", 15000,
      'the second tab to say the game is open elsewhere');
    const button = await second.evaluate("document.getElementById('boot-button').textContent");
    await sleep(1500);
    check(shown === '遊戲已在另一個分頁中開啟。' && button === '在此處玩' &&
          !(await second.evaluate('window.beamoraFirstFrameMs')),
      `the second tab does not start the game and says so in the player's language ("${shown}", "${button}")`);
    await first.evaluate("Module.beamoraPrefs.write([['twoTabsMark', 's', 'first']])");
    await second.click(await second.centreOf('#boot-button'));
    await second.waitFor('window.beamoraFirstFrameMs', 30000, 'the second tab to play after "play here"');
    const firstShows = await first.evaluate(
      "!document.getElementById('boot').hidden && document.getElementById('boot-message').textContent");
    check(typeof firstShows === 'string' && firstShows.length > 0,
      `"play here" stops the first tab, which then says the game plays elsewhere ("${firstShows}")`);
    check((await second.evaluate(storedValue('twoTabsMark'))) === 'first',
      'the second tab plays on what the first one saved');
    await first.close();
    await second.close();
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
}
