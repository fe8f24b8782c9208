// docs/hosting.md shows code that compiles: each of its C++ and CMake blocks
// is cut from a file of the folder list example or of the demo.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The blocks fenced as ```cpp or ```cmake, without their fences.
std::vector<std::string> CodeBlocks(const std::string& markdown) {
    std::vector<std::string> blocks;
    std::istringstream lines(markdown);
    std::string line, block;
    bool inCode = false, checked = false;
    while (std::getline(lines, line)) {
        if (line.rfind("```", 0) == 0) {
            if (inCode && checked) blocks.push_back(block);
            checked = !inCode && (line == "```cpp" || line == "```cmake");
            inCode = !inCode;
            block.clear();
        } else if (inCode) {
            block += line + '\n';
        }
    }
    return blocks;
}

TEST(HostingGuide, EveryCodeBlockIsCutFromTheExampleOrTheDemo) {
    const char* root = std::getenv("SLATLINE_SOURCE_DIR");
    ASSERT_TRUE(root) << "SLATLINE_SOURCE_DIR names the source tree";
    const std::vector<std::string> blocks = CodeBlocks(Read(std::filesystem::path(root) / "docs/hosting.md"));
    ASSERT_GE(blocks.size(), 10u) << "the guide's code blocks were not found";
    std::vector<std::string> sources;
    for (const char* folder : {"examples", "app"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(root) / folder)) {
            if (entry.is_regular_file()) sources.push_back(Read(entry.path()));
        }
    }
    for (const std::string& block : blocks) {
        bool found = false;
        for (const std::string& source : sources) found = found || source.find(block) != std::string::npos;
        EXPECT_TRUE(found) << "not in examples/ or app/:\n" << block;
    }
}

}  // namespace
