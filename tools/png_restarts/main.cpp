// Rewrites large PNG files in place with restart points, which restart_points.hpp describes.

#include "png_restarts/restart_points.hpp"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

using namespace flourfling;

namespace {

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string content{std::istreambuf_iterator<char>(in), {}};
    // A failed open still shows after the read, since the iterators work on the buffer and leave
    // the stream's state alone. An empty file passes here and is turned down by withRestartPoints
    // as no PNG file.
    if (!in) {
        throw std::runtime_error("cannot be read");
    }
    return content;
}

/// Beside the file first, so that a run cut short leaves either picture whole, never half of one.
void replace(const std::filesystem::path& file, std::string_view content) {
    std::filesystem::path written = file;
    // Appends to the name itself, so a.png gives a.png.new in the same folder, which keeps the
    // rename within one file system.
    written += ".new";
    std::ofstream out(written, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing writes out what is still buffered, so a disk that fills up only now is noticed
    // before the rename puts the new file in the old one's place.
    out.close();
    if (!out) {
        std::filesystem::remove(written);
        throw std::runtime_error("cannot be written");
    }
    std::filesystem::rename(written, file);
}

} // namespace

int main(int argc, char** argv) try {
    std::vector<std::filesystem::path> files;
    CLI::App options("Rewrites large PNG files in place with restart points, so that the game can "
                     "decode each on several cores. Smaller files are left as they are.",
                     "png_restarts");
    options.add_option("FILE", files, "A PNG file")->required();
    CLI11_PARSE(options, argc, argv);

    bool everyFileRead = true;
    for (const std::filesystem::path& file : files) {
        // Each file has its own handler, so that one broken picture is reported and the rest are
        // still rewritten; the exit code tells of it at the end.
        try {
            const std::string png = contentOf(file);
            const Rewriting rewriting = withRestartPoints(png);
            // A small file matches neither branch and is passed over without a message. Bytes
            // equal to those just read, as when a file is run through a second time, are not
            // written again.
            if (rewriting.outcome == Outcome::otherKind) {
                std::cerr << file.string() << ": left as it is, as restart points are only for "
                          << "8-bit RGB or RGBA of at most 16384 pixels a side, not interlaced, "
                          << "with no palette or colour key\n";
            } else if (rewriting.outcome == Outcome::rewritten && rewriting.bytes != png) {
                replace(file, rewriting.bytes);
            }
        } catch (const std::exception& fault) {
            std::cerr << file.string() << ": " << fault.what() << '\n';
            everyFileRead = false;
        }
    }
    return everyFileRead ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& fault) {
    std::cerr << "png_restarts: " << fault.what() << '\n';
    return EXIT_FAILURE;
}
