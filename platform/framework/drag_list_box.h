// CDragListBox: a list box whose rows the user drags to a new place. The list
// box tracks the drag and sends the drag-list message to its parent, which
// reflects it here (OnChildNotify); the virtuals below answer it, drawing the
// platform's insertion mark and moving the row on the drop.
#pragma once

#include "platform/framework/list_box.h"

#pragma GCC visibility push(default)

class CDragListBox : public CListBox {
public:
    CDragListBox() = default;

    // The row before which the mark was last drawn; -1 for none.
    int m_nLast = -1;

    // The row under a screen point, -1 for none; with bAutoScroll the list
    // scrolls when the point lies above or below it.
    int ItemFromPt(CPoint pt, BOOL bAutoScroll = TRUE) const;

    // DL_BEGINDRAG: marks the row under pt; TRUE lets the drag start.
    virtual BOOL BeginDrag(CPoint pt);
    // DL_CANCELDRAG: removes the mark.
    virtual void CancelDrag(CPoint pt);
    // DL_DRAGGING: marks the row under pt; answers DL_MOVECURSOR over a row,
    // DL_STOPCURSOR elsewhere.
    virtual UINT Dragging(CPoint pt);
    // DL_DROPPED: removes the mark and moves row nSrcIndex (text and item
    // data) before the row under pt, then selects it. Nothing moves when pt is
    // over no row or over the row itself or the one after it.
    virtual void Dropped(int nSrcIndex, CPoint pt);
    // Moves the mark to stand before row nItem (-1: no mark).
    virtual void DrawInsert(int nItem);

    // Makes the window a drag list before the object takes it over.
    void PreSubclassWindow() override;
    // The drag-list message goes to the virtuals above (answer TRUE);
    // everything else to CListBox.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    SLATLINE_DECLARE_RUNTIME_CLASS(CDragListBox)
};

#pragma GCC visibility pop
