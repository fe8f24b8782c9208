// The demo's application object: it runs the main dialog once and ends.
#pragma once

#include "platform/framework/framework.h"

class CSlatlineDemoApp : public CWinApp {
public:
    CSlatlineDemoApp();
    BOOL InitInstance() override;

    SLATLINE_DECLARE_MESSAGE_TABLE()
};
