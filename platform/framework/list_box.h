// CListBox: a window of the list-box class, the list box's messages as
// calls, and owner-drawn rows: the parent's WM_DRAWITEM and WM_MEASUREITEM
// for the list come back to DrawItem and MeasureItem.
#pragma once

#include "platform/framework/wnd.h"

#pragma GCC visibility push(default)

class CListBox : public CWnd {
public:
    CListBox() = default;

    // Creates a list-box child of pParentWnd with control id nID.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    using CWnd::Create;

    // Rows ------------------------------------------------------------------------
    // Indexes are 0-based; LB_ERR (-1) answers a bad index.

    int GetCount() const;
    // The row's text; an empty string for a bad index.
    void GetText(int nIndex, CString& rString) const;
    // Copies the row's text with its terminating zero into a buffer of at
    // least GetTextLen(nIndex) + 1 bytes; answers its length.
    int GetText(int nIndex, LPTSTR lpszBuffer) const;
    int GetTextLen(int nIndex) const;
    int AddString(LPCTSTR lpszItem);
    // -1 appends.
    int InsertString(int nIndex, LPCTSTR lpszItem);
    // Answers the number of rows left.
    int DeleteString(UINT nIndex);
    void ResetContent();
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    int GetItemRect(int nIndex, LPRECT lpRect) const;
    // Tells assistive technology that row nIndex, written again in place,
    // has a new text: a row is named by its text.
    void NotifyRowRenamed(int nIndex) const;

    // Selection and scrolling -------------------------------------------------------

    int GetCurSel() const;
    int SetCurSel(int nSelect);
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);

    // Owner-drawn rows ---------------------------------------------------------------

    // Draws one row of an owner-drawn list; the default draws nothing.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    // Sets the row height of an owner-drawn list; the default leaves it.
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    // WM_DRAWITEM and WM_MEASUREITEM go to DrawItem and MeasureItem (answer
    // TRUE); everything else to CWnd's reflected entries.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    SLATLINE_DECLARE_RUNTIME_CLASS(CListBox)
};

#pragma GCC visibility pop
