// Assembling typed characters from WM_CHAR codes, a byte at a time or whole.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/controls/edit_char_input.h"

namespace controls {
namespace {

// What a run of codes types, one entry per completed character.
std::vector<std::string> Typed(std::initializer_list<WPARAM> codes) {
    CharAssembler assembler;
    std::vector<std::string> typed;
    for (WPARAM code : codes) {
        if (auto character = assembler.Feed(code)) typed.push_back(*character);
    }
    return typed;
}

TEST(CharAssembler, CompletesCharactersWhicheverWayTheyArrive) {
    using Chars = std::vector<std::string>;
    EXPECT_EQ(Typed({'a', 'b'}), (Chars{"a", "b"}));
    EXPECT_EQ(Typed({0xC3, 0xA9}), (Chars{"\xC3\xA9"}));                    // "é" a byte at a time.
    EXPECT_EQ(Typed({0xE2, 0x82, 0xAC, 'x'}), (Chars{"\xE2\x82\xAC", "x"}));  // "€" then "x".
    EXPECT_EQ(Typed({0xA9C3}), (Chars{"\xC3\xA9"}));                        // Packed, first byte lowest.
    EXPECT_EQ(Typed({0x1F600}), (Chars{"\xF0\x9F\x98\x80"}));               // A code point.
}

TEST(CharAssembler, DropsBrokenSequences) {
    using Chars = std::vector<std::string>;
    EXPECT_EQ(Typed({0xA9}), Chars{});               // A continuation with no lead.
    EXPECT_EQ(Typed({0xC3, 'z'}), (Chars{"z"}));     // A lead cut short by a plain character.
    EXPECT_EQ(Typed({0xE2, 0x82, 0xC3, 0xA9}), (Chars{"\xC3\xA9"}));
    EXPECT_EQ(Typed({0xD800}), Chars{});             // A lone surrogate is no character.
}

}  // namespace
}  // namespace controls
