// The folder list's file format: one row a line, the row's bytes as they
// stand (UTF-8 as typed). Each row is followed by "\n". A read also takes
// "\r\n" and a lone "\r" as line ends, so a file edited by hand elsewhere
// reads as it shows there, and leaves empty lines out. A row therefore never
// holds "\n", "\r" or a NUL byte and is never empty: such a row could not be
// read back as it was, so it is refused with the reason instead.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace folder_list {

// No file larger than this is read, and no save makes one: a folder list
// this large is not one the program wrote, and reading it whole must not
// take the machine's memory.
inline constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
// The longest row, in bytes: the longest path the system takes.
inline constexpr std::size_t kMaxRowBytes = 4096;

// Why `row` cannot be kept in the file, as the end of a sentence ("holds a
// line break"); empty when it can.
std::string RowProblem(std::string_view row);

// The file's text for `rows`, or the reason it cannot be made (a row that
// cannot be kept, or more than kMaxFileBytes in all).
struct EncodedRows {
    std::string text;
    std::string problem;
};
EncodedRows EncodeRows(const std::vector<std::string>& rows);

// The rows of a file's text, or the reason it is not a folder list (a NUL
// byte, a line longer than kMaxRowBytes).
struct DecodedRows {
    std::vector<std::string> rows;
    std::string problem;
};
DecodedRows DecodeRows(std::string_view text);

}  // namespace folder_list
