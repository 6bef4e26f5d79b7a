// What the page does around the game: failed downloads and starts said in the player's
// language with a way to try again, an installable manifest with its icons, updates that wait
// for the player and never mix two versions, graphics that come back after a lost context,
// and a console without warnings during play.
import { cpSync, mkdtempSync, readdirSync, readFileSync, renameSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { decodePng, launchChromium } from '../../scripts/web-tools/chromium.mjs';
import {
  canvasBox, check, isLine, measure, openGame, openMainScreen, sleep, startServer, storedValue,
} from './support.mjs';

// Fails every request whose address matches `pattern` while `failing()` says so (past the
// offline worker, which would answer from its cache).
function failRequests(pattern, failing) {
  return async (page) => {
    await page.send('Network.enable');
    await page.send('Network.setBypassServiceWorker', { bypass: true });
    await page.send('Fetch.enable', { patterns: [{ urlPattern: pattern }] });
    page.browser.listeners.push((message) => {
      if (message.sessionId !== page.sessionId || message.method !== 'Fetch.requestPaused') return;
      const { requestId } = message.params;
      if (failing()) page.send('Fetch.failRequest', { requestId, errorReason: 'ConnectionReset' }).catch(() => {});
      else page.send('Fetch.continueRequest', { requestId }).catch(() => {});
    });
  };
}

const bootText = "(() => { const b = document.getElementById('boot'); const m = document.getElementById('boot-message');" +
  " const k = document.getElementById('boot-button'); return !b.hidden && !k.hidden && m.textContent &&" +
  " { message: m.textContent, button: k.textContent }; })()";

// A lost download or a start that fails shows the player's language and a button that tries
// again; the second try plays.
export async function failedStarts(browser, origin) {
  const cases = [
    { what: 'the packed assets', pattern: '*beamora-*.data', languages: 'zh-CN,zh',
      message: '游戏未能加载。请检查网络连接后重试。', button: '重试' },
    { what: 'the wasm', pattern: '*beamora-*.wasm', languages: 'en-GB,en',
      message: 'The game could not be loaded. Check your connection and try again.', button: 'Try again' },
    { what: 'WebGL 2', webgl: false, languages: 'zh-HK,zh', message: '遊戲未能啟動，請重試。', button: '重試' },
  ];
  for (const entry of cases) {
    let failing = true;
    const prepare = entry.webgl === false
      ? (page) => page.send('Page.addScriptToEvaluateOnNewDocument', { source: `(() => {
          const getContext = HTMLCanvasElement.prototype.getContext;
          HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
            if (kind === 'webgl2' && !sessionStorage.getItem('webglBack')) return null;
            return getContext.call(this, kind, ...rest);
          };
        })();` })
      : failRequests(entry.pattern, () => failing);
    const page = await browser.open(`${origin}/index.html?seed=7`, { prepare, languages: entry.languages });
    const shown = await page.waitFor(bootText, 30000, `the message when ${entry.what} fail`).catch(() => null);
    check(shown && shown.message === entry.message && shown.button === entry.button,
      `without ${entry.what} the page says "${shown?.message}" with "${shown?.button}"`);
    const developerText = page.console.some((line) => /Aborted|RuntimeError|ASSERTIONS/.test(line)) &&
      (await page.evaluate('document.body.innerText')).match(/Aborted|RuntimeError|ASSERTIONS/);
    check(!developerText && page.console.some((line) => line.startsWith('beamora: ')),
      `the detail goes to the console, not to the player (${page.console.find((line) => line.startsWith('beamora: '))})`);
    failing = false;
    if (entry.webgl === false) await page.evaluate("sessionStorage.setItem('webglBack', '1')");
    if (shown) await page.click(await page.centreOf('#boot-button'));
    const again = await page.waitFor('window.beamoraFirstFrameMs', 60000, 'the game after trying again').catch(() => null);
    check(Boolean(again), `trying again after ${entry.what} failed starts the game`);
    await page.close();
  }
}

function pngSize(buffer) {
  return { width: buffer.readUInt32BE(16), height: buffer.readUInt32BE(20) };
}

// Chromium's own installability check and manifest parser, and the icons the manifest names.
export async function installable(browser, origin, buildDir) {
  const page = await openGame(browser, origin);
  await page.waitFor('navigator.serviceWorker.ready.then(() => true)', 30000, 'the offline worker');
  const { installabilityErrors } = await page.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0,
    `Chromium finds the page installable (${JSON.stringify(installabilityErrors)})`);
  const manifest = await page.send('Page.getAppManifest');
  check(manifest.errors.length === 0, `the manifest parses without errors or warnings (${JSON.stringify(manifest.errors)})`);
  const parsed = JSON.parse(manifest.data);
  check(Boolean(parsed.id && parsed.description), 'the manifest has an id and a description');
  const icons = parsed.icons.map((icon) => ({ ...icon, ...pngSize(readFileSync(join(buildDir, icon.src))) }));
  check(icons.every((icon) => icon.sizes === `${icon.width}x${icon.height}`) &&
        ['192x192', '512x512'].every((size) => icons.some((icon) => icon.sizes === size && icon.purpose === 'any')) &&
        icons.some((icon) => icon.purpose === 'maskable'),
    `the icons have the sizes the manifest declares, with a maskable one (${icons.map((i) => `${i.src} ${i.width}`).join(', ')})`);
  const statuses = await page.evaluate(`Promise.all([...document.querySelectorAll('link[rel~="icon"], link[rel="apple-touch-icon"]')]
    .map((link) => link.href).concat(${JSON.stringify(parsed.icons.map((icon) => icon.src))})
    .map((address) => fetch(address, { cache: 'no-store' }).then((answer) => answer.status + ' ' + address)))`);
  check(statuses.every((status) => status.startsWith('200 ')), `every icon the page and the manifest name is there (${statuses.filter((s) => !s.startsWith('200 '))})`);
  await page.close();
}

