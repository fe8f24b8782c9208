// The folder picker over a folder tree the test makes: a scripted browse on
// the headless host, with a log of what reaches the browse dialog.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "folder/folder_picker.h"
#include "platform/controls/controls.h"
#include "platform/framework/platform.h"
#include "platform/host/headless/headless_host.h"
#include "tests/support/temp_folder.h"

namespace {

// What the browse dialog was sent, picked from its messages.
struct DialogLog {
    // Counts requests from the picker and from the tests' own Select alike, since both send the
    // same message.
    int selectionRequests = 0;
    std::vector<std::string> statusTexts;
};

// Looks at each message before passing it on, so the dialog still acts on what is logged. The
// status text is copied at once because its pointer need only last for the send. The data argument
// is the address of a DialogLog, which must outlive the dialog.
LRESULT LogDialog(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    auto* log = reinterpret_cast<DialogLog*>(data);
    if (message == BFFM_SETSELECTIONA) ++log->selectionRequests;
    if (message == BFFM_SETSTATUSTEXTA) log->statusTexts.emplace_back(reinterpret_cast<LPCSTR>(lParam));
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

// A chain of folders whose path reaches `length` bytes, made and removed one
// step at a time: the file system refuses whole paths that long.
class DeepFolder {
public:
    DeepFolder(const std::string& base, std::size_t length) : m_path(base) {
        int at = open(base.c_str(), O_RDONLY | O_DIRECTORY);
        while (at >= 0 && m_path.size() < length) {
            const std::string name(200, 'd');
            mkdirat(at, name.c_str(), 0700);
            const int next = openat(at, name.c_str(), O_RDONLY | O_DIRECTORY);
            close(at);
            at = next;
            m_path += "/" + name;
            ++m_depth;
        }
        if (at >= 0) close(at);
    }
    ~DeepFolder() {
        for (int depth = m_depth; depth > 0; --depth) {
            const int at = OpenAt(depth - 1);
            if (at < 0) return;
            unlinkat(at, std::string(200, 'd').c_str(), AT_REMOVEDIR);
            close(at);
        }
    }
    DeepFolder(const DeepFolder&) = delete;
    DeepFolder& operator=(const DeepFolder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    // The folder `depth` steps below the base.
    int OpenAt(int depth) const {
        int at = open(m_path.substr(0, m_path.size() - static_cast<std::size_t>(m_depth) * 201).c_str(),
                      O_RDONLY | O_DIRECTORY);
        for (int step = 0; step < depth && at >= 0; ++step) {
            const int next = openat(at, std::string(200, 'd').c_str(), O_RDONLY | O_DIRECTORY);
            close(at);
            at = next;
        }
        return at;
    }

    std::string m_path;
    int m_depth = 0;
};

class FolderPickerTest : public ::testing::Test {
protected:
    // Two sibling folders, so that a test can browse to different places. Make answers with the
    // full path, which is later compared with what the picker gives.
    FolderPickerTest() {
        m_folder = m_temp.Make("tree/chosen");
        m_temp.Make("tree/other");
    }

    // One browse with a fresh log; each step runs when the loop is idle.
    BOOL Browse(CFolderPicker& picker, LPCTSTR initial, std::vector<std::function<void()>> steps) {
        // The steps are queued before the picker runs, because picker.Browse returns only when the
        // dialog has closed. The last step therefore has to press Enter or Escape.
        for (auto& step : steps) m_host.AddStep(std::move(step));
        // Drops the record of an earlier browse in the same test. A test that needs it later must
        // copy m_log.statusTexts first.
        m_log = DialogLog();
        SetCreationSubclass(&LogDialog, 1, reinterpret_cast<DWORD_PTR>(&m_log));  // The dialog is made next.
        return picker.Browse(initial, CSIDL_DESKTOP, 0);
    }

    // Found by its caption among the top-level windows, so this gives a null handle while no
    // browse dialog is open.
    static HWND BrowseWindow() { return FindWindowExA(HWND(), HWND(), WC_DIALOG, "Browse for Folder"); }
    static std::string TextOf(HWND hwnd) {
        char text[MAX_PATH] = "";
        GetWindowTextA(hwnd, text, sizeof(text));
        return text;
    }
    // The status line, as the dialog shows it now.
    static std::string Status() { return TextOf(GetDlgItem(BrowseWindow(), 0x3743)); }
    // TRUE says that lParam is a path string and not an item list. The send is synchronous, so
    // path need only live until it returns, but LogDialog counts it as a selection request too.
    void Select(const std::string& path) {
        SendMessageA(BrowseWindow(), BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(path.c_str()));
    }
    void Press(unsigned key) { m_host.Key(key); }

    host::HeadlessHost m_host;
    framework::Platform m_platform{m_host};
    testing_support::TempFolder m_temp;
    std::string m_folder;
    DialogLog m_log;
};

TEST_F(FolderPickerTest, AnInitialFolderIsSelectedAndNullOrEmptyAsksForNoSelection) {
    struct Case {
        const char* initial;
        int requests;
        const char* status;  // What the status line shows at the first step.
    };
    const std::string folder = m_folder;
    const Case cases[] = {{nullptr, 0, "Desktop"}, {"", 0, "Desktop"}, {folder.c_str(), 1, folder.c_str()}};
    // One host serves all three browses. Each pass closes its dialog with Escape, and Browse
    // resets the log, so the counts do not add up from case to case.
    for (const Case& c : cases) {
        CFolderPicker picker(HWND(), "Title");
        std::string shown;
        Browse(picker, c.initial, {[&] {
                   // The text has to be read inside the step, as the dialog's controls are gone
                   // once Browse has returned.
                   shown = Status();
                   Press(VK_ESCAPE);
               }});
        EXPECT_EQ(m_log.selectionRequests, c.requests) << (c.initial ? c.initial : "(null)");
        EXPECT_EQ(shown, c.status) << (c.initial ? c.initial : "(null)");
        // The report after the initialisation is the only one.
        EXPECT_EQ(m_log.statusTexts, std::vector<std::string>{c.status});
    }
}

TEST_F(FolderPickerTest, AConfirmedFolderGivesItsFullPathShownInTheStatusLineWhileSelected) {
    // The count is compared while the picker is still alive, so the shell blocks must have been
    // freed by the browse itself and not left to the picker's destructor.
    const std::size_t before = shell::LiveTaskBlocks();
    CFolderPicker picker(HWND(), "\nPlease Select Folder:");
    std::string shown;
    const BOOL chosen = Browse(picker, nullptr,
                               {[&] { Select(m_folder); },
                                [&] {
                                    // Read one step after the selection, when the dialog has been
                                    // idle again.
                                    shown = Status();
                                    Press(VK_RETURN);
                                }});
    EXPECT_TRUE(chosen);
    EXPECT_STREQ(picker.GetPath(), m_folder.c_str());
    EXPECT_EQ(shown, m_folder);
    // One status text per selection change: the initial one and the request.
    EXPECT_EQ(m_log.statusTexts, (std::vector<std::string>{"Desktop", m_folder}));
    EXPECT_EQ(shell::LiveTaskBlocks(), before);
}

// The desktop (selected when the dialog opens) and the Computer have no
// path: OK is unavailable and Enter, a click or the command choose nothing,
// while the status line shows the item's name; a folder makes OK available.
TEST_F(FolderPickerTest, OkIsUnavailableWhileTheSelectionHasNoPathAndItsNameShowsInTheStatusLine) {
    const std::size_t before = shell::LiveTaskBlocks();
    CFolderPicker picker(HWND(), nullptr);
    std::vector<std::pair<std::string, bool>> seen;  // Status line and OK, at each step.
    const auto note = [&] { seen.emplace_back(Status(), IsWindowEnabled(GetDlgItem(BrowseWindow(), IDOK)) != FALSE); };
    const BOOL chosen = Browse(picker, nullptr,
                               {[&] {
                                    note();
                                    Press(VK_RETURN);
                                },
                                [&] {
                                    ASSERT_TRUE(BrowseWindow()) << "Enter chose the desktop";
                                    Press(VK_END);  // The desktop opens expanded, its last item the Computer.
                                },
                                [&] {
                                    note();
                                    SendMessageA(BrowseWindow(), WM_COMMAND, IDOK, 0);
                                    ASSERT_TRUE(BrowseWindow()) << "the command chose the Computer";
                                    Select(m_folder);
                                    note();
                                    Press(VK_ESCAPE);
                                }});
    EXPECT_FALSE(chosen);
    EXPECT_EQ(seen,
              (std::vector<std::pair<std::string, bool>>{{"Desktop", false}, {"Computer", false}, {m_folder, true}}));
    EXPECT_EQ(shell::LiveTaskBlocks(), before);
}

TEST_F(FolderPickerTest, CancelAnswersFalseAndFreesTheRootList) {
    const std::size_t before = shell::LiveTaskBlocks();
    CFolderPicker picker(HWND(), "Title");
    // Starts from an initial folder, so the balance of blocks also covers the selection made
    // before the user cancels.
    EXPECT_FALSE(Browse(picker, m_folder.c_str(), {[&] { Press(VK_ESCAPE); }}));
    EXPECT_EQ(shell::LiveTaskBlocks(), before);
}

// Without the task allocator nothing the shell hands out could be freed:
// the browse shows no dialog and answers FALSE.
TEST_F(FolderPickerTest, WithoutTheTaskAllocatorTheBrowseShowsNothingAndAnswersFalse) {
    const std::size_t before = shell::LiveTaskBlocks();
    const shell::TaskAllocatorOutage outage;
    CFolderPicker picker(HWND(), "Title");
    bool shown = false;
    EXPECT_FALSE(Browse(picker, m_folder.c_str(), {[&] {
                            shown = BrowseWindow() != HWND();
                            if (shown) Press(VK_RETURN);
                        }}));
    EXPECT_FALSE(shown);
    EXPECT_STREQ(picker.GetPath(), "");
    EXPECT_EQ(shell::LiveTaskBlocks(), before);
}

TEST_F(FolderPickerTest, TwoPickersOneAfterAnotherFillTheirOwnBuffers) {
    const std::string other = m_temp.Path("tree/other");
    CFolderPicker first(HWND(), "First");
    ASSERT_TRUE(Browse(first, m_folder.c_str(), {[&] { Press(VK_RETURN); }}));
    // Copied now, because the second Browse replaces m_log.
    const std::vector<std::string> firstStatus = m_log.statusTexts;
    CFolderPicker second(HWND(), "Second");
    ASSERT_TRUE(Browse(second, other.c_str(), {[&] {
                           EXPECT_EQ(TextOf(GetDlgItem(BrowseWindow(), 0x3742)), "Second");
                           Press(VK_RETURN);
                       }}));
    // The first picker is read after the second has browsed. If the two shared a buffer, this
    // would show the path of the other folder.
    EXPECT_STREQ(first.GetPath(), m_folder.c_str());
    EXPECT_STREQ(second.GetPath(), other.c_str());
    // An initial folder gives one status text, its own: the desktop is not reported on the way to
    // it.
    EXPECT_EQ(firstStatus, std::vector<std::string>{m_folder});
    EXPECT_EQ(m_log.statusTexts, std::vector<std::string>{other});
}

// A folder whose path does not fit MAX_PATH, and one whose path is longer
// than the file system's own limit: the status line says why OK is
// unavailable, and even with OK made available by someone else, the browse
// answers FALSE rather than TRUE without the path.
TEST_F(FolderPickerTest, AFolderWhosePathDoesNotFitSaysSoAndIsNeverAChoice) {
    std::string relative = "tree";
    while (m_temp.Path(relative).size() < MAX_PATH) relative += "/" + std::string(100, 'd');
    const DeepFolder beyondTheSystemLimit(m_temp.Make("deep"), 4096);
    for (const std::string& deep : {m_temp.Make(relative), beyondTheSystemLimit.Path()}) {
        CFolderPicker picker(HWND(), "Title");
        std::string shown;
        bool okAvailable = true;
        const BOOL chosen = Browse(picker, nullptr, {[&] {
                                       Select(deep);
                                       shown = Status();
                                       okAvailable = IsWindowEnabled(GetDlgItem(BrowseWindow(), IDOK)) != FALSE;
                                       SendMessageA(BrowseWindow(), BFFM_ENABLEOK, 0, TRUE);
                                       Press(VK_RETURN);
                                   }});
        EXPECT_FALSE(chosen) << deep.size();
        EXPECT_STREQ(picker.GetPath(), "") << deep.size();
        EXPECT_EQ(shown, "This folder's path is too long to choose.") << deep.size();
        EXPECT_FALSE(okAvailable) << deep.size();
    }
}

TEST_F(FolderPickerTest, ALongTitleIsCutAtACharacterBoundaryInsideItsBuffer) {
    std::string title;
    for (int i = 0; i < 200; ++i) title += "\xC3\xA9";  // 400 bytes of 'é'.
    CFolderPicker picker(HWND(), title.c_str());
    std::string shown;
    Browse(picker, nullptr, {[&] {
               shown = TextOf(GetDlgItem(BrowseWindow(), 0x3742));
               Press(VK_ESCAPE);
           }});
    // Every character here is two bytes, so 258 bytes hold 129 whole ones, and a 259th byte would
    // be the first half of the next. TextOf has room for 259 bytes and the terminator, enough to
    // show a cut that fell one byte later.
    EXPECT_EQ(shown, title.substr(0, 258));
}

}  // namespace
