#pragma once

// The application: runs the main dialog and ends when it ends.
class CExApp {
public:
    // Runs the whole program; always false, so no message loop of our own follows.
    bool InitInstance();
};
