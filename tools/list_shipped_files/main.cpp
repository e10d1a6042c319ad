// Writes the source that tells the game which files it ships with: each one's name, size and
// CRC-32, taken from the copies beside the program, and the English texts. It runs at build time,
// after the copying, so that a changed asset changes the list with it.
//
//   list_shipped_files ROOT NAMES OUTPUT
//
// NAMES holds a name a line, relative to ROOT; lang/en_US.txt must be among them.

#include <fmt/format.h>
#include <libdeflate.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view englishFile = "lang/en_US.txt";

std::string readWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    }
    return {std::istreambuf_iterator<char>(file), {}};
}

/// As a list of character literals, since a string literal could not hold every byte as it is.
std::string asCharacters(std::string_view bytes) {
    constexpr std::size_t perLine = 16;
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        fmt::format_to(std::back_inserter(out), "'\\x{:02x}',{}",
                       static_cast<unsigned char>(bytes[i]), (i + 1) % perLine == 0 ? "\n" : "");
    }
    return out;
}

std::string listing(const std::filesystem::path& root, const std::string& namesFile) {
    std::istringstream names(readWhole(namesFile));
    std::string files;
    std::size_t count = 0;
    std::optional<std::string> english;
    for (std::string name; std::getline(names, name);) {
        if (name.empty()) {
            continue;
        }
        const std::string bytes = readWhole(root / name);
        fmt::format_to(std::back_inserter(files), "    {{\"{}\", {}, 0x{:08x}}},\n", name,
                       bytes.size(), libdeflate_crc32(0, bytes.data(), bytes.size()));
        ++count;
        if (name == englishFile) {
            english = bytes;
        }
    }
    if (!english) {
        throw std::runtime_error(fmt::format("{} is not among the names", englishFile));
    }
    return fmt::format(
        R"(// Made at build time by tools/list_shipped_files from the files that are copied beside the
// program.
#include "game/shipped_files.hpp"

#include <array>

namespace flourfling {{
namespace {{

constexpr std::array<ShippedFile, {}> files{{{{
{}}}}};

constexpr std::array english{{
{}}};

}} // namespace

std::span<const ShippedFile> shippedFiles() {{
    return files;
}}

std::string_view englishTexts() {{
    return {{english.data(), english.size()}};
}}

}} // namespace flourfling
)",
        count, files, asCharacters(*english));
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 4) {
        throw std::runtime_error("usage: list_shipped_files ROOT NAMES OUTPUT");
    }
    const std::string source = listing(argv[1], argv[2]);
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    if (!(out << source) || !out.flush()) {
        throw std::runtime_error(fmt::format("cannot write {}", argv[3]));
    }
    return EXIT_SUCCESS;
} catch (const std::exception& fault) {
    std::fprintf(stderr, "list_shipped_files: %s\n", fault.what());
    return EXIT_FAILURE;
}
