// SplitPath's parts join back to the path, and each part is what its name says.
#include "FuzzCheck.h"
#include "core/text/PathText.h"
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path(reinterpret_cast<const char*>(data), size);
    const std::string untouched = "\x01untouched";
    std::string dir, name, ext = untouched;
    SplitPath(path, dir, name, ext);

    // Only "/" separates folders; a backslash belongs to the name.
    FUZZ_CHECK(dir.empty() || dir.back() == '/');
    FUZZ_CHECK(name.find('/') == std::string::npos);
    const bool hasDot = path.substr(dir.size()).find('.') != std::string::npos;
    if (hasDot) {
        FUZZ_CHECK(ext.find_first_of("./") == std::string::npos);
        FUZZ_CHECK(dir + name + "." + ext == path);
    } else {
        FUZZ_CHECK(ext == untouched);
        FUZZ_CHECK(dir + name == path);
    }
    return 0;
}
