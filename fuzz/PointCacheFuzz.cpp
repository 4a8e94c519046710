#include "core/scene/PC2Parser.h"

#include <cstdint>

// A point-cache file, then every point of it posed between its first two samples.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace landslide;
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    PC2Parser::Signature(file);
    if (const std::optional<PC2Parser::PC2Animation> animation = PC2Parser::ParsePC2(file))
        for (std::size_t vertex = 0; vertex < animation->vertexCount; ++vertex)
            animation->Pose(vertex, -0.5);
    return 0;
}
