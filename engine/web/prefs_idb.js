// The preference store's IndexedDB side. Before the game starts, every record is read into
// memory (the game's reads never wait); afterwards each commit of the game is one readwrite
// transaction, which IndexedDB applies whole or not at all. A store that cannot be opened or
// read is deleted and made afresh; when IndexedDB is unusable the game runs in memory.
var BeamoraPrefs = {
  dbName: 'beamora',
  storeName: 'prefs',
  openTimeoutMs: 10000,
  db: null,
  loaded: { status: 'unavailable', detail: '', entries: [] },
  inFlight: 0,
  idleWaiters: [],
  latestWrite: {},  // key to the id of the last write that carried it
  retry: {},        // records of failed writes that no later write replaced
  nextWriteId: 1,

  // A record as the game wrote it: [key, kind, value] with kind 'i', 'f' or 's'. Floats travel
  // as text so that NaN and infinities survive JSON.
  isRecord: function (key, value) {
    if (typeof key !== 'string' || !value || typeof value !== 'object') return false;
    if (value.k === 'i') return Number.isInteger(value.v) && value.v >= -2147483648 && value.v <= 2147483647;
    if (value.k === 'f') return typeof value.v === 'number';
    if (value.k === 's') return typeof value.v === 'string';
    return false;
  },

  openDatabase: function () {
    return new Promise(function (resolve, reject) {
      var request = indexedDB.open(BeamoraPrefs.dbName, 1);
      request.onupgradeneeded = function () {
        if (!request.result.objectStoreNames.contains(BeamoraPrefs.storeName)) {
          request.result.createObjectStore(BeamoraPrefs.storeName);
        }
      };
      request.onsuccess = function () { resolve(request.result); };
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

  deleteDatabase: function () {
    return new Promise(function (resolve, reject) {
      var request = indexedDB.deleteDatabase(BeamoraPrefs.dbName);
      request.onsuccess = function () { resolve(); };
      request.onerror = function () { reject(request.error || new Error('delete failed')); };
      request.onblocked = function () { reject(new Error('delete blocked by another tab')); };
    });
  },

  openAndRead: function () {
    return BeamoraPrefs.openDatabase().then(function (db) {
      if (!db.objectStoreNames.contains(BeamoraPrefs.storeName)) {
        db.close();
        throw new Error('the database has no preference table');
      }
      return BeamoraPrefs.readAll(db).then(function (all) { return { db: db, all: all }; });
    });
  },

  accept: function (opened, status, detail) {
    var entries = [];
    var dropped = 0;
    for (var i = 0; i < opened.all.keys.length; ++i) {
      var key = opened.all.keys[i], value = opened.all.values[i];
      if (!BeamoraPrefs.isRecord(key, value)) { ++dropped; continue; }
      entries.push([key, value.k, value.k === 'f' ? String(value.v) : value.v]);
    }
    if (dropped > 0) detail = (detail ? detail + '; ' : '') + dropped + ' damaged record(s) skipped';
    BeamoraPrefs.db = opened.db;
    opened.db.onversionchange = function () { opened.db.close(); BeamoraPrefs.db = null; };
    BeamoraPrefs.loaded = { status: status, detail: detail, entries: entries };
  },

  load: function () {
    if (typeof indexedDB === 'undefined') {
      BeamoraPrefs.loaded.detail = 'this browser has no IndexedDB';
      return Promise.resolve();
    }
    var attempt = BeamoraPrefs.openAndRead().then(function (opened) {
      BeamoraPrefs.accept(opened, 'opened', '');
    }, function (error) {
      var reason = String(error && error.message || error);
      return BeamoraPrefs.deleteDatabase().then(BeamoraPrefs.openAndRead).then(function (opened) {
        BeamoraPrefs.accept(opened, 'recovered', reason);
      });
    });
    var timeout = new Promise(function (resolve, reject) {
      setTimeout(function () { reject(new Error('IndexedDB did not answer in time')); }, BeamoraPrefs.openTimeoutMs);
    });
    return Promise.race([attempt, timeout]).catch(function (error) {
      BeamoraPrefs.db = null;
      BeamoraPrefs.loaded = { status: 'unavailable', detail: String(error && error.message || error), entries: [] };
    });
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
};

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  addRunDependency('beamora-prefs');
  BeamoraPrefs.load().then(function () { removeRunDependency('beamora-prefs'); });
});
Module['beamoraPrefs'] = BeamoraPrefs;
