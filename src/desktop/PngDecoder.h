// A PNG file, decoded from the top for as far as it is wanted. A figure that stands about needs only the
// first row of its sheet. A file with a palette stays a byte a pixel, which is a quarter of the memory.
#pragma once

#include "desktop/Image.h"
#include "desktop/Pages.h"

#include <array>
#include <optional>

struct png_struct_def;
struct png_info_def;

namespace desktop {

class PngDecoder {
public:
    /// The bytes must outlive it.
    explicit PngDecoder(std::string_view bytes);
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;
    ~PngDecoder();

    /// Goes on until so many rows are there, or all. False if the file is damaged, which is the end of it.
    bool decode(int rows);
    /// The rows so far.
    PixelSource pixels() const;

private:
    void readHeader();
    void readPalette();
    void readRows(int end);

    std::string_view m_unread;
    png_struct_def* m_png;
    png_info_def* m_info;
    int m_width = 0;
    int m_height = 0;
    int m_pitch = 0;
    int m_passes = 1;
    int m_rows = 0;
    bool m_indexed = false;
    std::array<Pixel, 256> m_palette{};
    std::optional<Pages> m_memory; ///< room for every row
};

} // namespace desktop
