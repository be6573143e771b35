#pragma once
// FrameTimes: per-frame figures of a run and their percentiles.

#include <cstddef>
#include <vector>

namespace mendora::bench {

class FrameTimes {
public:
    void add(double value) { values_.push_back(value); }
    std::size_t size() const { return values_.size(); }
    // The value below which a fraction q of the frames lie (nearest rank); 0 when empty.
    double percentile(double q) const;
    double max() const;
    double mean() const;
    // The index of the largest value (the frame it came from).
    std::size_t argmax() const;
    const std::vector<double>& values() const { return values_; }

private:
    std::vector<double> values_;
};

} // namespace mendora::bench
