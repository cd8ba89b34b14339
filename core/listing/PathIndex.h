#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Record ids by the hash of their directory entry: an open-addressing
// table with linear probing, so a lookup costs one cache miss where a node-based hash
// map costs two or three. Adding a folder of a hundred thousand files asks it twice per
// file.
class PathIndex {
public:
    void insert(std::uint64_t hash, int id);
    void erase(std::uint64_t hash, int id);
    // Erases every id for which gone(id) holds, in one pass over the slots: no entry is
    // hashed again, and the slots are read in order.
    template <typename Gone>
    void eraseWhere(Gone&& gone)
    {
        for (Slot& s : m_slots)
            if (s.id > 0 && gone(s.id))
                s.id = kErased;
    }
    void clear();

    // Stores id under hash unless some id stored under it satisfies matches(id): one walk
    // along the probe sequence for the test and the insertion. False when one did.
    template <typename Matches>
    bool insertUnlessAny(std::uint64_t hash, int id, Matches&& matches)
    {
        if ((m_used + 1) * 2 > m_slots.size())
            grow();
        for (std::size_t i = slotOf(hash);; i = (i + 1) & (m_slots.size() - 1)) {
            Slot& s = m_slots[i];
            if (s.id == kEmpty) {
                s = {Low(hash), id};
                ++m_used;
                return true;
            }
            if (s.id != kErased && s.hash == Low(hash) && matches(s.id))
                return false;
        }
    }

    // True when some id stored under hash satisfies matches(id).
    template <typename Matches>
    bool any(std::uint64_t hash, Matches&& matches) const
    {
        if (m_slots.empty())
            return false;
        for (std::size_t i = slotOf(hash);; i = (i + 1) & (m_slots.size() - 1)) {
            const Slot& s = m_slots[i];
            if (s.id == kEmpty)
                return false;
            if (s.id != kErased && s.hash == Low(hash) && matches(s.id))
                return true;
        }
    }

private:
    static constexpr int kEmpty = 0; // ids are 1 or more
    static constexpr int kErased = -1;
    // The low half of the hash places a slot and is all it keeps: the caller's test of the
    // id tells true matches from the rare equal halves, and a slot takes 8 bytes, not 16.
    struct Slot {
        std::uint32_t hash = 0;
        int id = kEmpty;
    };
    static std::uint32_t Low(std::uint64_t hash) { return static_cast<std::uint32_t>(hash); }
    std::size_t slotOf(std::uint64_t hash) const { return Low(hash) & (m_slots.size() - 1); }
    void grow();

    std::vector<Slot> m_slots;
    std::size_t m_used = 0; // live and erased slots: both lengthen the probes
};
