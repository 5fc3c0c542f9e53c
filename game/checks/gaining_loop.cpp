#include "game/checks/gaining_loop.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>

namespace orvik {

namespace {

constexpr double kTolerance = 1e-9;

// The tableau of: largest objective · x with rows · x ≤ bounds, x ≥ 0, every bound ≥ 0, so the
// slacks start as a feasible basis. Bland's rule (the lowest index enters and leaves) keeps the
// many degenerate pivots of a zero bound from cycling.
class Simplex {
public:
    Simplex(const std::vector<std::vector<double>>& rows, const std::vector<double>& bounds,
            const std::vector<double>& objective)
        : columns_(objective.size()), reduced_(objective) {
        reduced_.resize(columns_ + rows.size() + 1, 0.0);
        for (size_t r = 0; r < rows.size(); ++r) {
            std::vector<double> row = rows[r];
            row.resize(columns_ + rows.size() + 1, 0.0);
            row[columns_ + r] = 1.0;
            row.back() = bounds[r];
            table_.push_back(std::move(row));
            basis_.push_back(columns_ + r);
        }
    }

    // The largest objective, and the variables that reach it.
    double maximise() {
        for (;;) {
            const std::optional<size_t> entering = _entering();
            if (!entering) return value_;
            _pivot(_leaving(*entering), *entering);
        }
    }

    std::vector<double> solution() const {
        std::vector<double> x(columns_, 0.0);
        for (size_t r = 0; r < table_.size(); ++r) {
            if (basis_[r] < columns_) x[basis_[r]] = table_[r].back();
        }
        return x;
    }

private:
    std::optional<size_t> _entering() const {
        for (size_t j = 0; j + 1 < reduced_.size(); ++j) {
            if (reduced_[j] > kTolerance) return j;
        }
        return std::nullopt;
    }

    // The region is bounded (one row caps the sum of the variables), so some row always limits.
    size_t _leaving(size_t entering) const {
        size_t best = table_.size();
        double best_ratio = 0.0;
        for (size_t r = 0; r < table_.size(); ++r) {
            const double a = table_[r][entering];
            if (a <= kTolerance) continue;
            const double ratio = table_[r].back() / a;
            if (best == table_.size() || ratio < best_ratio - kTolerance ||
                (ratio <= best_ratio + kTolerance && basis_[r] < basis_[best])) {
                best = r;
                best_ratio = ratio;
            }
        }
        return best;
    }

    void _pivot(size_t row, size_t entering) {
        std::vector<double>& pivot = table_[row];
        const double a = pivot[entering];
        for (double& cell : pivot) cell /= a;
        for (size_t r = 0; r < table_.size(); ++r) {
            if (r == row || table_[r][entering] == 0.0) continue;
            const double factor = table_[r][entering];
            for (size_t j = 0; j < pivot.size(); ++j) table_[r][j] -= factor * pivot[j];
        }
        const double gain = reduced_[entering];
        for (size_t j = 0; j < pivot.size(); ++j) reduced_[j] -= gain * pivot[j];
        value_ += gain * pivot.back();
        basis_[row] = entering;
    }

    size_t columns_;
    std::vector<double> reduced_;  // the objective's reduced costs, the bound column last
    std::vector<std::vector<double>> table_;
    std::vector<size_t> basis_;
    double value_ = 0.0;
};

TradeNet net_of(const std::vector<TradeNet>& trades, const std::vector<int64_t>& counts) {
    TradeNet net;
    for (size_t k = 0; k < trades.size(); ++k) {
        for (const auto& [id, amount] : trades[k]) net[id] += amount * counts[k];
    }
    return net;
}

bool gains_without_loss(const TradeNet& net, const std::string& gained) {
    for (const auto& [id, amount] : net) {
        if (amount < 0) return false;
    }
    const auto found = net.find(gained);
    return found != net.end() && found->second > 0;
}

// The real solution's proportions as the smallest whole counts that keep them.
std::vector<int64_t> whole_counts(const std::vector<TradeNet>& trades, const std::vector<double>& x,
                                  const std::string& gained) {
    double smallest = 0.0;
    for (double value : x) {
        if (value > kTolerance && (smallest == 0.0 || value < smallest)) smallest = value;
    }
    constexpr int64_t kLargestScale = 10'000;
    std::vector<int64_t> counts(x.size(), 0);
    for (int64_t scale = 1; scale <= kLargestScale; ++scale) {
        bool whole = true;
        for (size_t k = 0; k < x.size(); ++k) {
            const double scaled = x[k] > kTolerance ? static_cast<double>(scale) * x[k] / smallest : 0.0;
            counts[k] = std::llround(scaled);
            whole = whole && std::abs(scaled - static_cast<double>(counts[k])) < 1e-6 * std::max(1.0, scaled);
        }
        if (whole && gains_without_loss(net_of(trades, counts), gained)) return counts;
    }
    return counts;
}

}  // namespace

std::optional<std::vector<int64_t>> gaining_loop(const std::vector<TradeNet>& trades, const std::string& gained) {
    std::set<std::string> items;
    for (const TradeNet& trade : trades) {
        for (const auto& [id, amount] : trade) items.insert(id);
    }
    // One row per item: what the mix takes of it, less what it gives, at most 0; and the mix
    // made at most once in all, which bounds the programme without changing its sign.
    std::vector<std::vector<double>> rows;
    for (const std::string& id : items) {
        std::vector<double> row;
        for (const TradeNet& trade : trades) {
            const auto found = trade.find(id);
            row.push_back(found == trade.end() ? 0.0 : -static_cast<double>(found->second));
        }
        rows.push_back(std::move(row));
    }
    rows.emplace_back(trades.size(), 1.0);
    std::vector<double> bounds(rows.size(), 0.0);
    bounds.back() = 1.0;
    std::vector<double> objective;
    for (const TradeNet& trade : trades) {
        const auto found = trade.find(gained);
        objective.push_back(found == trade.end() ? 0.0 : static_cast<double>(found->second));
    }

    Simplex programme(rows, bounds, objective);
    if (programme.maximise() <= kTolerance) return std::nullopt;
    return whole_counts(trades, programme.solution(), gained);
}

}  // namespace orvik
