// The monkey's steps: their text form and their random choice.
#include "tests/monkey/monkey_step.h"

#include <array>
#include <climits>
#include <cstdio>
#include <sstream>
#include <string_view>

#include "platform/framework/framework.h"
#include "platform/host/host.h"

namespace monkey {
namespace {

// Turns steps into one-line text and back, and draws random ones. Describe and Parse share one
// table of names and one quoting scheme, so a described step parses back to the same kind, numbers
// and text. RandomStep picks a kind by weighted shares and fills in its fields, taking points and
// row indices from the scene it is given. The randomness comes from the caller's generator, so
// adding, dropping or reordering a draw changes the later steps that a given seed yields.
struct KindName {
    Kind kind;
    const char* name;
};
// Describe and Parse both search this table. A name must be free of spaces, as Parse reads it as
// one word, and a kind left out would print as ?, which Parse refuses.
constexpr KindName kNames[] = {
    {Kind::MouseMove, "move"},
    {Kind::MouseDown, "down"},
    {Kind::MouseUp, "up"},
    {Kind::Click, "click"},
    {Kind::DoubleClick, "dblclick"},
    {Kind::Wheel, "wheel"},
    {Kind::Key, "key"},
    {Kind::Type, "type"},
    {Kind::Paste, "paste"},
    {Kind::CloseBox, "close"},
    {Kind::Wait, "wait"},
    {Kind::BeginEditing, "BeginEditing"},
    {Kind::AddNewItem, "AddNewItem"},
    {Kind::SwapItems, "SwapItems"},
    {Kind::MoveItemUp, "MoveItemUp"},
    {Kind::MoveItemDown, "MoveItemDown"},
    {Kind::SetItemText, "SetItemText"},
    {Kind::SetEditText, "SetEditText"},
    {Kind::SetEditStyle, "SetEditStyle"},
    {Kind::DeleteString, "LB_DELETESTRING"},
    {Kind::InsertString, "LB_INSERTSTRING"},
    {Kind::ResetContent, "LB_RESETCONTENT"},
    {Kind::SetTopIndex, "LB_SETTOPINDEX"},
};

// Texts as C string literals, so that any byte survives a copy and paste.
std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            char hex[5];
            // Line breaks are written this way too, as \x0D\x0A, which keeps a step on one line.
            // The four characters and the terminator fill hex exactly.
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Reverses Quote. Both outer quotes must be there; the size test keeps a lone quote mark from
// counting as both.
std::optional<std::string> Unquote(std::string_view quoted) {
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        if (quoted[i] != '\\') {
            out += quoted[i];
        } else if (i + 1 < quoted.size() - 1 && quoted[i + 1] == 'x' && i + 3 < quoted.size() - 1) {
            // Exactly two digits are read, unlike in C, so \xC3a is the byte C3 followed by the
            // letter a. For "\x41", i moves from the backslash at 1 to the last digit at 4, and
            // the result is A.
            out += static_cast<char>(std::stoi(std::string(quoted.substr(i + 2, 2)), nullptr, 16));
            i += 3;
        } else if (i + 1 < quoted.size() - 1) {
            out += quoted[++i];
        }
    }
    return out;
}

// Both ends are included, and low must not exceed high. The standard leaves the distribution's
// algorithm to the library, so one seed may give other steps with another standard library.
int Pick(std::mt19937_64& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

bool Chance(std::mt19937_64& random, int percent) { return Pick(random, 1, 100) <= percent; }

POINT PointIn(std::mt19937_64& random, const RECT& rect) {
    // An empty rectangle would hand Pick a high below its low, so its corner is returned instead,
    // (0, 0) for an all-zero one. Right and bottom lie just outside the rectangle, hence the - 1
    // below.
    if (rect.right <= rect.left || rect.bottom <= rect.top) return {rect.left, rect.top};
    return {Pick(random, rect.left, rect.right - 1), Pick(random, rect.top, rect.bottom - 1)};
}

// Mostly the list (its rows and the space below them), then the in-place
// controls, then anywhere on or just around the dialog; while the folder
// picker is open, half the time that.
POINT AimedPoint(std::mt19937_64& random, const Scene& scene) {
    if (scene.pickerShown && Chance(random, 50)) return PointIn(random, scene.picker);
    const int roll = Pick(random, 1, 100);
    if (roll <= 60) return PointIn(random, scene.listClient);
    // Rolls of 61 to 75 aim at the in-place controls, two times in three at the edit. With no edit
    // shown they fall through to the area around the dialog, which then gets 40 rolls in 100
    // rather than 25.
    if (roll <= 75 && scene.editShown) return PointIn(random, Pick(random, 0, 2) ? scene.edit : scene.button);
    RECT around = scene.dialog;
    InflateRect(&around, 20, 20);
    return PointIn(random, around);
}

// Text of every kind the keyboard, the clipboard or a program may bring:
// plain, multi-byte, malformed, line breaks, now and then empty.
std::string RandomText(std::mt19937_64& random, int maxPieces) {
    static constexpr std::array<std::string_view, 16> kPieces = {"a",
                                                                 "Z",
                                                                 "7",
                                                                 " ",
                                                                 "/usr",
                                                                 "\xC3\xA9",
                                                                 "\xE2\x82\xAC",
                                                                 "\xF0\x9F\x98\x80",
                                                                 "\xC3",
                                                                 "\x80",
                                                                 "\xED\xA0\x80",
                                                                 "\xC0\xAF",
                                                                 "\r\n",
                                                                 "\t",
                                                                 "&",
                                                                 "\xFF"};
    std::string text;
    const int pieces = Pick(random, 0, maxPieces);
    for (int i = 0; i < pieces; ++i) text += kPieces[static_cast<std::size_t>(Pick(random, 0, kPieces.size() - 1))];
    return text;
}

// Any row index a program may pass: mostly rows, then just outside them,
// now and then the int limits.
int RandomIndex(std::mt19937_64& random, const Scene& scene) {
    const int roll = Pick(random, 1, 100);
    // With 4 rows this gives 0 to 3, and the next line -3 to 7. In an empty list the max keeps the
    // range at 0 to 0.
    if (roll <= 70) return Pick(random, 0, std::max(0, scene.rows - 1));
    if (roll <= 95) return Pick(random, -3, scene.rows + 3);
    return Pick(random, 0, 1) ? INT_MIN : INT_MAX;
}

unsigned RandomKey(std::mt19937_64& random, unsigned& modifiers) {
    static constexpr std::array<unsigned, 20> kKeys = {
        VK_F2,    VK_F2,   VK_DELETE, VK_DELETE, VK_RETURN, VK_ESCAPE, VK_TAB,   VK_UP, VK_DOWN, VK_LEFT,
        VK_RIGHT, VK_HOME, VK_END,    VK_PRIOR,  VK_NEXT,   VK_BACK,   VK_SPACE, 'A',   'C',     'Z'};
    const unsigned key = kKeys[static_cast<std::size_t>(Pick(random, 0, kKeys.size() - 1))];
    const int roll = Pick(random, 1, 100);
    // At most one modifier is held: Alt in 20 of 100 draws, Shift in 10, Control in 8 and none in
    // the other 62.
    modifiers = roll <= 20   ? unsigned{host::kAlt}
                : roll <= 30 ? unsigned{host::kShift}
                : roll <= 38 ? unsigned{host::kControl}
                             : 0u;
    return key;
}

}  // namespace

std::string Describe(const Step& step) {
    std::string name = "?";
    for (const KindName& entry : kNames) {
        if (entry.kind == step.kind) name = entry.name;
    }
    std::ostringstream out;
    // The numbers and the text are written even when the kind has no use for them, since Parse
    // requires them: a click at 40, 12 reads click 40 12 0 "".
    out << name << ' ' << step.a << ' ' << step.b << ' ' << step.c << ' ' << Quote(step.text);
    return out.str();
}

std::optional<Step> Parse(const std::string& line) {
    std::istringstream in(line);
    std::string name;
    Step step;
    if (!(in >> name >> step.a >> step.b >> step.c)) return std::nullopt;
    bool known = false;
    for (const KindName& entry : kNames) {
        if (name == entry.name) {
            step.kind = entry.kind;
            known = true;
        }
    }
    if (!known) return std::nullopt;
    std::string rest;
    // Taken as the rest of the line, because the text may contain spaces. The quotes are needed
    // even for an empty text, and Unquote wants the closing one to end the line.
    std::getline(in, rest);
    const std::size_t quote = rest.find('"');
    if (quote == std::string::npos) return std::nullopt;
    std::optional<std::string> text = Unquote(rest.substr(quote));
    if (!text) return std::nullopt;
    step.text = std::move(*text);
    return step;
}

Step RandomStep(std::mt19937_64& random, const Scene& scene) {
    Step step;
    // Each bound below is a running total out of 1000, so a kind's share is its bound minus the
    // one before: keys get 640 - 390 = 250, the close box 2 and the calls the last 240.
    const int roll = Pick(random, 1, 1000);
    const auto at = [&](Kind kind) {
        const POINT point = AimedPoint(random, scene);
        step.kind = kind;
        step.a = point.x;
        step.b = point.y;
    };
    if (roll <= 120) {
        at(Kind::MouseMove);
    } else if (roll <= 170) {
        at(Kind::MouseDown);
    } else if (roll <= 220) {
        at(Kind::MouseUp);
    } else if (roll <= 320) {
        at(Kind::Click);
    } else if (roll <= 360) {
        at(Kind::DoubleClick);
    } else if (roll <= 390) {
        at(Kind::Wheel);
        step.c = Pick(random, -3, 3) * 120;
    } else if (roll <= 640) {
        unsigned modifiers = 0;
        step.kind = Kind::Key;
        // RandomKey also sets modifiers, so this has to come before step.b is filled.
        step.a = static_cast<int>(RandomKey(random, modifiers));
        step.b = static_cast<int>(modifiers);
    } else if (roll <= 720) {
        step.kind = Kind::Type;
        step.text = RandomText(random, 4);
    } else if (roll <= 735) {
        step.kind = Kind::Paste;
        step.text = RandomText(random, Chance(random, 10) ? 200 : 8);
    } else if (roll <= 737) {
        step.kind = Kind::CloseBox;
    } else if (roll <= 760) {
        step.kind = Kind::Wait;
        step.a = Pick(random, 1, 1000);
    } else {
        // Calls, each as likely as the others.
        static constexpr std::array<Kind, 12> kCalls = {Kind::BeginEditing, Kind::AddNewItem,   Kind::SwapItems,
                                                        Kind::MoveItemUp,   Kind::MoveItemDown, Kind::SetItemText,
                                                        Kind::SetEditText,  Kind::SetEditStyle, Kind::DeleteString,
                                                        Kind::InsertString, Kind::ResetContent, Kind::SetTopIndex};
        step.kind = kCalls[static_cast<std::size_t>(Pick(random, 0, kCalls.size() - 1))];
        // Both indices and the text are filled for each call, whether or not it uses them;
        // SetEditStyle has its a replaced by a style below.
        step.a = RandomIndex(random, scene);
        step.b = RandomIndex(random, scene);
        if (step.kind == Kind::BeginEditing && Chance(random, 20)) step.a = Pick(random, -5, -1);
        if (step.kind == Kind::SetEditStyle) {
            static constexpr std::array<int, 3> kStyles = {0x4000, 0, 0x4000 | 0x0008 /* ES_UPPERCASE */};
            step.a = kStyles[static_cast<std::size_t>(Pick(random, 0, kStyles.size() - 1))];
        }
        // A reset empties the list, so nine in ten become SetTopIndex: of 1000 steps about 2 reset
        // the list and 38 set the top index.
        if (step.kind == Kind::ResetContent && !Chance(random, 10)) step.kind = Kind::SetTopIndex;
        step.text = RandomText(random, 4);
    }
    return step;
}

}  // namespace monkey
