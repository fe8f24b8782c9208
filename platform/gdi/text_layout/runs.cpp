#include "platform/gdi/text_layout/runs.h"

namespace gdi::text_layout {

namespace {

bool Neutral(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// The cluster's script: its first character's that belongs to one.
hb_script_t ScriptOf(const std::u32string& chars, std::size_t start, std::size_t end) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    for (std::size_t i = start; i < end; ++i) {
        const hb_script_t script = hb_unicode_script(unicode, chars[i]);
        if (!Neutral(script)) return script;
    }
    return HB_SCRIPT_COMMON;
}

// Spaces and punctuation stay in the face of the text around them where it
// has them, so a run of another script is not cut at every space; but not
// in a face of colour pictures, whose spaces are as wide as its pictures.
FontFace* FaceOf(FontFace& line, FontFace* previous, char32_t first, hb_script_t script) {
    if (previous && Neutral(script) && previous->PixelScale() == 1.0 && previous->Has(first)) return previous;
    if (FontFace* face = line.FaceHaving(first)) return face;
    return &line;
}

}  // namespace

std::vector<ShapingRun> SplitRuns(FontFace& face, const DecodedText& text, const std::vector<std::size_t>& graphemes,
                                  const std::vector<std::uint8_t>& levels) {
    std::vector<ShapingRun> runs;
    for (std::size_t g = 0; g + 1 < graphemes.size(); ++g) {
        const std::size_t start = graphemes[g];
        const std::size_t end = graphemes[g + 1];
        const hb_script_t script = ScriptOf(text.chars, start, end);
        FontFace* previous = runs.empty() ? nullptr : runs.back().face;
        FontFace* chosen = FaceOf(face, previous, text.chars[start], script);
        // A level may change inside a cluster only through explicit controls;
        // the run then takes the cluster's first level.
        const std::uint8_t level = levels[start];
        if (!runs.empty()) {
            ShapingRun& run = runs.back();
            if (run.level == level && run.face == chosen &&
                (Neutral(script) || Neutral(run.script) || run.script == script)) {
                if (Neutral(run.script)) run.script = script;
                run.end = end;
                continue;
            }
        }
        runs.push_back({start, end, level, script, chosen});
    }
    return runs;
}

}  // namespace gdi::text_layout