// A second version deployed while the first is open: it is announced when no panel is open,
// each page load uses one version's files alone, and the button restarts into the new one.
export async function updates(buildDir) {
  const folder = mkdtempSync(join(tmpdir(), 'beamora-versions-'));
  const profile = mkdtempSync(join(tmpdir(), 'beamora-profile-'));
  const current = join(folder, 'current');
  cpSync(buildDir, join(folder, 'a'), { recursive: true });
  cpSync(buildDir, join(folder, 'b'), { recursive: true });
  const versionA = /beamora-(\w+)\.wasm/.exec(readdirSync(join(folder, 'a')).join(' '))[1];
  const versionB = [...versionA].reverse().join('');
  for (const name of readdirSync(join(folder, 'b'))) {
    if (name.includes(versionA)) renameSync(join(folder, 'b', name), join(folder, 'b', name.replace(versionA, versionB)));
  }
  for (const name of ['index.html', 'sw.js']) {
    const file = join(folder, 'b', name);
    writeFileSync(file, readFileSync(file, 'utf8').replaceAll(versionA, versionB));
  }
  symlinkSync(join(folder, 'a'), current);
  const { origin, stop } = await startServer(current);
  const browser = await launchChromium({ userDataDir: profile, width: 540, height: 960 });
  const versionsLoaded = (page) => page.evaluate(`[...new Set(performance.getEntriesByType('resource')
    .map((entry) => /beamora-(\\w+)\\./.exec(entry.name)).filter(Boolean).map((match) => match[1]))]`);
  try {
    let page = await openGame(browser, origin);
    await page.waitFor('navigator.serviceWorker.controller !== null', 30000, 'the worker to control the page');
    rmSync(current);
    symlinkSync(join(folder, 'b'), current);
    await page.evaluate('navigator.serviceWorker.getRegistration().then((r) => r.update()).then(() => true)');
    const notice = "(() => { const n = document.getElementById('notice'); return !n.hidden && n.innerText; })()";
    const announced = await page.waitFor(notice, 30000, 'the new version to be announced').catch(() => null);
    check(Boolean(announced), `the new version is announced ("${announced}")`);
    check(JSON.stringify(await versionsLoaded(page)) === JSON.stringify([versionA]), 'the open page kept the old files alone');
    await page.navigate(`${origin}/index.html?seed=7`);
    await page.waitFor('window.beamoraFirstFrameMs', 60000, 'the reloaded page');
    check(JSON.stringify(await versionsLoaded(page)) === JSON.stringify([versionA]),
      'a reload before the restart still loads the old version whole');
    await page.waitFor(notice, 30000, 'the announcement after the reload');
    await page.click(await page.centreOf('#notice-button'));
    await page.waitFor(`performance.getEntriesByType('resource').some((e) => e.name.includes('${versionB}'))` +
      ' && window.beamoraFirstFrameMs', 60000, 'the restart into the new version');
    check(JSON.stringify(await versionsLoaded(page)) === JSON.stringify([versionB]), 'the restart loads the new version whole');
    const caches = await page.evaluate('caches.keys()');
    check(caches.length === 1 && caches[0].endsWith(versionB), `only the new version stays cached (${caches})`);
    await page.close();
  } finally {
    await browser.close();
    await stop();
    rmSync(profile, { recursive: true, force: true });
    rmSync(folder, { recursive: true, force: true });
  }
}

