// The scenario parser: one step a line, words separated by blanks, `#`
// comments, the first error reported with its line.
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/scenario/scenario.h"

namespace scenario {
namespace {

// Turns scenario text into steps by cutting it into lines, splitting each line into words and
// giving the words to a parser that picks a step kind by the first word. Failure travels as a
// value: the helpers return either a result or a message string, and the outer loop adds the line
// number to the first message and stops. The words are views into the caller's text, while the
// finished steps own their strings, so a parsed scenario does not depend on that text.
inline constexpr long kCoordinateLimit = 100000;
// The accepted range is also spelt out in the message for a bad wait, so the two have to change
// together. The same holds for the notch limit and the message for bad notches.
inline constexpr long kWaitLimitMs = 600000;
inline constexpr long kWheelNotchLimit = 100;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Runs of blanks count as one separator and no word is ever empty, so callers may read the first
// character of a word unchecked. A line of blanks gives no words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsBlank(line[at])) ++at;
        const std::size_t start = at;
        while (at < line.size() && !IsBlank(line[at])) ++at;
        if (at > start) words.push_back(line.substr(start, at - start));
    }
    return words;
}

// The whole word has to be a decimal number from low to high, both included. "12x" fails because
// reading stops before the end of the word, "+5" because from_chars takes no plus sign, and a
// number too large for long through the error code.
std::optional<long> Number(std::string_view word, long low, long high) {
    long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || value < low || value > high) return std::nullopt;
    return value;
}

