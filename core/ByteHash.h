#pragma once
#include <cstdint>
#include <string_view>

// A hash of bytes fed in pieces (64-bit FNV-1a): the pieces of one byte string hash the
// same however it is cut, so a name can be hashed from its parts without joining them.
class ByteHash {
public:
    void add(std::string_view bytes)
    {
        for (const char c : bytes)
            add(c);
    }
    void add(char c) { m_value = (m_value ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL; }
    std::uint64_t value() const { return m_value; }

private:
    std::uint64_t m_value = 0xcbf29ce484222325ULL;
};
