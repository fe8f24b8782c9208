// The primary selection between the SDL host and another X program (xclip):
// what the program offers the other reads, and what the other offers the
// program reads. Runs where DISPLAY names an X server.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "tests/platform/host/sdl/on_display.h"

namespace {

// What `command` writes, run as another program while the host answers it
// (the host serves its selections while it waits for events).
std::optional<std::string> OutputWhileTheHostAnswers(host::Host& host, const std::string& command) {
    std::atomic<bool> done = false;
    std::optional<std::string> output;
    std::thread other([&] {
        if (FILE* pipe = popen(command.c_str(), "r")) {
            std::string read;
            char buffer[256];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) read.append(buffer, n);
            if (pclose(pipe) == 0) output = read;
        }
        done = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < deadline) host.Wait(host.NowMs() + 10);
    other.join();
    return output;
}

using SdlPrimaryOnDisplay = OnDisplayTest;

TEST_F(SdlPrimaryOnDisplay, AnotherProgramReadsThePrimarySelectionAndOffersItsOwn) {
    ASSERT_EQ(std::system("command -v xclip >/dev/null"), 0) << "xclip is missing (scripts/setup.sh installs it)";
    const std::string selected = "/usr/local/s\xC3\xA9lection";
    m_host->SetPrimarySelectionText(selected);
    EXPECT_EQ(OutputWhileTheHostAnswers(*m_host, "xclip -o -selection primary"), selected);
    // The clipboard is another selection, left as it was.
    m_host->SetClipboardText("clipboard");
    EXPECT_EQ(OutputWhileTheHostAnswers(*m_host, "xclip -o -selection primary"), selected);

    // xclip keeps offering its text in the background until one program has
    // read it; it takes the selection in its own time after it returns.
    ASSERT_EQ(std::system("printf %s 'from another program' | xclip -selection primary -i -loops 1"), 0);
    std::string read = m_host->PrimarySelectionText();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (read != "from another program" && std::chrono::steady_clock::now() < deadline) {
        m_host->Wait(m_host->NowMs() + 10);
        read = m_host->PrimarySelectionText();
    }
    EXPECT_EQ(read, "from another program");
    EXPECT_EQ(m_host->ClipboardText(), "clipboard");
}

}  // namespace
