#pragma once

// The resident memory of this process as the kernel counts it (/proc/self/smaps_rollup), in
// kilobytes: RSS, and PSS with shared pages split between the processes that map them; -1 for
// a figure that cannot be read.
struct ProcessMemory {
    long long rssKb = -1;
    long long pssKb = -1;
};

ProcessMemory currentProcessMemory();
