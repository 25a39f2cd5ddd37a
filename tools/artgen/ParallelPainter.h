#pragma once

#include "Artwork.h"

#include <functional>
#include <vector>

namespace artgen {

// Runs the picture-drawing jobs on all cores. Each job draws on its own surface, so they
// share nothing; the results keep the order of the jobs, whatever order they finish in.
class ParallelPainter {
public:
    using Job = std::function<Artwork()>;

    // Draws every job; rethrows the first failure once all threads have stopped.
    static std::vector<Artwork> Run(const std::vector<Job>& jobs);
};

} // namespace artgen
