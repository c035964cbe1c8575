// The game's data folder (preferences, the saved run) lives in the browser's IndexedDB. It is
// read back before the game starts and written through after every change to a file in it, so
// closing the tab loses nothing that was written.
(function () {
  var folder = '/data';
  var inside = function (path) {
    return typeof path === 'string' && (path === folder || path.indexOf(folder + '/') === 0);
  };
  // One write-through at a time; changes made while one runs are written by the next.
  var writing = false;
  var again = false;
  var persist = function () {
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) {
        console.warn('The game data could not be stored: ' + error);
      }
      if (again) {
        again = false;
        persist();
      }
    });
  };
  // The writes of a frame are gathered into one write-through once the frame is done.
  var pending = false;
  var changed = function () {
    if (!pending) {
      pending = true;
      setTimeout(function () {
        pending = false;
        persist();
      }, 0);
    }
  };
  var watch = function (name, pathOf) {
    var inner = FS[name];
    FS[name] = function () {
      var result = inner.apply(FS, arguments);
      if (inside(pathOf.apply(null, arguments))) {
        changed();
      }
      return result;
    };
  };
  var streamPath = function (stream) { return stream && stream.path; };
  var firstPath = function (path) { return path; };
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('vf-data');
    FS.syncfs(true, function (error) {
      if (error) {
        console.warn('The stored game data could not be read: ' + error);
      }
      watch('write', streamPath);
      watch('close', streamPath);
      watch('ftruncate', function (fd) { return streamPath(FS.getStream(fd)); });
      watch('truncate', firstPath);
      watch('rename', firstPath);
      watch('unlink', firstPath);
      watch('rmdir', firstPath);
      watch('mkdir', firstPath);
      removeRunDependency('vf-data');
    });
  });
  // Whether a change is still on its way to the browser's storage.
  Module.vfDataPending = function () {
    return pending || writing || again;
  };
  // Leaving the page writes through whatever is still pending.
  addEventListener('pagehide', persist);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') {
      persist();
    }
  });
})();
