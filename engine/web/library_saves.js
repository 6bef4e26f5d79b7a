// Browser services of the saves: downloads, the file picker, the start fragment, the history in
// IndexedDB, the QR code (Nayuki's qrcodegen, the desktop's library in JavaScript), deflate
// (pako) and the device's reduced-motion preference. The page loads qrcodegen and pako.
mergeInto(LibraryManager.library, {
  beamora_saves_download: function (name, text) {
    try {
      BeamoraSaves.download(UTF8ToString(name), UTF8ToString(text));
      return 1;
    } catch (error) {
      console.warn('download failed: ' + (error && error.message || error));
      return 0;
    }
  },
  beamora_saves_pick: function (maxBytes) { BeamoraSaves.pick(maxBytes); },
  beamora_saves_take_picked__deps: ['$BeamoraText'],
  beamora_saves_take_picked: function () {
    if (BeamoraSaves.picked === null) return 0;
    var text = BeamoraSaves.picked;
    BeamoraSaves.picked = null;
    return BeamoraText.toHeap(text);
  },
  beamora_saves_take_fragment__deps: ['$BeamoraText'],
  beamora_saves_take_fragment: function () {
    if (BeamoraSaves.fragment === null) return 0;
    var fragment = BeamoraSaves.fragment;
    BeamoraSaves.fragment = null;
    return BeamoraText.toHeap(fragment);
  },
  beamora_saves_prefers_reduced_motion: function () {
    return typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
  },

  beamora_history_add: function (kind, at, note, values) {
    BeamoraHistory.add(kind, at, UTF8ToString(note), JSON.parse(UTF8ToString(values)));
  },
  beamora_history_take__deps: ['$BeamoraText'],
  beamora_history_take: function () { return BeamoraText.toHeap(JSON.stringify(BeamoraHistory.points)); },

  // The symbol as size × size characters '0' and '1', row by row, after the version; 0 when
  // it needs more than one symbol.
  beamora_qr_encode__deps: ['$BeamoraText'],
  beamora_qr_encode: function (text, length) {
    if (typeof qrcodegen === 'undefined') return 0;
    var bytes = Array.from(HEAPU8.subarray(text, text + length));
    try {
      var code = qrcodegen.QrCode.encodeBinary(bytes, qrcodegen.QrCode.Ecc.LOW);
      var modules = '';
      for (var y = 0; y < code.size; ++y) {
        for (var x = 0; x < code.size; ++x) modules += code.getModule(x, y) ? '1' : '0';
      }
      return BeamoraText.toHeap(code.version + ' ' + code.size + ' ' + modules);
    } catch (error) {
      return 0;
    }
  },

  // Bytes in and out through the heap: `out` receives a malloc'd pointer and its length.
  $BeamoraBytes__deps: ['malloc'],
  $BeamoraBytes: {
    toHeap: function (bytes, out) {
      var pointer = _malloc(Math.max(bytes.length, 1));
      HEAPU8.set(bytes, pointer);
      HEAPU32[out >> 2] = pointer;
      HEAPU32[(out >> 2) + 1] = bytes.length;
    },
  },
  beamora_deflate__deps: ['$BeamoraBytes'],
  beamora_deflate: function (bytes, length, out) {
    if (typeof pako === 'undefined') return 0;
    BeamoraBytes.toHeap(pako.deflate(HEAPU8.subarray(bytes, bytes + length), { level: 9 }), out);
    return 1;
  },
  // Inflated in chunks, so that a few bytes that stand for gigabytes stop at `maxBytes`.
  beamora_inflate__deps: ['$BeamoraBytes'],
  beamora_inflate: function (bytes, length, maxBytes, out) {
    if (typeof pako === 'undefined') return 0;
    var inflator = new pako.Inflate({ chunkSize: 16384 });
    var chunks = [], total = 0, tooLarge = false;
    inflator.onData = function (chunk) {
      total += chunk.length;
      if (total > maxBytes) tooLarge = true;
      else chunks.push(chunk);
    };
    inflator.push(HEAPU8.slice(bytes, bytes + length), true);
    if (tooLarge || inflator.err || !inflator.ended) return 0;
    var whole = new Uint8Array(total);
    var at = 0;
    chunks.forEach(function (chunk) { whole.set(chunk, at); at += chunk.length; });
    BeamoraBytes.toHeap(whole, out);
    return 1;
  },
});
