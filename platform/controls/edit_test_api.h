// A named window into an edit's internals for tests: its scroll position and
// caret as the view computes them, and its model.
#pragma once

#include <cstddef>

#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/controls/edit_control.h"

namespace controls {

class EditTestApi {
public:
    // `hwnd` must be an edit window.
    explicit EditTestApi(HWND hwnd) : m_edit(EditControl::FromWindow(hwnd)) {}

    bool IsEdit() const { return m_edit != nullptr; }
    int FirstVisibleX() const { return m_edit->View().FirstVisibleX(); }
    std::size_t FirstVisibleLine() const { return m_edit->View().FirstVisibleLine(); }
    POINT CaretPoint() const { return m_edit->View().CaretPoint(); }
    int LineHeight() const { return m_edit->View().LineHeight(); }
    const EditModel& Model() const { return m_edit->Model(); }

private:
    const EditControl* m_edit;
};

}  // namespace controls
