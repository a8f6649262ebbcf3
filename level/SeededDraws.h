#pragma once
// Random draws on a source the caller hands in, so that a chain of draws (a
// town birth, a level's faces) repeats exactly under one seed and never
// shifts anyone else's sequence.
#include <utility>
#include <vector>

#include "engine/core/Random.h"

class SeededDraws {
public:
    // Uniform in [0, count); 0 when count is 0 or less.
    static int Index(eng::Random& random, int count) { return count > 0 ? random.Range(0, count) : 0; }
    // True when p is at least a uniform draw in [0.01, 0.99].
    static bool Roll(eng::Random& random, float p) { return p >= random.Range(0.01f, 0.99f); }
    // A new list in random order (Fisher-Yates); the input is left as it is.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& list, eng::Random& random) {
        std::vector<T> out(list);
        for (int i = static_cast<int>(out.size()) - 1; i > 0; --i) {
            int j = random.Range(0, i + 1);
            if (j != i) std::swap(out[static_cast<size_t>(i)], out[static_cast<size_t>(j)]);
        }
        return out;
    }
};
