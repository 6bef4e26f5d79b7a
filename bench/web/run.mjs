// The browser figures, in headless Chromium on this machine: the transferred (compressed) size
// of the game's page with its assets and the time to its first drawn frame; the game's frame
// with about 2,000 beams in flight, next to the desktop's on the same scene in the same run;
// and BigNumber compiled to wasm against break_infinity.js in one page.
// Usage: node run.mjs GAME_DIR BENCH_DIR [DESKTOP_WINDOW_BENCH]
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchChromium } from '../../scripts/web-tools/chromium.mjs';

const [gameDir, benchDir, desktopBench] = process.argv.slice(2);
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

async function doneText(origin, path, timeoutMs) {
  return withBrowser(async (browser) => {
    const page = await browser.open(`${origin}/${path}`);
    const status = await page.waitFor("document.getElementById('dumps').getAttribute('data-done')", timeoutMs, path);
    const text = await page.evaluate("document.getElementById('dumps').textContent");
    if (status !== '0') throw new Error(`${path} failed: ${text} ${page.console.join('\n')}`);
    return text.trim();
  });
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
                `browser/desktop ${(web.gameAndDrawMedianMs / desktop.gameAndDrawMedianMs).toFixed(2)}x`);
  }
  console.log(await doneText(bench.origin, 'bignumber.html', 600000));
} finally {
  game.server.kill();
  bench.server.kill();
}
