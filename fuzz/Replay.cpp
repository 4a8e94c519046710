#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Only some targets have one.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argumentCount, char*** arguments);

// Feeds each file given, and each file in the folders given, to the fuzz target once, as the fuzzer would.
int main(int argumentCount, char** arguments)
{
    namespace fs = std::filesystem;
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argumentCount, &arguments);
    int inputs = 0;
    const auto feed = [&](const fs::path& file)
    {
        std::fprintf(stderr, "%s\n", file.c_str());
        std::ifstream stream(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ++inputs;
    };
    for (int i = 1; i < argumentCount; ++i)
        if (fs::is_directory(arguments[i]))
        {
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(arguments[i]))
                if (entry.is_regular_file())
                    feed(entry.path());
        }
        else
            feed(arguments[i]);
    std::printf("%d inputs read\n", inputs);
    return inputs > 0 ? 0 : 1;
}
