#pragma once
#include <string>
#include <vector>

// The application: runs the main dialog and ends when it ends.
class CExApp {
public:
    CExApp() = default;
    // paths: absolute paths from the command line, added to the list as one drop before
    // the window shows.
    explicit CExApp(std::vector<std::string> paths) : m_Paths(std::move(paths)) {}

    // Runs the whole program; always false, so no message loop of our own follows.
    bool InitInstance();

private:
    std::vector<std::string> m_Paths;
};
