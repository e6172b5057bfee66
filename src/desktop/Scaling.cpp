// Laying one image over another at any size, which is where nearly all the time of a frame goes. For each row
// of the target, the source rows under it are mixed into one, and that one is resampled and blended.
#include "desktop/Image.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <thread>
#include <utility>

namespace desktop {
namespace {

constexpr std::uint16_t whole = 256; ///< a weight of one
constexpr std::uint16_t half = whole / 2;

/// Four channels of 16 bits, which leaves each room to be multiplied by a weight.
using WidePixel = std::uint64_t;
/// Two pixels side by side. The compiler works on them with whatever vector instructions the machine has.
using WidePair [[gnu::vector_size(16)]] = WidePixel;
using Channels [[gnu::vector_size(16)]] = std::uint16_t;
using NarrowChannels [[gnu::vector_size(8)]] = std::uint8_t;

/// Along one axis, the source pixels that make each target pixel. A target pixel is the mean of the stretch
/// of source that it covers, taken at least one pixel long: an area average when shrinking, and linear
/// interpolation when enlarging.
struct Filter {
    /// For `count` pixels from `skipped` on, out of `targetLength`.
    Filter(int sourceLength, int targetLength, int skipped, int count, bool flip) {
        const double step = static_cast<double>(sourceLength) / targetLength;
        const double span = std::max(step, 1.0);
        taps = std::min(static_cast<int>(std::ceil(span)) + 1, sourceLength);
        first.reserve(count);
        weights.reserve(static_cast<std::size_t>(count) * taps);
        for (int i = skipped; i < skipped + count; ++i) {
            const double centre = ((flip ? targetLength - 1 - i : i) + 0.5) * step;
            const double from = std::max(0.0, std::min(centre - span / 2, sourceLength - span));
            first.push_back(std::min(static_cast<int>(from), sourceLength - taps));
            // Differences of a running total add up to exactly one, so that opaque stays opaque.
            int given = 0;
            for (int tap = 1; tap <= taps; ++tap) {
                const double share = std::clamp((first.back() + tap - from) / span, 0.0, 1.0);
                const int total = static_cast<int>(share * whole + 0.5);
                weights.push_back(static_cast<std::uint16_t>(total - given));
                given = total;
            }
        }
    }

    int taps;
    std::vector<int> first;
    std::vector<std::uint16_t> weights; ///< `taps` for each target pixel
};

/// Rows of a source, from column `left` on, as pixels. Those of an indexed source are looked up once, and the
/// last few are kept.
class Rows {
public:
    Rows(const PixelSource& source, int left, int width, int kept)
        : m_source(source), m_left(left), m_width(width), m_numbers(source.palette ? kept : 0, -1),
          m_pixels(m_numbers.size() * width) {}

    const std::uint8_t* operator[](int y) {
        const int row = y - m_source.area.y;
        const int column = m_left - m_source.area.x;
        const std::uint8_t* bytes = m_source.bytes + static_cast<std::size_t>(row) * m_source.pitch;
        if (!m_source.palette)
            return bytes + column * sizeof(Pixel);
        const std::size_t slot = row % m_numbers.size();
        Pixel* pixels = &m_pixels[slot * m_width];
        if (std::exchange(m_numbers[slot], row) != row)
            std::transform(bytes + column, bytes + column + m_width, pixels,
                           [palette = m_source.palette](std::uint8_t index) { return palette[index]; });
        return reinterpret_cast<const std::uint8_t*>(pixels);
    }

private:
    const PixelSource& m_source;
    int m_left;
    int m_width;
    std::vector<int> m_numbers;
    std::vector<Pixel> m_pixels;
};

/// Mixes the rows from `first` on into one, channel by channel and two rows at a time. The sums are left
/// `whole` times too large.
void mixRows(Rows& rows, int first, std::span<const std::uint16_t> weights, std::span<std::uint16_t> mixed) {
    while (weights.back() == 0)
        weights = weights.first(weights.size() - 1);
    std::uint16_t* __restrict out = mixed.data();
    for (int tap = 0; tap < std::ssize(weights); tap += 2) {
        const bool alone = tap + 1 == std::ssize(weights);
        const std::uint8_t* upper = rows[first + tap];
        const std::uint8_t* lower = alone ? upper : rows[first + tap + 1];
        const std::uint16_t upperWeight = weights[tap];
        const std::uint16_t lowerWeight = alone ? 0 : weights[tap + 1];
        for (std::size_t i = 0; i < mixed.size(); ++i)
            out[i] = (tap == 0 ? half : out[i]) + upper[i] * upperWeight + lower[i] * lowerWeight;
    }
}

/// A filter across, laid out for two target pixels at a time. An odd last pixel is its own partner.
struct PairFilter {
    PairFilter(const Filter& filter, int left) : taps(filter.taps), count(std::ssize(filter.first)) {
        constexpr WidePixel everyChannel = 0x0001000100010001;
        for (int a = 0; a < count; a += 2) {
            const int b = std::min(a + 1, count - 1);
            first.emplace_back(filter.first[a] - left, filter.first[b] - left);
            for (int tap = 0; tap < taps; ++tap)
                weights.push_back(std::bit_cast<Channels>(
                    WidePair{filter.weights[a * taps + tap], filter.weights[b * taps + tap]} * everyChannel));
        }
    }

