// Linked into orvik.js ahead of the game (--pre-js): how the page and the game meet.
// The page (index.html) sets Module.canvas and the status hooks before it loads orvik.js.

// The content is preloaded at /content; the data folder and the shared folder live in
// IndexedDB, mounted at /orvik and read in before main() runs, so the first screen sees the
// saves of the last visit.
Module["arguments"] = Module["arguments"] ||
  ["--content", "/content", "--data-dir", "/orvik/data", "--shared-dir", "/orvik/shared"];

var orvikSaves = "/orvik";

Module["preRun"] = [].concat(Module["preRun"] || [], function mountSaves() {
  FS.mkdir(orvikSaves);
  FS.mount(IDBFS, {}, orvikSaves);
  addRunDependency("orvik-saves");
  FS.syncfs(true, function (error) {
    // Copying an unread folder back would delete the saves the storage still holds, so a
    // storage that cannot be read is never written (orvikStorage.copy).
    Module["orvikStorageRead"] = !error;
    if (error) console.error("Os: the browser's storage could not be read (" + error + "); this visit's saves stay in the page");
    else orvikStorage.stored = orvikStorage.localPaths();
    removeRunDependency("orvik-saves");
  });
});

// The saves' copy in IndexedDB (BrowserOs::persist_data). Each copy starts its one transaction
// before the call returns, so a page that is closing keeps the save it has just made: FS.syncfs
// would first read IndexedDB back, a round trip a closing page may not live to see. Every file
// goes into each copy, so a copy holds the whole folder as it was at one moment and two copies
// never mix; what the storage holds besides is deleted, as the page knows its paths.
var orvikStorage = {
  // The paths IndexedDB holds once every copy begun has ended; null when not known (after a
  // copy failed), and then read back before the next copy.
  stored: null,
  // The end of the last copy begun: each copy is reported after the ones before it.
  lastEnd: Promise.resolve(),

  localPaths: function () {
    var paths = [];
    IDBFS.getLocalSet({ mountpoint: orvikSaves }, function (error, local) {
      if (!error) paths = Object.keys(local.entries);
    });
    return paths;
  },

  // Reads back the paths IndexedDB holds, unless a copy meanwhile made them known.
  readStored: function () {
    return new Promise(function (resolve) {
      IDBFS.getRemoteSet({ mountpoint: orvikSaves }, function (error, remote) {
        if (error) console.error("Os: IndexedDB: " + error);
        else if (!orvikStorage.stored) orvikStorage.stored = Object.keys(remote.entries);
        resolve();
      });
    });
  },

  // The folder now, in one transaction; resolves with whether IndexedDB holds it.
  copyNow: function () {
    var stored = orvikStorage.stored;
    var db = IDBFS.dbs[orvikSaves];
    if (!stored || !db) return Promise.resolve(false);
    var local = orvikStorage.localPaths();
    var failed = function (error) {
      console.error("Os: IndexedDB: " + error);
      // The connection may be what failed: the next copy opens it anew and reads the paths back.
      orvikStorage.stored = null;
      delete IDBFS.dbs[orvikSaves];
      return false;
    };
    var transaction;
    try {
      transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
    } catch (error) {
      return Promise.resolve(failed(error));
    }
    // A request that fails aborts the whole transaction: a copy is kept whole or not at all.
    var cause = null;
    var ended = new Promise(function (resolve) {
      transaction.oncomplete = function () { resolve(true); };
      transaction.onabort = function () { resolve(failed(transaction.error || cause)); };
    });
    try {
      var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      // Folders before the files in them.
      local.sort().forEach(function (path) {
        IDBFS.loadLocalEntry(path, function (error, entry) {
          if (error) throw error;
          store.put(entry, path);
        });
      });
      stored.filter(function (path) { return local.indexOf(path) < 0; }).forEach(function (path) {
        store.delete(path);
      });
      orvikStorage.stored = local;
      // Asked now, the commit needs nothing more of the page.
      if (transaction.commit) transaction.commit();
    } catch (error) {
      cause = error;
      transaction.abort();
    }
    return ended;
  },

  // Copies the folder and calls report(ok) once that copy and every earlier one have ended.
  copy: function (report) {
    Module["orvikSyncs"] = (Module["orvikSyncs"] || 0) + 1;
    var ended;
    if (!Module["orvikStorageRead"]) ended = Promise.resolve(false);
    else if (orvikStorage.stored) ended = orvikStorage.copyNow();
    else ended = orvikStorage.readStored().then(orvikStorage.copyNow);
    var before = orvikStorage.lastEnd;
    orvikStorage.lastEnd = before.then(function () { return ended; }).then(function (ok) {
      Module["orvikSyncs"] -= 1;
      report(ok);
    });
  },
};
Module["orvikCopySaves"] = orvikStorage.copy;

// SDL's audio asks for this helper, which this emscripten lacks: browsers start an audio
// context suspended until the player touches the page (and may suspend it again), so every
// tap or key resumes a suspended one.
function autoResumeAudioContext(context) {
  function resume() {
    if (context.state === "suspended") context.resume();
  }
  ["pointerdown", "touchstart", "keydown"].forEach(function (kind) {
    document.addEventListener(kind, resume, true);
  });
}
