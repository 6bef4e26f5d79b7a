// Plays the web build in headless Chromium: a scenario through index.html?script=, mouse and
// touch on the canvas, progress kept across a reload of the same profile, damaged stored
// records recovered, a failing line's exit status, a screenshot whose board, tray, buttons and
// dragged prop are drawn, IndexedDB failing or not answering, two tabs, failed downloads and
// starts, the manifest and icons, an update served while the game is open, a lost WebGL
// context, a console without warnings, every text of every screen fitting the browser's font on
// a phone upright and sideways, and a start without network from the offline worker.
// Usage: node browser_test.mjs BUILD_DIR [ARTIFACT_DIR]
// BEAMORA_TOUCH_PLAY_SECONDS sets how long the console is watched during touch play (15).
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { decodePng, launchChromium } from '../../scripts/web-tools/chromium.mjs';
import { failedStarts, installable, lostGraphics, quietConsole, updates } from './page_tests.mjs';
import { failingOpens, twoTabs } from './store_tests.mjs';
import { textsFitTheBrowsersFonts } from './text_fit_tests.mjs';
import {
  canvasBox, check, failures, sleep, isGold, isLine, isPlaceholder, isVivid, measure, play, startServer, storedValue,
} from './support.mjs';

const [buildDir, artifactDir = join(tmpdir(), 'beamora-web-test')] = process.argv.slice(2);
const touchPlaySeconds = Number(process.env.BEAMORA_TOUCH_PLAY_SECONDS || 15);

// A player's own clicks and touches on a fresh profile: the mouse buys a prop (the purchase is
// saved at once), a finger drags it from the tray onto the board, and leaving the page saves it.
async function playByHand(origin) {
  const profile = mkdtempSync(join(tmpdir(), 'beamora-profile-'));
  const browser = await launchChromium({ userDataDir: profile, width: 540, height: 960 });
  try {
    // Counts the page's requests for persistent storage.
    const countPersist = (tab) => tab.send('Page.addScriptToEvaluateOnNewDocument', { source: `(() => {
      const persist = StorageManager.prototype.persist;
      window.persistRequests = 0;
      StorageManager.prototype.persist = function () { ++window.persistRequests; return persist.call(this); };
    })();` });
    const page = await browser.open(`${origin}/index.html?seed=7`, { prepare: countPersist });
    await page.waitFor('window.beamoraFirstFrameMs', 60000, 'the first frame of the played page');
    const untouched = await page.evaluate('window.persistRequests');
    const box = await canvasBox(page);
    const at = (x, y) => ({ x: box.x + x * box.width, y: box.y + y * box.height });
    const buy = at(0.5, 0.89);
    // The opening scenes play first; the button answers once the game is there. The purchase
    // is known by the tray's record: the gold it leaves depends on how long beams paid before.
    const end = Date.now() + 60000;
    const tray = () => page.evaluate(storedValue('bottomSlotInfo'));
    while (!(await tray()) && Date.now() < end) {
      for (const type of ['mousePressed', 'mouseReleased']) {
        await page.send('Input.dispatchMouseEvent', { type, ...buy, button: 'left', clickCount: 1 });
      }
      await sleep(500);
    }
    const bought = await tray();
    check(typeof bought === 'string' && bought.startsWith('0,101,1|'),
      `a mouse click on the buy button buys a prop (tray "${bought}", gold ${await page.evaluate(storedValue('goldCount'))})`);
    if (!bought) console.log(page.console.slice(-20).join('\n'));
    check(untouched === 0 && (await page.evaluate('window.persistRequests')) === 1,
      'persistent storage is asked for once, after the first touch');
    const from = at(0.2, 0.62), to = at(0.5, 0.367);
    await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [from] });
    for (let step = 1; step <= 10; ++step) {
      const point = { x: from.x + (to.x - from.x) * step / 10, y: from.y + (to.y - from.y) * step / 10 };
      await page.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [point] });
      await sleep(50);
    }
    await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await sleep(1500);
    await page.navigate(`${origin}/manifest.webmanifest`);
    const board = await page.evaluate(storedValue('topSlotInfo'));
    check(typeof board === 'string' && board.startsWith('12,'),
      `a finger drags the prop onto the board, saved when the page is left (board "${board}")`);
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
}


