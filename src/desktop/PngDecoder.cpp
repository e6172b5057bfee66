/*
 * Drives libpng over bytes in memory and keeps its state between calls, so that decode() can go on
 * from the row where it stopped. The first call reads the header, chooses the pixel format and
 * reserves the memory; later ones only add rows. Errors inside libpng come back to decode() by a
 * long jump.
 */
#include "desktop/PngDecoder.h"

#include <algorithm>
#include <png.h>

namespace desktop {
namespace {

// libpng's read callback. Its io pointer is the decoder's m_unread, which shrinks from the front
// by what is taken; a request for more than is left ends the decoding.
void takeBytes(png_struct* png, png_byte* bytes, std::size_t count) {
    auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (unread.size() < count)
        png_error(png, "cut short");
    unread.remove_prefix(unread.copy(reinterpret_cast<char*>(bytes), count));
}

/// In place of libpng's own, which print.
void giveUp(png_struct* png, const char*) {
    png_longjmp(png, 1);
}
void ignore(png_struct*, const char*) {}

} // namespace

// If libpng gives no read struct, the info struct is null too, and decode() tests for that.
PngDecoder::PngDecoder(std::string_view bytes)
    : m_unread(bytes), m_png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, ignore)),
      m_info(png_create_info_struct(m_png)) {
    png_set_read_fn(m_png, &m_unread, takeBytes);
}

PngDecoder::~PngDecoder() {
    png_destroy_read_struct(&m_png, &m_info, nullptr);
}

bool PngDecoder::decode(int rows) {
    if (!m_info)
        return false;
    // An error jumps back here, so nothing that is called below may have an object to destroy.
    if (setjmp(png_jmpbuf(m_png)))
        return false;
    // Memory stands for a header already read, which must not be read twice from the same stream.
    if (!m_memory)
        readHeader();
    // No row of an interlaced file is whole before the last pass.
    readRows(m_passes > 1 ? m_height : std::min(rows, m_height));
    return true;
}

// The pointers lead into the decoder and last no longer than it does. A palette pointer tells the
// reader that the bytes are indices, not colours.
PixelSource PngDecoder::pixels() const {
    return {{0, 0, m_width, m_rows},
            m_memory ? m_memory->bytes() : nullptr,
            m_pitch,
            m_indexed ? m_palette.data() : nullptr};
}

void PngDecoder::readHeader() {
    png_read_info(m_png, m_info);
    m_indexed = png_get_color_type(m_png, m_info) == PNG_COLOR_TYPE_PALETTE;
    if (m_indexed) {
        // Spreads indices of 1, 2 or 4 bits to a byte each.
        png_set_packing(m_png);
        readPalette();
    } else {
        // Whatever the file holds, these steps end in four channels of 8 bits; 0xFF fills in the
        // alpha where the file has none.
        png_set_expand(m_png);
        png_set_strip_16(m_png);
        png_set_gray_to_rgb(m_png);
        png_set_add_alpha(m_png, 0xFF, PNG_FILLER_AFTER);
    }
    m_passes = png_set_interlace_handling(m_png);
    // The row size counts the conversions only after this call: 100 pixels take 100 bytes if
    // indexed, 400 if not.
    png_read_update_info(m_png, m_info);
    m_width = static_cast<int>(png_get_image_width(m_png, m_info));
    m_height = static_cast<int>(png_get_image_height(m_png, m_info));
    m_pitch = static_cast<int>(png_get_rowbytes(m_png, m_info));
    if (!m_memory.emplace(std::size_t(m_pitch) * m_height).bytes())
        png_error(m_png, "out of memory");
}

void PngDecoder::readPalette() {
    png_color* colors = nullptr;
    png_byte* alphas = nullptr;
    int colorCount = 0;
    int alphaCount = 0;
    png_get_PLTE(m_png, m_info, &colors, &colorCount);
    png_get_tRNS(m_png, m_info, &alphas, &alphaCount, nullptr);
    // tRNS may be shorter than the palette: with 16 colours and 3 alphas, entries 3 to 15 are
    // opaque.
    for (int i = 0; i < colorCount; ++i)
        m_palette[i] =
            withAlpha({colors[i].red, colors[i].green, colors[i].blue}, i < alphaCount ? alphas[i] : 0xFF);
}

void PngDecoder::readRows(int end) {
    if (end <= m_rows)
        return;
    m_memory->expectWrites(std::size_t(end) * m_pitch);
    std::uint8_t* bytes = m_memory->bytes();
    for (int pass = 0; pass < m_passes; ++pass)
        for (int row = m_rows; row < end; ++row)
            png_read_row(m_png, bytes + std::size_t(row) * m_pitch, nullptr);
    // Only the new rows, and only after the last pass: a pixel multiplied by its alpha twice would
    // come out too dark.
    if (!m_indexed)
        premultiply({reinterpret_cast<Pixel*>(bytes) + std::size_t(m_rows) * m_width,
                     std::size_t(end - m_rows) * m_width});
    m_rows = end;
}

} // namespace desktop
