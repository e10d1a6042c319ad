#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace flourfling {

/// Gives `file` new content and keeps the old as its backup. Wherever the process dies, the file
/// holds the one or the other, whole; each call writes through a temporary file of its own, which
/// a failure removes. Throws std::system_error, leaving the old content. Returns why the old
/// content could not be kept as the backup, if it could not; the new is in place all the same.
std::error_code replaceFile(const std::filesystem::path& file, std::string_view content);

/// The whole of `file` if it is a regular file, or a link to one, of at most `limit` bytes;
/// nothing if there is no such file. Never waits, not even on a pipe. Throws an Error that says
/// what is wrong with anything else.
std::optional<std::string> readSmallFile(const std::filesystem::path& file, std::size_t limit);

/// Removes the temporary files that writers of `file` left behind when they were killed mid-write.
/// Only for a folder that no other process is writing in.
void removeLeftovers(const std::filesystem::path& file);

std::filesystem::path backupOf(const std::filesystem::path& file);

/// Renames `file` to a name not yet taken, which it returns. Throws std::system_error.
std::filesystem::path setAside(const std::filesystem::path& file);

/// $XDG_DATA_HOME/`appName`, by default under ~/.local/share. A relative one of either is taken
/// as unset: it would put the saves wherever the game happened to be started.
std::filesystem::path defaultDataFolder(std::string_view appName);

} // namespace flourfling
