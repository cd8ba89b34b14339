#pragma once

// Keeps freed memory in the heap for reuse instead of returning it to the system at once.
// A preview over a million rows allocates and frees tens of megabytes of scratch space on
// every keystroke; handed back and taken again each time, every 4 KiB of it costs a page
// fault, which is most of the keystroke's time.
void TuneHeapForLargeLists();
