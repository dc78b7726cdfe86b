// Before the game starts: the page's query becomes its command line, and the save folder is
// loaded from the browser's storage. Afterwards the game asks for the folder to be kept
// (Module.townKeepSave) whenever it changed, and when the page is hidden or left.
Module.arguments = Module.arguments || [];
new URLSearchParams(location.search).forEach((value, key) => {
  Module.arguments.push('--' + key);
  if (value !== '') Module.arguments.push(value);
});

Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('town-save');
  FS.syncfs(true, (error) => {
    if (error) console.error('town: the saved game could not be loaded: ' + error);
    removeRunDependency('town-save');
  });
});

(() => {
  let copying = false;
  let again = false;
  Module.townSavesKept = 0;
  Module.townSaveSettled = () => !copying;
  Module.townKeepSave = () => {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, (error) => {
      copying = false;
      if (error) console.error('town: the saved game could not be kept: ' + error);
      else Module.townSavesKept++;
      if (again) {
        again = false;
        Module.townKeepSave();
      }
    });
  };
  // No frame comes while the page is hidden, and none after it is left.
  const hidden = () => {
    if (Module._town_page_hidden) Module._town_page_hidden();
  };
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') hidden();
    else if (Module._town_page_shown) Module._town_page_shown();
  });
  window.addEventListener('pagehide', hidden);
})();
