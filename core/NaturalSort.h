/*
 * Sorts through a separate list of keys and indices, then moves the items into that order.
 */
#pragma once
#include "core/NaturalOrder.h"
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// Sorts items into natural order of nameOf(item), computing one key per item, once.
template <typename T, typename NameOf>
void SortNaturally(std::vector<T>& items, NameOf nameOf)
{
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        keys.emplace_back(NaturalSortKey(nameOf(items[i])), i);
    // Equal keys compare by index, so items with the same key keep their order although std::sort
    // is not stable.
    std::sort(keys.begin(), keys.end());
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const auto& key : keys)
        sorted.push_back(std::move(items[key.second]));
    items = std::move(sorted);
}
