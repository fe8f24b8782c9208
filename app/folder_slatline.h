// CFolderSlatline: the demo's list control, whose "..." button lets the user
// pick a folder and puts its path into the row being edited.
#pragma once

#include "listctrl/slatline.h"

class CFolderSlatline : public CSlatline {
public:
    CFolderSlatline();

protected:
    void OnBrowseButton(int nItem) override;
};
