// The browser figures, in headless Chromium on this machine: the transferred (compressed) size
// of the game's page with its assets and the time to its first drawn frame; the game's frame
// with about 2,000 beams in flight, next to the desktop's on the same scene in the same run;
// and BigNumber compiled to wasm against break_infinity.js in one page, with the wasm ÷ native
// ratio of each operation against the same C++ built for this machine, run in the same run.
// Usage: node run.mjs GAME_DIR BENCH_DIR [DESKTOP_WINDOW_BENCH [NATIVE_COMPARE_BIGNUMBER]]
import { execFileSync, spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchChromium } from '../../scripts/web-tools/chromium.mjs';

const [gameDir, benchDir, desktopBench, nativeCompare] = process.argv.slice(2);
const require = createRequire(import.meta.url);
const serveScript = fileURLToPath(new URL('../../scripts/web-tools/serve.mjs', import.meta.url));

function serve(folder) {
  const server = spawn(process.execPath, [serveScript, folder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    server.stdout.once('data', (line) => {
      const match = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(line));
      if (match) resolve({ server, origin: `http://127.0.0.1:${match[1]}` });
      else reject(new Error('the server did not start'));
    });
  });
}

async function withBrowser(body) {
  const profile = mkdtempSync(join(tmpdir(), 'beamora-bench-'));
  const browser = await launchChromium({ userDataDir: profile, width: 540, height: 960 });
  try {
    return await body(browser);
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

async function pageFigures(origin) {
  return withBrowser(async (browser) => {
    const page = await browser.open(`${origin}/index.html`);
    const firstFrameMs = await page.waitFor('window.beamoraFirstFrameMs', 30000, 'the first frame');
    const bytes = await page.evaluate(`performance.getEntriesByType('navigation').concat(
      performance.getEntriesByType('resource')).reduce((sum, entry) => sum + entry.transferSize, 0)`);
    return { firstFrameMs, transferredMB: bytes / (1024 * 1024) };
  });
}

async function doneText(origin, path, timeoutMs, attribute = null) {
  return withBrowser(async (browser) => {
    const page = await browser.open(`${origin}/${path}`);
    const status = await page.waitFor("document.getElementById('dumps').getAttribute('data-done')", timeoutMs, path);
    const text = await page.evaluate("document.getElementById('dumps').textContent");
    if (status !== '0') throw new Error(`${path} failed: ${text} ${page.console.join('\n')}`);
    if (!attribute) return text.trim();
    return { text: text.trim(), value: await page.evaluate(`document.getElementById('dumps').getAttribute('${attribute}')`) };
  });
}

// The native program on the same inputs, best of the same number of trials.
function nativeRates(plan) {
  const best = new Map();
  for (let trial = 0; trial < plan.trials; ++trial) {
    const output = execFileSync(nativeCompare, [plan.seed, plan.count, plan.arithmeticRounds, plan.textRounds].map(String),
      { encoding: 'utf8' });
    for (const line of output.trim().split('\n')) {
      const result = JSON.parse(line);
      const kept = best.get(result.operation);
      if (!kept || result.seconds < kept.seconds) best.set(result.operation, result);
    }
  }
  return best;
}

function ratioTable(wasm, native) {
  const rate = (result) => result.operations / result.seconds;
  const format = (n) => Math.round(n).toLocaleString('en-US');
  const rows = [['operation', 'wasm ops/s', 'native ops/s', 'wasm ÷ native']];
  for (const mine of wasm) {
    const theirs = native.get(mine.operation);
    rows.push([mine.operation, format(rate(mine)), format(rate(theirs)), (rate(mine) / rate(theirs)).toFixed(2)]);
  }
  const widths = rows[0].map((_, column) => Math.max(...rows.map((row) => row[column].length)));
  return rows.map((row) => row.map((cell, column) => cell.padEnd(widths[column])).join('  ').trimEnd());
}

function desktopFrame() {
  if (!desktopBench) return null;
  const output = execFileSync('xvfb-run', ['-a', '-s', '-screen 0 1280x1024x24', desktopBench,
    '--benchmark_filter=BM_WindowFrame', '--benchmark_format=json'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  return JSON.parse(output).benchmarks[0];
}

const game = await serve(gameDir);
const bench = await serve(benchDir);
try {
  const figures = await pageFigures(game.origin);
  console.log(`page: ${figures.transferredMB.toFixed(2)} MB transferred (gzip), first frame ${Math.round(figures.firstFrameMs)} ms after navigation`);
  const web = JSON.parse(await doneText(bench.origin, 'frame.html', 120000));
  const desktop = desktopFrame();
  console.log(`frame in the browser: game+draw median ${web.gameAndDrawMedianMs.toFixed(2)} ms, p99 ${web.gameAndDrawP99Ms.toFixed(2)} ms ` +
              `(game ${web.gameMedianMs.toFixed(2)}, draw ${web.drawMedianMs.toFixed(2)}), ${web.beamsInFlight} beams in flight`);
  if (desktop) {
    console.log(`frame on the desktop: game+draw median ${desktop.gameAndDrawMedianMs.toFixed(2)} ms, p99 ` +
                `${desktop.gameAndDrawP99Ms.toFixed(2)} ms, ${Math.round(desktop.beamsInFlight)} beams in flight; ` +
                `browser/desktop ${(web.gameAndDrawMedianMs / desktop.gameAndDrawMedianMs).toFixed(2)}x, ` +
                `99th percentile ${(web.gameAndDrawP99Ms / desktop.gameAndDrawP99Ms).toFixed(2)}x`);
  }
  const bignumber = await doneText(bench.origin, 'bignumber.html', 600000, 'data-wasm');
  console.log(bignumber.text);
  if (nativeCompare) {
    const { plan } = require('../compare-bignumber/decimal-side.js')(null, null);
    console.log('', 'BigNumber in wasm (Chromium) against the same C++ built natively, in the same run:');
    console.log(ratioTable(JSON.parse(bignumber.value), nativeRates(plan)).join('\n'));
  }
} finally {
  game.server.kill();
  bench.server.kill();
}
