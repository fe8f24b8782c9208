// The folder list example as a person uses it: the list in the window it
// creates itself, the placeholder that adds rows, refused folders with the
// reason in the status line, rows that do not move, saving and opening.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "examples/folder_list/folder_list_dlg.h"
#include "examples/folder_list/folder_list_resource.h"
#include "platform/framework/platform.h"
#include "platform/host/headless/headless_host.h"
#include "tests/support/temp_folder.h"

namespace {

// Plays a user's session with the folder list dialog as a queue of steps. Run hands the steps to
// the headless host, adds one that ends the dialog, and then blocks in DoModal while they are
// carried out. A step gives input and a later one checks the result, which leaves the dialog time
// to handle the input in between. The static helpers find the windows afresh on each call, since
// the dialog exists only while Run is active. This text stands for the placeholder row in the
// lists that Rows() returns.
constexpr const char* kPlaceholder = "<placeholder>";

class FolderListTest : public ::testing::Test {
protected:
    // The folders a and b have to exist on disk, because the dialog refuses a path that is not a
    // folder; "missing" is deliberately not made.
    FolderListTest() {
        m_folder.Make("a");
        m_folder.Make("b");
    }

    std::string Folder(const char* name) const { return m_folder.Path(name); }

    // Runs the dialog; each step runs when the dialog is idle. The dialog
    // ends after the last step.
    void Run(std::vector<std::function<void()>> steps) {
        for (auto& step : steps) m_host.AddStep(std::move(step));
        // Queued last, so it runs after the caller's steps. Without it DoModal would not return
        // and the test would hang.
        m_host.AddStep([] { EndDialog(Dialog(), IDCANCEL); });
        // The dialog is built anew for each Run, so rows and status text do not carry over from
        // one call to the next.
        CFolderListDlg dialog;
        dialog.DoModal();
    }

    // A null parent makes the search cover top-level windows, and the class and the title together
    // pick the dialog out.
    static HWND Dialog() { return FindWindowExA(HWND(), HWND(), WC_DIALOG, "Folder List"); }
    static HWND List() { return GetDlgItem(Dialog(), IDC_FOLDERS); }
    // The edit and the browse button are children of the list, not of the dialog, with the ids 1
    // and 2.
    static HWND Edit() { return GetDlgItem(List(), 1); }
    static HWND BrowseButton() { return GetDlgItem(List(), 2); }

