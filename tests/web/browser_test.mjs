// Plays the web build in headless Chromium: a scenario through index.html?script=, mouse and
// touch on the canvas, progress
// kept across a reload of the same profile, damaged stored records recovered, a failing line's
// exit status, a screenshot whose board, tray, buttons and dragged prop are drawn, and a start
// without network from the offline worker's cache.
// Usage: node browser_test.mjs BUILD_DIR [ARTIFACT_DIR]
import { spawn } from 'node:child_process';
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { decodePng, launchChromium } from '../../scripts/web-tools/chromium.mjs';

const [buildDir, artifactDir = join(tmpdir(), 'beamora-web-test')] = process.argv.slice(2);
const serveScript = fileURLToPath(new URL('../../scripts/web-tools/serve.mjs', import.meta.url));
const kScenarioMs = 90000;
const failures = [];

function check(condition, what) {
  console.log(`${condition ? 'ok  ' : 'FAIL'} ${what}`);
  if (!condition) failures.push(what);
}

function startServer() {
  const server = spawn(process.execPath, [serveScript, buildDir, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    server.stdout.once('data', (line) => {
      const match = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(line));
      if (match) resolve({ server, origin: `http://127.0.0.1:${match[1]}` });
      else reject(new Error('the server did not start: ' + line));
    });
    server.once('error', reject);
  });
}

// Runs a scenario in a new tab; returns its exit status, dumps and console lines.
async function play(browser, origin, script) {
  const page = await browser.open(`${origin}/index.html?seed=7&script=${encodeURIComponent(script)}`);
  const status = await page.waitFor("document.getElementById('dumps').getAttribute('data-done')", kScenarioMs,
    'the scenario to end');
  const text = await page.evaluate("document.getElementById('dumps').textContent");
  const dumps = text.split('\n').filter((line) => line.length > 0).map((line) => JSON.parse(line));
  return { page, status: Number(status), dumps, console: page.console };
}

// Share of the pixels in a part of the canvas (fractions of its box) that pass `test`, and the
// spread of their brightness.
function measure(image, canvas, [x0, y0, x1, y1], test) {
  let count = 0, passing = 0, sum = 0, squares = 0;
  for (let y = Math.round(canvas.y + y0 * canvas.height); y < canvas.y + y1 * canvas.height; ++y) {
    for (let x = Math.round(canvas.x + x0 * canvas.width); x < canvas.x + x1 * canvas.width; ++x) {
      const i = (y * image.width + x) * 4;
      const [r, g, b] = [image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]];
      const light = 0.3 * r + 0.59 * g + 0.11 * b;
      ++count;
      sum += light;
      squares += light * light;
      if (test(r, g, b, light)) ++passing;
    }
  }
  const mean = sum / count;
  return { share: passing / count, spread: Math.sqrt(Math.max(0, squares / count - mean * mean)) };
}

// A record of the game's store, read from the page's IndexedDB; undefined when absent.
const storedValue = (key) => `new Promise((resolve, reject) => {
  const open = indexedDB.open('beamora', 1);
  open.onsuccess = () => {
    if (!open.result.objectStoreNames.contains('prefs')) { open.result.close(); resolve(undefined); return; }
    const request = open.result.transaction('prefs', 'readonly').objectStore('prefs').get(${JSON.stringify(key)});
    request.onsuccess = () => { open.result.close(); resolve(request.result && request.result.v); };
    request.onerror = () => reject(request.error);
  };
  open.onerror = () => reject(open.error);
})`;

