#pragma once

#include "platform/core/resource_check.hpp"
#include "platform/core/resources.hpp"

#include <span>
#include <string_view>

namespace flourfling {

/// Every file that the game ships with, by the names that the code loads them by, with its size
/// and checksum. Made at build time from the files that are copied beside the program.
std::span<const ShippedFile> shippedFiles();

/// Whether the game ships with a file of this name.
[[nodiscard]] bool isShipped(std::string_view name);

/// The English locale file as it was built, which holds every key that the code asks for.
std::string_view englishTexts();

/// Throws one Error that names every shipped file that is missing or that the game could not load,
/// a line each.
void checkShippedFiles(const Resources& resources);

} // namespace flourfling
