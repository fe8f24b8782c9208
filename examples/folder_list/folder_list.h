// CFolderList: a list of folders that exist. The last row is a placeholder
// that is never edited, deleted or saved: editing it starts a new row above
// it. Rows stay where they are (no moving) and have no browse button.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "listctrl/slatline.h"

class CFolderList : public CSlatline {
public:
    // `reportStatus` receives the reason when an edit is refused, and an
    // empty text when one is kept.
    explicit CFolderList(std::function<void(const CString&)> reportStatus);

    // Shows `folders`, then the placeholder.
    void SetFolders(const std::vector<std::string>& folders);
    // Every row but the placeholder, in order.
    std::vector<std::string> Folders() const;
    // Ends an edit under way as Enter ends it: the hook keeps the text or
    // refuses it. Nothing happens when no edit is under way.
    void FinishEditing();

protected:
    BOOL OnBeginEditing(int nItem) override;
    BOOL OnEndEditing(int nItem, BOOL bEscape) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

private:
    bool IsPlaceholder(int nItem) const;
    CString EditText() const;

    std::function<void(const CString&)> m_reportStatus;

    SLATLINE_DECLARE_MESSAGE_TABLE()
};
