// The UTF-8 helpers and the edit's caret rules on any bytes: boundaries stay
// in the text and on lead bytes, decoding always moves on, truncation never
// splits a character, and every stop the rules give is one they accept.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/utf8.h"
#include "platform/controls/edit_text.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string reencoded;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t before = offset;
        const char32_t value = utf8::Decode(text, offset);
        Check(offset > before && offset <= text.size());
        Check(value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF));
        utf8::Append(reencoded, value);
    }
    // Re-encoded text is well formed: it decodes to itself.
    std::string twice;
    for (std::size_t offset = 0; offset < reencoded.size();) utf8::Append(twice, utf8::Decode(reencoded, offset));
    Check(twice == reencoded);

    namespace et = controls::edit_text;
    for (std::size_t offset = 0; offset <= text.size() + 1; ++offset) {
        const std::size_t next = utf8::NextBoundary(text, offset);
        const std::size_t previous = utf8::PreviousBoundary(text, offset);
        Check(next <= text.size() && (offset >= text.size() || next > offset));
        Check(previous <= offset && (offset == 0 || previous < std::min(offset, text.size()) || text.empty()));
        const std::size_t snapped = et::SnapToStop(text, offset);
        Check(snapped <= std::min(offset, text.size()) && et::SnapToStop(text, snapped) == snapped);
        for (const std::size_t stop : {et::NextStop(text, snapped), et::PreviousStop(text, snapped),
                                       et::NextWordStart(text, snapped), et::PreviousWordStart(text, snapped)}) {
            Check(stop <= text.size() && et::SnapToStop(text, stop) == stop);
        }
        const et::Span word = et::WordAt(text, offset);
        Check(word.start <= word.end && word.end <= text.size());
    }
    char buffer[8];
    const std::size_t copied = utf8::CopyTruncated(text, buffer, sizeof buffer);
    Check(copied < sizeof buffer && buffer[copied] == '\0' &&
          text.substr(0, copied) == std::string_view(buffer, copied));
    Check(copied == text.size() || copied == 0 || utf8::IsLeadByte(static_cast<unsigned char>(text[copied])));
    return 0;
}
