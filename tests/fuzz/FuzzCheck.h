#pragma once
#include <cstdio>
#include <cstdlib>

// A property that does not hold is a finding: report it and abort, so libFuzzer keeps
// the input and the regression run fails.
#define FUZZ_CHECK(cond)                                                                                               \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            std::fprintf(stderr, "%s:%d: property does not hold: %s\n", __FILE__, __LINE__, #cond);                    \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)
