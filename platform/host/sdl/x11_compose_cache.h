// A cache for the X library's Compose table, which maps dead keys and Compose
// sequences to characters. The display library opens the X input method as
// it starts, and the X library then parses the locale's whole table (half a
// megabyte of text, about ten milliseconds) on every start. It can keep the
// parsed table in a folder of the user's and map it at the next start, but
// finds such a folder only when XCOMPOSECACHE names one or ~/.compose-cache
// exists. The host offers a folder of its own in the user's cache.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace host::sdl {

// What decides whether and where the table may be cached: the environment's
// HOME, XDG_CACHE_HOME and XCOMPOSECACHE (null when unset) and who runs.
struct ComposeCacheSetting {
    const char* home = nullptr;
    const char* cacheHome = nullptr;
    const char* composeCache = nullptr;
    uid_t user = 0;
    bool privilegesChanged = false;  // Set-user-ID or set-group-ID.

    static ComposeCacheSetting FromEnvironment();
};

// The folder to offer the X library: "slatline/compose" in the user's cache
// folder. None when the user has chosen (XCOMPOSECACHE set, or
// ~/.compose-cache present), without a home, and for root or a program
// started with changed privileges, whose caches the X library never uses.
std::optional<std::string> ComposeCacheFolder(const ComposeCacheSetting& setting);

// Offers `folder` for as long as the scope lives: makes it (private to the
// user, as the X library requires) and names it in XCOMPOSECACHE. The scope
// then takes the name out of the environment again, so that programs started
// later see the user's own setting. Offers nothing when the folder cannot be
// made or is not the user's alone.
class ComposeCacheScope {
public:
    explicit ComposeCacheScope(const std::optional<std::string>& folder);
    ~ComposeCacheScope();
    ComposeCacheScope(const ComposeCacheScope&) = delete;
    ComposeCacheScope& operator=(const ComposeCacheScope&) = delete;

    bool Offered() const { return m_offered; }

private:
    bool m_offered = false;
};

}  // namespace host::sdl
