#pragma once

namespace flourfling {

/// Sets how glibc's malloc deals with large blocks, for the whole program; to be called first in
/// main(), before any thread starts.
///
/// Blocks from 4 MiB up, such as pictures being decoded, are mapped for themselves and go back
/// to the system when freed. Left to itself, glibc raises that size after each large free and
/// keeps such blocks in every thread's heap, which took the campaign's peak from 262 MB to 374 MB
/// at 1920 × 1080.
void setUpMalloc();

} // namespace flourfling
