// CEdit: a window of the edit class.
#pragma once

#include "platform/framework/wnd.h"

class CEdit : public CWnd {
public:
    CEdit() = default;

    // Creates an edit child of pParentWnd with control id nID.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    using CWnd::Create;

    // Selects characters nStartChar to nEndChar (-1: to the end).
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    // The selection: start in the low word, end in the high word.
    DWORD GetSel() const;
    void GetSel(int& nStartChar, int& nEndChar) const;
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    void SetMargins(UINT nLeft, UINT nRight);
    DWORD GetMargins() const;
    void LimitText(int nChars = 0);
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    BOOL Undo();
    void Clear();
    void Copy();
    void Cut();
    void Paste();

    SLATLINE_DECLARE_RUNTIME_CLASS(CEdit)
};
