// The version record: the project's version (1.0.0.1), an application for
// the 32-bit platform, one US English string block.
#include "platform/user/resources.h"
#include "slatline_version.h"

namespace {

// Holds the program's version as constant data and registers it during static initialisation. The
// texts here and the numbers in the record both come from slatline_version.h, so a new version is
// entered in one place.
constexpr user::VersionString kStrings[] = {
    {"CompanyName", "Slatline"},
    {"FileDescription", "Slatline Demo"},
    {"FileVersion", slatline::kVersionText},
    {"InternalName", "slatline-demo"},
    {"OriginalFilename", "slatline-demo"},
    {"ProductName", "Slatline"},
    {"ProductVersion", slatline::kVersionText},
};

// The record points at the string table above, whose length is taken from the array, so an added
// string is counted by itself.
constexpr user::VersionRecord kVersion{
    .id = 1,
    .fileVersion = {slatline::kVersion[0], slatline::kVersion[1], slatline::kVersion[2], slatline::kVersion[3]},
    .productVersion = {slatline::kVersion[0], slatline::kVersion[1], slatline::kVersion[2], slatline::kVersion[3]},
    .fileOS = user::VOS__WINDOWS32,
    .fileType = user::VFT_APP,
    .language = 0x0409,
    .codePage = 1200,
    .strings = kStrings,
    .stringCount = static_cast<int>(std::size(kStrings)),
};

const user::ResourceRegistrar kRegisterVersion(kVersion);

}  // namespace
