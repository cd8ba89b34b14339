/*
 * Ties a temporary folder's life to an object; a constructor that throws leaves nothing to remove.
 */
#include "support/TempDir.h"
#include "support/HostCalls.h"
#include <stdexcept>

TempDir::TempDir(std::string_view prefix) : m_path(MakeTempFolder(prefix))
{
    if (m_path.empty())
        throw std::runtime_error("cannot make a temporary folder for " + std::string(prefix));
}

TempDir::~TempDir()
{
    RemoveTree(m_path);
}
