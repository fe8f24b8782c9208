// The demo's one application object; the platform's main runs it.
#include "app/slatline_demo_app.h"

CSlatlineDemoApp theApp;
