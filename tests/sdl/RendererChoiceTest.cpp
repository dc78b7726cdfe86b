#include "platform/sdl/RendererChoice.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

// Drivers that rasterise on the processor lose to SDL's own software renderer; real graphics
// hardware keeps the accelerated one.
TEST(RendererChoice, TellsProcessorRasterisersFromGraphicsHardware) {
  for (const char* soft :
       {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "Mesa X11 swrast"})
    EXPECT_TRUE(RasterisesOnTheProcessor(soft)) << soft;
  for (const char* hard : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)",
                           "AMD Radeon RX 6600 (navi23)", "NVIDIA GeForce GTX 1060/PCIe/SSE2", ""})
    EXPECT_FALSE(RasterisesOnTheProcessor(hard)) << hard;
}

}  // namespace
}  // namespace engine::sdl
