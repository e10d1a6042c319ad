#include "platform/graphics/jpeg_reader.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
// After <cstdio>, which it needs and does not include.
#include <jpeglib.h>

namespace flourfling {
namespace {

/// The order of bytes in memory that makes each pixel an ARGB8888 word.
constexpr J_COLOR_SPACE argbInMemory =
    std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

/// The decoder reports a fault by calling this, and must not return to it.
struct Faults {
    jpeg_error_mgr reporting;
    std::jmp_buf escape;
};

[[noreturn]] void escape(j_common_ptr decoder) {
    // `reporting` is the first member, so the decoder's pointer is the whole record's.
    std::longjmp(reinterpret_cast<Faults*>(decoder->err)->escape, 1);
}

/// Warnings, such as for a file cut short, whose rest is then grey, as SDL_image has it.
void ignore(j_common_ptr /*decoder*/) {}

bool isJpeg(std::string_view bytes) {
    return bytes.size() > 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF";
}

/// A fault comes back here by longjmp, past whatever lies between: so nothing in this function
/// may need destroying.
bool decode(jpeg_decompress_struct& decoder, Faults& faults, std::string_view bytes,
            const PixelsFor& into) {
    if (setjmp(faults.escape) != 0) {
        return false;
    }
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&decoder, TRUE);
    // CMYK and YCCK need SDL_image's conversion.
    if (decoder.jpeg_color_space != JCS_YCbCr && decoder.jpeg_color_space != JCS_GRAYSCALE &&
        decoder.jpeg_color_space != JCS_RGB) {
        return false;
    }
    decoder.out_color_space = argbInMemory;
    jpeg_start_decompress(&decoder);
    const ArgbPixels target =
        into({static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height)});
    // As many rows at a time as the decoder makes at once.
    constexpr std::size_t mostRows = 16;
    std::array<JSAMPROW, mostRows> rows{};
    while (decoder.output_scanline < decoder.output_height) {
        const JDIMENSION first = decoder.output_scanline;
        const JDIMENSION count =
            std::min<JDIMENSION>(mostRows, decoder.output_height - decoder.output_scanline);
        for (JDIMENSION row = 0; row < count; ++row) {
            rows.at(row) =
                reinterpret_cast<JSAMPROW>(target.row(static_cast<int>(first + row)).data());
        }
        jpeg_read_scanlines(&decoder, rows.data(), count);
    }
    jpeg_finish_decompress(&decoder);
    return true;
}

} // namespace

bool readJpeg(std::string_view bytes, const PixelsFor& into) {
    if (!isJpeg(bytes)) {
        return false;
    }
    jpeg_decompress_struct decoder{};
    Faults faults{};
    decoder.err = jpeg_std_error(&faults.reporting);
    faults.reporting.error_exit = escape;
    faults.reporting.output_message = ignore;
    jpeg_create_decompress(&decoder);
    struct Ending {
        explicit Ending(jpeg_decompress_struct& made) : decoder(made) {}
        Ending(const Ending&) = delete;
        Ending& operator=(const Ending&) = delete;
        ~Ending() { jpeg_destroy_decompress(&decoder); }
        jpeg_decompress_struct& decoder;
    } const ending(decoder);
    return decode(decoder, faults, bytes, into);
}

} // namespace flourfling
