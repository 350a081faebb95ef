#pragma once

class QThread;

// Starts the worker's thread (with the GUI thread's priority) and waits in a local event loop
// until it has finished, so the window stays responsive and the worker's queued results are
// delivered meanwhile. Returns only when the thread no longer runs, so the caller may destroy
// the worker at once:
// - a thread that could not be started, or that finished before the wait began, ends the wait
//   at once;
// - when the application quits during the wait (the window was closed), every event loop of
//   the GUI thread ends; the worker is then asked to stop and waited for, since Qt aborts the
//   process when a running QThread is destroyed.
void runWorkerToEnd(QThread &worker);
