// What the browser tests share: the check list, the server, scenario pages, the game's stored
// records and pixel measures of the canvas.
import { spawn } from 'node:child_process';
import { fileURLToPath } from 'node:url';

const serveScript = fileURLToPath(new URL('../../scripts/web-tools/serve.mjs', import.meta.url));
export const kScenarioMs = 90000;
export const failures = [];

export function check(condition, what) {
  console.log(`${condition ? 'ok  ' : 'FAIL'} ${what}`);
  if (!condition) failures.push(what);
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/// Serves `folder` (port 0: a free one) and resolves to { server, origin, stop() }.
export function startServer(folder, port = 0) {
  const server = spawn(process.execPath, [serveScript, folder, String(port)], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    server.stdout.once('data', (line) => {
      const match = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(line));
      if (!match) { reject(new Error('the server did not start: ' + line)); return; }
      const stop = () => {
        if (server.exitCode !== null || server.signalCode !== null) return Promise.resolve();
        server.kill();
        return new Promise((done) => server.once('exit', done));
      };
      resolve({ server, origin: `http://127.0.0.1:${match[1]}`, stop });
    });
    server.once('error', reject);
  });
}

/// Runs a scenario in a new tab; returns its exit status, dumps and console lines.
export async function play(browser, origin, script, options = {}) {
  const page = await browser.open(`${origin}/index.html?seed=7&script=${encodeURIComponent(script)}`, options);
  const status = await page.waitFor("document.getElementById('dumps').getAttribute('data-done')", kScenarioMs,
    'the scenario to end');
  const text = await page.evaluate("document.getElementById('dumps').textContent");
  const dumps = text.split('\n').filter((line) => line.length > 0).map((line) => JSON.parse(line));
  return { page, status: Number(status), dumps, console: page.console };
}

/// A played page (no scenario) once it has drawn its first frame.
export async function openGame(browser, origin, options = {}) {
  const page = await browser.open(`${origin}/index.html?seed=7`, options);
  await page.waitFor('window.beamoraFirstFrameMs', 60000, 'the first frame of the played page');
  return page;
}

/// A played page once the game's main screen shows with no panel over it.
export async function openMainScreen(browser, origin, options = {}) {
  const page = await openGame(browser, origin, options);
  await page.waitFor('Module.beamoraGame && Module.beamoraGame.isCalm()', 60000, "the game's main screen");
  return page;
}

/// The canvas's box in CSS pixels; `devicePixels` gives it in the screenshot's pixels.
export function canvasBox(page, devicePixels = false) {
  return page.evaluate(`(() => { const r = document.getElementById('canvas').getBoundingClientRect();
    const s = ${devicePixels ? 'devicePixelRatio' : '1'};
    return { x: r.x * s, y: r.y * s, width: r.width * s, height: r.height * s }; })()`);
}

/// Share of the pixels in a part of the canvas (fractions of its box) that pass `test`, and the
/// spread of their brightness.
export function measure(image, canvas, [x0, y0, x1, y1], test) {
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
  return { share: passing / count, spread: Math.sqrt(Math.max(0, squares / count - mean * mean)), mean };
}

export const isGold = (r, g, b) => r > 200 && g > 140 && b < 120;
export const isVivid = (r, g, b) => Math.max(r, g, b) - Math.min(r, g, b) > 80;
export const isPlaceholder = (r, g, b) => r > 200 && g < 60 && b > 200;
export const isLine = (r, g, b, light) => light > 90;

/// A record of the game's store, read from the page's IndexedDB; undefined when absent.
export const storedValue = (key) => `new Promise((resolve, reject) => {
  const open = indexedDB.open('beamora');
  open.onsuccess = () => {
    if (!open.result.objectStoreNames.contains('prefs')) { open.result.close(); resolve(undefined); return; }
    const request = open.result.transaction('prefs', 'readonly').objectStore('prefs').get(${JSON.stringify(key)});
    request.onsuccess = () => { open.result.close(); resolve(request.result && request.result.v); };
    request.onerror = () => reject(request.error);
  };
  open.onerror = () => reject(open.error);
})`;

/// Makes the page's first `count` calls of indexedDB.open fail with UnknownError (as a full
/// disk or a lost storage connection does), or never answer when `count` is 'hang'.
export function breakIndexedDbOpen(count) {
  return async (page) => {
    await page.send('Page.addScriptToEvaluateOnNewDocument', { source: `(() => {
      const open = IDBFactory.prototype.open;
      let left = ${count === 'hang' ? 'Infinity' : count};
      IDBFactory.prototype.open = function (...args) {
        if (left <= 0) return open.apply(this, args);
        --left;
        const request = {};
        if (${count === 'hang'}) return request;
        setTimeout(() => {
          request.error = new DOMException('the test broke this open', 'UnknownError');
          if (request.onerror) request.onerror({ target: request });
        }, 20);
        return request;
      };
    })();` });
  };
}
