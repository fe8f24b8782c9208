// The button strip's 998 bytes against the BMP headers they must carry, read
// back as the 88 x 20 picture by the platform's loader and by an independent
// decoder; and the temporary file they pass through, which never outlives
// the toolbar's construction, never follows a planted name, and fails
// without leaving anything behind.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "res/button_strip.h"
#include "tests/application/toolbar_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"
#include "toolbar/temporary_file.h"

namespace {

std::uint32_t Rgb(int index) {
    const auto& c = button_strip::kColours[index];
    return (std::uint32_t{c[0]} << 16) | (std::uint32_t{c[1]} << 8) | c[2];
}

std::uint32_t LittleEndian(std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value |= std::uint32_t{button_strip::kFile[at + i]} << (8 * i);
    return value;
}

// A fresh folder that TMPDIR names for one test, removed with what is in it.
class TemporaryFolder {
public:
    std::string Path() const { return m_folder.Path(); }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        if (DIR* dir = opendir(Path().c_str())) {
            while (dirent* entry = readdir(dir)) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..") names.push_back(name);
            }
            closedir(dir);
        }
        return names;
    }

private:
    testing_support::TempFolder m_folder;
    const testing_support::ScopedEnv m_tmpdir{"TMPDIR", m_folder.Path().c_str()};
};

class ToolbarStripTest : public ToolbarTest {
protected:
    static SIZE SizeOf(CBitmap& bitmap) {
        BITMAP info{};
        if (!bitmap.GetSafeHandle() || !bitmap.GetBitmap(&info)) return {0, 0};
        return {info.bmWidth, info.bmHeight};
    }
};

TEST(ButtonStripFile, CarriesTheHeadersOfA16Colour88By20Bmp) {
    ASSERT_EQ(button_strip::kFile.size(), 998u);
    EXPECT_EQ(button_strip::kFile[0], 0x42);
    EXPECT_EQ(button_strip::kFile[1], 0x4D);
    const struct {
        std::size_t offset, size;
        std::uint32_t value;
    } fields[] = {
        // The colour table's entries are blue, green, red, 0: dark red reads 0x800000.
        {2, 4, 998},  {6, 2, 0},         {8, 2, 0},         {10, 4, 118},      {14, 4, 40},
        {18, 4, 88},  {22, 4, 20},       {26, 2, 1},        {28, 2, 4},        {30, 4, 0},
        {34, 4, 880}, {38, 4, 3780},     {42, 4, 3780},     {46, 4, 0},        {50, 4, 0},
        {54, 4, 0},   {58, 4, 0x800000}, {82, 4, 0x808080}, {86, 4, 0xC0C0C0}, {114, 4, 0xFFFFFF},
    };
    for (const auto& f : fields) EXPECT_EQ(LittleEndian(f.offset, f.size), f.value) << "offset " << f.offset;
    // The first stored row is the picture's bottom row, two pixels a byte, the left one high.
    EXPECT_EQ(button_strip::kFile[118], 0x88);
    // Row 4 of Move Up: its arrow's tip, colour 0 at column 44 + 10, the high half of byte 27.
    EXPECT_EQ(button_strip::kFile[118 + (19 - 4) * 44 + 27], 0x08);
}

