// CSlatline: a list box whose rows the control draws itself and whose rows
// the user edits in place (with an optional "..." browse button), reorders by
// drag-and-drop or Alt+arrows, deletes and appends. The host list box is the
// only store of rows; the control keeps no copy of them.
//
// The class spans a few files by concern: slatline_items.cpp (row
// operations), slatline_setup.cpp (window set-up and in-place children),
// slatline_input.cpp (keyboard, mouse, drag-and-drop), slatline_drawing.cpp
// (rows) and slatline_editing.cpp (the in-place edit cycle, whose states
// edit_session.h draws).
#pragma once

#include "listctrl/edit_session.h"
#include "platform/framework/framework.h"

#pragma GCC visibility push(default)

class CInPlaceEdit;
class CInPlaceButton;
struct IPC_NOTIFY;

// In the edit-style word: show the "..." browse button beside the edit.
inline constexpr DWORD SLS_BROWSEBUTTON = 0x4000;
// Item data that makes a row draw as the placeholder "--- Last Item".
inline constexpr DWORD SL_LASTITEM_DATA = 0x45424558;

class CSlatline : public CDragListBox {
public:
    // The control has no window yet: give it one with Create, or attach it to
    // an existing list box (data exchange, SubclassWindow); its in-place
    // children come with the window.
    CSlatline();
    // Deletes the in-place children.
    ~CSlatline() override;

    // Row operations ---------------------------------------------------------

    // Rewrites row nIndex with the text and item data, without drawing the
    // list while the row is briefly missing. The row operations change
    // nothing for an index outside the rows.
    void ReplaceItem(int nIndex, LPCTSTR lpszItem, DWORD_PTR dwItemData);
    // Rewrites the row's text; the row keeps its item data.
    void SetItemText(int nIndex, LPCTSTR lpszItem);
    // Exchanges two rows (text and item data), the lower index rewritten
    // first; the current row and an open edit go with their rows.
    void SwapItems(int nFirst, int nSecond);
    // Move the row one place and select it there; outside the valid range
    // (-1, the first row up, the last row down) nothing changes. Both answer
    // the index they were given.
    int MoveItemUp(int nItem);
    int MoveItemDown(int nItem);

    // Set-up -----------------------------------------------------------------

    // Replaces the edit-style word (edit style bits | SLS_BROWSEBUTTON) and
    // re-creates the in-place children with it. Before the control has a
    // window only the word is stored; during an edit, the edit first ends as
    // a loss of focus ends it. Called from a hook, while an in-place control
    // is still inside its handler, the children are kept and the edit is
    // restyled instead.
    void SetEditStyle(DWORD dwStyle);

    // Editing ----------------------------------------------------------------

    // Starts editing row nItem (-1: the current row; past the last row: a new
    // empty row appended at the end). Nothing happens while editing is off,
    // during an edit, for -1 with no current row, for an index below -1, or
    // when the list is too narrow to show the edit. A drag under way is
    // cancelled first.
    void BeginEditing(int nItem);
    // Appends an empty row and edits it.
    void AddNewItem();
    // Puts text into the running edit and gives it the focus, the caret at
    // the end; nothing happens when no edit is shown.
    void SetEditText(const CString& strText);

protected:
    // Hooks for subclasses ---------------------------------------------------

    // Before F2 or a double-click starts editing nItem; FALSE prevents it.
    virtual BOOL OnBeginEditing(int nItem);
    // When the user ends the edit of nItem. With bEscape FALSE: TRUE keeps the
    // text, FALSE discards it. With bEscape TRUE the answer is not used.
    virtual BOOL OnEndEditing(int nItem, BOOL bEscape);
    // When the browse button is clicked during the edit of nItem.
    virtual void OnBrowseButton(int nItem);

    // Framework overrides ----------------------------------------------------

    void PreSubclassWindow() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    void DrawInsert(int nIndex) override;

    // Message handlers -------------------------------------------------------

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    LRESULT OnCtrlMsg(WPARAM wParam, LPARAM lParam);
    // Row changes made by anyone while an edit is open keep the edit on its
    // own row (see slatline_editing.cpp).
    LRESULT OnDeleteString(WPARAM wParam, LPARAM lParam);
    LRESULT OnInsertString(WPARAM wParam, LPARAM lParam);
    LRESULT OnResetContent(WPARAM wParam, LPARAM lParam);

    void CreateInPlaceControls();
    void EndEditing(BOOL bCancel);
    // The row being edited; -1 when no edit is under way.
    int EditedRow() const { return m_session.Row(); }
    void DrawInsertMarker(int nIndex);

    DWORD m_dwEditStyle;
    CInPlaceEdit* m_pEdit;  // Owned.
    RECT m_rcEdit;
    CInPlaceButton* m_pBrowseButton;  // Owned.
    RECT m_rcButton;
    // The row last clicked or put into editing; -1 none. It follows its row
    // through moves; deletes and inserts leave the index as it is.
    int m_nCurrent;
    EditSession m_session;

public:
    // Rows may be edited in place (F2, double-click, BeginEditing, AddNewItem).
    BOOL m_bAllowEditing;
    // Rows may be moved with Alt+arrows and dragged; the Move calls move either way.
    BOOL m_bAllowMoving;

private:
    int RowUnder(CPoint clientPoint);
    bool IsRow(int nIndex);
    LRESULT AnswerCtrlMsg(const IPC_NOTIFY& notify);
    void EndEditingByHook();
    void EndEditingByEscape();
    void GiveEditTheKeyboard();
    void AbandonEditing();
    void FollowEditedRow(int nNewIndex);
    void FollowDroppedRow(int nFrom, int nTo);
    void KeepInPlaceOverEditedRow();
    bool PlaceInPlaceRects(int nItem);
    void InPlaceRectsFor(const RECT& row, RECT& edit, RECT& button) const;
    bool EditFitsTheList();
    void CancelRunningDrag();

    // True from an answered DL_BEGINDRAG to its drop or cancel.
    bool m_bDragging = false;

    friend class SlatlineTestApi;

    SLATLINE_DECLARE_RUNTIME_CLASS(CSlatline)
    SLATLINE_DECLARE_MESSAGE_TABLE()
};

#pragma GCC visibility pop