async function main() {
  mkdirSync(artifactDir, { recursive: true });
  const profile = mkdtempSync(join(tmpdir(), 'beamora-profile-'));
  const { origin, stop } = await startServer(buildDir);
  const browser = await launchChromium({ userDataDir: profile, width: 540, height: 960 });
  try {
    const first = await play(browser, origin,
      'click newPropBtn\nwait 0.5\ndrag bottom:0 top:12\nwait 10\ndump\n');
    check(first.status === 0, `the scenario ends with status 0 (got ${first.status})`);
    check(first.dumps.length === 1, `one dump line (got ${first.dumps.length})`);
    const played = first.dumps[0] || {};
    check(played.levels?.newProp === 2, 'the purchase raised the new-prop level to 2');
    check(played.top?.['12'] !== undefined && Object.keys(played.bottom || {}).length === 0,
      'the bought prop left the tray for board slot 12');
    check(played.gold !== '2.00', `beams paid out gold while waiting (gold ${played.gold})`);

    const shot = await first.page.screenshot();
    writeFileSync(join(artifactDir, 'web-play.png'), shot);
    const image = decodePng(shot);
    const canvas = await canvasBox(first.page, true);
    const buy = measure(image, canvas, [0.35, 0.86, 0.65, 0.92], isGold);
    const board = measure(image, canvas, [0.15, 0.18, 0.85, 0.55], isLine);
    const tray = measure(image, canvas, [0.17, 0.6, 0.83, 0.78], isLine);
    const prop = measure(image, canvas, [0.44, 0.33, 0.56, 0.39], isVivid);
    const emptyCell = measure(image, canvas, [0.2, 0.47, 0.32, 0.53], isVivid);
    const whole = measure(image, canvas, [0, 0, 1, 1], isPlaceholder);
    check(buy.share > 0.3, `the buy button is drawn (gold share ${buy.share.toFixed(2)})`);
    check(board.share > 0.003 && board.spread > 8, `the board's grid is drawn (spread ${board.spread.toFixed(1)})`);
    check(tray.spread > 5, `the tray's slots are drawn (spread ${tray.spread.toFixed(1)})`);
    check(prop.share > 0.02 && prop.share > 5 * emptyCell.share,
      `the dragged prop shows in the board's middle (vivid share ${prop.share.toFixed(3)}, ` +
      `an empty cell's ${emptyCell.share.toFixed(3)})`);
    check(whole.share < 0.001, 'no picture is missing (no placeholder checkerboard)');
    await first.page.close();

    const reloaded = await play(browser, origin, 'dump\n');
    const kept = reloaded.dumps[0] || {};
    check(kept.gold === played.gold && kept.levels?.newProp === 2 && kept.top?.['12']?.propId === played.top?.['12']?.propId,
      `a reload of the same profile keeps gold, upgrade and board (gold ${kept.gold})`);
    await reloaded.page.close();

    await failingOpens(browser, origin, kept);

    // Damage two stored records behind the game's back; the rest must survive.
    const neutral = await browser.open(`${origin}/manifest.webmanifest`);
    await neutral.evaluate(`new Promise((resolve, reject) => {
      const open = indexedDB.open('beamora');
      open.onsuccess = () => {
        const tx = open.result.transaction('prefs', 'readwrite');
        tx.objectStore('prefs').put({ k: 'i', v: 'not a number' }, 'goldCount');
        tx.objectStore('prefs').put('garbage', 'newProp');
        tx.oncomplete = () => { open.result.close(); resolve(true); };
        tx.onerror = () => reject(tx.error);
      };
      open.onerror = () => reject(open.error);
    })`);
    await neutral.close();

    const damaged = await play(browser, origin, 'dump\n');
    const recovered = damaged.dumps[0] || {};
    check(damaged.status === 0 && recovered.levels?.newProp === 1 && recovered.top?.['12'] !== undefined,
      'damaged records fall back to their defaults while the others are kept');
    check(damaged.console.some((line) => line.includes('2 damaged record(s) skipped')),
      'the skipped records are logged');
    await damaged.page.close();

    const failing = await play(browser, origin, 'dump\nclick NoSuchButton\ndump\n');
    check(failing.status === 1 && failing.dumps.length === 1, `a line that cannot run ends with status 1 (got ${failing.status})`);
    check(failing.console.some((line) => line.includes('script line 2')), 'the failing line is named');
    await failing.page.close();

    await playByHand(origin);
    await twoTabs(origin);
    await failedStarts(browser, origin);
    await installable(browser, origin, buildDir);
    await lostGraphics(browser, origin, artifactDir);
    await quietConsole(origin, touchPlaySeconds);
    await updates(buildDir);
    await textsFitTheBrowsersFonts(origin, artifactDir);

    // Played once online, the game starts again with the network gone, from the worker's cache.
    const online = await browser.open(`${origin}/index.html`);
    await online.waitFor('navigator.serviceWorker.ready.then(() => true)', 30000, 'the offline worker');
    const cached = await online.evaluate(
      "caches.keys().then((names) => Promise.all(names.map((name) => caches.open(name).then((cache) => cache.keys()))))" +
      '.then((lists) => lists.flat().map((request) => new URL(request.url).pathname))');
    check([/^\/beamora-\w+\.wasm$/, /^\/beamora-\w+\.data$/, /^\/index\.html$/].every((file) => cached.some((path) => file.test(path))),
      'the offline worker caches the game');
    await online.close();
    await stop();
    const offline = await browser.openOffline(`${origin}/index.html`);
    await offline.waitFor('window.beamoraFirstFrameMs', 30000, 'the first frame offline');
    check(true, 'the game draws its first frame offline');
    await offline.close();
  } finally {
    await browser.close();
    await stop();
    rmSync(profile, { recursive: true, force: true });
  }
  finished = true;
  if (failures.length > 0) {
    console.log(`${failures.length} browser check(s) failed`);
    process.exit(1);
  }
  console.log('all browser checks passed');
}

// A wait that never ends empties the event loop, and node would exit with status 0.
let finished = false;
process.on('exit', () => {
  if (finished) return;
  console.log('the browser tests stopped before their end');
  process.exitCode = 1;
});

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
