#include "platform/access/object_paths.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace accessibility {

std::string PathOf(const Node& node) {
    if (node.IsApplication()) return kRootPath;
    std::string path = std::string(kPathPrefix) + "/w" + std::to_string(node.hwnd.Value());
    if (node.item != user::kWindowItem) path += "_" + std::to_string(node.item);
    return path;
}

std::optional<Node> NodeAt(const char* path) {
    if (!path) return std::nullopt;
    std::string_view rest(path);
    if (rest == kRootPath) return Node{};
    if (!rest.starts_with(std::string(kPathPrefix) + "/w")) return std::nullopt;
    rest.remove_prefix(std::strlen(kPathPrefix) + 2);
    std::uint32_t handle = 0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), handle);
    if (error != std::errc() || !IsWindow(HWND::FromValue(handle))) return std::nullopt;
    Node node{HWND::FromValue(handle)};
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    if (rest.empty()) return node;
    if (rest.front() != '_') return std::nullopt;
    rest.remove_prefix(1);
    auto [itemEnd, itemError] = std::from_chars(rest.data(), rest.data() + rest.size(), node.item);
    if (itemError != std::errc() || itemEnd != rest.data() + rest.size() || node.item < 0) return std::nullopt;
    return node;
}

}  // namespace accessibility
