#include "support/TempDir.h" // until the last two tests that include this name move to it
