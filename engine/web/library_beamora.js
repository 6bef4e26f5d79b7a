// Browser services of the web backend, called from engine/web. Each function is small: the
// decisions stay in C++, the browser only does what C++ cannot reach.
mergeInto(LibraryManager.library, {
  $BeamoraText__deps: ['malloc'],
  $BeamoraText: {
    // A C string made with malloc, freed by the caller.
    toHeap: function (text) {
      var size = lengthBytesUTF8(text) + 1;
      var pointer = _malloc(size);
      stringToUTF8(text, pointer, size);
      return pointer;
    },
  },

  beamora_prefs_take_loaded__deps: ['$BeamoraText'],
  beamora_prefs_take_loaded: function () {
    var loaded = BeamoraPrefs.loaded;
    BeamoraPrefs.loaded = { status: loaded.status, detail: '', entries: [] };
    return BeamoraText.toHeap(JSON.stringify(loaded));
  },
  beamora_prefs_write: function (json) {
    BeamoraPrefs.write(JSON.parse(UTF8ToString(json)));
  },
  beamora_prefs_has_unwritten: function () {
    return BeamoraPrefs.hasUnwritten() ? 1 : 0;
  },
  beamora_prefs_state: function () {
    return { memory: 0, opened: 1, adopted: 2, kept: 3, none: 4 }[BeamoraPrefs.state];
  },

  // Text drawn by the browser's own fonts, so every script the device can show is covered.
  $BeamoraFont: {
    family: 'system-ui, "Noto Sans CJK SC", "WenQuanYi Micro Hei", "PingFang SC", "Microsoft YaHei", sans-serif',
    canvas: null,
    context: null,
    contextFor: function (pixelSize, extent) {
      if (!BeamoraFont.canvas) {
        BeamoraFont.canvas = document.createElement('canvas');
        BeamoraFont.context = BeamoraFont.canvas.getContext('2d', { willReadFrequently: true });
      }
      if (BeamoraFont.canvas.width < extent) {
        BeamoraFont.canvas.width = extent;
        BeamoraFont.canvas.height = extent;
      }
      var context = BeamoraFont.context;
      context.font = pixelSize + 'px ' + BeamoraFont.family;
      context.textBaseline = 'alphabetic';
      context.textAlign = 'left';
      return context;
    },
  },
  beamora_font_metrics__deps: ['$BeamoraFont'],
  beamora_font_metrics: function (pixelSize, out) {
    var metrics = BeamoraFont.contextFor(pixelSize, 1).measureText('Hg\u4e2d');
    var ascent = metrics.fontBoundingBoxAscent || pixelSize * 0.94;
    var descent = metrics.fontBoundingBoxDescent || pixelSize * 0.25;
    HEAPF32[out >> 2] = ascent;
    HEAPF32[(out >> 2) + 1] = ascent + descent;
  },
  beamora_font_advance__deps: ['$BeamoraFont'],
  beamora_font_advance: function (codepoint, pixelSize) {
    return BeamoraFont.contextFor(pixelSize, 1).measureText(String.fromCodePoint(codepoint)).width;
  },
  // Draws one character white on a clear square of `extent` pixels, the pen at (extent / 4,
  // 3 extent / 4), and copies the inked box into `pixels` (RGBA rows). `box` receives x, y,
  // width and height of that box in the square; a width of 0 means no ink.
  beamora_font_raster__deps: ['$BeamoraFont'],
  beamora_font_raster: function (codepoint, pixelSize, extent, pixels, box) {
    var context = BeamoraFont.contextFor(pixelSize, extent);
    context.clearRect(0, 0, extent, extent);
    context.fillStyle = '#fff';
    context.fillText(String.fromCodePoint(codepoint), extent / 4, extent * 3 / 4);
    var data = context.getImageData(0, 0, extent, extent).data;
    var x0 = extent, y0 = extent, x1 = -1, y1 = -1;
    for (var y = 0; y < extent; ++y) {
      for (var x = 0; x < extent; ++x) {
        if (data[(y * extent + x) * 4 + 3] === 0) continue;
        if (x < x0) x0 = x;
        if (x > x1) x1 = x;
        if (y < y0) y0 = y;
        if (y > y1) y1 = y;
      }
    }
    var width = x1 >= x0 ? x1 - x0 + 1 : 0, height = width ? y1 - y0 + 1 : 0;
    HEAP32[box >> 2] = x0;
    HEAP32[(box >> 2) + 1] = y0;
    HEAP32[(box >> 2) + 2] = width;
    HEAP32[(box >> 2) + 3] = height;
    for (var row = 0; row < height; ++row) {
      var from = ((y0 + row) * extent + x0) * 4;
      HEAPU8.set(data.subarray(from, from + width * 4), pixels + row * width * 4);
    }
  },

  // Sound through Web Audio: clips are decoded from the packed assets on first use; a channel
  // plays one clip at a time. Browsers start audio only after a touch or click, so the context
  // is resumed on the first one.
  $BeamoraAudio__deps: ['$FS'],
  $BeamoraAudio: {
    context: null,
    clips: {},     // path to AudioBuffer, 'loading' or 'failed'
    channels: {},  // channel to { clip, source, gain, loop, volume, wanted }
    held: false,
    start: function () {
      if (BeamoraAudio.context) return BeamoraAudio.context;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return null;
      BeamoraAudio.context = new Context();
      var resume = function () {
        if (!BeamoraAudio.held && BeamoraAudio.context.state === 'suspended') BeamoraAudio.context.resume();
      };
      ['pointerdown', 'touchend', 'keydown'].forEach(function (name) { document.addEventListener(name, resume, true); });
      return BeamoraAudio.context;
    },
    load: function (path, then) {
      var clip = BeamoraAudio.clips[path];
      if (clip === 'failed') return;
      if (clip && clip !== 'loading') { then(clip); return; }
      var bytes;
      try { bytes = FS.readFile(path); } catch (error) { BeamoraAudio.clips[path] = 'failed'; return; }
      if (clip === 'loading') return;
      BeamoraAudio.clips[path] = 'loading';
      BeamoraAudio.context.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength))
        .then(function (buffer) { BeamoraAudio.clips[path] = buffer; then(buffer); },
              function () { BeamoraAudio.clips[path] = 'failed'; console.warn('cannot decode ' + path); });
    },
    begin: function (channel, entry, buffer) {
      if (BeamoraAudio.channels[channel] !== entry) return;
      var context = BeamoraAudio.context;
      entry.gain = context.createGain();
      entry.gain.gain.value = entry.volume;
      entry.gain.connect(context.destination);
      entry.source = context.createBufferSource();
      entry.source.buffer = buffer;
      entry.source.loop = entry.loop;
      entry.source.connect(entry.gain);
      entry.source.onended = function () { if (BeamoraAudio.channels[channel] === entry) delete BeamoraAudio.channels[channel]; };
      entry.source.start();
    },
    stop: function (channel) {
      var entry = BeamoraAudio.channels[channel];
      delete BeamoraAudio.channels[channel];
      if (entry && entry.source) { try { entry.source.stop(); } catch (error) {} entry.gain.disconnect(); }
    },
  },
  beamora_audio_play__deps: ['$BeamoraAudio'],
  beamora_audio_play: function (channel, pathPointer, volume, loop) {
    var path = UTF8ToString(pathPointer);
    if (!BeamoraAudio.start()) return 0;
    try { FS.stat(path); } catch (error) { return 0; }
    BeamoraAudio.stop(channel);
    var entry = { clip: path, source: null, gain: null, loop: !!loop, volume: volume };
    BeamoraAudio.channels[channel] = entry;
    BeamoraAudio.load(path, function (buffer) { BeamoraAudio.begin(channel, entry, buffer); });
    return 1;
  },
  beamora_audio_stop__deps: ['$BeamoraAudio'],
  beamora_audio_stop: function (channel) { BeamoraAudio.stop(channel); },
  beamora_audio_set_volume__deps: ['$BeamoraAudio'],
  beamora_audio_set_volume: function (channel, volume) {
    var entry = BeamoraAudio.channels[channel];
    if (!entry) return;
    entry.volume = volume;
    if (entry.gain) entry.gain.gain.value = volume;
  },
  beamora_audio_is_playing__deps: ['$BeamoraAudio'],
  beamora_audio_is_playing: function (channel) { return BeamoraAudio.channels[channel] ? 1 : 0; },
  beamora_audio_pause_all__deps: ['$BeamoraAudio'],
  beamora_audio_pause_all: function (pause) {
    BeamoraAudio.held = !!pause;
    var context = BeamoraAudio.context;
    if (!context) return;
    if (pause) context.suspend(); else context.resume();
  },

  beamora_open_url: function (url) {
    try {
      window.open(UTF8ToString(url), '_blank', 'noopener');
      return 1;
    } catch (error) {
      return 0;
    }
  },
  beamora_digest__deps: ['$BeamoraText'],
  beamora_digest: function (name, bytes, length) {
    var library = UTF8ToString(name) === 'MD5' ? globalThis.md5 : globalThis.sha1;
    if (typeof library !== 'function') return 0;
    return BeamoraText.toHeap(library(HEAPU8.slice(bytes, bytes + length)));
  },

  // Form posts through fetch. The answer (or the failure) comes back through
  // the `arrived` callback; redirects are not followed, as on the desktop.
  $BeamoraHttp: { running: {} },
  beamora_http_post__deps: ['$BeamoraHttp', '$BeamoraText'],
  beamora_http_post: function (arrived, owner, id, urlPointer, bodyPointer, timeoutMs, maxBodyBytes) {
    var controller = new AbortController();
    var state = { controller: controller, timedOut: false, tooLarge: false };
    BeamoraHttp.running[id] = state;
    var timer = setTimeout(function () { state.timedOut = true; controller.abort(); }, timeoutMs);
    var finish = function (status, kind, body, reason) {
      clearTimeout(timer);
      if (BeamoraHttp.running[id] !== state) return;
      delete BeamoraHttp.running[id];
      var bodyPointer = BeamoraText.toHeap(body), reasonPointer = BeamoraText.toHeap(reason);
      {{{ makeDynCall('viiiiii', 'arrived') }}}(owner, id, status, kind, bodyPointer, reasonPointer);
    };
    var readBody = function (response) {
      if (!response.body) return response.text();
      var reader = response.body.getReader(), chunks = [], size = 0;
      var pump = function () {
        return reader.read().then(function (part) {
          if (part.done) return new TextDecoder().decode(concat());
          size += part.value.byteLength;
          if (size > maxBodyBytes) { state.tooLarge = true; controller.abort(); throw new Error('too large'); }
          chunks.push(part.value);
          return pump();
        });
      };
      var concat = function () {
        var all = new Uint8Array(size), at = 0;
        chunks.forEach(function (chunk) { all.set(chunk, at); at += chunk.byteLength; });
        return all;
      };
      return pump();
    };
    // Kinds: 0 answer, 1 timed out, 2 too large, 4 network (as HttpError without TLS, which
    // the browser reports as a network failure).
    fetch(UTF8ToString(urlPointer), {
      method: 'POST',
      headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
      body: UTF8ToString(bodyPointer),
      redirect: 'manual',
      signal: controller.signal,
    }).then(function (response) {
      return readBody(response).then(function (text) { finish(response.status, 0, text, ''); });
    }).catch(function (error) {
      if (state.timedOut) finish(0, 1, '', 'no answer within ' + timeoutMs + ' ms');
      else if (state.tooLarge) finish(0, 2, '', 'answer larger than ' + maxBodyBytes + ' bytes');
      else finish(0, 4, '', String(error && error.message || error));
    });
  },
  beamora_http_cancel__deps: ['$BeamoraHttp'],
  beamora_http_cancel: function (id) {
    var state = BeamoraHttp.running[id];
    delete BeamoraHttp.running[id];
    if (state) state.controller.abort();
  },

  // The page's clipboard: what the game copied, or what the player last pasted into the page.
  // Reading the device's clipboard at will needs an asynchronous permission, which a
  // synchronous read cannot wait for.
  $BeamoraClipboard: {
    text: '',
    listening: false,
    listen: function () {
      if (BeamoraClipboard.listening) return;
      BeamoraClipboard.listening = true;
      document.addEventListener('paste', function (event) {
        var pasted = event.clipboardData && event.clipboardData.getData('text/plain');
        if (pasted) BeamoraClipboard.text = pasted;
      });
    },
  },
  beamora_clipboard_set__deps: ['$BeamoraClipboard'],
  beamora_clipboard_set: function (text) {
    BeamoraClipboard.listen();
    BeamoraClipboard.text = UTF8ToString(text);
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    navigator.clipboard.writeText(BeamoraClipboard.text).catch(function (error) {
      console.warn('the browser refused the clipboard: ' + error);
    });
    return 1;
  },
  beamora_clipboard_get__deps: ['$BeamoraClipboard', '$BeamoraText'],
  beamora_clipboard_get: function () {
    BeamoraClipboard.listen();
    return BeamoraText.toHeap(BeamoraClipboard.text);
  },

  beamora_is_online: function () {
    return navigator.onLine ? 1 : 0;
  },
  beamora_preferred_locales__deps: ['$BeamoraText'],
  beamora_preferred_locales: function () {
    var names = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
    return BeamoraText.toHeap(names.join(','));
  },

  // The page's address query, for the scenario and the options a command line gives elsewhere.
  beamora_query_parameter__deps: ['$BeamoraText'],
  beamora_query_parameter: function (name) {
    var value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
    return value === null ? 0 : BeamoraText.toHeap(value);
  },
  beamora_report_dump: function (line) {
    var text = UTF8ToString(line);
    console.log(text);
    var dumps = document.getElementById('dumps');
    if (dumps) dumps.textContent += text + '\n';
  },
  beamora_report_error: function (line) {
    console.error(UTF8ToString(line));
  },
  beamora_console_log: function (level, line) {
    var write = [console.debug, console.info, console.warn, console.error][level] || console.log;
    write.call(console, UTF8ToString(line));
  },
  // Sets data-done once every commit of the scenario has reached the store, so a reload sees it.
  beamora_report_done: function (status) {
    var page = Module['beamoraPage'];
    if (page && page.gameEnded) page.gameEnded(status);
    BeamoraPrefs.whenWritten().then(function () {
      var dumps = document.getElementById('dumps');
      if (dumps) dumps.setAttribute('data-done', String(status));
    });
  },
  // The running game as the page sees it (index.html): stop (saving), calm, language.
  beamora_page_register: function (user, stop, calm, language) {
    if (!user) { Module['beamoraGame'] = null; return; }
    Module['beamoraGame'] = {
      stop: function () { {{{ makeDynCall('vi', 'stop') }}}(user); },
      isCalm: function () { return {{{ makeDynCall('ii', 'calm') }}}(user) !== 0; },
      language: function () { return ['Chinese', 'ChineseTraditional', 'English'][{{{ makeDynCall('ii', 'language') }}}(user)]; },
    };
  },
  // The page's clock at the first drawn frame, for the load-time figure.
  beamora_first_frame: function () {
    if (window.beamoraFirstFrameMs === undefined) window.beamoraFirstFrameMs = performance.now();
  },
});
