// A program with a main of its own on the SDL host: the platform on the
// display, the "Rows" dialog, then the rows OK closed it with, one a line.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/framework/platform.h"
#include "platform/host/sdl/sdl_host.h"
#include "rows_dialog.h"

int main() {
    std::string whyNot;
    const std::unique_ptr<host::Host> display = host::sdl::CreateSdlHost(&whyNot);
    if (!display) {
        std::fprintf(stderr, "own-main: %s\n", whyNot.c_str());
        return 1;
    }
    framework::Platform platform(*display);

    CRowsDlg dialog({"/usr", "/usr/lib", "/tmp"});
    if (dialog.DoModal() != IDOK) return 1;
    for (const std::string& row : dialog.Rows()) std::printf("%s\n", row.c_str());
    return 0;
}
