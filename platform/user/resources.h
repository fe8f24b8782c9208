// The program's resources: typed constexpr records (dialog templates, icon
// groups, the version record) that the resource module registers before main
// through registrar objects, looked up by integer id.
#pragma once

#include "platform/base/types.h"
#include "platform/user/user.h"

#pragma GCC visibility push(default)

namespace user {

// Icons -------------------------------------------------------------------------

// One square picture: `size` rows of `size` characters, each a hexadecimal
// digit ('0'-'9', 'A'-'F', either case) naming a colour of the group's
// 16-colour palette, or '.' for a transparent pixel.
struct IconImage {
    int size = 0;
    const char* const* rows = nullptr;
};

// An icon group: the standard 32 x 32 image and the small 16 x 16 one. A null
// palette means the standard 16-colour palette (black, maroon, green, olive,
// navy, purple, teal, silver, grey, red, lime, yellow, blue, fuchsia, aqua,
// white).
struct IconGroup {
    UINT id = 0;
    IconImage large;
    IconImage small;
    const COLORREF* palette = nullptr;
};

// The standard 16-colour palette, index 0 to 15.
const COLORREF* StandardPalette();

// The version record ------------------------------------------------------------

inline constexpr DWORD VOS__WINDOWS32 = 0x00000004;
inline constexpr DWORD VFT_APP = 0x00000001;
inline constexpr DWORD VS_FFI_FILEFLAGSMASK = 0x0000003F;

struct VersionString {
    LPCSTR key = "";
    LPCSTR value = "";
};

struct VersionRecord {
    UINT id = 1;
    WORD fileVersion[4] = {};  // Major, minor, build, revision.
    WORD productVersion[4] = {};
    DWORD fileFlagsMask = VS_FFI_FILEFLAGSMASK;
    DWORD fileFlags = 0;
    DWORD fileOS = VOS__WINDOWS32;
    DWORD fileType = VFT_APP;
    DWORD fileSubtype = 0;
    WORD language = 0x0409;  // The string block's locale and code page.
    WORD codePage = 1200;
    const VersionString* strings = nullptr;
    int stringCount = 0;
};

// Registration ------------------------------------------------------------------

// Registers one record for as long as the registrar lives; the record must
// outlive it. The resource module keeps registrars as static objects, so the
// records are there before main. An id registered twice is a programming
// error.
class ResourceRegistrar {
public:
    ResourceRegistrar(UINT id, const DialogTemplate& dialogTemplate);
    explicit ResourceRegistrar(const IconGroup& icon);
    explicit ResourceRegistrar(const VersionRecord& version);
    ~ResourceRegistrar();
    ResourceRegistrar(const ResourceRegistrar&) = delete;
    ResourceRegistrar& operator=(const ResourceRegistrar&) = delete;

private:
    LPCSTR m_type;
    UINT m_id;
};

// Lookups -----------------------------------------------------------------------

// The record of a name: an integer id (MAKEINTRESOURCE) or its "#123"
// spelling; null when none is registered.
const DialogTemplate* FindDialogTemplate(UINT id);
const IconGroup* FindIconGroup(UINT id);
const VersionRecord* FindVersionRecord(UINT id);
// Whether a record of this type (RT_DIALOG, RT_GROUP_ICON, RT_VERSION) and
// name is registered.
bool HasResource(LPCSTR name, LPCSTR type);
// The integer id of a resource name, 0 for a name that is not an id.
UINT ResourceId(LPCSTR name);

// An icon from one image of a group (the large one for LoadIconA); null when
// the picture is malformed. The caller owns the icon.
HICON CreateIconFromImage(const IconImage& image, const COLORREF* palette);

}  // namespace user

#pragma GCC visibility pop
