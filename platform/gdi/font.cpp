// Font objects: a logical font and, found on first use, its face.
#include "platform/gdi/text_run.h"

namespace gdi {

FontFace* FaceOf(FontObject& font) {
    // The flag is tested rather than the pointer, so a look-up that found no face is remembered
    // too and not repeated.
    if (!font.faceLooked) {
        font.face = State().Fonts().FaceFor(font.logFont);
        font.faceLooked = true;
    }
    return font.face;
}

FontObject* SelectedFont(const DeviceContext& dc) {
    EngineState& state = State();
    if (auto* font = state.Resolve<FontObject>(dc.attributes.font)) return font;
    return state.Resolve<FontObject>(state.Stock(SYSTEM_FONT));
}

}  // namespace gdi

HFONT CreateFontIndirectA(const LOGFONTA* font) {
    if (!font) return nullptr;
    gdi::FontObject object{*font};
    // Ends the copied name within its array: a caller's name that fills all 32 bytes is cut to 31
    // characters.
    object.logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    return GdiHandleCast<HFONT>(gdi::State().AddObject(std::move(object)));
}
