#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace quill {

/// The game's source of chance (SplitMix64). One seed gives the same boards on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// A real number in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    /// A whole number in [0, count).
    int below(std::size_t count) { return static_cast<int>((next() >> 32) * count >> 32); }

private:
    std::uint64_t next() {
        std::uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    std::uint64_t state;
};

/// Puts a list in random order, every order being equally likely.
template <class T>
void randomSort(std::vector<T>& list, Random& random) {
    for (std::size_t count = list.size(); count > 1; --count)
        std::swap(list[count - 1], list[random.below(count)]);
}

} // namespace quill
