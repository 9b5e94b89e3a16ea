// Part of the web driver's program (WebTreiber.cpp). While the program sleeps in its driver, the
// page's own code calls into it: the element's listeners, paints and timers. Such a call must
// finish at once and give its own result, not be taken for the sleeping program's resumption:
// `neben` runs one with the sleep out of sight.
Module['neben'] = function (aufruf) {
  var schlaf = Asyncify.currData;
  Asyncify.currData = null;
  try {
    return aufruf();
  } finally {
    Asyncify.currData = schlaf;
  }
};
