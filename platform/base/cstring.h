// CString: the framework's 8-bit (UTF-8) string value.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/types.h"

#pragma GCC visibility push(default)

// Holds its text in one std::string and takes a null pointer as empty text when constructing,
// assigning, appending or comparing. Lengths and indexes count bytes, not characters: "é" has
// length 2.
class CString {
public:
    CString() = default;
    CString(LPCTSTR text) : m_text(text ? text : "") {}
    CString(std::string_view text) : m_text(text) {}
    CString(const std::string& text) : m_text(text) {}
    // A zero or negative repeat gives empty text; unchecked, -1 would become a huge size.
    CString(char ch, int repeat = 1) : m_text(repeat > 0 ? static_cast<std::size_t>(repeat) : 0, ch) {}

    int GetLength() const { return static_cast<int>(m_text.size()); }
    BOOL IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    // No range check: index must lie from 0 to GetLength(), where the terminating zero is read.
    char GetAt(int index) const { return m_text[static_cast<std::size_t>(index)]; }
    // The pointer belongs to this object and holds only until the text changes or the object goes.
    operator LPCTSTR() const { return m_text.c_str(); }
    const std::string& Str() const { return m_text; }

    // A writable buffer of at least minLength bytes plus the terminating zero;
    // ReleaseBuffer takes the text up to its first zero (or newLength bytes).
    LPTSTR GetBuffer(int minLength);
    void ReleaseBuffer(int newLength = -1);

    CString Left(int count) const;
    CString Mid(int first, int count = -1) const;
    CString Right(int count) const;
    int Find(char ch, int start = 0) const;
    int Find(LPCTSTR sub, int start = 0) const;

    CString& operator=(LPCTSTR text) {
        m_text = text ? text : "";
        return *this;
    }
    CString& operator+=(const CString& other) {
        m_text += other.m_text;
        return *this;
    }
    CString& operator+=(LPCTSTR text) {
        m_text += text ? text : "";
        return *this;
    }
    CString& operator+=(char ch) {
        m_text += ch;
        return *this;
    }
    // The left operand comes by value, so appending to it leaves the caller's string unchanged.
    friend CString operator+(CString a, const CString& b) { return a += b; }
    friend CString operator+(CString a, LPCTSTR b) { return a += b; }
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, LPCTSTR b) { return a.m_text == (b ? b : ""); }

private:
    std::string m_text;
};

#pragma GCC visibility pop
