/*
 * Turns a true-colour image into palette indices in two stages. For each distinct colour it
 * searches all pairs of the 16 palette entries for the best mix and remembers the result; for each
 * pixel it then compares the mix's share with a threshold that depends only on position.
 */
#include "Dither.h"

#include "Palette.h"

#include <QRgb>

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>

namespace dravontile::pictures {

IndexedPicture Dither(const QImage& image) {
    static constexpr int Bayer[8][8] = {
        {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
        {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
        {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
        {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21}};
    struct Rgb {
        double r, g, b;
    };
    auto rgb = [](QRgb value) {
        return Rgb{double(qRed(value)), double(qGreen(value)), double(qBlue(value))};
    };
    // Squared distance with green weighted most and blue least, as the eye judges brightness.
    auto distance = [](Rgb a, Rgb b) {
        return 0.30 * (a.r - b.r) * (a.r - b.r) + 0.59 * (a.g - b.g) * (a.g - b.g) +
               0.11 * (a.b - b.b) * (a.b - b.b);
    };
    std::map<QRgb, std::pair<std::pair<int, int>, double>>
        cache; // colour -> (pair, share of the second)
    IndexedPicture out(image.width(), image.height(), Black);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Dropping the alpha byte keeps equal colours on one cache entry.
            const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
            auto found = cache.find(pixel);
            if (found == cache.end()) {
                const Rgb p = rgb(pixel);
                double bestError = 1e30;
                std::pair<std::pair<int, int>, double> best{{0, 0}, 0.0};
                for (int i = 0; i < 16; ++i) {
                    // Starting at j = i includes each palette colour on its own; span is then 0
                    // and t stays 0, which avoids a division by zero.
                    for (int j = i; j < 16; ++j) {
                        const Rgb a = rgb(Palette[std::size_t(i)].rgb),
                                  b = rgb(Palette[std::size_t(j)].rgb);
                        const double span = distance(a, b);
                        double t = 0.0;
                        if (span > 0.0) {
                            // Projects p onto the line from a to b under the same weights;
                            // clamping keeps the mix between the two.
                            t = (0.30 * (p.r - a.r) * (b.r - a.r) +
                                 0.59 * (p.g - a.g) * (b.g - a.g) +
                                 0.11 * (p.b - a.b) * (b.b - a.b)) /
                                span;
                            t = std::clamp(t, 0.0, 1.0);
                        }
                        const Rgb mix{a.r + t * (b.r - a.r), a.g + t * (b.g - a.g),
                                      a.b + t * (b.b - a.b)};
                        const double error = distance(p, mix) + 0.001 * span;
                        // Strictly less, so the earliest pair wins a tie.
                        if (error < bestError) {
                            bestError = error;
                            best = {{i, j}, t};
                        }
                    }
                }
                found = cache.emplace(pixel, best).first;
            }
            const auto& [pair, share] = found->second;
            // Thresholds run from 0.5/64 to 63.5/64: share 0 always gives the first colour, share
            // 1 the second, and 0.25 the second in 16 of 64 cells.
            const double threshold = (Bayer[y % 8][x % 8] + 0.5) / 64.0;
            out.At(x, y) = share > threshold ? pair.second : pair.first;
        }
    }
    return out;
}

} // namespace dravontile::pictures
