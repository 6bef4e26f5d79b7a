// Headless Chromium driven through the DevTools protocol over a pipe (--remote-debugging-pipe),
// so no npm package and no debugging port are needed. WebGL 2 is drawn by SwiftShader.
import { spawn } from 'node:child_process';
import { inflateSync } from 'node:zlib';

export const chromiumFlags = [
  '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu-sandbox',
  '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--autoplay-policy=no-user-gesture-required',
];

/// Starts Chromium on `userDataDir` (a profile: IndexedDB lives there) with a window of
/// width × height CSS pixels and `scale` device pixels per CSS pixel.
export async function launchChromium({ userDataDir, width = 540, height = 960, scale = 1, executable = 'chromium' }) {
  const flags = [...chromiumFlags, `--user-data-dir=${userDataDir}`, `--window-size=${width},${height}`,
    `--force-device-scale-factor=${scale}`, '--remote-debugging-pipe', 'about:blank'];
  if (process.getuid && process.getuid() === 0) flags.unshift('--no-sandbox');
  const child = spawn(executable, flags, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
  const browser = new Browser(child);
  child.stderr.on('data', () => {});
  await browser.ready();
  return browser;
}

class Browser {
  constructor(child) {
    this.child = child;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.exited = new Promise((resolve) => child.on('exit', resolve));
    let buffer = Buffer.alloc(0);
    child.stdio[4].on('data', (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      for (let end = buffer.indexOf(0); end >= 0; end = buffer.indexOf(0)) {
        this.receive(JSON.parse(buffer.subarray(0, end).toString('utf8')));
        buffer = buffer.subarray(end + 1);
      }
    });
  }

  receive(message) {
    if (message.id && this.waiting.has(message.id)) {
      const { resolve, reject } = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (message.error) reject(new Error(message.error.message));
      else resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject });
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  async ready() {
    await this.send('Browser.getVersion');
  }

  /// Opens `url` in a new tab and returns it once its load event has fired. `prepare(page)`
  /// runs before the navigation (scripts for the new document, request interception,
  /// emulation); `languages` sets the browser's preferred languages ("zh-TW,zh").
  async open(url, { offline = false, prepare = null, languages = null } = {}) {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, targetId, sessionId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await page.send('Log.enable');
    if (languages) {
      const { userAgent } = await this.send('Browser.getVersion');
      await page.send('Emulation.setUserAgentOverride', { userAgent, acceptLanguage: languages });
    }
    if (prepare) await prepare(page);
    if (offline) {
      await page.send('Network.enable');
      await page.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1,
        uploadThroughput: -1 });
    }
    await page.navigate(url);
    return page;
  }

  /// As open, with the tab's network cut off (the page's service worker still answers).
  openOffline(url) {
    return this.open(url, { offline: true });
  }

  async close() {
    try {
      await this.send('Browser.close');
    } catch {
      this.child.kill();
    }
    await this.exited;
  }
}

class Page {
  constructor(browser, targetId, sessionId) {
    this.browser = browser;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.console = [];
    this.consoleEntries = [];  // { level: 'log' | 'info' | 'warning' | 'error' | …, text, source }
    const keep = (level, text, source) => {
      this.console.push(text);
      this.consoleEntries.push({ level, text, source });
    };
    browser.listeners.push((message) => {
      if (message.sessionId !== sessionId) return;
      if (message.method === 'Runtime.consoleAPICalled') {
        keep(message.params.type, message.params.args.map((arg) => arg.value ?? arg.description ?? '').join(' '), 'console');
      } else if (message.method === 'Runtime.exceptionThrown') {
        keep('error', 'exception: ' + message.params.exceptionDetails.text + ' ' +
          (message.params.exceptionDetails.exception?.description ?? ''), 'exception');
      } else if (message.method === 'Log.entryAdded') {
        const entry = message.params.entry;
        keep(entry.level, `${entry.text}${entry.url ? ' ' + entry.url : ''}`, entry.source);
      }
    });
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  async navigate(url) {
    const loaded = new Promise((resolve) => {
      const listener = (message) => {
        if (message.sessionId === this.sessionId && message.method === 'Page.loadEventFired') {
          this.browser.listeners.splice(this.browser.listeners.indexOf(listener), 1);
          resolve();
        }
      };
      this.browser.listeners.push(listener);
    });
    await this.send('Page.navigate', { url });
    await loaded;
  }

  /// The value of a JavaScript expression in the page (promises are awaited).
  async evaluate(expression) {
    const result = await this.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (result.exceptionDetails) throw new Error('in the page: ' + result.exceptionDetails.text);
    return result.result.value;
  }

  /// Polls `expression` until it is truthy; throws after `timeoutMs`.
  async waitFor(expression, timeoutMs, what) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const value = await this.evaluate(expression);
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out after ${timeoutMs} ms waiting for ${what}`);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }

  /// Warnings and errors the page logged (console, exceptions, failed loads).
  problems() {
    return this.consoleEntries.filter((entry) => entry.level === 'warning' || entry.level === 'error');
  }

  /// Clicks (mouse press and release) at a point in CSS pixels.
  async click({ x, y }) {
    for (const type of ['mousePressed', 'mouseReleased']) {
      await this.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
    }
  }

  /// The centre of the element `selector` in CSS pixels, or null when it is not shown.
  centreOf(selector) {
    return this.evaluate(`(() => { const e = document.querySelector(${JSON.stringify(selector)});
      if (!e || e.offsetParent === null && getComputedStyle(e).position !== 'fixed') return null;
      const r = e.getBoundingClientRect(); return r.width > 0 ? { x: r.x + r.width / 2, y: r.y + r.height / 2 } : null; })()`);
  }

  /// The page as a PNG.
  async screenshot() {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }

  async close() {
    await this.browser.send('Target.closeTarget', { targetId: this.targetId });
  }
}

/// Decodes an 8-bit RGB or RGBA PNG (what Chromium writes) into { width, height, rgba }.
export function decodePng(png) {
  let offset = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (offset < png.length) {
    const length = png.readUInt32BE(offset);
    const type = png.toString('ascii', offset + 4, offset + 8);
    const body = png.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('only 8-bit non-interlaced PNGs are read');
      channels = { 2: 3, 6: 4 }[body[9]];
      if (!channels) throw new Error('only RGB and RGBA PNGs are read');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const value = raw[y * (stride + 1) + 1 + x];
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const upLeft = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = left;
      else if (filter === 2) predicted = up;
      else if (filter === 3) predicted = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft, pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      pixels[y * stride + x] = (value + predicted) & 255;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    rgba[i * 4] = pixels[i * channels];
    rgba[i * 4 + 1] = pixels[i * channels + 1];
    rgba[i * 4 + 2] = pixels[i * channels + 2];
    rgba[i * 4 + 3] = channels === 4 ? pixels[i * channels + 3] : 255;
  }
  return { width, height, rgba };
}
