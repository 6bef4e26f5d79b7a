// Texts drawn with the browser's own fonts: every text of every screen fits its box, in each
// language, on a phone upright and sideways, with a picture of each screen.
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { launchChromium } from '../../scripts/web-tools/chromium.mjs';
import { check, kScenarioMs } from './support.mjs';

// The screens a player opens, and the lines that open each from the main screen.
const kScreens = [
  ['main', ''],
  ['upgrade', 'click upgradeBtn\n'],
  ['level', 'click levelBtn\n'],
  ['nextLevelTip', 'click levelBtn\nwait 0.6\nclick item1/lockObj/levelBtn\n'],
  ['mission', 'click missionBtn\n'],
  ['bots', 'click botsBtn\nwait 0.6\nclick useBtn\n'],
  ['handbook', 'click handBookBtn\n'],
  ['settings', 'click setBtn\n'],
  ['languageChoice', 'click setBtn\nwait 0.6\nclick languageBtn\n'],
  ['giftCode', 'click setBtn\nwait 0.6\nclick giftCodeBtn\nwait 0.5\nclick okBtn\n'],
];
const kLanguages = ['Chinese', 'English', 'ChineseTraditional'];
// A phone 390 CSS pixels wide at three device pixels each, upright and sideways.
const kPhones = [{ name: '390x844', width: 390, height: 844 }, { name: '844x390', width: 844, height: 390 }];

// A game well under way, written into the profile's store before the page first loads: level
// 5 with props on the board and in the tray, the capped rows at their maximum, gold for the next
// level and a finished mission; ring position 1 can still be unlocked.
async function seedLateGame(page, origin, language) {
  await page.navigate(`${origin}/manifest.webmanifest`);
  const slots = (count) => Array.from({ length: count }, (_, i) => `${i},${501 + (i % 5)},${1 + (i % 3)}|`).join('');
  const records = {
    levelId: ['i', 5], goldCount: ['s', '9.5M'], baseIncome: ['i', 12], moveSpeed: ['i', 15], createSpeed: ['i', 21],
    newLight: ['i', 5], newProp: ['i', 30], mvNewPropCount: ['s', '10'], levelPanelId2: ['i', 2], levelPanelId4: ['i', 3],
    levelPanelId6: ['i', 4], levelPanelId8: ['i', 5], topSlotInfo: ['s', slots(25)], bottomSlotInfo: ['s', slots(18)],
    systemLanguage: ['s', language],
  };
  await page.evaluate(`new Promise((resolve, reject) => {
    const open = indexedDB.open('beamora', 1);
    open.onupgradeneeded = () => open.result.createObjectStore('prefs');
    open.onsuccess = () => {
      const tx = open.result.transaction('prefs', 'readwrite');
      for (const [key, [k, v]] of Object.entries(${JSON.stringify(records)})) tx.objectStore('prefs').put({ k, v }, key);
      tx.oncomplete = () => { open.result.close(); resolve(true); };
      tx.onerror = () => reject(tx.error);
    };
    open.onerror = () => reject(open.error);
  })`);
}

// What does not fit on one screen: its scenario's `texts` line read back from the page.
async function spillsOf(page, origin, screen, open) {
  await page.navigate(`${origin}/index.html?seed=7&script=${encodeURIComponent(`wait 1\n${open}wait 0.6\ntexts\n`)}`);
  const status = await page.waitFor("document.getElementById('dumps').getAttribute('data-done')", kScenarioMs,
    `the ${screen} screen`);
  if (status !== '0') return [`${screen}: the scenario ended with status ${status}`];
  const lines = (await page.evaluate("document.getElementById('dumps').textContent")).split('\n').filter(Boolean);
  const texts = lines.length > 0 ? JSON.parse(lines[lines.length - 1]).texts || [] : [];
  if (texts.length === 0) return [`${screen}: no texts listed`];
  return texts.filter((entry) => entry.overflows).map((entry) => `${screen}: ${entry.path} "${entry.text}"`);
}

/// Every text on every screen fits its box drawn with the browser's fonts, in each language, on a
/// phone upright and sideways; the pictures go into ARTIFACT_DIR/screens/LANGUAGE/SHAPE/.
export async function textsFitTheBrowsersFonts(origin, artifactDir) {
  for (const phone of kPhones) {
    for (const language of kLanguages) {
      const profile = mkdtempSync(join(tmpdir(), 'beamora-profile-'));
      const browser = await launchChromium({ userDataDir: profile, width: phone.width, height: phone.height, scale: 3 });
      const shots = join(artifactDir, 'screens', language, phone.name);
      mkdirSync(shots, { recursive: true });
      const spilled = [];
      try {
        const page = await browser.open('about:blank');
        await page.send('Emulation.setDeviceMetricsOverride',
          { width: phone.width, height: phone.height, deviceScaleFactor: 3, mobile: true });
        await page.send('Emulation.setTouchEmulationEnabled', { enabled: true });
        await seedLateGame(page, origin, language);
        for (const [screen, open] of kScreens) {
          spilled.push(...await spillsOf(page, origin, screen, open));
          writeFileSync(join(shots, `${screen}.png`), await page.screenshot());
        }
        await page.close();
      } finally {
        await browser.close();
        rmSync(profile, { recursive: true, force: true });
      }
      check(spilled.length === 0, `every text fits its box in the browser's font, ${language} at ${phone.name}` +
        (spilled.length > 0 ? `:\n  ${spilled.join('\n  ')}` : ''));
    }
  }
}
