// Saves that travel to a phone: the page opened with a save in its address takes it out of the
// address bar, shows its gold and level beside the phone's own progress with which is further,
// and imports it only when the player confirms; a fragment that holds no save is refused.
// Reduced motion follows the browser's preference until the player chooses.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';

import { launchChromium } from '../../scripts/web-tools/chromium.mjs';
import { check, kScenarioMs } from './support.mjs';

// The fragment the desktop's QR code carries: the key list deflated, in URL-safe base64.
function fragmentOf(entries) {
  return 'z.' + deflateSync(Buffer.from(JSON.stringify(entries))).toString('base64url');
}

async function playWithFragment(browser, origin, script, fragment, options = {}) {
  const url = `${origin}/index.html?seed=7&script=${encodeURIComponent(script)}#save=${fragment}`;
  const page = await browser.open(url, options);
  await page.waitFor("document.getElementById('dumps').getAttribute('data-done')", kScenarioMs, 'the scenario to end');
  const text = await page.evaluate("document.getElementById('dumps').textContent");
  const dumps = text.split('\n').filter((line) => line.length > 0).map((line) => JSON.parse(line));
  const hash = await page.evaluate('location.hash');
  await page.close();
  return { dumps, hash };
}

async function phoneImports(browser, origin) {
  const further = fragmentOf([['goldCount', 's', '45.5M'], ['levelId', 'i', 3]]);
  const asked = 'wait 3\ndump\n';
  const confirmed = await playWithFragment(browser, origin, asked + 'click OkBtn\nwait 3\ndump\n', further);
  const question = confirmed.dumps[0]?.messageBox?.text || '';
  check(confirmed.hash === '', `the save is taken out of the address bar (left "${confirmed.hash}")`);
  check(question.includes('45.5M') && question.includes('3') && question.includes('更靠前'),
    `the phone asks, naming the save's gold and level and that it is further: "${question.replace(/\n/g, ' / ')}"`);
  check(confirmed.dumps[1]?.gold === '45.5M' && confirmed.dumps[1]?.level === 3,
    `confirmed, the save is the phone's progress (gold ${confirmed.dumps[1]?.gold}, level ${confirmed.dumps[1]?.level})`);

  const behind = fragmentOf([['goldCount', 's', '1.00'], ['levelId', 'i', 1]]);
  const cancelled = await playWithFragment(browser, origin, asked + 'click CancelBtn\nwait 1\ndump\n', behind);
  const warned = cancelled.dumps[0]?.messageBox?.text || '';
  check(warned.includes('落后'), `a save behind the phone's progress is warned of: "${warned.replace(/\n/g, ' / ')}"`);
  check(cancelled.dumps[1]?.gold === '45.5M' && cancelled.dumps[1]?.messageBox === null,
    `cancelled, the phone keeps its progress (gold ${cancelled.dumps[1]?.gold})`);

  const foreign = await playWithFragment(browser, origin, 'wait 3\ndump\n', 'z.bm90LWEtc2F2ZQ');
  check(foreign.dumps[0]?.messageBox === null && foreign.dumps[0]?.flyTips?.includes('这个网址里没有存档码'),
    `an address without a save is refused with a tip: ${JSON.stringify(foreign.dumps[0]?.flyTips)}`);
}

// The QR code is drawn in the browser too, by the same library's JavaScript build.
async function phoneCodeInTheBrowser(browser, origin) {
  const script = 'wait 3\nclick setBtn\nwait 0.5\nclick savesBtn\nwait 0.5\nclick phoneBtn\nwait 0.5\ndump\n';
  const page = await browser.open(`${origin}/index.html?seed=7&script=${encodeURIComponent(script)}`);
  await page.waitFor("document.getElementById('dumps').getAttribute('data-done')", kScenarioMs, 'the scenario to end');
  const drawn = page.console.find((line) => /phone link: \d+ bytes, QR version \d+/.test(line));
  await page.close();
  check(Boolean(drawn), `the browser draws the phone's QR code (${drawn})`);
}

async function reducedMotionPreference(browser, origin) {
  const emulate = (page) => page.send('Emulation.setEmulatedMedia', {
    features: [{ name: 'prefers-reduced-motion', value: 'reduce' }],
  });
  const url = `${origin}/index.html?seed=7&script=${encodeURIComponent('wait 3\ndump\n')}`;
  const page = await browser.open(url, { prepare: emulate });
  await page.waitFor("document.getElementById('dumps').getAttribute('data-done')", kScenarioMs, 'the scenario to end');
  const dump = JSON.parse((await page.evaluate("document.getElementById('dumps').textContent")).split('\n')[0]);
  await page.close();
  check(dump.reducedMotion === true, `a browser that prefers reduced motion starts with it (reducedMotion ${dump.reducedMotion})`);
}

/// On a profile of their own, so the saves they import touch no other test's progress.
export async function savesInTheBrowser(origin) {
  const profile = mkdtempSync(join(tmpdir(), 'beamora-saves-profile-'));
  const browser = await launchChromium({ userDataDir: profile, width: 390, height: 844 });
  try {
    await phoneImports(browser, origin);
    await phoneCodeInTheBrowser(browser, origin);
    await reducedMotionPreference(browser, origin);
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
}
