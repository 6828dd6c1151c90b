#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <utility>

namespace dravontile {

// The ranking sort: an unstable quicksort that hands ranges of eight or fewer
// entries to a selection sort. `cmp(a, b)` returns <0, 0 or >0 like qsort's
// comparator.
//
// The pivot is the middle entry of the range (at lo + size / 2), swapped to
// the front. Partitioning leaves it at j with lo..j-1 before it and i..hi
// after it (entries equal to the pivot that the two scans both passed, at
// j+1..i-1, stay where they are). The larger of the two parts is then
// pushed on an explicit stack and the sort goes on at once with the smaller
// part; when both are the same size, the part before the pivot is pushed. A
// part of fewer than two entries is neither pushed nor sorted; when the part
// to go on with is that small, the range last pushed is taken from the stack.
//
// It is not replaceable by std::sort or any other sort: with one rubric
// ticked most reports hold ties, and which of several equally scored
// remedies fill the lower report lines is decided by exactly this sequence
// of comparisons and swaps.
//
// RankingSortPositions runs the same sort over positions 0..size-1 of a
// list kept elsewhere: `compare(x, y)` compares the entries at positions x
// and y, `swapAt(x, y)` swaps them (for a list held as parallel arrays).
template <class Compare, class Swap>
void RankingSortPositions(std::size_t count, Compare compare, Swap swapAt) {
    if (count < 2) {
        return;
    }
    using Index = std::ptrdiff_t;

    // Each pushed range holds at least two entries and halves at most, so
    // the stack never needs more than one slot per bit of the size.
    std::array<std::pair<Index, Index>, 8 * sizeof(std::size_t)> stack{};
    std::size_t depth = 0;

    Index lo = 0;
    Index hi = static_cast<Index>(count) - 1;
    for (;;) {
        const Index size = hi - lo + 1;
        if (size <= 8) {
            // Selection sort: moves an entry that compares last (the first such
            // found) to the end of the range, then shrinks the range.
            Index last = hi;
            while (last > lo) {
                Index m = lo;
                for (Index p = lo + 1; p <= last; ++p) {
                    if (compare(p, m) > 0) {
                        m = p;
                    }
                }
                swapAt(m, last);
                --last;
            }
        } else {
            swapAt(lo + size / 2, lo);
            Index i = lo;
            Index j = hi + 1;
            for (;;) {
                ++i;
                while (i <= hi && compare(i, lo) <= 0) {
                    ++i;
                }
                --j;
                while (j > lo && compare(j, lo) >= 0) {
                    --j;
                }
                if (j < i) {
                    break;
                }
                swapAt(i, j);
            }
            swapAt(lo, j);

            // Lower part lo..j-1, upper part i..hi: defer the larger one, go on
            // with the smaller one.
            if (j - lo >= hi - i + 1) {
                if (lo + 1 < j) {
                    stack[depth++] = {lo, j - 1};
                }
                if (i < hi) {
                    lo = i;
                    continue;
                }
            } else {
                if (i < hi) {
                    stack[depth++] = {i, hi};
                }
                if (lo + 1 < j) {
                    hi = j - 1;
                    continue;
                }
            }
        }
        if (depth == 0) {
            return;
        }
        --depth;
        lo = stack[depth].first;
        hi = stack[depth].second;
    }
}

template <class T, class Compare> void RankingSort(std::span<T> list, Compare cmp) {
    const auto at = [&list](std::ptrdiff_t p) -> T& { return list[static_cast<std::size_t>(p)]; };
    RankingSortPositions(
        list.size(), [&](std::ptrdiff_t x, std::ptrdiff_t y) { return cmp(at(x), at(y)); },
        [&](std::ptrdiff_t x, std::ptrdiff_t y) {
            using std::swap;
            swap(at(x), at(y));
        });
}

} // namespace dravontile
