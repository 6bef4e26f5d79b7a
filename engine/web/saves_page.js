// The page's side of carrying saves: the save a phone's camera opened the page with is taken out
// of the address bar at once (so a reload does not offer it again and it is not bookmarked), a
// file the player picks is read, and the history of the store is kept in IndexedDB database
// 'beamora-history', beside the store's own.
var BeamoraSaves = {
  fragment: null,  // '#save=…' the page was opened with, until the game takes it
  picked: null,    // the text of a picked file, until the game takes it ('' for one too large)

  takeFragment: function () {
    if (typeof location === 'undefined' || !location.hash || location.hash.indexOf('#save=') !== 0) return;
    BeamoraSaves.fragment = location.hash;
    try {
      history.replaceState(history.state, '', location.pathname + location.search);
    } catch (error) {
      location.hash = '';
    }
  },

  pick: function (maxBytes) {
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = '.txt,text/plain';
    input.addEventListener('change', function () {
      var file = input.files && input.files[0];
      if (!file) return;
      if (file.size > maxBytes) {
        BeamoraSaves.picked = '';
        return;
      }
      file.text().then(function (text) { BeamoraSaves.picked = text; },
                       function () { BeamoraSaves.picked = ''; });
    });
    input.click();
  },

  download: function (name, text) {
    var url = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
    var link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
  },
};

// The history's points: { id, kind (0 step, 1 hourly), at, note, values: [[key, kind, value]] }.
// Bounded as the desktop's: the newest 50 steps, the hourly points of the week before the newest,
// and at most 880,000 bytes of JSON.
var BeamoraHistory = {
  dbName: 'beamora-history',
  storeName: 'points',
  steps: 50,
  hourlyKeepMs: 7 * 24 * 3600 * 1000,
  maxBytes: 880000,
  db: null,
  points: [],
  nextId: 1,

  open: function () {
    if (typeof indexedDB === 'undefined') return;
    var request = indexedDB.open(BeamoraHistory.dbName, 1);
    request.onupgradeneeded = function () { request.result.createObjectStore(BeamoraHistory.storeName); };
    request.onsuccess = function () {
      var db = request.result;
      var read = db.transaction(BeamoraHistory.storeName, 'readonly').objectStore(BeamoraHistory.storeName).getAll();
      read.onsuccess = function () {
        var kept = (read.result || []).filter(function (point) { return point && typeof point.id === 'number'; });
        // Points marked while the database opened come after the stored ones.
        BeamoraHistory.points = kept.concat(BeamoraHistory.points).sort(function (a, b) { return a.id - b.id; });
        BeamoraHistory.points.forEach(function (point) { BeamoraHistory.nextId = Math.max(BeamoraHistory.nextId, point.id + 1); });
        BeamoraHistory.db = db;
        BeamoraHistory.prune();
      };
    };
    request.onerror = function () { console.warn('history: IndexedDB cannot be opened; the history is kept for this visit only'); };
  },

  add: function (kind, at, note, values) {
    var point = { id: BeamoraHistory.nextId++, kind: kind, at: at, note: note, values: values };
    BeamoraHistory.points.push(point);
    if (BeamoraHistory.db) {
      try {
        BeamoraHistory.db.transaction(BeamoraHistory.storeName, 'readwrite').objectStore(BeamoraHistory.storeName).put(point, point.id);
      } catch (error) {
        console.warn('history: a point could not be kept: ' + (error && error.message || error));
      }
    }
    BeamoraHistory.prune();
  },

  prune: function () {
    var points = BeamoraHistory.points;
    if (!points.length) return;
    var newestAt = Math.max.apply(null, points.map(function (point) { return point.at; }));
    var stepsLeft = BeamoraHistory.steps;
    var gone = {};
    for (var i = points.length - 1; i >= 0; --i) {
      var point = points[i];
      if (point.kind === 0) {
        if (stepsLeft === 0) gone[point.id] = true;
        else --stepsLeft;
      } else if (point.at < newestAt - BeamoraHistory.hourlyKeepMs) {
        gone[point.id] = true;
      }
    }
    var bytes = 0;
    var sizes = points.map(function (point) { return JSON.stringify(point).length; });
    points.forEach(function (point, index) { if (!gone[point.id]) bytes += sizes[index]; });
    [1, 0].forEach(function (kind) {
      for (var j = 0; j + 1 < points.length && bytes > BeamoraHistory.maxBytes; ++j) {
        if (points[j].kind !== kind || gone[points[j].id]) continue;
        gone[points[j].id] = true;
        bytes -= sizes[j];
      }
    });
    BeamoraHistory.points = points.filter(function (point) { return !gone[point.id]; });
    if (!BeamoraHistory.db) return;
    try {
      var store = BeamoraHistory.db.transaction(BeamoraHistory.storeName, 'readwrite').objectStore(BeamoraHistory.storeName);
      Object.keys(gone).forEach(function (id) { store.delete(Number(id)); });
    } catch (error) {
      console.warn('history: old points could not be removed: ' + (error && error.message || error));
    }
  },
};

BeamoraSaves.takeFragment();
BeamoraHistory.open();
