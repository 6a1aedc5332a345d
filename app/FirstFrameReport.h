#pragma once

// When ZORBANIX_REPORT_FIRST_FRAME is set, the first frame of a top-level window is reported on
// standard output as one line
//   first-frame monotonic-ns=N since-exec-ms=M rss-kb=R pss-kb=P
// where N is CLOCK_MONOTONIC when the frame had been drawn, M the time since the process
// started (as the kernel counts it, in its clock ticks) and R, P the memory of the process at
// that moment. With the value "stay" the program runs on; with any other value it ends at once,
// without its closing steps. Call after the application object exists.
void reportFirstFrameOnRequest();
