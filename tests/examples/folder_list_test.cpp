// The folder list example as a person uses it: the list in the window it
// creates itself, the placeholder that adds rows, refused folders with the
// reason in the status line, rows that do not move, saving and opening, the
// question before a save drops rows, and Alt+S during an edit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "examples/folder_list/folder_list_dlg.h"
#include "examples/folder_list/folder_list_resource.h"
#include "examples/folder_list/shown_path.h"
#include "platform/framework/platform.h"
#include "platform/host/headless/headless_host.h"
#include "tests/support/temp_folder.h"

namespace {

// Stands for the placeholder row in the expected lists. Rows() puts it in by the row's item data,
// so no test depends on the text that row really shows.
constexpr const char* kPlaceholder = "<placeholder>";

// Each Run builds a new dialog, so the list starts with the placeholder alone, while the folder
// and the host last for the whole test. Files written in one Run are therefore still there in the
// next.
class FolderListTest : public ::testing::Test {
protected:
    // The two folders that exist. A path such as Folder("missing") is only a name, which is what
    // makes the dialog refuse it.
    FolderListTest() {
        m_folder.Make("a");
        m_folder.Make("b");
    }

    std::string Folder(const char* name) const { return m_folder.Path(name); }

    // Runs the dialog; each step runs when the dialog is idle. The dialog
    // ends after the last step.
    void Run(std::vector<std::function<void()>> steps) {
        // The steps are queued before DoModal, which does not return until the dialog ends.
        for (auto& step : steps) m_host.AddStep(std::move(step));
        // Without this last step DoModal would not return. A failed ASSERT leaves only the step it
        // stands in, so the later steps and this one still run.
        m_host.AddStep([] { EndDialog(Dialog(), IDCANCEL); });
        CFolderListDlg dialog;
        dialog.DoModal();
    }

    // Looked up by class and title at each call, so no handle of an earlier Run's dialog is kept.
    // Null when no such window is open.
    static HWND Dialog() { return FindWindowExA(HWND(), HWND(), WC_DIALOG, "Folder List"); }
    // Null while no question is open, which is how the tests check that none was asked.
    static HWND Question() { return FindWindowExA(HWND(), HWND(), WC_DIALOG, "Replace File"); }
    static HWND List() { return GetDlgItem(Dialog(), IDC_FOLDERS); }
    // The edit and the browse button are children of the list itself, under ids 1 and 2, not of
    // the dialog.
    static HWND Edit() { return GetDlgItem(List(), 1); }
    static HWND BrowseButton() { return GetDlgItem(List(), 2); }

    // The rows as the list holds them, the placeholder as kPlaceholder.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        const int count = static_cast<int>(SendMessageA(List(), LB_GETCOUNT, 0, 0));
        for (int row = 0; row < count; ++row) {
            char text[MAX_PATH] = {};
            SendMessageA(List(), LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
            // The item data marks the placeholder, so an ordinary row is not taken for it whatever
            // its text.
            const bool placeholder = SendMessageA(List(), LB_GETITEMDATA, row, 0) == SL_LASTITEM_DATA;
            rows.push_back(placeholder ? kPlaceholder : text);
        }
        return rows;
    }
    static std::string Status() { return ItemText(Dialog(), IDC_STATUS); }
    // Holds up to 511 characters; a control without text gives an empty string.
    static std::string ItemText(HWND dialog, int id) {
        char text[512] = {};
        GetDlgItemTextA(dialog, id, text, sizeof text);
        return text;
    }
    // Read in binary, so line ends are compared byte for byte. A file that cannot be opened reads
    // as empty, the same as an empty file.
    static std::string Content(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    static RECT RowRect(int row) {
        RECT rect{};
        SendMessageA(List(), LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rect));
        return rect;
    }
    // The list gives the row's rectangle in its own client coordinates, while the host's mouse
    // takes screen points. Call it inside a step, when the rows are as the click will find them.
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
    // The placeholder's row in these tests, as it stays below the rows added. With two folders the
    // count is 3 and this gives 2.
    static int LastRow() { return static_cast<int>(SendMessageA(List(), LB_GETCOUNT, 0, 0)) - 1; }