// A player's own clicks and touches on a fresh profile: the mouse buys a prop (the purchase is
// saved at once), a finger drags it from the tray onto the board, and leaving the page saves it.
async function playByHand(origin) {
  const profile = mkdtempSync(join(tmpdir(), 'beamora-profile-'));
  const browser = await launchChromium({ userDataDir: profile, width: 540, height: 960 });
  try {
    const page = await browser.open(`${origin}/index.html?seed=7`);
    await page.waitFor('window.beamoraFirstFrameMs', 60000, 'the first frame of the played page');
    const box = await page.evaluate(
      "(() => { const r = document.getElementById('canvas').getBoundingClientRect(); " +
      'return { x: r.x, y: r.y, width: r.width, height: r.height }; })()');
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
      await new Promise((resolve) => setTimeout(resolve, 500));
    }
    const bought = await tray();
    check(typeof bought === 'string' && bought.startsWith('0,101,1|'),
      `a mouse click on the buy button buys a prop (tray "${bought}", gold ${await page.evaluate(storedValue('goldCount'))})`);
    if (!bought) console.log(page.console.slice(-20).join('\n'));
    const from = at(0.2, 0.62), to = at(0.5, 0.367);
    await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [from] });
    for (let step = 1; step <= 10; ++step) {
      const point = { x: from.x + (to.x - from.x) * step / 10, y: from.y + (to.y - from.y) * step / 10 };
      await page.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [point] });
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await new Promise((resolve) => setTimeout(resolve, 1500));
    await page.navigate(`${origin}/manifest.webmanifest`);
    const board = await page.evaluate(storedValue('topSlotInfo'));
    check(typeof board === 'string' && board.startsWith('12,'),
      `a finger drags the prop onto the board, saved when the page is left (board "${board}")`);
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

const isGold = (r, g, b) => r > 200 && g > 140 && b < 120;
const isVivid = (r, g, b) => Math.max(r, g, b) - Math.min(r, g, b) > 80;
const isPlaceholder = (r, g, b) => r > 200 && g < 60 && b > 200;
const isLine = (r, g, b, light) => light > 90;

async function main() {
  mkdirSync(artifactDir, { recursive: true });
  const profile = mkdtempSync(join(tmpdir(), 'beamora-profile-'));
  const { server, origin } = await startServer();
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
    const canvas = await first.page.evaluate(
      "(() => { const r = document.getElementById('canvas').getBoundingClientRect(); " +
      'return { x: r.x * devicePixelRatio, y: r.y * devicePixelRatio, width: r.width * devicePixelRatio, ' +
      'height: r.height * devicePixelRatio }; })()');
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
    // Damage two stored records behind the game's back; the rest must survive.
    await reloaded.page.evaluate(`new Promise((resolve, reject) => {
      const open = indexedDB.open('beamora', 1);
      open.onsuccess = () => {
        const tx = open.result.transaction('prefs', 'readwrite');
        tx.objectStore('prefs').put({ k: 'i', v: 'not a number' }, 'goldCount');
        tx.objectStore('prefs').put('garbage', 'newProp');
        tx.oncomplete = () => { open.result.close(); resolve(true); };
        tx.onerror = () => reject(tx.error);
      };
      open.onerror = () => reject(open.error);
    })`);
    await reloaded.page.close();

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

    // Played once online, the game starts again with the network gone, from the worker's cache.
    const online = await browser.open(`${origin}/index.html`);
    await online.waitFor('navigator.serviceWorker.ready.then(() => true)', 30000, 'the offline worker');
    const cached = await online.evaluate(
      "caches.keys().then((names) => Promise.all(names.map((name) => caches.open(name).then((cache) => cache.keys()))))" +
      '.then((lists) => lists.flat().map((request) => new URL(request.url).pathname))');
    check([/^\/beamora-\w+\.wasm$/, /^\/beamora-\w+\.data$/, /^\/index\.html$/].every((file) => cached.some((path) => file.test(path))),
      'the offline worker caches the game');
    await online.close();
    server.kill();
    await new Promise((resolve) => server.once('exit', resolve));
    const offline = await browser.openOffline(`${origin}/index.html`);
    await offline.waitFor('window.beamoraFirstFrameMs', 30000, 'the first frame offline');
    check(true, 'the game draws its first frame offline');
    await offline.close();
  } finally {
    await browser.close();
    server.kill();
    rmSync(profile, { recursive: true, force: true });
  }
  if (failures.length > 0) {
    console.log(`${failures.length} browser check(s) failed`);
    process.exit(1);
  }
  console.log('all browser checks passed');
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
