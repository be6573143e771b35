/*
 * Computes each summary figure afresh from the recorded values, giving 0 when there are none.
 */
#include "FrameTimes.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace mendora::bench {

double FrameTimes::percentile(double q) const {
    if (values_.empty()) return 0;
    // Sorts a copy, because argmax and values() depend on recording order.
    std::vector<double> sorted = values_;
    std::sort(sorted.begin(), sorted.end());
    const double rank = std::ceil(q * double(sorted.size()));
    // Ranks start at 1: five values at q 0.5 give ceil(2.5) = 3, index 2; q 0 is raised to rank 1.
    const std::size_t at = std::min(sorted.size() - 1, std::size_t(std::max(1.0, rank)) - 1);
    return sorted[at];
}

double FrameTimes::max() const {
    return values_.empty() ? 0 : *std::max_element(values_.begin(), values_.end());
}

double FrameTimes::mean() const {
    return values_.empty()
               ? 0
               : std::accumulate(values_.begin(), values_.end(), 0.0) / double(values_.size());
}

std::size_t FrameTimes::argmax() const {
    return values_.empty()
               ? 0
               : std::size_t(std::max_element(values_.begin(), values_.end()) - values_.begin());
}

} // namespace mendora::bench
