#include "platform/graphics/jpeg_reader.hpp"

#include <turbojpeg.h>

#include <bit>
#include <memory>

namespace flourfling {
namespace {

/// The order of bytes in memory that makes each pixel an ARGB8888 word.
constexpr TJPF argbInMemory = std::endian::native == std::endian::little ? TJPF_BGRA : TJPF_ARGB;

struct DecompressorDestroy {
    void operator()(tjhandle handle) const { tjDestroy(handle); }
};

using Decompressor = std::unique_ptr<void, DecompressorDestroy>;

bool isJpeg(std::string_view bytes) {
    return bytes.size() > 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF";
}

} // namespace

bool readJpeg(std::string_view bytes, const PixelsFor& into) {
    if (!isJpeg(bytes)) {
        return false;
    }
    const Decompressor decompressor(tjInitDecompress());
    const auto* const file = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned long>(bytes.size());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourSpace = 0;
    if (!decompressor || tjDecompressHeader3(decompressor.get(), file, size, &width, &height,
                                             &subsampling, &colourSpace) != 0) {
        return false;
    }
    // CMYK and YCCK need SDL_image's conversion.
    if (colourSpace == TJCS_CMYK || colourSpace == TJCS_YCCK) {
        return false;
    }
    const ArgbPixels target = into({width, height});
    // A warning, such as for a file cut short, leaves the rest grey, as SDL_image has it.
    return tjDecompress2(decompressor.get(), file, size,
                         reinterpret_cast<unsigned char*>(target.pixels), width,
                         target.pitch * static_cast<int>(sizeof(std::uint32_t)), height,
                         argbInMemory, 0) == 0 ||
           tjGetErrorCode(decompressor.get()) == TJERR_WARNING;
}

} // namespace flourfling
