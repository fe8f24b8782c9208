// A folder tree a test makes in a fresh temporary folder, removed with it.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The temporary folder itself, or a path below it (without making it).
    std::string Path(const std::string& relative = "") const;
    // Makes the folder and those above it; answers its path.
    std::string Make(const std::string& relative) const;

private:
    std::filesystem::path m_root;
};

}  // namespace testing_support