// A decoder of our own making would share our mistakes; this one is written
// from the file format alone, in Python.
TEST(ButtonStripFile, AnIndependentDecoderReadsThePicture) {
    TemporaryFolder folder;
    const std::string bmp = folder.Path() + "/strip.bmp";
    std::ofstream(bmp, std::ios::binary)
        .write(reinterpret_cast<const char*>(button_strip::kFile.data()), button_strip::kFile.size());
    const std::string script = folder.Path() + "/decode.py";
    std::ofstream(script) << R"(import struct, sys
data = open(sys.argv[1], 'rb').read()
offset, = struct.unpack_from('<I', data, 10)
width, height, planes, bits = struct.unpack_from('<iiHH', data, 18)
table = [struct.unpack_from('<BBBx', data, 54 + 4 * i) for i in range(16)]
stride = (width * bits + 31) // 32 * 4
for y in range(height):
    row = data[offset + (height - 1 - y) * stride:]
    pixels = [(row[x // 2] >> (4 if x % 2 == 0 else 0)) & 15 for x in range(width)]
    print(' '.join('%02X%02X%02X' % (table[p][2], table[p][1], table[p][0]) for p in pixels))
)";
    FILE* pipe = popen(("python3 " + script + " " + bmp).c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char chunk[4096];
    while (std::size_t n = fread(chunk, 1, sizeof chunk, pipe)) out.append(chunk, n);
    ASSERT_EQ(pclose(pipe), 0) << out;
    std::istringstream lines(out);
    int wrong = 0, rows = 0;
    for (std::string line; std::getline(lines, line); ++rows) {
        std::istringstream words(line);
        int x = 0;
        for (std::string word; words >> word; ++x)
            wrong += std::stoul(word, nullptr, 16) != Rgb(button_strip::ColourAt(x, rows));
        EXPECT_EQ(x, 88) << "row " << rows;
    }
    EXPECT_EQ(rows, 20);
    EXPECT_EQ(wrong, 0);
}

// The strip's greys become the 3-D colours of the moment it is loaded; the
// default scheme's equal the greys, so a changed scheme shows the mapping.
TEST_F(ToolbarStripTest, ThePlatformsLoaderReadsThePictureWithTheThreeDColoursMapped) {
    const ScopedSysColors scheme({{COLOR_3DSHADOW, RGB(90, 30, 10)}, {COLOR_3DFACE, RGB(170, 200, 230)}});
    ToolbarProbe toolbar;
    CBitmap& strip = toolbar.Strip();
    ASSERT_EQ(SizeOf(strip).cx, 88);
    ASSERT_EQ(SizeOf(strip).cy, 20);
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap* replaced = memory.SelectObject(&strip);
    int wrong = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 88; ++x) {
            const std::uint8_t index = button_strip::ColourAt(x, y);
            const std::uint32_t expected = index == 7   ? ScreenColour(GetSysColor(COLOR_3DSHADOW))
                                           : index == 8 ? ScreenColour(GetSysColor(COLOR_3DFACE))
                                                        : Rgb(index);
            wrong += ScreenColour(memory.GetPixel(x, y)) != expected;
        }
    }
    memory.SelectObject(replaced);
    EXPECT_EQ(wrong, 0);
}

TEST_F(ToolbarStripTest, NoTemporaryFileOutlivesTheConstructor) {
    TemporaryFolder folder;
    for (int i = 0; i < 10; ++i) {
        ToolbarProbe toolbar;
        EXPECT_EQ(SizeOf(toolbar.Strip()).cx, 88);
    }
    EXPECT_TRUE(folder.Entries().empty());
}

// What another user might plant under the very names the file is given
// next: links and files. Each is passed over, and none is opened.
TEST(TemporaryFile, NamesThatArePlantedAreLeftAloneAndTheNextFreeOneIsTaken) {
    TemporaryFolder folder;
    const std::string target = folder.Path() + "/target";
    std::ofstream(target) << "keep";
    std::vector<std::string> planted = {"target"};
    for (int i = 0; i < 20; ++i) {
        const std::string name = "slatline-" + std::to_string(i);
        planted.push_back(name);
        if (i % 2 == 0) {
            symlink(target.c_str(), (folder.Path() + "/" + name).c_str());
        } else {
            std::ofstream(folder.Path() + "/" + name) << "planted";
        }
    }
    int next = 0;
    const auto names = [&] { return std::to_string(next++); };
    {
        const auto file = CTemporaryFile::Write(folder.Path() + "/", button_strip::kFile, names);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->Path(), folder.Path() + "/slatline-20");
        std::ifstream written(file->Path(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}).size(), button_strip::kFile.size());
    }
    std::vector<std::string> entries = folder.Entries();
    std::sort(entries.begin(), entries.end());
    std::sort(planted.begin(), planted.end());
    EXPECT_EQ(entries, planted);
    std::ifstream kept(target);
    std::string text;
    kept >> text;
    EXPECT_EQ(text, "keep");
    for (int i = 1; i < 20; i += 2) {
        std::ifstream plantedFile(folder.Path() + "/slatline-" + std::to_string(i));
        plantedFile >> text;
        EXPECT_EQ(text, "planted") << i;
    }
}

TEST_F(ToolbarStripTest, AFolderThatCannotHoldTheFileGivesABarWithoutAStrip) {
    const testing_support::ScopedEnv unusable("TMPDIR", "/nonexistent-slatline-folder");
    ToolbarProbe toolbar;
    EXPECT_FALSE(toolbar.Strip().GetSafeHandle());
}

// A full disk: the write stops short, the file is refused and the part
// written goes too; the bar is built without a strip.
TEST_F(ToolbarStripTest, AWriteThatStopsShortLeavesNothingBehind) {
    TemporaryFolder folder;
    {
        const testing_support::FileSizeLimit diskFull(100);
        EXPECT_FALSE(CTemporaryFile::Write(folder.Path() + "/", button_strip::kFile)) << "a file of 100 bytes";
        EXPECT_TRUE(folder.Entries().empty());
        ToolbarProbe toolbar;
        EXPECT_FALSE(toolbar.Strip().GetSafeHandle());
    }
    EXPECT_TRUE(folder.Entries().empty());

    // Without the strip the bar still works and paints its face there.
    MakeToolbar();
    EXPECT_EQ(ToolbarPixel(250, 10), ToolbarPixel(150, 10));
}

}  // namespace
