#pragma once

#include <filesystem>
#include <string_view>

namespace flourfling {

/// Gives `file` new content and keeps the old as its backup. Wherever the process dies, the file
/// holds the one or the other, whole. Throws std::system_error, leaving the old content.
void replaceFile(const std::filesystem::path& file, std::string_view content);

std::filesystem::path backupOf(const std::filesystem::path& file);

/// Renames `file` to a name not yet taken, which it returns. Throws std::system_error.
std::filesystem::path setAside(const std::filesystem::path& file);

/// $XDG_DATA_HOME/`appName`, by default under ~/.local/share.
std::filesystem::path defaultDataFolder(std::string_view appName);

} // namespace flourfling
