// The mnemonic a text marks with '&' ("&&" is a plain ampersand): dialog
// controls and menu items both pick theirs this way.
#pragma once

#include <cctype>
#include <cstddef>
#include <string_view>

namespace user {

// The letter after a single ampersand, lower case; 0 when there is none.
inline char MnemonicOf(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
        ++i;
    }
    return 0;
}

}  // namespace user
