// Turns the edit's WM_CHAR codes into UTF-8 characters. A character arrives
// either one byte per message (a lead byte, then its continuation bytes) or
// whole in one message (its bytes packed first byte lowest, or its code
// point); the bytes of a split character are held until it is complete.
#pragma once

#include <optional>
#include <string>

#include "platform/base/types.h"

namespace controls {

class CharAssembler {
public:
    // The character complete with this code, if any. A code that cannot
    // continue or start a character drops what was held.
    std::optional<std::string> Feed(WPARAM code);
    void Reset() { m_pending.clear(); }

private:
    std::optional<std::string> FeedByte(unsigned char byte);

    std::string m_pending;
};

// The length of the UTF-8 character that `lead` starts, 0 when it starts none.
int Utf8SequenceLength(unsigned char lead);

}  // namespace controls
