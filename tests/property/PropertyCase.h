#pragma once
#include "HungDiskWatch.h"
#include <cstdint>
#include <string>

struct CaseOutcome {
    bool passed = true;
    bool cutShort = false; // its FAT test disk stopped answering: it says nothing either way
    std::string report;    // for a failure: the seed, what broke, and a script that shows it
};

// Makes the case of this seed, runs it through the real dialog and checks the promise
// after every step; a failing case is shrunk step by step before it is reported. With
// show, a passing case reports its script too. watch belongs to the calling thread.
CaseOutcome RunPropertyCase(std::uint64_t seed, HungDiskWatch& watch, bool show = false);
