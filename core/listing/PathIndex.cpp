#include "core/listing/PathIndex.h"

void PathIndex::insert(std::uint64_t hash, int id)
{
    // At most half full, erased slots counted, so probes stay short.
    if ((m_used + 1) * 2 > m_slots.size())
        grow();
    std::size_t i = slotOf(hash);
    while (m_slots[i].id != kEmpty)
        i = (i + 1) & (m_slots.size() - 1);
    m_slots[i] = {Low(hash), id};
    ++m_used;
}

void PathIndex::erase(std::uint64_t hash, int id)
{
    if (m_slots.empty())
        return;
    for (std::size_t i = slotOf(hash); m_slots[i].id != kEmpty; i = (i + 1) & (m_slots.size() - 1)) {
        if (m_slots[i].id == id && m_slots[i].hash == Low(hash)) {
            m_slots[i].id = kErased;
            return;
        }
    }
}

void PathIndex::clear()
{
    m_slots.clear();
    m_used = 0;
}

// Rebuilds the table without erased slots, doubling it when the live entries need room.
void PathIndex::grow()
{
    std::vector<Slot> old;
    old.swap(m_slots);
    std::size_t live = 0;
    for (const Slot& s : old)
        live += s.id > 0;
    std::size_t size = 64;
    while (size < (live + 1) * 4)
        size *= 2;
    m_slots.assign(size, Slot{});
    m_used = 0;
    for (const Slot& s : old)
        if (s.id > 0)
            insert(s.hash, s.id);
}
