#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>

// Kills a forked child without warning, as a power cut or kill -9 would, and reaps it.
inline void killChild(pid_t child) {
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
}

// Lets a forked child run for the given time, then kills it as killChild does.
inline void killChildAfter(pid_t child, std::chrono::milliseconds wait) {
    std::this_thread::sleep_for(wait);
    killChild(child);
}
