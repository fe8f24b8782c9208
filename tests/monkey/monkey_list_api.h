// Reaches the list's protected editing state for the monkey's checks.
#pragma once

#include "inplace/in_place_button.h"
#include "inplace/in_place_edit.h"
#include "listctrl/slatline.h"

// Holds only a reference, so the list must outlive it. Every accessor reads the list's state at
// the moment of the call, so values differ before and after a step.
class SlatlineTestApi {
public:
    explicit SlatlineTestApi(CSlatline& list) : m_list(list) {}
    int EditItem() const { return m_list.EditedRow(); }
    int Current() const { return m_list.m_nCurrent; }
    int Last() const { return m_list.m_nLast; }
    DWORD EditStyle() const { return m_list.m_dwEditStyle; }
    // Without an edit object the answer is a null handle.
    HWND Edit() const { return m_list.m_pEdit ? m_list.m_pEdit->GetSafeHwnd() : HWND(); }
    HWND Button() const { return m_list.m_pBrowseButton ? m_list.m_pBrowseButton->GetSafeHwnd() : HWND(); }

private:
    CSlatline& m_list;
};
