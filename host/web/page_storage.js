// The page's writable folder (/data: the stored settings, the shared picture) kept in the
// browser's IndexedDB, so that the settings survive a reload. The folder is read back before
// the game starts; the game hands it over again after each change (zanthorelKeepData). A store
// that cannot be opened, is full or broken, or takes too long, gives a console warning and the
// game starts with what it has: its defaults, never a page that stays stuck.
Module.preRun = (Module.preRun || []).concat(function() {
  const DATA = '/data';
  const PATIENCE_MS = 3000;
  FS.mkdir(DATA);
  try {
    FS.mount(IDBFS, {}, DATA);
  } catch (error) {
    console.warn('zanthorel: settings are kept for this visit only (' + error + ')');
    return;
  }
  let waiting = true;
  function ready(error) {
    if (!waiting) return;
    waiting = false;
    if (error) console.warn('zanthorel: no kept settings read, starting with the defaults (' + error + ')');
    removeRunDependency('zanthorel-kept-settings');
  }
  addRunDependency('zanthorel-kept-settings');
  setTimeout(function() { ready('the browser\'s storage did not answer'); }, PATIENCE_MS);
  try {
    FS.syncfs(true, ready);
  } catch (error) {
    ready(error);
  }

  // One copy at a time; a change made during a copy is copied after it.
  let copying = false;
  let again = false;
  Module.zanthorelKeepData = function() {
    if (copying) { again = true; return; }
    copying = true;
    try {
      FS.syncfs(false, done);
    } catch (error) {
      done(error);
    }
    function done(error) {
      copying = false;
      if (error) console.warn('zanthorel: settings not kept in the browser\'s storage (' + error + ')');
      else Module.zanthorelDataKept = (Module.zanthorelDataKept || 0) + 1;
      if (again) { again = false; Module.zanthorelKeepData(); }
    }
  };
});
