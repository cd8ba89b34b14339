// Linked into a test program whose main is GoogleTest's: the process, and every program
// it starts, runs with a home folder of its own from before main to exit.
#include "support/OwnHome.h"

namespace {
const OwnHome g_home;
} // namespace
