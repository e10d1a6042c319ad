/*
 * Finds files in the source tree and writes test files, replacing old content and creating the
 * folders above them as needed.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace flourfling {

inline std::filesystem::path sourceFile(std::string_view path) {
    return std::filesystem::path(SOURCE_DIR) / path;
}

inline void writeFile(const std::filesystem::path& file, std::string_view content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

} // namespace flourfling