// The browser takes the WebGL context away and gives it back: the board is drawn again.
export async function lostGraphics(browser, origin, artifactDir) {
  const page = await openMainScreen(browser, origin);
  await sleep(500);
  const board = async (name) => {
    const shot = await page.screenshot();
    writeFileSync(join(artifactDir, name), shot);
    return measure(decodePng(shot), await canvasBox(page, true), [0.15, 0.18, 0.85, 0.55], isLine);
  };
  const before = await board('web-before-loss.png');
  await page.evaluate("window.lostContext = document.getElementById('canvas').getContext('webgl2')" +
    ".getExtension('WEBGL_lose_context'); window.lostContext.loseContext(); true");
  await sleep(500);
  const lost = await board('web-context-lost.png');
  await page.evaluate('window.lostContext.restoreContext(); true');
  await sleep(1500);
  const after = await board('web-context-restored.png');
  check(before.spread > 8 && lost.spread < 4 && Math.abs(after.spread - before.spread) < 0.3 * before.spread &&
        Math.abs(after.mean - before.mean) < 12,
    `after a lost and restored WebGL context the board is drawn again (spread ${before.spread.toFixed(1)}, ` +
    `lost ${lost.spread.toFixed(1)}, restored ${after.spread.toFixed(1)})`);
  check(page.console.some((line) => line.includes('WebGL context is back')), 'the restore is logged');
  await page.close();
}

// Taps and drags all over the game for `seconds`: nothing of ours logs a warning or an error.
export async function quietConsole(origin, seconds) {
  const profile = mkdtempSync(join(tmpdir(), 'beamora-profile-'));
  const browser = await launchChromium({ userDataDir: profile, width: 390, height: 844 });
  try {
    const page = await browser.open(`${origin}/index.html?seed=7`, {
      prepare: (tab) => tab.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 }),
    });
    await page.waitFor('window.beamoraFirstFrameMs', 60000, 'the first frame');
    const box = await canvasBox(page);
    const at = (x, y) => ({ x: box.x + x * box.width, y: box.y + y * box.height });
    let state = 12345;
    const random = () => {
      state = (state * 1103515245 + 12345) % 2147483648;
      return state / 2147483648;
    };
    const end = Date.now() + seconds * 1000;
    let gestures = 0;
    while (Date.now() < end) {
      const from = at(0.05 + 0.9 * random(), 0.05 + 0.9 * random());
      await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [from] });
      if (random() < 0.4) {
        const to = at(0.1 + 0.8 * random(), 0.15 + 0.7 * random());
        for (let step = 1; step <= 5; ++step) {
          await page.send('Input.dispatchTouchEvent', { type: 'touchMove',
            touchPoints: [{ x: from.x + (to.x - from.x) * step / 5, y: from.y + (to.y - from.y) * step / 5 }] });
          await sleep(30);
        }
      }
      await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      ++gestures;
      await sleep(150 + 250 * random());
    }
    const persistent = await page.evaluate('navigator.storage.persisted()');
    const problems = page.problems();
    for (const entry of problems) console.log(`     ${entry.level}: ${entry.text}`);
    check(problems.length === 0, `${gestures} touches in ${seconds} s log no warning or error (${problems.length})`);
    check(typeof (await page.evaluate(storedValue('goldCount'))) === 'string', 'the played progress is stored');
    console.log(`     persistent storage granted: ${persistent}`);
    await page.close();
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
}
