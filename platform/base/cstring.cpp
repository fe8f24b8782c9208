// CString's buffer and substring operations.
#include "platform/base/cstring.h"

#include <algorithm>
#include <cstring>

// Lends out the string's own storage for direct writing, and cuts or searches it by byte offset.
// GetBuffer may pad the text with zero bytes, and ReleaseBuffer must follow, since until then the
// length includes that padding. Left and Right both go through Mid, which clamps the range.
LPTSTR CString::GetBuffer(int minLength) {
    const std::size_t wanted = static_cast<std::size_t>(std::max(minLength, 0));
    if (m_text.size() < wanted) m_text.resize(wanted);
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength) {
    const std::size_t length = newLength < 0 ? std::strlen(m_text.c_str()) : static_cast<std::size_t>(newLength);
    // The min lets the text shrink but not grow: after GetBuffer(10) and a write of "hello",
    // strlen gives 5 and the padding goes.
    m_text.resize(std::min(length, m_text.size()));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Mid(int first, int count) const {
    const std::size_t start = static_cast<std::size_t>(std::clamp(first, 0, GetLength()));
    const std::size_t length = count < 0 ? std::string::npos : static_cast<std::size_t>(count);
    return CString(m_text.substr(start, length));
}

CString CString::Right(int count) const {
    const int length = std::clamp(count, 0, GetLength());
    // For "hello", Right(2) becomes Mid(3), which is "lo"; Right(9) is clamped to 5 and gives the
    // whole text.
    return Mid(GetLength() - length);
}

int CString::Find(char ch, int start) const {
    const auto found = m_text.find(ch, static_cast<std::size_t>(std::max(start, 0)));
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

int CString::Find(LPCTSTR sub, int start) const {
    const auto found = m_text.find(sub ? sub : "", static_cast<std::size_t>(std::max(start, 0)));
    return found == std::string::npos ? -1 : static_cast<int>(found);
}
