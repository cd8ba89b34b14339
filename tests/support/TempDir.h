#pragma once
#include "support/Files.h" // what a test writes into the folder and reads back
#include <string>
#include <string_view>

// A fresh folder under the system's temporary folder, removed with all it holds when the
// object goes, so a failed assertion leaves nothing behind.
class TempDir {
public:
    // The folder's name starts with prefix; throws std::runtime_error when it cannot be made.
    explicit TempDir(std::string_view prefix = "quillfold-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};
