// Memory freed in the middle of the heap goes back to the system when asked for.

#include "core/history/HistoryStore.h"
#include "support/Sanitized.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

long residentAnonymousKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("RssAnon:", 0) == 0) return std::stol(line.substr(8));
    return -1;
}

}  // namespace

// Like the rows of a long read: many small blocks, freed while a block after them is still
// held, so that only giving back the free pages in between can lower the memory.
TEST(FreedMemory, freedBlocksInTheMiddleOfTheHeapGoBack) {
#if !defined(__GLIBC__)
    GTEST_SKIP() << "only glibc keeps freed memory for later";
#endif
    if (kSanitized) GTEST_SKIP() << "the sanitizer's allocator keeps its own memory";
    constexpr std::size_t kBlocks = 200'000;
    constexpr std::size_t kBlockBytes = 200;  // 40 MB in all
    std::vector<std::unique_ptr<char[]>> blocks(kBlocks);
    for (auto& block : blocks) {
        block = std::make_unique<char[]>(kBlockBytes);
        block[0] = 1;
    }
    auto kept = std::make_unique<char[]>(kBlockBytes);
    kept[0] = 1;
    blocks.clear();
    blocks.shrink_to_fit();
    const long freed = residentAnonymousKb();

    giveBackFreedMemory();
    EXPECT_LT(residentAnonymousKb(), freed - 20'000) << "kB before: " << freed;
}
