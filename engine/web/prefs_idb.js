// The preference store's IndexedDB side. Before the game starts, every record is read into
// memory (the game's reads never wait); afterwards each commit of the game is one readwrite
// transaction, which IndexedDB applies whole or not at all.
// A database that cannot be opened or read is never deleted or written over: the game plays
// in memory (CanSave() is false) while the page tries again, and writes only once it has read
// what is stored. One tab of a profile plays at a time, holding a Web Lock; another tab waits
// until the player asks to play there, and the playing tab then saves and lets go.
var BeamoraPrefs = {
  dbName: 'beamora',
  storeName: 'prefs',
  lockName: 'beamora-play',
  startTimeoutMs: 5000,        // a start waits this long for IndexedDB, then plays in memory
  startRetryDelaysMs: [500, 1000, 1500],
  retryMs: 5000,               // while playing in memory, how often the database is tried again
  db: null,
  // 'opened': read at start; 'memory': not read yet, nothing is written; 'adopted': read later
  // and empty, so the game's values go in; 'kept': read later and holding progress that this
  // session did not start from, so it stays as it is for the next start.
  state: 'memory',
  loaded: { status: 'unavailable', detail: '', entries: [] },
  opening: null,               // the open attempt under way, if any
  inFlight: 0,
  idleWaiters: [],
  latestWrite: {},  // key to the id of the last write that carried it
  retry: {},        // records of failed writes that no later write replaced
  nextWriteId: 1,
  releaseLock: null,
  gaveUp: false,    // another tab was let play: this page starts no game

  // The page's own screens (index.html); pages without them (benchmarks) need none.
  page: function (name) {
    var hooks = Module['beamoraPage'];
    if (hooks && typeof hooks[name] === 'function') hooks[name].apply(null, Array.prototype.slice.call(arguments, 1));
  },

  // A record as the game wrote it: [key, kind, value] with kind 'i', 'f' or 's'. Floats travel
  // as text so that NaN and infinities survive JSON.
  isRecord: function (key, value) {
    if (typeof key !== 'string' || !value || typeof value !== 'object') return false;
    if (value.k === 'i') return Number.isInteger(value.v) && value.v >= -2147483648 && value.v <= 2147483647;
    if (value.k === 'f') return typeof value.v === 'number';
    if (value.k === 's') return typeof value.v === 'string';
    return false;
  },

  // A database without the table (none is ever made so, but one could be found) gets it in a
  // new version; nothing stored is touched.
  openDatabase: function (version) {
    return new Promise(function (resolve, reject) {
      var request = version ? indexedDB.open(BeamoraPrefs.dbName, version) : indexedDB.open(BeamoraPrefs.dbName);
      request.onupgradeneeded = function () {
        if (!request.result.objectStoreNames.contains(BeamoraPrefs.storeName)) {
          request.result.createObjectStore(BeamoraPrefs.storeName);
        }
      };
      request.onsuccess = function () {
        var db = request.result;
        if (db.objectStoreNames.contains(BeamoraPrefs.storeName)) { resolve(db); return; }
        var next = db.version + 1;
        db.close();
        BeamoraPrefs.openDatabase(next).then(resolve, reject);
      };
      request.onerror = function () { reject(request.error || new Error('open failed')); };
      request.onblocked = function () { reject(new Error('blocked by another tab')); };
    });
  },

  readAll: function (db) {
    return new Promise(function (resolve, reject) {
      var tx = db.transaction(BeamoraPrefs.storeName, 'readonly');
      var store = tx.objectStore(BeamoraPrefs.storeName);
      var keys = store.getAllKeys();
      var values = store.getAll();
      tx.oncomplete = function () { resolve({ keys: keys.result, values: values.result }); };
      tx.onerror = function () { reject(tx.error || new Error('read failed')); };
      tx.onabort = function () { reject(tx.error || new Error('read aborted')); };
    });
  },

  // One attempt to open and read; a second one never starts while the first is unanswered.
  openAndRead: function () {
    if (BeamoraPrefs.opening) return BeamoraPrefs.opening;
    var attempt = BeamoraPrefs.openDatabase().then(function (db) {
      return BeamoraPrefs.readAll(db).then(function (all) { return { db: db, all: all }; }, function (error) {
        db.close();
        throw error;
      });
    });
    BeamoraPrefs.opening = attempt;
    var done = function () { BeamoraPrefs.opening = null; };
    attempt.then(done, done);
    return attempt;
  },

  entriesOf: function (all) {
    var entries = [], dropped = 0;
    for (var i = 0; i < all.keys.length; ++i) {
      var key = all.keys[i], value = all.values[i];
      if (!BeamoraPrefs.isRecord(key, value)) { ++dropped; continue; }
      entries.push([key, value.k, value.k === 'f' ? String(value.v) : value.v]);
    }
    return { entries: entries, dropped: dropped };
  },

  use: function (db) {
    BeamoraPrefs.db = db;
    db.onversionchange = function () { db.close(); if (BeamoraPrefs.db === db) BeamoraPrefs.db = null; };
  },

  // Opens at start, trying again a few times; after startTimeoutMs the game starts in memory
  // and the attempts go on in the background.
  load: function () {
    if (typeof indexedDB === 'undefined') {
      BeamoraPrefs.loaded.detail = 'this browser has no IndexedDB';
      BeamoraPrefs.state = 'none';
      return Promise.resolve();
    }
    var started = performance.now(), lastError = null, finished = false;
    return new Promise(function (resolve) {
      var giveUp = setTimeout(function () {
        finished = true;
        BeamoraPrefs.loaded = { status: 'unavailable', entries: [],
          detail: lastError ? String(lastError.message || lastError) : 'IndexedDB did not answer within ' +
            BeamoraPrefs.startTimeoutMs / 1000 + ' s' };
        BeamoraPrefs.retryLater();
        resolve();
      }, BeamoraPrefs.startTimeoutMs);
      var waiting = setTimeout(function () { BeamoraPrefs.page('storeWaiting'); }, 800);
      var tryOnce = function (attempt) {
        BeamoraPrefs.openAndRead().then(function (opened) {
          if (finished) { BeamoraPrefs.readLater(opened); return; }
          finished = true;
          clearTimeout(giveUp);
          clearTimeout(waiting);
          var read = BeamoraPrefs.entriesOf(opened.all);
          var detail = attempt > 0 ? 'IndexedDB answered at attempt ' + (attempt + 1) + ' after ' +
            Math.round(performance.now() - started) + ' ms' : '';
          BeamoraPrefs.use(opened.db);
          BeamoraPrefs.state = 'opened';
          BeamoraPrefs.loaded = { status: 'opened', detail: detail, dropped: read.dropped, entries: read.entries };
          resolve();
        }, function (error) {
          lastError = error;
          if (finished || attempt >= BeamoraPrefs.startRetryDelaysMs.length) return;
          setTimeout(function () { if (!finished) tryOnce(attempt + 1); }, BeamoraPrefs.startRetryDelaysMs[attempt]);
        });
      };
      tryOnce(0);
    });
  },

  retryLater: function () {
    setTimeout(function () {
      if (BeamoraPrefs.state !== 'memory') return;
      BeamoraPrefs.openAndRead().then(BeamoraPrefs.readLater, BeamoraPrefs.retryLater);
    }, BeamoraPrefs.retryMs);
  },

  // The database answered after the game had started in memory. An empty one takes the game's
  // values; one that holds progress is left alone for the next start.
  readLater: function (opened) {
    // The start and the retries may wait on the same attempt: only its first answer counts.
    if (BeamoraPrefs.state !== 'memory') {
      if (opened.db !== BeamoraPrefs.db) opened.db.close();
      return;
    }
    if (BeamoraPrefs.entriesOf(opened.all).entries.length === 0) {
      BeamoraPrefs.use(opened.db);
      BeamoraPrefs.state = 'adopted';
    } else {
      opened.db.close();
      BeamoraPrefs.state = 'kept';
    }
  },

  // Writes one commit: `records` is a list of [key, kind, value].
  write: function (records) {
    var id = BeamoraPrefs.nextWriteId++;
    var byKey = BeamoraPrefs.retry;
    BeamoraPrefs.retry = {};
    records.forEach(function (record) { byKey[record[0]] = record; });
    var batch = Object.keys(byKey).map(function (key) { return byKey[key]; });
    batch.forEach(function (record) { BeamoraPrefs.latestWrite[record[0]] = id; });
    if (!BeamoraPrefs.db) {
      BeamoraPrefs.failed(id, batch, new Error('the database is closed'));
      return;
    }
    var tx;
    try {
      tx = BeamoraPrefs.db.transaction(BeamoraPrefs.storeName, 'readwrite', { durability: 'strict' });
      var store = tx.objectStore(BeamoraPrefs.storeName);
      batch.forEach(function (record) {
        store.put({ k: record[1], v: record[1] === 'f' ? Number(record[2]) : record[2] }, record[0]);
      });
    } catch (error) {
      BeamoraPrefs.failed(id, batch, error);
      return;
    }
    ++BeamoraPrefs.inFlight;
    tx.oncomplete = function () { BeamoraPrefs.settled(); };
    tx.onabort = function () { BeamoraPrefs.failed(id, batch, tx.error); BeamoraPrefs.settled(); };
  },

  // A failed commit's records go out again with the next one, unless a later commit has
  // written the key since.
  failed: function (id, batch, error) {
    console.warn('preference store: a commit failed and will be retried: ' + (error && error.message || error));
    batch.forEach(function (record) {
      if (BeamoraPrefs.latestWrite[record[0]] === id) BeamoraPrefs.retry[record[0]] = record;
    });
  },

  settled: function () {
    if (--BeamoraPrefs.inFlight > 0) return;
    var waiters = BeamoraPrefs.idleWaiters;
    BeamoraPrefs.idleWaiters = [];
    waiters.forEach(function (resolve) { resolve(); });
  },

  hasUnwritten: function () { return Object.keys(BeamoraPrefs.retry).length > 0; },

  // Resolves once every commit made so far has reached the database.
  whenWritten: function () {
    if (BeamoraPrefs.inFlight === 0) return Promise.resolve();
    return new Promise(function (resolve) { BeamoraPrefs.idleWaiters.push(resolve); });
  },

  // The play lock: granted at once when no other tab of the profile plays, else the page says
  // so and waits for the player to ask for it. Browsers without Web Locks play without it.
  takeLock: function () {
    if (!navigator.locks || !navigator.locks.request) return Promise.resolve();
    return new Promise(function (granted) {
      var hold = function () {
        granted();
        return new Promise(function (release) { BeamoraPrefs.releaseLock = release; });
      };
      navigator.locks.request(BeamoraPrefs.lockName, { ifAvailable: true }, function (lock) {
        if (lock) return hold();
        BeamoraPrefs.page('otherTabPlays', function playHere() {
          BeamoraPrefs.page('waitingForOtherTab');
          BeamoraPrefs.channel().postMessage('let-go');
          navigator.locks.request(BeamoraPrefs.lockName, hold);
        });
        return undefined;
      });
    });
  },

  channel: function () {
    if (!BeamoraPrefs.broadcast && typeof BroadcastChannel === 'function') {
      BeamoraPrefs.broadcast = new BroadcastChannel('beamora');
      BeamoraPrefs.broadcast.onmessage = function (event) { if (event.data === 'let-go') BeamoraPrefs.letGo(); };
    }
    return BeamoraPrefs.broadcast || { postMessage: function () {} };
  },

  // Another tab asked to play: the game here ends (which saves), and once the database has
  // everything the lock goes to that tab.
  letGo: function () {
    if (!BeamoraPrefs.releaseLock || BeamoraPrefs.gaveUp) return;
    BeamoraPrefs.gaveUp = true;
    BeamoraPrefs.page('stopGame');
    BeamoraPrefs.whenWritten().then(function () {
      if (BeamoraPrefs.db) BeamoraPrefs.db.close();
      BeamoraPrefs.db = null;
      BeamoraPrefs.releaseLock();
      BeamoraPrefs.releaseLock = null;
      BeamoraPrefs.page('otherTabPlays', function playHere() { location.reload(); });
    });
  },

  // Asks the browser to keep the progress when it clears storage, once the player has touched
  // the game: browsers grant it more readily to a page in use.
  askToPersist: function () {
    if (!navigator.storage || !navigator.storage.persist || BeamoraPrefs.askedToPersist) return;
    BeamoraPrefs.askedToPersist = true;
    navigator.storage.persisted().then(function (persisted) {
      if (!persisted) return navigator.storage.persist();
      return true;
    }).catch(function (error) { console.info('persistent storage was not granted: ' + error); });
  },
};

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  addRunDependency('beamora-prefs');
  BeamoraPrefs.channel();
  BeamoraPrefs.takeLock().then(BeamoraPrefs.load).then(function () {
    if (!BeamoraPrefs.gaveUp) removeRunDependency('beamora-prefs');
  });
  document.addEventListener('pointerup', BeamoraPrefs.askToPersist, { once: true, capture: true });
});
Module['beamoraPrefs'] = BeamoraPrefs;