    int taps;
    int count;
    std::vector<std::pair<int, int>> first;
    std::vector<Channels> weights; ///< `taps` for each pair
};

WidePixel widePixelAt(const std::uint16_t* mixed, int column) {
    WidePixel wide;
    std::memcpy(&wide, mixed + column * sizeof(Pixel), sizeof wide);
    return wide;
}

template <int count>
void blend(Channels above, Pixel* target) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, target, count * sizeof(Pixel));
    const Channels below = __builtin_convertvector(std::bit_cast<NarrowChannels>(bytes), Channels);
    const Channels alpha = __builtin_shufflevector(above, above, 3, 3, 3, 3, 7, 7, 7, 7);
    const auto result = __builtin_convertvector(above + (below * (whole - alpha) >> 8), NarrowChannels);
    std::memcpy(target, &result, count * sizeof(Pixel));
}

/// Lays one mixed row over the target. `Taps` is 0 for any number.
template <int Taps>
void layRow(const std::uint16_t* mixed, const PairFilter& across, Pixel* target) {
    const int taps = Taps ? Taps : across.taps;
    const Channels* weight = across.weights.data();
    const auto resampled = [&](std::pair<int, int> first) {
        Channels sum = Channels{} + half;
        for (int tap = 0; tap < taps; ++tap) {
            const WidePair pair{widePixelAt(mixed, first.first + tap),
                                widePixelAt(mixed, first.second + tap)};
            sum += (std::bit_cast<Channels>(pair) >> 8) * *weight++;
        }
        return sum >> 8;
    };
    for (const auto& first : std::span(across.first).first(across.count / 2)) {
        blend<2>(resampled(first), target);
        target += 2;
    }
    if (across.count % 2 != 0)
        blend<1>(resampled(across.first.back()), target);
}

/// Has `work` do the area's rows, counted from 0. On a dense display one core cannot paint a whole window in
/// a frame's time, so a large area is shared among a few.
void shareRows(PixelRect area, const auto& work) {
    constexpr int pixelsWorthAThread = 100'000;
    static const int mostThreads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 6);
    const int shares = std::clamp(area.width * area.height / pixelsWorthAThread, 1, mostThreads);
    std::vector<std::jthread> others;
    for (int share = 1; share < shares; ++share)
        others.emplace_back(work, area.height * share / shares, area.height * (share + 1) / shares);
    work(0, area.height / shares);
}

} // namespace

void Image::draw(const PixelSource& source, PixelRect from, PixelRect to, bool flipX, bool flipY,
                 PixelRect clip) {
    from = intersection(from, source.area);
    const PixelRect part = intersection(intersection(to, clip), m_area);
    if (isEmpty(from) || isEmpty(part))
        return;
    const Filter across(from.width, to.width, part.x - to.x, part.width, flipX);
    const Filter down(from.height, to.height, part.y - to.y, part.height, flipY);
    const int left = std::min(across.first.front(), across.first.back());
    const int width = std::max(across.first.front(), across.first.back()) + across.taps - left;
    const PairFilter pairs(across, left);
    const auto lay = across.taps == 2 ? layRow<2> : across.taps == 3 ? layRow<3> : layRow<0>;
    shareRows(part, [&](int firstRow, int endRow) {
        Rows rows(source, from.x + left, width, down.taps);
        std::vector<std::uint16_t> mixed(width * sizeof(Pixel));
        for (int row = firstRow; row < endRow; ++row) {
            mixRows(rows, from.y + down.first[row],
                    std::span(down.weights).subspan(row * down.taps, down.taps), mixed);
            lay(mixed.data(), pairs, &m_pixels[indexOf(part.x, part.y + row)]);
        }
    });
}

} // namespace desktop
