// The font finder dialog on the real main window (offscreen): the list of
// the SeaBIOS VGA BIOS fonts best first, the letters of the selected one,
// the choice of one through the menu command and Enter, an interleaved ROM
// with its question, conversion and undo, and a background scan finished or
// cancelled.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "core/gzip/gzip.h"
#include "state/editor_state.h"
#include "core/finder/font_finder.h"
#include "core/tools/rom_addressing_logic.h"
#include "resources/ids.h"
#include "tests/views/main_window_helpers.h"
#include "dialogs/font_finder_dialog.h"

namespace {

constexpr std::uint32_t kSeabios8x14Offset = 33728;
constexpr std::uint32_t kSeabios8x8Offset = 37312;
constexpr ULONG kRgbWhite = 0xFFFFFF;

void command(unsigned id) {
  WinSendMsg(editorState().windows.mainClient, WM_COMMAND, MPFROMSHORT(static_cast<USHORT>(id)),
             MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
}

int itemCount(HWND dialog) {
  return static_cast<int>(
      LONGFROMMR(WinSendDlgItemMsg(dialog, IDC_FF_LIST, LM_QUERYITEMCOUNT, MPVOID(), MPVOID())));
}

std::string item(HWND dialog, int index) {
  char text[200] = {};
  WinSendDlgItemMsg(dialog, IDC_FF_LIST, LM_QUERYITEMTEXT,
                    MPFROM2SHORT(static_cast<USHORT>(index), sizeof text), MPFROMP(text));
  return text;
}

void select(HWND dialog, int index) {
  WinSendDlgItemMsg(dialog, IDC_FF_LIST, LM_SELECTITEM, MPFROMSHORT(static_cast<USHORT>(index)),
                    MPFROMSHORT(TRUE));
  PmProcessPending();
}

std::string text(HWND dialog, ULONG id) { return PmWindowText(WinWindowFromID(dialog, id)); }

// The letters A to Z drawn in the preview as the glyphs of font `glyphs`
// (width x height, ceil(width / 8) bytes a row, glyph 0 first): ink black,
// the rest white. At least `drawn` letters must be in the preview.
::testing::AssertionResult previewShows(HWND dialog, const std::uint8_t* glyphs, unsigned width,
                                        unsigned height, unsigned drawn = 26) {
  const HWND preview = WinWindowFromID(dialog, IDC_FF_PREVIEW);
  RECTL area{};
  WinQueryWindowRect(preview, &area);
  const unsigned rowBytes = (width + 7) / 8;
  unsigned letters = 0;
  for (unsigned letter = 0; letter < 26; ++letter) {
    POINTL at{};
    if (!finderLetterAt(area, width, height, letter, &at)) continue;
    ++letters;
    const std::uint8_t* rows = glyphs + (0x41 + letter) * rowBytes * height;
    for (unsigned r = 0; r < height; ++r) {
      for (unsigned c = 0; c < width; ++c) {
        const bool ink = ((rows[r * rowBytes + c / 8] >> (7 - c % 8)) & 1) != 0;
        const ULONG want = ink ? kRgbBlack : kRgbWhite;
        const ULONG got = PmBackingPixel(preview, at.x + static_cast<LONG>(c), at.y - static_cast<LONG>(r));
        if (got != want) {
          return ::testing::AssertionFailure() << "letter " << char('A' + letter) << " row " << r
                                               << " column " << c << ": 0x" << std::hex << got;
        }
      }
    }
  }
  if (letters < drawn) return ::testing::AssertionFailure() << "only " << letters << " letters drawn";
  return ::testing::AssertionSuccess();
}

class FontFinderTest : public MainWindowTest {
 protected:
  void TearDown() override {
    setFinderBackgroundThreshold(kFinderBackgroundBytes);
    setFinderWorkerGate({});
    PmSetModalHook({});
    MainWindowTest::TearDown();
  }
  // Runs the finder through its menu command; `inside` gets the dialog and
  // `box` every message box it opens (answered by `box`).
  void runFinder(const std::function<void(HWND)>& inside,
                 const std::function<void(const PmModalInfo&)>& box = {}) {
    bool seen = false;
    PmSetModalHook([&](const PmModalInfo& info) {
      if (info.kind == PmModalInfo::MessageBox) {
        boxes.push_back(info);
        if (box) box(info);
        return;
      }
      if (info.kind != PmModalInfo::Dialog || info.templateId != IDD_FONT_FINDER) return;
      seen = true;
      inside(info.hwnd);
    });
    command(IDM_FIND_FONTS);
    PmSetModalHook({});
    settle();
    EXPECT_TRUE(seen) << "the finder dialog did not run";
  }
  // The score the finder gives the candidate at offset with this height.
  unsigned scoreOf(const std::vector<std::uint8_t>& bytes, std::uint32_t offset, unsigned height) {
    const finder::ScanResult r =
        finder::findFonts(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    for (const finder::Candidate& c : r.candidates)
      if (c.offset == offset && c.height == height) return c.score;
    ADD_FAILURE() << "no candidate at " << offset;
    return 0;
  }
  std::vector<PmModalInfo> boxes;
};

TEST_F(FontFinderTest, ListsTheSeabiosFontsBestFirstAndEnterShowsTheChosenOne) {
  openWith("vgabios.bin", seabiosVgaImage(), IDC_SIZE_8X8, 0);
  ASSERT_EQ(original.size(), 39936u) << "the seabios package provides the VGA BIOS image";
  const HWND menu = WinWindowFromID(editorState().windows.mainFrame, FID_MENU);
  WinSendMsg(editorState().windows.mainClient, WM_INITMENU, MPFROMSHORT(IDM_OPTIONS),
             MPFROMHWND(menu));
  EXPECT_TRUE(menuItemEnabled(IDM_FIND_FONTS));
  const std::string want16 =
      "29632 (0x73C0)   8x16   подряд   " + std::to_string(scoreOf(original, kSeabios8x16Offset, 16));
  const std::string want14 =
      "33728 (0x83C0)   8x14   подряд   " + std::to_string(scoreOf(original, kSeabios8x14Offset, 14));
  const std::string want8 =
      "37312 (0x91C0)   8x8   подряд   " + std::to_string(scoreOf(original, kSeabios8x8Offset, 8));
  runFinder([&](HWND dialog) {
    ASSERT_EQ(itemCount(dialog), 3);
    EXPECT_EQ(item(dialog, 0), want16);
    EXPECT_EQ(item(dialog, 1), want14);
    EXPECT_EQ(item(dialog, 2), want8);
    EXPECT_EQ(text(dialog, IDC_FF_STATUS), "Найдено шрифтов: 3");
    EXPECT_FALSE(WinIsWindowVisible(WinWindowFromID(dialog, IDC_FF_PROGRESS)));
    // The best one is selected and its letters are drawn from the file.
    PmProcessPending();
    EXPECT_TRUE(previewShows(dialog, original.data() + kSeabios8x16Offset, 8, 16));
    select(dialog, 2);
    EXPECT_TRUE(previewShows(dialog, original.data() + kSeabios8x8Offset, 8, 8));
    select(dialog, 0);
    PmPressEnter(dialog);
  });
  const EditorState& s = editorState();
  EXPECT_EQ(s.view.fontOffset, kSeabios8x16Offset);
  EXPECT_EQ(s.view.sizeChoice, static_cast<std::int32_t>(IDC_SIZE_8X16));
  EXPECT_EQ(s.view.glyphHeight, 16);
  EXPECT_FALSE(s.file.fileModified);
  // The view went into the history at once, as the first entry.
  EXPECT_EQ(s.profile.history[0].fileName, path);
  EXPECT_EQ(s.profile.history[0].fontOffset, kSeabios8x16Offset);
  EXPECT_EQ(s.profile.history[0].sizeChoice, static_cast<std::int32_t>(IDC_SIZE_8X16));
  EXPECT_EQ(menuItemText(IDM_STATUS_OFFSET), "29632");
  EXPECT_EQ(menuItemText(IDM_STATUS_SIZE), "8x16");
  EXPECT_TRUE(glyphDrawnAt(s.windows.mainClient, {4, 1},
                           original.data() + kSeabios8x16Offset + 0x41 * 16, 16));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(FontFinderTest, DoubleClickChoosesAndCancelKeepsTheView) {
  openWith("vgabios.bin", seabiosVgaImage(), IDC_SIZE_8X8, 5);
  runFinder([&](HWND dialog) { PmPressEscape(dialog); });
  EXPECT_EQ(editorState().view.fontOffset, 5u);
  EXPECT_EQ(editorState().view.sizeChoice, static_cast<std::int32_t>(IDC_SIZE_8X8));
  runFinder([&](HWND dialog) {
    select(dialog, 1);
    // What the list box sends on a double click or Enter of its own.
    WinSendMsg(dialog, WM_CONTROL, MPFROM2SHORT(IDC_FF_LIST, LN_ENTER),
               MPFROMHWND(WinWindowFromID(dialog, IDC_FF_LIST)));
  });
  EXPECT_EQ(editorState().view.fontOffset, kSeabios8x14Offset);
  EXPECT_EQ(editorState().view.glyphHeight, 14);
}

TEST_F(FontFinderTest, AnInterleavedFontAsksThenConvertsTheFileUndoably) {
  const std::vector<std::uint8_t> direct = seabiosVgaImage();
  std::vector<std::uint8_t> interleaved(direct.size());
  directToInterleaved(direct.data(), interleaved.data(), static_cast<std::uint32_t>(direct.size()));
  openWith("interleaved.bin", interleaved, IDC_SIZE_8X8, 0);
  const std::string want = "29632 (0x73C0)   8x16   ПЗУ, чередование   " +
                           std::to_string(scoreOf(interleaved, kSeabios8x16Offset, 16));
  const std::string question =
      "Шрифт лежит в образе ПЗУ с чередующейся адресацией.\n"
      "Преобразовать файл в прямую адресацию?\n"
      "(Изменение можно отменить: Ctrl+Z.)";
  EditorState& s = editorState();
  // "Нет": nothing changes and the dialog stays open.
  HWND finder = NULLHANDLE;
  runFinder(
      [&](HWND dialog) {
        finder = dialog;
        ASSERT_GE(itemCount(dialog), 1);
        EXPECT_EQ(item(dialog, 0), want);
        PmProcessPending();
        EXPECT_TRUE(previewShows(dialog, direct.data() + kSeabios8x16Offset, 8, 16));
        PmPressEnter(dialog);
      },
      [&](const PmModalInfo& box) {
        EXPECT_TRUE(WinIsWindow(hab, finder));
        PmPressButton(box.hwnd, MBID_NO);
        WinPostMsg(finder, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
      });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, question);
  EXPECT_EQ(boxes[0].style & 0x000F, MB_YESNO);
  EXPECT_EQ(std::memcmp(s.file.bytes.data(), interleaved.data(), interleaved.size()), 0);
  EXPECT_FALSE(s.file.fileModified);
  EXPECT_EQ(s.view.fontOffset, 0u);
  // "Да": the file is converted, then shown at the font.
  boxes.clear();
  runFinder([&](HWND dialog) { PmPressEnter(dialog); },
            [&](const PmModalInfo& box) { PmPressButton(box.hwnd, MBID_YES); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(std::memcmp(s.file.bytes.data(), direct.data(), direct.size()), 0);
  EXPECT_TRUE(s.file.fileModified);
  EXPECT_EQ(s.view.fontOffset, kSeabios8x16Offset);
  EXPECT_EQ(s.view.glyphHeight, 16);
  EXPECT_TRUE(glyphDrawnAt(s.windows.mainClient, {4, 1},
                           direct.data() + kSeabios8x16Offset + 0x41 * 16, 16));
  EXPECT_EQ(fileOnDisk(), interleaved) << "nothing is written before a save";
  // One undo gives the interleaved bytes back.
  command(IDM_UNDO);
  EXPECT_EQ(std::memcmp(s.file.bytes.data(), interleaved.data(), interleaved.size()), 0);
  EXPECT_FALSE(s.file.fileModified);
}

TEST_F(FontFinderTest, ABackgroundScanShowsItsProgressAndThenTheList) {
  openWith("vgabios.bin", seabiosVgaImage(), IDC_SIZE_8X8, 0);
  setFinderBackgroundThreshold(0);
  runFinder([&](HWND dialog) {
    // The worker posts its result; wait for it a bounded number of turns.
    for (int turn = 0; turn < 5000 && itemCount(dialog) == 0; ++turn) {
      PmProcessPending();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(itemCount(dialog), 3);
    EXPECT_EQ(item(dialog, 0).substr(0, 22), "29632 (0x73C0)   8x16 ");
    EXPECT_FALSE(WinIsWindowVisible(WinWindowFromID(dialog, IDC_FF_PROGRESS)));
    EXPECT_TRUE(WinIsWindowEnabled(WinWindowFromID(dialog, DID_OK)));
    PmPressEnter(dialog);
  });
  EXPECT_EQ(editorState().view.fontOffset, kSeabios8x16Offset);
}

TEST_F(FontFinderTest, CancelStopsABackgroundScanAndChangesNothing) {
  openWith("vgabios.bin", seabiosVgaImage(), IDC_SIZE_8X8, 7);
  setFinderBackgroundThreshold(0);
  // The worker waits before scanning until the dialog asks it to stop.
  std::atomic<bool> gateSawCancel{false};
  setFinderWorkerGate([&](const std::atomic<bool>& cancel) {
    for (int turn = 0; turn < 20000 && !cancel.load(); ++turn)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    gateSawCancel = cancel.load();
  });
  runFinder([&](HWND dialog) {
    PmProcessPending();
    EXPECT_EQ(itemCount(dialog), 0);
    EXPECT_TRUE(WinIsWindowVisible(WinWindowFromID(dialog, IDC_FF_PROGRESS)));
    EXPECT_FALSE(WinIsWindowEnabled(WinWindowFromID(dialog, DID_OK)));
    EXPECT_EQ(text(dialog, IDC_FF_STATUS), "Поиск шрифтов: 0%");
    // The bar: a grey frame, empty inside at 0%.
    const HWND bar = WinWindowFromID(dialog, IDC_FF_PROGRESS);
    RECTL area{};
    WinQueryWindowRect(bar, &area);
    EXPECT_EQ(PmBackingPixel(bar, 0, 0), 0x808080u);
    EXPECT_EQ(PmBackingPixel(bar, area.xRight / 2, area.yTop / 2), kRgbWhite);
    // Enter does nothing while the scan runs; "Отмена" ends it.
    PmPressEnter(dialog);
    PmPressButton(dialog, DID_CANCEL);
  });
  EXPECT_TRUE(gateSawCancel);
  const EditorState& s = editorState();
  EXPECT_EQ(s.view.fontOffset, 7u);
  EXPECT_EQ(s.view.sizeChoice, static_cast<std::int32_t>(IDC_SIZE_8X8));
  EXPECT_FALSE(s.file.fileModified);
  EXPECT_EQ(std::memcmp(s.file.bytes.data(), original.data(), original.size()), 0);
}

TEST_F(FontFinderTest, WithoutAFileTheItemIsDisabledAndCtrlFOpensNothing) {
  openMainWindow();
  settle();
  ASSERT_EQ(editorState().file.bytes.data(), nullptr);
  const HWND menu = WinWindowFromID(editorState().windows.mainFrame, FID_MENU);
  WinSendMsg(editorState().windows.mainClient, WM_INITMENU, MPFROMSHORT(IDM_OPTIONS),
             MPFROMHWND(menu));
  EXPECT_FALSE(menuItemEnabled(IDM_FIND_FONTS));
  bool opened = false;
  PmSetModalHook([&](const PmModalInfo& info) {
    opened = true;
    PmPressEscape(info.hwnd);
  });
  command(IDM_FIND_FONTS);
  PmSetModalHook({});
  EXPECT_FALSE(opened);
}

TEST_F(FontFinderTest, ANineRecordListSetsTheNineOffsetAndPlacement) {
  // The letters A to Z of the SeaBIOS 8x16 font as 9x16 records at 1000,
  // then the end mark.
  const std::vector<std::uint8_t> rom = seabiosVgaImage();
  std::vector<std::uint8_t> bytes(1000, 0);
  for (unsigned code = 0x41; code <= 0x5A; ++code) {
    bytes.push_back(static_cast<std::uint8_t>(code));
    const auto glyph = rom.begin() + kSeabios8x16Offset + code * 16;
    bytes.insert(bytes.end(), glyph, glyph + 16);
  }
  bytes.push_back(0);
  bytes.insert(bytes.end(), 1000, 0);
  openWith("nine.bin", bytes, IDC_SIZE_8X8, 0);
  editorState().view.nineChoice = IDC_NINE_AFTER;
  runFinder([&](HWND dialog) {
    ASSERT_GE(itemCount(dialog), 1);
    EXPECT_EQ(item(dialog, 0), "1000 (0x3E8)   9x16   записи 9xN   100");
    PmProcessPending();
    EXPECT_TRUE(previewShows(dialog, rom.data() + kSeabios8x16Offset, 8, 16));
    PmPressEnter(dialog);
  });
  const EditorState& s = editorState();
  EXPECT_EQ(s.view.nineOffset, 1000u);
  EXPECT_EQ(s.view.nineChoice, static_cast<std::int32_t>(IDC_NINE_ANYWHERE));
  EXPECT_EQ(s.view.glyphHeight, 16);
  EXPECT_EQ(s.view.fontOffset, 0u);
  EXPECT_EQ(s.profile.history[0].nineOffset, 1000u);
  EXPECT_EQ(s.profile.history[0].nineChoice, static_cast<std::int32_t>(IDC_NINE_ANYWHERE));
  EXPECT_NE(s.windows.nineFrame, NULLHANDLE) << "the 9xN window opens on the list";
}

TEST_F(FontFinderTest, AWideFontIsChosenInItsOwnShape) {
  // A PSF2 font 16 pixels wide: header of 32 bytes, 256 glyphs of 32 bytes.
  std::vector<std::uint8_t> bytes = {0x72, 0xB5, 0x4A, 0x86, 0, 0, 0, 0, 32, 0, 0, 0, 0, 0, 0, 0,
                                     0,    1,    0,    0,    32, 0, 0, 0, 16, 0, 0, 0, 16, 0, 0, 0};
  bytes.resize(32 + 256 * 32, 0);
  openWith("wide.psf", bytes, IDC_SIZE_8X8, 0);
  runFinder([&](HWND dialog) {
    ASSERT_EQ(itemCount(dialog), 1);
    EXPECT_EQ(item(dialog, 0), "32 (0x20)   16x16   PSF2   100");
    PmPressEnter(dialog);
  });
  EXPECT_EQ(editorState().view.fontOffset, 32u);
  EXPECT_EQ(editorState().view.glyphWidth, 16);
  EXPECT_EQ(editorState().view.glyphHeight, 16);
}

TEST_F(FontFinderTest, AFileWithoutFontsListsNothingAndChoosesNothing) {
  std::vector<std::uint8_t> zeros(4096, 0);
  openWith("zeros.bin", zeros, IDC_SIZE_8X8, 3);
  runFinder([&](HWND dialog) {
    EXPECT_EQ(itemCount(dialog), 0);
    EXPECT_EQ(text(dialog, IDC_FF_STATUS), "Шрифтов не найдено");
    EXPECT_FALSE(WinIsWindowEnabled(WinWindowFromID(dialog, DID_OK)));
    PmPressEnter(dialog);
    PmPressEscape(dialog);
  });
  EXPECT_EQ(editorState().view.fontOffset, 3u);
}

}  // namespace

// ---------------------------------------------------------------- the list's cap
// A file of 210 fonts (console-cyrillic's 8x8 one again and again, three
// bytes apart): the list keeps the best 200 and says so.
TEST_F(FontFinderTest, AFullListSaysHowManyItShows) {
  std::ifstream in("/usr/share/console-cyrillic/866_8x8.psf", std::ios::binary);
  const std::vector<std::uint8_t> psf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GE(psf.size(), 4u + 2048);
  std::vector<std::uint8_t> bytes;
  for (unsigned copy = 0; copy < 210; ++copy) {
    bytes.insert(bytes.end(), {0x5A, 0xC3, static_cast<std::uint8_t>(copy)});
    bytes.insert(bytes.end(), psf.begin() + 4, psf.begin() + 4 + 2048);
  }
  openWith("many.bin", bytes, IDC_SIZE_8X8, 0);
  runFinder([&](HWND dialog) {
    EXPECT_EQ(itemCount(dialog), 200);
    EXPECT_EQ(text(dialog, IDC_FF_STATUS), "Показано 200 из 210");
    PmPressEscape(dialog);
  });
}

// ---------------------------------------------------------------- closing during a scan
// The main window is closed while a background scan runs: the scan ends,
// its dialog closes, and the close goes on as one without a scan would:
// without changes the program quits; with changes it asks first.
class FinderCloseTest : public FontFinderTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FinderCloseTest, CancelsTheScanThenClosesAsWithoutOne) {
  const bool modified = GetParam();
  openWith("vgabios.bin", seabiosVgaImage(), IDC_SIZE_8X8, 7);
  EditorState& s = editorState();
  if (modified) {
    s.file.bytes.data()[3] ^= 0xFF;
    s.file.fileModified = true;
  }
  setFinderBackgroundThreshold(0);
  std::atomic<bool> gateSawCancel{false};
  setFinderWorkerGate([&](const std::atomic<bool>& cancel) {
    for (int turn = 0; turn < 20000 && !cancel.load(); ++turn)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    gateSawCancel = cancel.load();
  });
  std::vector<ULONG> order;  // the templates of the dialogs as they open
  bool scanningWhenClosed = false;
  PmSetModalHook([&](const PmModalInfo& info) {
    if (info.kind != PmModalInfo::Dialog) return;
    order.push_back(info.templateId);
    if (info.templateId == IDD_FONT_FINDER) {
      scanningWhenClosed = finderScanRunning();
      // What the frame's close button does.
      WinPostMsg(s.windows.mainClient, WM_CLOSE, MPVOID(), MPVOID());
    } else if (info.templateId == IDD_PROMPT_EXIT) {
      EXPECT_FALSE(finderScanRunning());
      PmPressButton(info.hwnd, IDC_EXIT_CANCEL);
    }
  });
  command(IDM_FIND_FONTS);
  settle();
  PmSetModalHook({});
  EXPECT_TRUE(scanningWhenClosed);
  EXPECT_TRUE(gateSawCancel) << "the worker was asked to stop";
  EXPECT_FALSE(finderScanRunning());
  const std::vector<ULONG> want = modified ? std::vector<ULONG>{IDD_FONT_FINDER, IDD_PROMPT_EXIT}
                                           : std::vector<ULONG>{IDD_FONT_FINDER};
  EXPECT_EQ(order, want);
  EXPECT_EQ(s.view.fontOffset, 7u) << "nothing was chosen";
  EXPECT_EQ(s.file.fileModified, modified);
  // Without changes the program ends; the prompt's "Отмена" keeps it.
  EXPECT_EQ(loopEndsWithQuit(), !modified);
}

INSTANTIATE_TEST_SUITE_P(Changes, FinderCloseTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Unsaved" : "Saved"; });

// A font in a gzip member can score above every other one but is not in
// the working buffer: it is listed, and the best font the program can show
// is the one selected and drawn, and the one Enter chooses.
TEST_F(FontFinderTest, TheBestFontItCanShowIsSelected) {
  std::ifstream in("/usr/share/consolefonts/Lat2-Terminus16.psf.gz", std::ios::binary);
  const std::vector<std::uint8_t> packed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(packed.empty());
  const std::vector<std::uint8_t> rom = seabiosVgaImage();
  // 16 bytes before the gzip member: a file that begins with a gzip stream
  // of a PSF font opens as that font (and one with bytes behind the stream
  // is refused as damaged), not as the image to search.
  std::vector<std::uint8_t> bytes(16, 0);
  // Reserved first: GCC 12 warns falsely (-Warray-bounds) on an insert that grows
  // a vector of a size it knows.
  bytes.reserve(16 + packed.size() + rom.size());
  bytes.insert(bytes.end(), packed.begin(), packed.end());
  bytes.insert(bytes.end(), rom.begin(), rom.end());
  const std::uint32_t romAt = static_cast<std::uint32_t>(16 + packed.size());
  openWith("packed.bin", bytes, IDC_SIZE_8X8, 0);
  runFinder([&](HWND dialog) {
    ASSERT_GE(itemCount(dialog), 4);
    EXPECT_NE(item(dialog, 0).find("в gzip с 16   (не показывается)"), std::string::npos) << item(dialog, 0);
    EXPECT_EQ(item(dialog, 1).rfind(std::to_string(romAt + kSeabios8x16Offset) + " ", 0), 0u) << item(dialog, 1);
    EXPECT_TRUE(previewShows(dialog, bytes.data() + romAt + kSeabios8x16Offset, 8, 16));
    PmPressEnter(dialog);
  });
  EXPECT_EQ(editorState().view.fontOffset, romAt + kSeabios8x16Offset);
  EXPECT_EQ(editorState().view.glyphHeight, 16);
}

// ---------------------------------------------------------------- gzip files
namespace {

std::vector<std::uint8_t> fileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// 16 bytes, a gzip member of a PSF font, then the SeaBIOS image: a file
// that holds a gzip member but is no gzip file.
std::vector<std::uint8_t> imageWithGzipMember(std::uint32_t* romAt) {
  const std::vector<std::uint8_t> packed = fileBytes("/usr/share/consolefonts/Lat2-Terminus16.psf.gz");
  EXPECT_FALSE(packed.empty());
  const std::vector<std::uint8_t> rom = seabiosVgaImage();
  std::vector<std::uint8_t> bytes(16, 0);
  // Reserved first: GCC 12 warns falsely (-Warray-bounds) on an insert that grows
  // a vector of a size it knows.
  bytes.reserve(16 + packed.size() + rom.size());
  bytes.insert(bytes.end(), packed.begin(), packed.end());
  bytes.insert(bytes.end(), rom.begin(), rom.end());
  *romAt = static_cast<std::uint32_t>(16 + packed.size());
  return bytes;
}

}  // namespace

// A gzip file is opened as its content, so the fonts of a gzipped ROM are
// the file's own: listed at their offsets in the content, drawn, chosen.
TEST_F(FontFinderTest, AGzippedRomListsItsFontsAsTheFilesOwn) {
  const std::vector<std::uint8_t> rom = seabiosVgaImage();
  std::vector<std::uint8_t> packed;
  ASSERT_TRUE(gzipCompress(rom.data(), rom.size(), &packed));
  openWith("vgabios.bin.gz", packed, IDC_SIZE_8X8, 0);
  ASSERT_EQ(editorState().file.packing, Packing::Gzip);
  runFinder([&](HWND dialog) {
    ASSERT_GE(itemCount(dialog), 3);
    for (int i = 0; i < itemCount(dialog); ++i) {
      EXPECT_EQ(item(dialog, i).find("gzip"), std::string::npos) << item(dialog, i);
      EXPECT_EQ(item(dialog, i).find("(не показывается)"), std::string::npos) << item(dialog, i);
    }
    EXPECT_EQ(item(dialog, 0).rfind(std::to_string(kSeabios8x16Offset) + " ", 0), 0u) << item(dialog, 0);
    EXPECT_TRUE(previewShows(dialog, rom.data() + kSeabios8x16Offset, 8, 16));
    select(dialog, 1);
    EXPECT_TRUE(previewShows(dialog, rom.data() + kSeabios8x14Offset, 8, 14));
    PmPressEnter(dialog);
  });
  EXPECT_EQ(editorState().view.fontOffset, kSeabios8x14Offset);
  EXPECT_EQ(editorState().view.glyphHeight, 14);
  EXPECT_FALSE(editorState().file.fileModified);
}

// A font inside a gzip member of a larger file cannot be chosen: selecting
// its row says why in the status line and disables "Перейти", Enter leaves
// the dialog open, and a row the program can show brings the list's status
// and the button back.
TEST_F(FontFinderTest, SelectingAFontInAGzipMemberSaysWhy) {
  std::uint32_t romAt = 0;
  openWith("packed.bin", imageWithGzipMember(&romAt), IDC_SIZE_8X8, 5);
  ASSERT_EQ(editorState().file.packing, Packing::None);
  const std::string why = "Шрифт сжат (gzip) внутри файла: распакуйте его";
  int enterSeen = 0;
  runFinder([&](HWND dialog) {
    ASSERT_GE(itemCount(dialog), 2);
    ASSERT_NE(item(dialog, 0).find("в gzip с 16"), std::string::npos) << item(dialog, 0);
    const std::string found = text(dialog, IDC_FF_STATUS);
    EXPECT_EQ(found.rfind("Найдено шрифтов: ", 0), 0u) << found;
    EXPECT_TRUE(WinIsWindowEnabled(WinWindowFromID(dialog, DID_OK)));
    select(dialog, 0);
    EXPECT_EQ(text(dialog, IDC_FF_STATUS), why);
    EXPECT_FALSE(WinIsWindowEnabled(WinWindowFromID(dialog, DID_OK)));
    PmPressEnter(dialog);
    PmProcessPending();
    EXPECT_EQ(text(dialog, IDC_FF_STATUS), why);
    ++enterSeen;
    select(dialog, 1);
    EXPECT_EQ(text(dialog, IDC_FF_STATUS), found);
    EXPECT_TRUE(WinIsWindowEnabled(WinWindowFromID(dialog, DID_OK)));
    select(dialog, 0);
    PmPressEscape(dialog);
  });
  EXPECT_EQ(enterSeen, 1);
  EXPECT_EQ(editorState().view.fontOffset, 5u) << "nothing was chosen";
}

// The preview draws the letters in the candidate's own shape, wide and tall
// ones in rows; a PSF2 font of each shape, with glyphs of their own bits.
struct PreviewCase {
  const char* name;
  unsigned width, height;
  unsigned letters;  // drawn at least
};

void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.name; }

class FinderPreviewTest : public FontFinderTest, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(FinderPreviewTest, DrawsTheLettersInTheirShape) {
  const PreviewCase& c = GetParam();
  const unsigned glyphBytes = (c.width + 7) / 8 * c.height;
  std::vector<std::uint8_t> font = {0x72, 0xB5, 0x4A, 0x86, 0, 0, 0, 0, 32, 0, 0, 0, 0, 0, 0, 0,
                                    0,    1,    0,    0,    0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0};
  font[20] = static_cast<std::uint8_t>(glyphBytes);
  font[24] = static_cast<std::uint8_t>(c.height);
  font[28] = static_cast<std::uint8_t>(c.width);
  for (unsigned g = 0; g < 256; ++g)
    for (unsigned i = 0; i < glyphBytes; ++i)
      font.push_back(static_cast<std::uint8_t>(g * 37 + i * 11 + (i * i) / 3));
  std::vector<std::uint8_t> packed;
  ASSERT_TRUE(gzipCompress(font.data(), font.size(), &packed));
  openWith("font.psf.gz", packed, IDC_SIZE_8X8, 0);
  runFinder([&](HWND dialog) {
    ASSERT_GE(itemCount(dialog), 1);
    EXPECT_EQ(item(dialog, 0).rfind("32 (0x20)   " + std::to_string(c.width) + "x" + std::to_string(c.height) +
                                        "   PSF2",
                                    0),
              0u)
        << item(dialog, 0);
    EXPECT_TRUE(previewShows(dialog, font.data() + 32, c.width, c.height, c.letters));
    PmPressEscape(dialog);
  });
}

INSTANTIATE_TEST_SUITE_P(Shapes, FinderPreviewTest,
                         ::testing::Values(PreviewCase{"Narrow6x12", 6, 12, 26}, PreviewCase{"Vga8x16", 8, 16, 26},
                                           PreviewCase{"Wide12x24", 12, 24, 26},
                                           PreviewCase{"Tall16x32", 16, 32, 26},
                                           // Two rows of 33-pixel cells: fewer than 26 fit.
                                           PreviewCase{"Square32x32", 32, 32, 16}),
                         [](const auto& info) { return std::string(info.param.name); });
