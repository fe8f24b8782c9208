// The version record: 1.0.0.1, an application for the 32-bit platform, one
// US English string block.
#include "platform/user/resources.h"

namespace {

constexpr user::VersionString kStrings[] = {
    {"CompanyName", "Slatline"},       {"FileDescription", "Slatline Demo"},  {"FileVersion", "1.0.0.1"},
    {"InternalName", "slatline-demo"}, {"OriginalFilename", "slatline-demo"}, {"ProductName", "Slatline"},
    {"ProductVersion", "1.0.0.1"},
};

constexpr user::VersionRecord kVersion{
    .id = 1,
    .fileVersion = {1, 0, 0, 1},
    .productVersion = {1, 0, 0, 1},
    .fileOS = user::VOS__WINDOWS32,
    .fileType = user::VFT_APP,
    .language = 0x0409,
    .codePage = 1200,
    .strings = kStrings,
    .stringCount = static_cast<int>(std::size(kStrings)),
};

const user::ResourceRegistrar kRegisterVersion(kVersion);

}  // namespace
