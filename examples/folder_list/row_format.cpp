// The folder list's file format: rows to text and back, refusing what would
// not come back as it went.
#include "row_format.h"

namespace folder_list {
namespace {

std::string RowNumber(std::size_t index) { return "row " + std::to_string(index + 1); }
std::string LineNumber(std::size_t index) { return "line " + std::to_string(index + 1); }
std::string Bytes(std::size_t count) { return std::to_string(count) + " bytes"; }

}  // namespace

std::string RowProblem(std::string_view row) {
    if (row.empty()) return "is empty";
    if (row.find_first_of("\r\n") != std::string_view::npos) return "holds a line break";
    if (row.find('\0') != std::string_view::npos) return "holds a NUL byte";
    if (row.size() > kMaxRowBytes) return "is longer than " + Bytes(kMaxRowBytes);
    return {};
}

EncodedRows EncodeRows(const std::vector<std::string>& rows) {
    EncodedRows encoded;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const std::string problem = RowProblem(rows[index]);
        if (!problem.empty()) return {{}, RowNumber(index) + " " + problem};
        encoded.text += rows[index];
        encoded.text += '\n';
        if (encoded.text.size() > kMaxFileBytes) return {{}, "the rows take more than " + Bytes(kMaxFileBytes)};
    }
    return encoded;
}

DecodedRows DecodeRows(std::string_view text) {
    DecodedRows decoded;
    std::size_t lineIndex = 0;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        if (line.find('\0') != std::string_view::npos) return {{}, LineNumber(lineIndex) + " holds a NUL byte"};
        if (line.size() > kMaxRowBytes) {
            return {{}, LineNumber(lineIndex) + " is longer than " + Bytes(kMaxRowBytes)};
        }
        if (!line.empty()) decoded.rows.emplace_back(line);
        if (end == std::string_view::npos) break;
        // "\r\n" is one line end; "\r" and "\n" alone are one each.
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
        ++lineIndex;
    }
    return decoded;
}

}  // namespace folder_list
