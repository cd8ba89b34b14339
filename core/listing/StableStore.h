#pragma once
#include <cstddef>
#include <vector>

// A sequence whose elements stay where they were put as it grows: they live in blocks of
// a fixed count, each block's room taken once. A drop of a million files then copies no
// record when the list outgrows its room, and never holds the old room and the new at
// once. Only removing elements (truncate) lets blocks go.
template <typename T, std::size_t BlockCount = 1024>
class StableStore {
public:
    std::size_t size() const
    {
        return m_blocks.empty() ? 0 : (m_blocks.size() - 1) * BlockCount + m_blocks.back().size();
    }

    T& operator[](std::size_t i) { return m_blocks[i / BlockCount][i % BlockCount]; }
    const T& operator[](std::size_t i) const { return m_blocks[i / BlockCount][i % BlockCount]; }

    void push_back(T&& value)
    {
        if (m_blocks.empty() || m_blocks.back().size() == BlockCount)
            m_blocks.emplace_back().reserve(BlockCount);
        m_blocks.back().push_back(std::move(value));
    }

    void pop_back()
    {
        m_blocks.back().pop_back();
        if (m_blocks.back().empty())
            m_blocks.pop_back();
    }

    // Drops the elements from index n on.
    void truncate(std::size_t n)
    {
        while (size() > n)
            pop_back();
    }

    // Lets go of every element and all the memory they held.
    void clear() { m_blocks = {}; }

private:
    // Each reserved to BlockCount and full but the last, which is never empty.
    std::vector<std::vector<T>> m_blocks;
};
