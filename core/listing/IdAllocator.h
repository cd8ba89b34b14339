#pragma once
#include <cstdint>
#include <vector>

// The set of record ids in use, answering "smallest free id at or above n" quickly:
// a bitmap of ids plus a summary bitmap of the words that are full, so a long run of
// held ids is skipped 4096 at a time.
class IdAllocator {
public:
    void hold(int id);
    void release(int id);
    bool isHeld(int id) const;
    // Returns the smallest id >= from that is not held.
    int firstFreeFrom(int from) const;
    void clear();

private:
    std::vector<std::uint64_t> m_bits;
    std::vector<std::uint64_t> m_fullWords;
};
