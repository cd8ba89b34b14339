#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// The one source of choices of a case: the same seed makes the same case.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_engine(seed) {}

    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(m_engine); }
    template <typename T>
    const T& Pick(const std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(Int(0, static_cast<int>(items.size()) - 1))];
    }

private:
    std::mt19937_64 m_engine;
};
