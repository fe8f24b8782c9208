// Reads a fuzzer's bytes as a stream of small choices, so one input drives a
// sequence of operations; past the end every read answers 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool Empty() const { return m_offset >= m_size; }
    std::uint8_t Byte() { return m_offset < m_size ? m_data[m_offset++] : 0; }
    int Int() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = (value << 8) | Byte();
        return static_cast<int>(value);
    }
    // A small number, mostly below `limit`.
    int Small(int limit) { return limit > 0 ? Byte() % limit : 0; }
    std::string Text(std::size_t maxLength) {
        const std::size_t length = Byte() % (maxLength + 1);
        std::string text;
        while (text.size() < length && !Empty()) text += static_cast<char>(Byte());
        return text;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_offset = 0;
};

}  // namespace fuzz
