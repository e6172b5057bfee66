#include "desktop/Image.h"

#include "desktop/Sdl.h"

#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace desktop {
namespace {

constexpr unsigned whole = 256;         ///< a weight of one
constexpr Pixel alternate = 0x00FF00FF; ///< every second channel

/// Multiplies the four channels by weight / 256, two at a time.
Pixel weighted(Pixel pixel, unsigned weight) {
    return ((pixel & alternate) * weight >> 8 & alternate) | ((pixel >> 8 & alternate) * weight & ~alternate);
}

Pixel over(Pixel above, Pixel below) {
    return above + weighted(below, whole - (above >> 24));
}

/// Four channels of 16 bits, which leaves each room to be multiplied by a weight.
using WidePixel = std::uint64_t;

/// The high byte of each channel.
Pixel narrowed(WidePixel wide) {
    wide = wide >> 8 & 0x00FF00FF00FF00FF;
    wide = (wide | wide >> 8) & 0x0000FFFF0000FFFF;
    return static_cast<Pixel>(wide | wide >> 16);
}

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

/// Mixes `taps` rows into one, channel by channel.
void mixRows(const Pixel* row, int pitch, const std::uint16_t* weights, int taps,
             std::vector<std::uint16_t>& mixed) {
    std::uint16_t* __restrict out = mixed.data();
    const std::size_t count = mixed.size();
    std::fill_n(out, count, whole / 2);
    const auto* channels = reinterpret_cast<const std::uint8_t*>(row);
    for (int tap = 0; tap < taps; ++tap)
        if (const std::uint16_t weight = weights[tap])
            for (std::size_t i = 0, start = static_cast<std::size_t>(tap) * pitch; i < count; ++i)
                out[i] += channels[start + i] * weight;
    for (std::size_t i = 0; i < count; ++i)
        out[i] >>= 8;
}

/// Lays one mixed row, which starts at source pixel `left`, over the target. `Taps` is 0 for any number.
template <int Taps>
void layRow(const std::uint16_t* mixed, int left, const Filter& across, Pixel* target) {
    const int taps = Taps ? Taps : across.taps;
    const std::uint16_t* weight = across.weights.data();
    for (const int first : across.first) {
        WidePixel sum = 0x0080008000800080;
        for (int tap = 0; tap < taps; ++tap) {
            WidePixel wide;
            std::memcpy(&wide, mixed + (first - left + tap) * sizeof(Pixel), sizeof wide);
            sum += wide * *weight++;
        }
        const Pixel pixel = narrowed(sum);
        if (pixel >> 24 == 0xFF)
            *target = pixel;
        else if (pixel != transparent)
            *target = over(pixel, *target);
        ++target;
    }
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

PixelRect intersection(PixelRect a, PixelRect b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

PixelRect enclosing(PixelRect a, PixelRect b) {
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

void Image::release(SDL_Surface* surface) {
    SDL_FreeSurface(surface);
}

Image::Image(PixelRect area, SDL_Surface* surface) : m_area(area), m_surface(surface) {
    if (!surface)
        throw std::bad_alloc();
    m_pixels = {static_cast<Pixel*>(surface->pixels), static_cast<std::size_t>(area.width) * area.height};
}

Image::Image(PixelRect area, Pixel color)
    : Image(area, SDL_CreateRGBSurfaceWithFormat(0, area.width, area.height, 32, SDL_PIXELFORMAT_ARGB8888)) {
    std::ranges::fill(m_pixels, color);
}

Image Image::fromPng(std::string_view bytes) {
    [[maybe_unused]] static const int startedOnce = IMG_Init(IMG_INIT_PNG);
    const Owned<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    Surface decoded(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr);
    if (!decoded)
        return {};
    if (decoded->format->format == SDL_PIXELFORMAT_INDEX8)
        return fromPalette(*decoded);
    // A file with alpha comes as ABGR, and is put right where it lies.
    const PixelRect area{0, 0, decoded->w, decoded->h};
    const bool swapped = decoded->format->format == SDL_PIXELFORMAT_ABGR8888;
    Image image(area, swapped ? decoded.release()
                              : SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    for (Pixel& pixel : image.m_pixels) {
        const Pixel straight = swapped ? std::rotl(pixel & alternate, 16) | (pixel & ~alternate) : pixel;
        pixel = weighted(straight | 0xFF000000, (straight >> 24) + 1);
    }
    return image;
}

Image Image::fromPalette(SDL_Surface& surface) {
    std::array<Pixel, 256> colors{};
    const SDL_Palette& palette = *surface.format->palette;
    for (int i = 0; i < palette.ncolors; ++i) {
        const SDL_Color color = palette.colors[i];
        colors[i] = weighted(opaque({color.r, color.g, color.b}), color.a + 1);
    }
    if (Uint32 clear = 0; SDL_HasColorKey(&surface) && SDL_GetColorKey(&surface, &clear) == 0)
        colors[clear % colors.size()] = transparent;

    Image image({0, 0, surface.w, surface.h},
                SDL_CreateRGBSurfaceWithFormat(0, surface.w, surface.h, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < surface.h; ++y) {
        const std::uint8_t* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        std::transform(row, row + surface.w, &image.m_pixels[image.indexOf(0, y)],
                       [&colors](std::uint8_t index) { return colors[index]; });
    }
    return image;
}

void Image::savePng(const std::string& file) const {
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(data()), m_area.width, m_area.height, 32, pitch(), SDL_PIXELFORMAT_RGB888));
    if (!view || IMG_SavePNG(view.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file);
}

void Image::fill(PixelRect rect, Pixel color) {
    rect = intersection(rect, m_area);
    if (isEmpty(rect))
        return;
    for (int y = rect.y; y < rect.y + rect.height; ++y)
        std::fill_n(&m_pixels[indexOf(rect.x, y)], rect.width, color);
}

void Image::draw(const Image& source, PixelRect from, PixelRect to, bool flipX, bool flipY, PixelRect clip) {
    from = intersection(from, source.m_area);
    const PixelRect part = intersection(intersection(to, clip), m_area);
    if (isEmpty(from) || isEmpty(part))
        return;
    const Filter across(from.width, to.width, part.x - to.x, part.width, flipX);
    const Filter down(from.height, to.height, part.y - to.y, part.height, flipY);
    const int left = std::min(across.first.front(), across.first.back());
    const int right = std::max(across.first.front(), across.first.back());
    const auto lay = across.taps == 2 ? layRow<2> : across.taps == 3 ? layRow<3> : layRow<0>;
    shareRows(part, [&](int firstRow, int endRow) {
        std::vector<std::uint16_t> mixed((right + across.taps - left) * sizeof(Pixel));
        for (int row = firstRow; row < endRow; ++row) {
            mixRows(&source.at(from.x + left, from.y + down.first[row]), source.pitch(),
                    &down.weights[static_cast<std::size_t>(row) * down.taps], down.taps, mixed);
            lay(mixed.data(), left, across, &m_pixels[indexOf(part.x, part.y + row)]);
        }
    });
}

void Image::draw(const Mask& mask, int x, int y, Pixel color, PixelRect clip) {
    const PixelRect to{x + mask.area.x, y + mask.area.y, mask.area.width, mask.area.height};
    const PixelRect part = intersection(intersection(to, clip), m_area);
    for (int row = part.y; row < part.y + part.height; ++row)
        for (int column = part.x; column < part.x + part.width; ++column)
            if (const unsigned coverage = mask.coverage[(row - to.y) * to.width + column - to.x]) {
                Pixel& pixel = m_pixels[indexOf(column, row)];
                pixel = over(weighted(color, coverage + 1), pixel);
            }
}

} // namespace desktop
