/*
 * Keeps one bit per held id in m_bits and, in m_fullWords, one bit per word of m_bits whose 64
 * bits are all set. Holding and releasing an id update both levels together, because the search
 * trusts the summary when it skips full words. Ids below 1 are ignored, so bit 0 of the first word
 * stays clear and that word never counts as full.
 */
#include "core/listing/IdAllocator.h"

#include <bit>
#include <cstddef>

namespace {

constexpr std::size_t kWordBits = 64;
constexpr std::uint64_t kAllSet = ~std::uint64_t{0};

std::uint64_t BitsFrom(std::size_t bit)
{
    return kAllSet << bit;
}

} // namespace

void IdAllocator::hold(int id)
{
    if (id < 1)
        return;
    const std::size_t w = static_cast<std::size_t>(id) / kWordBits;
    if (w >= m_bits.size()) {
        m_bits.resize(w + 1, 0);
        // One summary word covers 64 bitmap words, so its bits can reach past the end of m_bits.
        m_fullWords.resize(w / kWordBits + 1, 0);
    }
    m_bits[w] |= std::uint64_t{1} << (static_cast<std::size_t>(id) % kWordBits);
    if (m_bits[w] == kAllSet)
        m_fullWords[w / kWordBits] |= std::uint64_t{1} << (w % kWordBits);
}

void IdAllocator::release(int id)
{
    if (!isHeld(id))
        return;
    const std::size_t w = static_cast<std::size_t>(id) / kWordBits;
    m_bits[w] &= ~(std::uint64_t{1} << (static_cast<std::size_t>(id) % kWordBits));
    m_fullWords[w / kWordBits] &= ~(std::uint64_t{1} << (w % kWordBits));
}

bool IdAllocator::isHeld(int id) const
{
    if (id < 1)
        return false;
    const std::size_t w = static_cast<std::size_t>(id) / kWordBits;
    return w < m_bits.size() && (m_bits[w] >> (static_cast<std::size_t>(id) % kWordBits) & 1) != 0;
}

int IdAllocator::firstFreeFrom(int from) const
{
    const std::size_t start = from < 1 ? 1 : static_cast<std::size_t>(from);
    std::size_t w = start / kWordBits;
    if (w >= m_bits.size())
        return static_cast<int>(start);
    // The mask hides free ids below start: from 70 looks at word 1, bit 6 upward.
    const std::uint64_t freeHere = ~m_bits[w] & BitsFrom(start % kWordBits);
    if (freeHere != 0)
        return static_cast<int>(w * kWordBits + std::countr_zero(freeHere));

    // Every word from w + 1 on is either in a group whose summary has a clear bit, or
    // in a full group that is skipped as a whole.
    ++w;
    for (std::size_t g = w / kWordBits; g < m_fullWords.size(); ++g) {
        const std::size_t firstBit = g == w / kWordBits ? w % kWordBits : 0;
        const std::uint64_t notFull = ~m_fullWords[g] & BitsFrom(firstBit);
        if (notFull == 0)
            continue;
        const std::size_t word = g * kWordBits + std::countr_zero(notFull);
        // A clear summary bit may stand for a word the bitmap does not have yet: with two words
        // and word 1 full, a search from 64 gives 2 * 64 = 128.
        if (word >= m_bits.size())
            return static_cast<int>(word * kWordBits);
        return static_cast<int>(word * kWordBits + std::countr_zero(~m_bits[word]));
    }
    // No group searched has room, so the answer is the first id past the summary: 4096 with one
    // group.
    return static_cast<int>(m_fullWords.size() * kWordBits * kWordBits);
}

void IdAllocator::clear()
{
    m_bits.clear();
    m_fullWords.clear();
}
