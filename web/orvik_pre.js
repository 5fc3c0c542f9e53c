// Linked into orvik.js ahead of the game (--pre-js): how the page and the game meet.
// The page (index.html) sets Module.canvas and the status hooks before it loads orvik.js.

// The content is preloaded at /content; the data folder and the shared folder live in
// IndexedDB, mounted at /orvik and read in before main() runs, so the first screen sees the
// saves of the last visit.
Module["arguments"] = Module["arguments"] ||
  ["--content", "/content", "--data-dir", "/orvik/data", "--shared-dir", "/orvik/shared"];

Module["preRun"] = [].concat(Module["preRun"] || [], function mountSaves() {
  FS.mkdir("/orvik");
  FS.mount(IDBFS, {}, "/orvik");
  addRunDependency("orvik-saves");
  FS.syncfs(true, function (error) {
    // Copying an unread folder back would delete the saves the storage still holds, so a
    // storage that cannot be read is never written (BrowserOs asks orvikStorageRead).
    Module["orvikStorageRead"] = !error;
    if (error) console.error("Os: the browser's storage could not be read (" + error + "); this visit's saves stay in the page");
    removeRunDependency("orvik-saves");
  });
});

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
