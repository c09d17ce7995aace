#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// A fuzz target's check: on failure it says what went wrong and aborts, so
// that the fuzzer keeps the input that showed it.
#define FUZZ_CHECK(condition, message)                                                \
    do {                                                                              \
        if (!(condition)) {                                                           \
            std::fprintf(stderr, "check failed: %s\n", std::string(message).c_str()); \
            std::abort();                                                             \
        }                                                                             \
    } while (false)
