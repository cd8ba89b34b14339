#pragma once
#include "support/TempDir.h"

// Gives this process a home folder of its own, empty and removed at exit, as HOME and
// the XDG folders: settings, file dialog history and caches that the program or the
// toolkit write go there, never to the user's. Made before the application object, which
// reads them once.
class OwnHome {
public:
    OwnHome();
    const std::string& path() const { return m_dir.path(); }

private:
    TempDir m_dir;
};
