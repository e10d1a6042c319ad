/*
 * Checks that software OpenGL is told from a GPU by the renderer string alone, in capitals or not,
 * and also when the name stands inside the string of another layer.
 */
#include "platform/graphics/renderer.hpp"

#include <gtest/gtest.h>

#include <array>

namespace flourfling {
namespace {

// Renderer strings as Mesa and the GPU drivers give them.
TEST(Renderer, TellsAnEmulatedOpenGlFromAGpuByItsDriversName) {
    struct Driver {
        const char* renderer;
        bool emulated;
    };
    // LLVM alone must not decide, since two of the strings marked false hold it too. virgl appears
    // with both answers, so what it wraps decides.
    constexpr auto drivers = std::to_array<Driver>({
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"swrast", true},
        {"virgl (LLVMPIPE (LLVM 15.0.6, 256 bits))", true},
        {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"virgl (NVIDIA GeForce GTX 1080/PCIe/SSE2)", false},
        {"SVGA3D; build: RELEASE;  LLVM;", false},
    });
    for (const auto& driver : drivers) {
        EXPECT_EQ(isSoftwareRasteriser(driver.renderer), driver.emulated) << driver.renderer;
    }
}

} // namespace
} // namespace flourfling
