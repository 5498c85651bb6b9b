#pragma once
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

// In-place shuffles and swaps on arrays and lists.
class ArrayTool {
public:
    // For i from n - 1 down to 1, swaps element i with element j drawn from
    // the whole range [0, n) of the game's generator: n - 1 draws, highest
    // index first; 0 or 1 elements draw nothing. (j is not limited to [0, i],
    // so the orders are not equally likely; replays depend on these draws.)
    template <typename T>
    static void SortRandom(T* data, std::size_t count) {
        const int n = static_cast<int>(count);
        for (int i = n - 1; i >= 1; --i) {
            const int j = engine::Random::Range(0, n);
            Swap(data, j, i);
        }
    }
    template <typename T>
    static void SortRandom(std::vector<T>& list) {
        SortRandom(list.data(), list.size());
    }
    template <typename T, std::size_t N>
    static void SortRandom(std::array<T, N>& array) {
        SortRandom(array.data(), N);
    }

    template <typename T>
    static void Swap(T* data, int first, int second) {
        using std::swap;
        swap(data[first], data[second]);
    }
    template <typename T>
    static void Swap(std::vector<T>& list, int first, int second) {
        using std::swap;
        swap(list.at(first), list.at(second));
    }
    template <typename T, std::size_t N>
    static void Swap(std::array<T, N>& array, int first, int second) {
        using std::swap;
        swap(array.at(first), array.at(second));
    }
};
