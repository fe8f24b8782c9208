// Natural order: one key per name, sorted as bytes.
#include "platform/shell/natural_order.h"

#include <algorithm>
#include <cctype>

namespace shell {
namespace {

// Bytes of UTF-8 sequences compare as they are; only ASCII letters fold.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

// Letters fold to lower case; a run of digits becomes a mark that sorts as
// a digit does among the other characters, the run's length without its
// leading zeros in two bytes, then those digits, so that a longer number
// sorts after a shorter one. The name itself follows a zero byte (which no
// name holds) and settles names equal but for case or leading zeros.
std::string NaturalKey(std::string_view name) {
    // At most four bytes of key a byte of name (a run of one digit), then the name.
    std::string key(name.size() * 5 + 1, '\0');
    char* out = key.data();
    for (std::size_t i = 0; i < name.size();) {
        if (!IsDigit(name[i])) {
            *out++ = AsciiLower(name[i++]);
            continue;
        }
        std::size_t end = i;
        while (end < name.size() && IsDigit(name[end])) ++end;
        while (end - i > 1 && name[i] == '0') ++i;
        const std::size_t length = end - i;
        *out++ = '0';
        *out++ = static_cast<char>((length >> 8) & 0xFF);
        *out++ = static_cast<char>(length & 0xFF);
        out = std::copy(name.begin() + static_cast<std::ptrdiff_t>(i), name.begin() + static_cast<std::ptrdiff_t>(end),
                        out);
        i = end;
    }
    *out++ = '\0';
    out = std::copy(name.begin(), name.end(), out);
    key.resize(static_cast<std::size_t>(out - key.data()));
    return key;
}

bool NaturalLess(std::string_view a, std::string_view b) { return NaturalKey(a) < NaturalKey(b); }

FolderList::FolderList(std::vector<Folder> folders, bool sortByName) : m_folders(std::move(folders)) {
    if (!sortByName) return;
    m_keys.reserve(m_folders.size());
    for (std::size_t i = 0; i < m_folders.size(); ++i)
        m_keys.emplace_back(NaturalKey(m_folders[i].displayName), static_cast<std::uint32_t>(i));
}

std::vector<Folder> FolderList::TakeNext(std::size_t count) {
    const std::size_t end = m_next + std::min(count, m_folders.size() - m_next);
    if (end > m_ordered && !m_keys.empty()) {
        const auto from = m_keys.begin() + static_cast<std::ptrdiff_t>(m_ordered);
        const auto upTo = m_keys.begin() + static_cast<std::ptrdiff_t>(end);
        // The first batch: the smallest keys to the front, then in order.
        // Any later one: all the rest in order, which the front already precedes.
        if (m_ordered == 0 && end < m_keys.size()) {
            std::nth_element(from, upTo, m_keys.end());
            std::sort(from, upTo);
            m_ordered = end;
        } else {
            std::sort(from, m_keys.end());
            m_ordered = m_keys.size();
        }
    }
    std::vector<Folder> taken;
    taken.reserve(end - m_next);
    for (; m_next < end; ++m_next)
        taken.push_back(std::move(m_folders[m_keys.empty() ? m_next : m_keys[m_next].second]));
    return taken;
}

}  // namespace shell