    // The rows as the list holds them, the placeholder as kPlaceholder.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        const int count = static_cast<int>(SendMessageA(List(), LB_GETCOUNT, 0, 0));
        for (int row = 0; row < count; ++row) {
            char text[MAX_PATH] = {};
            SendMessageA(List(), LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
            // The item data marks the placeholder, not its text, so a row whose text is empty
            // still comes back as "" and can be told apart from it.
            const bool placeholder = SendMessageA(List(), LB_GETITEMDATA, row, 0) == SL_LASTITEM_DATA;
            rows.push_back(placeholder ? kPlaceholder : text);
        }
        return rows;
    }
    static std::string Status() {
        char text[512] = {};
        GetDlgItemTextA(Dialog(), IDC_STATUS, text, sizeof text);
        return text;
    }
    static RECT RowRect(int row) {
        RECT rect{};
        SendMessageA(List(), LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rect));
        return rect;
    }
    // LB_GETITEMRECT answers in the list's client coordinates while the host clicks in screen
    // coordinates, hence the conversion. The point is good only for the current layout, so call
    // this inside a step, not while building the steps.
    static POINT RowPoint(int row) {
        const RECT rect = RowRect(row);
        POINT point = {rect.left + 20, (rect.top + rect.bottom) / 2};
        ClientToScreen(List(), &point);
        return point;
    }
    static POINT CentreOf(HWND control) {
        RECT rect;
        GetWindowRect(control, &rect);
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    // In these tests this is the placeholder, which stays below the folders. An empty list would
    // give -1.
    static int LastRow() { return static_cast<int>(SendMessageA(List(), LB_GETCOUNT, 0, 0)) - 1; }

    void ClickButton(UINT id) { m_host.Click(CentreOf(GetDlgItem(Dialog(), id))); }
    void SetFileName(const std::string& name) { SetDlgItemTextA(Dialog(), IDC_FILE, name.c_str()); }
    // Adds one folder through the placeholder, as a person does.
    std::vector<std::function<void()>> AddThroughPlaceholder(const std::string& text) {
        // LastRow() is read when the step runs, so chained calls each find the placeholder where
        // the earlier rows have pushed it: row 0 for the first folder, row 1 for the second. The
        // text is captured by value because the steps outlive this call. Typing waits for a second
        // step so that the double-click has opened the edit by then.
        return {[=, this] { m_host.DoubleClick(RowPoint(LastRow())); },
                [=, this] {
                    m_host.Type(text);
                    m_host.Key(VK_RETURN);
                }};
    }

    testing_support::TempFolder m_folder;
    // The platform is constructed from the host, so the host must be declared first; it is then
    // also destroyed after the platform.
    host::HeadlessHost m_host;
    framework::Platform m_platform{m_host};
};

TEST_F(FolderListTest, TheListCreatesItsOwnWindowWithItsStylesChildrenAndThePlaceholder) {
    Run({[] {
        const HWND list = List();
        ASSERT_TRUE(list);
        // Masking and comparing with the same value demands that every one of these style bits is
        // set, while other bits may be set too.
        EXPECT_EQ(GetWindowLongA(list, GWL_STYLE) & 0x50201D51, 0x50201D51);
        EXPECT_TRUE(GetWindowLongA(list, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
        ASSERT_TRUE(Edit());
        ASSERT_TRUE(BrowseButton());
        EXPECT_FALSE(IsWindowVisible(Edit()));
        EXPECT_FALSE(IsWindowVisible(BrowseButton()));
        EXPECT_EQ(Rows(), std::vector<std::string>{kPlaceholder});
        EXPECT_EQ(GetFocus(), list);
    }});
}

TEST_F(FolderListTest, EditingThePlaceholderEditsANewRowAboveItWithoutABrowseButton) {
    const std::string a = Folder("a");
    Run({[this] { m_host.DoubleClick(RowPoint(0)); },
         [] {
             ASSERT_TRUE(IsWindowVisible(Edit()));
             EXPECT_EQ(Rows(), (std::vector<std::string>{"", kPlaceholder}));
             EXPECT_FALSE(IsWindowVisible(BrowseButton()));
             RECT edit;
             GetWindowRect(Edit(), &edit);
             // The two corners of the rectangle are converted as two points, from the screen to
             // the list's client area, so that they can be compared with RowRect.
             MapWindowPoints(HWND(), List(), reinterpret_cast<POINT*>(&edit), 2);
             EXPECT_EQ(edit.right, RowRect(0).right - 5) << "the edit takes the button's place";
             EXPECT_EQ(edit.top, RowRect(0).top - 2);
         },
         [=, this] {
             m_host.Type(a);
             m_host.Key(VK_RETURN);
         },
         [=, this] {
             EXPECT_EQ(Rows(), (std::vector<std::string>{a, kPlaceholder}));
             // With one folder in the list the placeholder has moved from row 0 to row 1.
             m_host.Click(RowPoint(1));
             m_host.Key(VK_F2);
         },
         [=] {
             EXPECT_EQ(Rows(), (std::vector<std::string>{a, "", kPlaceholder})) << "F2 on it too";
         }});
}

TEST_F(FolderListTest, AFolderThatDoesNotExistIsRefusedAndTheStatusLineSaysWhy) {
    const std::string a = Folder("a"), missing = Folder("missing");
    struct Case {
        const char* what;
        bool existingRow;  // Edit the row of `a` with F2, else a new row.
        std::string typed;
        UINT key;
        std::vector<std::string> rows;
        std::string status;
    };
    // A refused new row disappears again, while a refused change to an existing row leaves its old
    // text. Escape also drops the new row, but without a message, even though the typed folder
    // exists.
    const Case cases[] = {
        {"new row, missing folder",
         false,
         missing,
         VK_RETURN,
         {a, kPlaceholder},
         "\"" + missing + "\" is not a folder: no row added."},
        {"new row, Escape", false, Folder("b"), VK_ESCAPE, {a, kPlaceholder}, ""},
        {"existing row, missing folder",
         true,
         missing,
         VK_RETURN,
         {a, kPlaceholder},
         "\"" + missing + "\" is not a folder: the row keeps its text."},
        {"existing row, another folder", true, Folder("b"), VK_RETURN, {Folder("b"), kPlaceholder}, ""},
    };
    for (const Case& c : cases) {
        // Each case starts in a fresh dialog with the row of a already added. The lambdas below
        // may capture by reference, because Run returns before this pass of the loop ends.
        std::vector<std::function<void()>> steps = AddThroughPlaceholder(a);
        steps.push_back([&] {
            // Cleared so that the status read at the end comes from this case; the cases expecting
            // "" depend on it.
            SetDlgItemTextA(Dialog(), IDC_STATUS, "");
            if (c.existingRow) {
                m_host.Click(RowPoint(0));
                m_host.Key(VK_F2);
            } else {
                m_host.DoubleClick(RowPoint(LastRow()));
            }
        });
        steps.push_back([&] {
            ASSERT_TRUE(IsWindowVisible(Edit())) << c.what;
            // The typed text replaces what the edit held: the last case ends with the path of b
            // alone, not with it joined to that of a.
            m_host.Type(c.typed);
            m_host.Key(c.key);
        });
        steps.push_back([&] {
            EXPECT_FALSE(IsWindowVisible(Edit())) << c.what;
            EXPECT_EQ(Rows(), c.rows) << c.what;
            EXPECT_EQ(Status(), c.status) << c.what;
        });
        Run(std::move(steps));
    }
}

TEST_F(FolderListTest, ThePlaceholderIsNeverDeletedAndRowsDoNotMove) {
    const std::string a = Folder("a"), b = Folder("b");
    std::vector<std::function<void()>> steps = AddThroughPlaceholder(a);
    for (auto& step : AddThroughPlaceholder(b)) steps.push_back(std::move(step));
    // The steps hold this by reference, so it has to live until Run returns.
    const std::vector<std::string> filled = {a, b, kPlaceholder};
    steps.push_back([this] {
        // Two folders are in the list, so row 2 is the placeholder.
        m_host.Click(RowPoint(2));
        m_host.Key(VK_DELETE);
    });
    steps.push_back([&, this] {
        EXPECT_EQ(Rows(), filled) << "Delete on the placeholder";
        m_host.Click(RowPoint(1));
        m_host.Key(VK_UP, host::kAlt);
    });
    steps.push_back([&, this] {
        EXPECT_EQ(Rows(), filled) << "Alt+Up";
        // The drag passes over row 1 and ends on the placeholder; neither may take the dragged
        // row's place.
        m_host.MouseDown(host::MouseButton::Left, RowPoint(0));
        m_host.MouseMove(RowPoint(1));
        m_host.MouseMove(RowPoint(2));
        m_host.MouseUp(host::MouseButton::Left, RowPoint(2));
    });
    steps.push_back([&, this] {
        EXPECT_EQ(Rows(), filled) << "a drag";
        m_host.AdvanceTime(1000);  // Not a double-click with the drag's press.
        m_host.Click(RowPoint(0));
        m_host.Key(VK_DELETE);
    });
    steps.push_back([&] { EXPECT_EQ(Rows(), (std::vector<std::string>{b, kPlaceholder})) << "Delete on a row"; });
    Run(std::move(steps));
}

TEST_F(FolderListTest, RowsAreSavedToAndOpenedFromTheFileTheUserNames) {
    const std::string a = Folder("a"), b = Folder("b"), file = Folder("rows.txt");
    std::vector<std::function<void()>> steps = AddThroughPlaceholder(a);
    for (auto& step : AddThroughPlaceholder(b)) steps.push_back(std::move(step));
    steps.push_back([&, this] {
        SetFileName(file);
        ClickButton(IDC_SAVE);
    });
    steps.push_back([&, this] {
        // The list holds three rows at this point, and the count of 2 shows that the placeholder
        // is not saved.
        EXPECT_EQ(Status(), "Saved 2 folders to " + file + ".");
        std::ifstream saved(file, std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
        EXPECT_EQ(content, a + "\n" + b + "\n");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // Open is clicked. Its CRLF line ends, blank line and last line without a line end must
        // still give two folders, now with b first.
        std::ofstream(file, std::ios::binary) << b << "\r\n\r\n" << a;
        ClickButton(IDC_OPEN);
    });
    steps.push_back([&, this] {
        EXPECT_EQ(Status(), "Read 2 folders from " + file + ".");
        EXPECT_EQ(Rows(), (std::vector<std::string>{b, a, kPlaceholder}));
        SetFileName(Folder("none.txt"));
        ClickButton(IDC_OPEN);
    });
    steps.push_back([&, this] {
        EXPECT_EQ(Status(), "Cannot open " + Folder("none.txt") + ": No such file or directory");
        EXPECT_EQ(Rows(), (std::vector<std::string>{b, a, kPlaceholder})) << "a failed open keeps the rows";
        // An empty name is answered with a request for one, before any file is written.
        SetFileName("");
        ClickButton(IDC_SAVE);
    });
    steps.push_back([] { EXPECT_EQ(Status(), "Name the file to save to."); });
    Run(std::move(steps));
}

}  // namespace