    void ClickButton(UINT id) { m_host.Click(CentreOf(GetDlgItem(Dialog(), id))); }
    void SetFileName(const std::string& name) { SetDlgItemTextA(Dialog(), IDC_FILE, name.c_str()); }
    // Adds one folder through the placeholder, as a person does.
    std::vector<std::function<void()>> AddThroughPlaceholder(const std::string& text) {
        // Two steps, because the edit must be open before text is typed. The text is copied into
        // them, as they run after this call has returned, and LastRow() is worked out when the
        // step runs, so a second folder finds the placeholder one row further down.
        return {[=, this] { m_host.DoubleClick(RowPoint(LastRow())); },
                [=, this] {
                    m_host.Type(text);
                    m_host.Key(VK_RETURN);
                }};
    }

    testing_support::TempFolder m_folder;
    host::HeadlessHost m_host;
    // Declared after the host it refers to, so it is built after it and destroyed before it.
    framework::Platform m_platform{m_host};
};

TEST_F(FolderListTest, TheListCreatesItsOwnWindowWithItsStylesChildrenAndThePlaceholder) {
    Run({[] {
        const HWND list = List();
        ASSERT_TRUE(list);
        // Masked with the value it is compared to, so each of these bits must be set while further
        // style bits may be present.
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
    // In a new list row 0 is the placeholder.
    Run({[this] { m_host.DoubleClick(RowPoint(0)); },
         [] {
             ASSERT_TRUE(IsWindowVisible(Edit()));
             EXPECT_EQ(Rows(), (std::vector<std::string>{"", kPlaceholder}));
             EXPECT_FALSE(IsWindowVisible(BrowseButton()));
             RECT edit;
             GetWindowRect(Edit(), &edit);
             // A RECT passed as two points: both corners go from screen to list coordinates, so
             // that they can be compared with RowRect.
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
             // The folder now has row 0, so the placeholder is row 1.
             m_host.Click(RowPoint(1));
             m_host.Key(VK_F2);
         },
         [=] {
             // Nothing ends this second edit; Run's closing step ends the dialog with the new row
             // still empty.
             EXPECT_EQ(Rows(), (std::vector<std::string>{a, "", kPlaceholder})) << "F2 on it too";
         }});
}

TEST_F(FolderListTest, AFolderThatDoesNotExistIsRefusedAndTheStatusLineSaysWhy) {
    const std::string a = Folder("a"), missing = Folder("missing");
    // One edit in a list that already holds `a`: how it starts, what is typed, the key that ends
    // it, and the rows and status line expected after it.
    struct Case {
        const char* what;
        bool existingRow;  // Edit the row of `a` with F2, else a new row.
        std::string typed;
        UINT key;
        std::vector<std::string> rows;
        std::string status;
    };
    // Both refusals leave the same rows, so the status line tells them apart: a new row is taken
    // away again, an existing one keeps its text. The Escape case types a folder that exists, so
    // it is the key and not a refusal that drops the row.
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
        std::vector<std::function<void()>> steps = AddThroughPlaceholder(a);
        // The steps may refer to the case and to the local strings, because Run returns before the
        // loop moves on.
        steps.push_back([&] {
            // Cleared first, so that an empty status afterwards shows that this edit wrote
            // nothing, not that an older message was overlooked.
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
            // For an existing row the expected result is the typed path alone, so the typing has
            // to replace the old text, not add to it.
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
    // Rows 0 and 1 are the folders and row 2 is the placeholder; the clicks below rely on these
    // numbers.
    const std::vector<std::string> filled = {a, b, kPlaceholder};
    steps.push_back([this] {
        m_host.Click(RowPoint(2));
        m_host.Key(VK_DELETE);
    });
    // Each step first checks what the previous step's input did, then sends the next input.
    steps.push_back([&, this] {
        EXPECT_EQ(Rows(), filled) << "Delete on the placeholder";
        m_host.Click(RowPoint(1));
        m_host.Key(VK_UP, host::kAlt);
    });
    steps.push_back([&, this] {
        EXPECT_EQ(Rows(), filled) << "Alt+Up";
        // Pressed on the first row, moved across the second and released on the placeholder: a
        // list that let rows be dragged would change its order here.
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
    // Delete does remove an ordinary row, so the unchanged rows after the first Delete are not due
    // to a key that does nothing.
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
        EXPECT_EQ(Status(), "Saved 2 folders to " + file + ".");
        // One line for each folder, with a newline after the last too; the placeholder is not
        // written.
        EXPECT_EQ(Content(file), a + "\n" + b + "\n");
        // The order is reversed, so the rows read next can only come from the file. CR LF ends, an
        // empty line and a last line without an end must still give two rows. The stream is a
        // temporary, closed before Open is clicked.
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
        SetFileName("");
        ClickButton(IDC_SAVE);
    });
    steps.push_back([] { EXPECT_EQ(Status(), "Name the file to save to."); });
    Run(std::move(steps));
}

// A save that would drop rows of the file it replaces asks first, unless the
// user saw those rows go: the file was opened (or saved) here as it stands.
TEST_F(FolderListTest, ASaveThatWouldDropRowsOfTheFileAsksFirst) {
    const std::string a = Folder("a"), b = Folder("b"), file = Folder("folders.txt");
    // The question and the status line name the file in this form, so the expected texts are built
    // with it.
    const std::string shown = folder_list::ShownPath(file);
    // What happens between naming the file and clicking Save. In kOpenThenFileGrows the file is
    // changed behind the dialog's back, after it was read.
    enum class Before { kNothing, kOpenThenDeleteFirst, kOpenThenFileGrows, kAddB };
    // kEnter presses Return without choosing a button and must end as Cancel does.
    enum class Answer { kNone, kReplace, kCancel, kEnter };
    struct Case {
        const char* what;
        std::string content;  // What the file holds at start.
        Before before;
        Answer answer;  // kNone: no question is asked.
        std::string question, contentAfter, status;
    };
    const std::string two = a + "\n" + b + "\n";
    // A file of 2 rows against a list of 0 asks. Opened and then cut to 1 row it does not, but
    // when the file grows to 3 after Open, the list's 2 do ask. One row against one replaces the
    // file without a question, though the rows differ. The text with a zero byte is given its
    // length of 5, since the literal would otherwise end at that byte.
    const Case cases[] = {
        {"Save at start, Cancel", two, Before::kNothing, Answer::kCancel,
         shown + " holds 2 folders. Replace them with the list's 0 folders?", two,
         "Not saved: " + shown + " is left as it was."},
        {"Save at start, Enter", two, Before::kNothing, Answer::kEnter,
         shown + " holds 2 folders. Replace them with the list's 0 folders?", two,
         "Not saved: " + shown + " is left as it was."},
        {"Save at start, Replace", two, Before::kNothing, Answer::kReplace,
         shown + " holds 2 folders. Replace them with the list's 0 folders?", "", "Saved 0 folders to " + shown + "."},
        {"a file that is not a folder list", std::string("/a\0b\n", 5), Before::kNothing, Answer::kCancel,
         shown + " cannot be read as a folder list. Replace it with the list's 0 folders?", std::string("/a\0b\n", 5),
         "Not saved: " + shown + " is left as it was."},
        {"a row deleted after Open", two, Before::kOpenThenDeleteFirst, Answer::kNone, "", b + "\n",
         "Saved 1 folder to " + shown + "."},
        {"rows added to the file since Open", two, Before::kOpenThenFileGrows, Answer::kCancel,
         shown + " holds 3 folders. Replace them with the list's 2 folders?", two + "/c\n",
         "Not saved: " + shown + " is left as it was."},
        {"as many rows as the file holds", a + "\n", Before::kAddB, Answer::kNone, "", b + "\n",
         "Saved 1 folder to " + shown + "."},
        {"no file", "", Before::kNothing, Answer::kNone, "", "", "Saved 0 folders to " + shown + "."},
    };
    for (const Case& c : cases) {
        // The file an earlier case left must not count for this one; removing a file that is not
        // there is no error.
        std::filesystem::remove(file);
        // The case is recognised by its description: with other words there, an empty file would
        // be created in place of none.
        if (c.what != std::string("no file")) std::ofstream(file, std::ios::binary) << c.content;
        std::vector<std::function<void()>> steps = {[&, this] { SetFileName(file); }};
        if (c.before == Before::kAddB) {
            for (auto& step : AddThroughPlaceholder(b)) steps.push_back(std::move(step));
        }
        if (c.before == Before::kOpenThenDeleteFirst || c.before == Before::kOpenThenFileGrows) {
            steps.push_back([this] { ClickButton(IDC_OPEN); });
        }
        if (c.before == Before::kOpenThenDeleteFirst) {
            steps.push_back([this] {
                m_host.Click(RowPoint(0));
                m_host.Key(VK_DELETE);
            });
        }
        if (c.before == Before::kOpenThenFileGrows) {
            // Appends a third row. The temporary stream is closed at the end of the statement, so
            // the row is in the file before Save is clicked.
            steps.push_back([&] { std::ofstream(file, std::ios::binary | std::ios::app) << "/c\n"; });
        }
        // A step of its own, so that the next one runs with the question, if there is one, on the
        // screen.
        steps.push_back([this] { ClickButton(IDC_SAVE); });
        steps.push_back([&, this] {
            if (c.answer == Answer::kNone) {
                EXPECT_FALSE(Question()) << c.what;
                return;
            }
            // Stops this step when there is no question, as the checks and clicks below need its
            // buttons.
            ASSERT_TRUE(Question()) << c.what << ": no question";
            EXPECT_EQ(ItemText(Question(), IDC_QUESTION), c.question) << c.what;
            EXPECT_EQ(GetFocus(), GetDlgItem(Question(), IDCANCEL)) << c.what;
            // The low four bits of a button's style hold its type, which tells a default push
            // button from a plain one.
            const auto look = [](int id) { return GetWindowLongA(GetDlgItem(Question(), id), GWL_STYLE) & 0x0F; };
            EXPECT_EQ(look(IDCANCEL), BS_DEFPUSHBUTTON) << c.what << ": Cancel wears the default look";
            EXPECT_EQ(look(IDOK), BS_PUSHBUTTON) << c.what;
            EXPECT_FALSE(SendMessageA(GetDlgItem(Question(), IDOK), BM_GETSTATE, 0, 0) & BST_FOCUS) << c.what;
            if (c.answer == Answer::kEnter) {
                m_host.Key(VK_RETURN);
            } else {
                m_host.Click(CentreOf(GetDlgItem(Question(), c.answer == Answer::kReplace ? IDOK : IDCANCEL)));
            }
        });
        steps.push_back([&] {
            EXPECT_FALSE(Question()) << c.what;
            // A missing file also reads as empty, so in the cases that expect no content the
            // status line is what shows that the save took place.
            EXPECT_EQ(Content(file), c.contentAfter) << c.what;
            EXPECT_EQ(Status(), c.status) << c.what;
        });
        Run(std::move(steps));
    }
}

// Alt+S during an edit saves what the edit ends with, as a click on Save
// does: the typed folder when the hook keeps it, never the new row's empty
// text or a refused one.
TEST_F(FolderListTest, AltSDuringAnEditEndsTheEditBeforeTheSave) {
    const std::string a = Folder("a"), b = Folder("b"), file = Folder("folders.txt");
    struct Case {
        const char* what;
        bool existingRow;  // F2 on the row of `a`, else a new row.
        std::string typed;
        // The status only up to the file's name; the check adds the shown path and the full stop.
        std::string saved, status;
    };
    // Each list starts with `a`. A kept new row makes 2 folders; an empty or refused one is gone
    // before the save, leaving 1; a changed row is saved with its new text, so `b` stands alone.
    const Case cases[] = {
        {"a new row with a folder", false, b, a + "\n" + b + "\n", "Saved 2 folders to "},
        {"a new row left empty", false, "", a + "\n", "Saved 1 folder to "},
        {"a new row with a missing folder", false, Folder("missing"), a + "\n", "Saved 1 folder to "},
        {"a row changed to another folder", true, b, b + "\n", "Saved 1 folder to "},
    };
    for (const Case& c : cases) {
        // The first case leaves 2 folders in the file. If it stayed, the next case would save 1
        // over them and meet the question about dropped rows.
        std::filesystem::remove(file);
        std::vector<std::function<void()>> steps = AddThroughPlaceholder(a);
        steps.push_back([&, this] {
            SetFileName(file);
            if (c.existingRow) {
                m_host.Click(RowPoint(0));
                m_host.Key(VK_F2);
            } else {
                m_host.DoubleClick(RowPoint(LastRow()));
            }
        });
        steps.push_back([&, this] {
            ASSERT_TRUE(IsWindowVisible(Edit())) << c.what;
            // With nothing to type, the new row's edit stays as it opened, empty.
            if (!c.typed.empty()) m_host.Type(c.typed);
            m_host.Key('S', host::kAlt);
        });
        steps.push_back([&] {
            EXPECT_FALSE(IsWindowVisible(Edit())) << c.what << ": the edit ended";
            EXPECT_EQ(Content(file), c.saved) << c.what;
            EXPECT_EQ(Status(), c.status + folder_list::ShownPath(file) + ".") << c.what;
        });
        Run(std::move(steps));
    }
}

// A pasted text that the file could not give back as it is never becomes a
// row, even when a folder of that name exists.
TEST_F(FolderListTest, APastedLineBreakIsRefusedWithTheReason) {
    // Written to the file, the first name would come back as two rows, and the CR at the end of
    // the second would read as part of a CR LF line end.
    for (const std::string& name : {std::string("line\nbreak"), std::string("ends in CR\r")}) {
        // The folder is really made, so the refusal can only come from the line break and not from
        // a missing folder.
        const std::string folder = m_folder.Make(name);
        Run({[this] { m_host.DoubleClick(RowPoint(0)); },
             [&, this] {
                 m_host.SetClipboardText(folder);
                 m_host.Key('V', host::kControl);
             },
             [this] { m_host.Key(VK_RETURN); },
             [&] {
                 EXPECT_EQ(Rows(), std::vector<std::string>{kPlaceholder}) << name;
                 EXPECT_EQ(Status(), "The text holds a line break, which the file cannot keep: no row added.") << name;
             }});
    }
}

// However long the path, the status line shows what happened to it whole.
TEST_F(FolderListTest, AStatusAboutALongPathFitsTheStatusLine) {
    // Neither folder is made, so both Open and Save fail. Each name stays within the usual limit
    // of 255 bytes, so the reason is a missing file and not a name that is too long.
    const std::string deep = m_folder.Path(std::string(200, 'd') + "/" + std::string(200, 'e') + "/folders.txt");
    const auto fits = [] {
        const HWND status = GetDlgItem(Dialog(), IDC_STATUS);
        RECT client{}, needed{};
        GetClientRect(status, &client);
        // DrawTextA takes the width to wrap at from this rectangle, then changes it to the size
        // the text needs.
        needed = client;
        const HDC dc = GetDC(status);
        // A fresh device context does not have the control's font, and measuring with another
        // would give other widths and line breaks. The old font goes back before the context is
        // released.
        const HGDIOBJ font =
            SelectObject(dc, HandleFromDword<HFONT>(static_cast<DWORD>(SendMessageA(status, WM_GETFONT, 0, 0))));
        // DT_CALCRECT measures without drawing. Wrapped lines push the bottom down, and a word
        // wider than the line, such as a long path without spaces, pushes the right edge out, so
        // both edges are checked. DT_NOPREFIX counts an ampersand as an ordinary character.
        DrawTextA(dc, Status().c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        SelectObject(dc, font);
        ReleaseDC(status, dc);
        EXPECT_LE(needed.right, client.right) << Status();
        EXPECT_LE(needed.bottom, client.bottom) << Status();
    };
    Run({[&, this] {
             SetFileName(deep);
             ClickButton(IDC_OPEN);
         },
         [&, this] {
             EXPECT_EQ(Status().find("No such file or directory") != std::string::npos, true) << Status();
             fits();
             // Save fails for the same reason, because the folder meant to hold the file does not
             // exist, and its message must fit as well.
             ClickButton(IDC_SAVE);
         },
         [&] {
             EXPECT_EQ(Status().find("No such file or directory") != std::string::npos, true) << Status();
             fits();
         }});
}

}  // namespace