// The name becomes part of a file name. A slash is not among the allowed characters, so the name
// stays one path component, and the ban on a leading dot rules out "." and "..".
bool IsShotName(std::string_view name) {
    if (name.empty() || name[0] == '.' || name[0] == '-') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// One line's words after the command word, turned into a step.
class LineParser {
public:
    // Needs at least one word, as the command is read from the first one without a check. Only
    // views are kept, so the text behind the line must outlive the parser.
    LineParser(std::string_view line, std::vector<std::string_view> words) : m_line(line), m_words(std::move(words)) {}

    std::variant<Action, std::string> Parse() const;

private:
    std::string_view Command() const { return m_words[0]; }
    std::variant<Action, std::string> Points(std::size_t count) const;
    std::variant<Action, std::string> WheelTurn() const;
    // The point of the words at `first` and `first + 1`, or what is wrong with them.
    std::variant<POINT, std::string> PointAt(std::size_t first) const;
    std::variant<Action, std::string> Rest() const;
    std::variant<Action, std::string> Single() const;

    std::string_view m_line;
    std::vector<std::string_view> m_words;
};

std::variant<Action, std::string> LineParser::Parse() const {
    const std::string_view command = Command();
    if (command == "click" || command == "doubleclick" || command == "move" || command == "down" || command == "up")
        return Points(1);
    if (command == "drag") return Points(2);
    if (command == "wheel") return WheelTurn();
    if (command == "type") return Rest();
    if (command == "key" || command == "wait" || command == "shot") return Single();
    return "unknown step '" + std::string(command) + "'";
}

// Callers check the word count first; both words are read here without a bounds check.
std::variant<POINT, std::string> LineParser::PointAt(std::size_t first) const {
    POINT point{};
    for (std::size_t i = first; i < first + 2; ++i) {
        const auto value = Number(m_words[i], -kCoordinateLimit, kCoordinateLimit);
        if (!value) return "bad coordinate '" + std::string(m_words[i]) + "'";
        (i == first ? point.x : point.y) = static_cast<LONG>(*value);
    }
    return point;
}

std::variant<Action, std::string> LineParser::WheelTurn() const {
    if (m_words.size() != 4) return std::string("wheel takes X Y NOTCHES");
    auto at = PointAt(1);
    if (auto* error = std::get_if<std::string>(&at)) return *error;
    const auto notches = Number(m_words[3], -kWheelNotchLimit, kWheelNotchLimit);
    // Zero is refused although it lies within the range. The test for a missing value comes first,
    // since only a present one may be read.
    if (!notches || *notches == 0) return "bad notches '" + std::string(m_words[3]) + "' (-100 to 100, not 0)";
    return Wheel{std::get<POINT>(at), static_cast<int>(*notches)};
}

std::variant<Action, std::string> LineParser::Points(std::size_t count) const {
    // One command word plus two words per point: 3 words for a click, 5 for a drag. A comment
    // after the coordinates therefore counts as surplus words and is an error.
    if (m_words.size() != 1 + 2 * count) {
        return std::string(Command()) + (count == 1 ? " takes X Y" : " takes X1 Y1 X2 Y2");
    }
    POINT points[2]{};
    for (std::size_t i = 0; i < count; ++i) {
        // The first point starts at word 1 and the second, for a drag, at word 3.
        auto point = PointAt(1 + 2 * i);
        if (auto* error = std::get_if<std::string>(&point)) return *error;
        points[i] = std::get<POINT>(point);
    }
    if (Command() == "click") return Click{points[0]};
    if (Command() == "doubleclick") return DoubleClick{points[0]};
    if (Command() == "move") return Move{points[0]};
    if (Command() == "down") return ButtonDown{points[0]};
    if (Command() == "up") return ButtonUp{points[0]};
    // What is left is the drag, the one command that comes here with a count of 2; with a count of
    // 1 the second point would be all zeros.
    return Drag{points[0], points[1]};
}

// `type` keeps everything after the one blank that follows it, blanks included.
std::variant<Action, std::string> LineParser::Rest() const {
    // Four letters and one blank are skipped. The command is the first word, so the first match is
    // the command itself, even if the text contains "type" again. For "type  a", with two blanks,
    // the text is " a".
    const std::size_t start = m_line.find("type") + 5;
    if (m_words.size() < 2 || start > m_line.size()) return std::string("type takes the text to type");
    return Type{std::string(m_line.substr(start))};
}

std::variant<Action, std::string> LineParser::Single() const {
    if (m_words.size() != 2) return std::string(Command()) + " takes one word";
    const std::string_view word = m_words[1];
    if (Command() == "key") {
        if (auto key = ParseKey(word)) return Press{*key};
        return "unknown key '" + std::string(word) + "'";
    }
    if (Command() == "wait") {
        if (auto ms = Number(word, 0, kWaitLimitMs)) return Wait{static_cast<unsigned>(*ms)};
        return "bad wait '" + std::string(word) + "' (milliseconds, 0 to 600000)";
    }
    if (!IsShotName(word)) return "bad shot name '" + std::string(word) + "' (letters, digits, _ - .)";
    return Shot{std::string(word)};
}

// Lines may end in CR LF. A carriage return is not a blank here, so it would otherwise stick to
// the last word, making "2\r" a bad coordinate, or end up in typed text.
std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

std::variant<Scenario, ParseError> Parse(std::string_view text) {
    Scenario parsed;
    std::set<std::string> shotNames;
    int lineNumber = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // Without a further newline find gives npos, which min turns into the text's length; the
        // next start then lies past the end and the loop stops. A newline at the very end adds no
        // extra line.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = WithoutCarriageReturn(text.substr(at, end - at));
        at = end + 1;
        // Counted before blank and comment lines are skipped, so the numbers match what an editor
        // shows.
        ++lineNumber;
        std::vector<std::string_view> words = Words(line);
        if (words.empty() || words[0][0] == '#') continue;
        auto result = LineParser(line, std::move(words)).Parse();
        if (auto* message = std::get_if<std::string>(&result)) return ParseError{lineNumber, *message};
        Action action = std::get<Action>(std::move(result));
        // insert reports false in second for a name already seen. Two shots of one name would be
        // written to the same file, the later over the earlier. Names differing only in case count
        // as different.
        if (const auto* shot = std::get_if<Shot>(&action); shot && !shotNames.insert(shot->name).second) {
            return ParseError{lineNumber, "shot name '" + shot->name + "' used twice"};
        }
        parsed.steps.push_back({lineNumber, std::move(action)});
    }
    return parsed;
}

std::variant<Scenario, ParseError> ParseFile(const std::string& path) {
    // Binary mode leaves line ends as they are in the file; Parse deals with carriage returns
    // itself.
    std::ifstream file(path, std::ios::binary);
    if (!file) return ParseError{0, "cannot read " + path};
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str());
}

}  // namespace scenario
