// What the disk's C++ side calls in the page: each function hands over to the page (page.js).
mergeInto(LibraryManager.library, {
  quintara_next_event: function (buffer, size) {
    var event = Module.page.nextEvent();
    if (event === null) return 0;
    return stringToUTF8(event, buffer, size);
  },
  quintara_wait: function (milliseconds) {
    return Asyncify.handleSleep(function (wakeUp) { Module.page.sleep(milliseconds, wakeUp); });
  },
  quintara_show: function (on, off, firstLine, lines, mode, blinkFirst, blinkLines, machineMs, halfPeriodMs) {
    var lines_ = function (rgba) { return HEAPU8.subarray(rgba + firstLine * 640 * 4, rgba + (firstLine + lines) * 640 * 4); };
    Module.page.show(lines_(on), off ? lines_(off) : null, firstLine, lines, mode,
                     off ? { first: blinkFirst, lines: blinkLines, machineMs: machineMs, halfPeriodMs: halfPeriodMs } : null);
  },
  quintara_tone: function (startsIn, hz, seconds) { Module.page.tone(startsIn, hz, seconds); },
  quintara_gate: function (hz) { Module.page.gate(hz); },
  quintara_title: function (text) { Module.page.title(UTF8ToString(text)); },
  quintara_notice: function (text) { Module.page.notice(UTF8ToString(text)); },
  quintara_reply: function (ok, text) { Module.page.reply(!!ok, UTF8ToString(text)); },
  quintara_state: function (scriptDone, screenVersion) { Module.page.state(!!scriptDone, screenVersion); },
  quintara_download: function (name, bytes, size, picture) {
    Module.page.download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size), !!picture);
  },
  quintara_print: function (name, documentText, size) {
    return Module.page.print(UTF8ToString(name), UTF8ToString(documentText, size)) ? 1 : 0;
  },
  quintara_param: function (name, buffer, size) {
    var value = new URLSearchParams(location.search).get(UTF8ToString(name)) || '';
    return stringToUTF8(value, buffer, size);
  },
  // The disk folder lives in the browser's IndexedDB; each sync writes what changed there.
  quintara_mount_disk__deps: ['$FS', '$IDBFS'],
  quintara_mount_disk: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      FS.mkdir('/disk');
      FS.mkdir('/uploads');
      FS.mount(IDBFS, {}, '/disk');
      FS.syncfs(true, function (error) {
        if (error) Module.page.storageFailed(error);
        wakeUp();
      });
    });
  },
  quintara_sync_disk__deps: ['$FS'],
  quintara_sync_disk: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      FS.syncfs(false, function (error) {
        if (error) Module.page.storageFailed(error);
        else Module.page.stored();
        wakeUp();
      });
    });
  },
});
