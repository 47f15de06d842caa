// The font finder dialog: the scan, the list, the preview and the choice.
#include "dialogs/font_finder_dialog.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "state/dialog_proc.h"
#include "state/editor_state.h"
#include "state/profile.h"
#include "state/resource_text.h"
#include "state/user_messages.h"
#include "core/finder/font_finder.h"
#include "core/font/font_size.h"
#include "core/preview/letter_grid.h"
#include "document/file_changes.h"
#include "resources/ids.h"

namespace {

constexpr unsigned kFontScore = 50;     // candidates below are not listed
constexpr std::size_t kMaxListed = 200;  // the best ones of a file full of fonts
constexpr unsigned kFirstLetter = 0x41;  // A
constexpr unsigned kLetterCount = kPreviewLetters;  // A to Z
// How long the worker waits between two progress messages, which limits them to about ten a second
// however fast the counter moves.
constexpr auto kProgressStep = std::chrono::milliseconds(100);

// A file larger than this is scanned on a worker thread; one of exactly this size is still scanned
// inside WM_INITDLG.
std::uint32_t backgroundThreshold = kFinderBackgroundBytes;
// When set, runs on the worker before the scan begins. It gets the cancel flag because stopWorker
// waits for the thread, so a gate that blocks has to return once the flag is set.
std::function<void(const std::atomic<bool>&)> workerGate;

// One dialog runs at a time (it is modal), so its state is one object.
struct FinderState {
  std::vector<finder::Candidate> shown;  // the list's rows, best first
  // Index into shown, which matches the row number in the list box; -1 when no row is selected.
  int selected = -1;
  // Joinable from startWorker until stopWorker or scanEnded joins it; both use this to tell
  // whether there is a scan to end.
  std::thread worker;
  // Advanced by the scan and read by the dialog's thread while it runs, hence atomic. It counts in
  // the same units as total.
  std::atomic<std::uint64_t> progress{0};
  std::atomic<bool> cancel{false};
  std::uint64_t total = 0;
  finder::ScanResult result;  // written by the worker until it has ended
  // Set before the thread starts and cleared after it has been joined. While it is true the status
  // line belongs to the progress text and no row can be chosen.
  bool scanning = false;
  std::string listStatus;  // what the status says of the list
  HWND dialog = NULLHANDLE;  // the open dialog
};

FinderState& finderState() {
  static FinderState state;
  return state;
}

std::string layoutText(const finder::Candidate& c) {
  switch (c.layout) {
    case finder::Layout::Direct: return resourceText(IDS_FF_DIRECT);
    case finder::Layout::Interleaved: return resourceText(IDS_FF_INTERLEAVED);
    case finder::Layout::Nine: return resourceText(IDS_FF_NINE);
    case finder::Layout::Psf1: return "PSF1";
    case finder::Layout::Psf2: return "PSF2";
    case finder::Layout::Viotbl: return "VIOTBL";
    case finder::Layout::Cpi: return "CPI";
    case finder::Layout::CodePage: return resourceText(IDS_FF_CODE_PAGE);
  }
  return "";
}

// The program shows a candidate of its own buffer at a size it has; the
// bytes of a compressed stream inside it are not in the buffer.
bool choosable(const finder::Candidate& c) { return c.viewable && !c.packed(); }

// Why the program cannot show a candidate, for the status line.
std::string notChoosableText(const finder::Candidate& c) {
  if (!c.packed()) return resourceText(IDS_FF_NOT_VIEWABLE);
  char text[160];
  // The resource text is itself the format string, so its conversions must match the argument
  // passed here. The same holds for the other resource texts given to snprintf.
  std::snprintf(text, sizeof text, resourceText(IDS_FF_PACKED_WHY).c_str(), packingName(c.member));
  return text;
}

// Where code 0 of an 8xN candidate lies: a partial font's offset is that
// of its first drawn glyph. A partial font too near the start of the file
// for that is shown from its first glyph.
std::uint32_t viewOffset(const finder::Candidate& c) {
  // A glyph row takes one byte up to width 8 and ceil(width / 8) above it. Example: an 8x16 font
  // at offset 5000 with firstCode 32 has 32 * 16 = 512 bytes before its first glyph, so the view
  // starts at 4488. At offset 300 the 512 bytes do not fit and the view stays at 300.
  const std::uint64_t rowBytes = c.width > 8 && c.layout != finder::Layout::Nine ? (c.width + 7u) / 8u : 1u;
  const std::uint64_t before = std::uint64_t{c.firstCode} * c.height * rowBytes;
  return c.layout == finder::Layout::Nine || before > c.offset ? c.offset
                                                                : static_cast<std::uint32_t>(c.offset - before);
}

std::string rowText(const finder::Candidate& c) {
  char text[160];
  const unsigned width = c.layout == finder::Layout::Nine ? 9u : c.width;
  // snprintf returns the length the whole text would have had, so n can exceed the buffer. Each
  // later part is added only while n is below sizeof text; otherwise text + n would point outside
  // and the remaining size would wrap. A long row is simply cut.
  int n = std::snprintf(text, sizeof text, "%u (0x%X)   %ux%u   %s", c.offset, c.offset, width,
                        static_cast<unsigned>(c.height), layoutText(c).c_str());
  if (c.codePage != 0 && n > 0 && static_cast<std::size_t>(n) < sizeof text)
    n += std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), " %u", c.codePage);
  if (n > 0 && static_cast<std::size_t>(n) < sizeof text)
    n += std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), "   %u", c.score);
  char field[64];
  if (c.partial() && n > 0 && static_cast<std::size_t>(n) < sizeof text) {
    std::snprintf(field, sizeof field, resourceText(IDS_FF_PART).c_str(), static_cast<unsigned>(c.firstCode),
                  static_cast<unsigned>(c.lastCode));
    n += std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), "   %s", field);
  }
  if (c.packed() && n > 0 && static_cast<std::size_t>(n) < sizeof text) {
    std::snprintf(field, sizeof field, resourceText(IDS_FF_PACKED).c_str(), packingName(c.member),
                  c.memberOffset);
    n += std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), "   %s", field);
  }
  if (!choosable(c) && n > 0 && static_cast<std::size_t>(n) < sizeof text)
    std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), "   %s",
                  resourceText(IDS_FF_NOT_VIEWABLE_MARK).c_str());
  return text;
}

// The byte of the direct image at `at`: the file itself, or for an
// interleaved candidate the file read as if converted. 0 outside the file.
std::uint8_t imageByte(const finder::Candidate& c, std::uint64_t at) {
  const EditorState& s = editorState();
  if (c.layout == finder::Layout::Interleaved) {
    // The first half of an interleaved file holds the even bytes of the direct image, the second
    // half the odd ones. In a file of 8 bytes, image position 4 is read from 2 and position 5 from
    // 4 + 2 = 6.
    const std::uint64_t half = s.file.bytes.size() / 2;
    at = (at % 2 == 0) ? at / 2 : half + at / 2;
  }
  return at < s.file.bytes.size() ? s.file.bytes.data()[at] : 0;
}

// Pixels in a row of the candidate's glyphs: a 9xN record keeps 8 of its
// 9 columns.
unsigned drawnWidth(const finder::Candidate& c) {
  // Width 0 counts as 8, in agreement with viewOffset and showCandidate.
  return c.layout == finder::Layout::Nine || c.width == 0 ? 8u : c.width;
}

// The rows of letter `code` (ceil(width / 8) bytes a row, height rows);
// false when the candidate does not hold it.
bool letterRows(const finder::Candidate& c, unsigned code, std::uint8_t* rows) {
  const unsigned height = c.height;
  if (c.layout == finder::Layout::Nine) {
    // A record is one code byte followed by height row bytes, 15 bytes for height 14. The records
    // need not be in code order, so they are searched from the start and the first match is used.
    const std::uint64_t record = height + 1u;
    for (std::uint32_t k = 0; k < c.records; ++k) {
      const std::uint64_t at = c.offset + k * record;
      if (imageByte(c, at) != code) continue;
      for (unsigned r = 0; r < height; ++r) rows[r] = imageByte(c, at + 1 + r);
      return true;
    }
    return false;
  }
  if (code < c.firstCode || code > c.lastCode) return false;
  const unsigned glyphBytes = (drawnWidth(c) + 7u) / 8u * height;
  // Glyphs lie one after another from firstCode. In an 8x16 font that starts at code 32, the
  // letter A (65) begins (65 - 32) * 16 = 528 bytes after the offset.
  const std::uint64_t at = c.offset + std::uint64_t{code - c.firstCode} * glyphBytes;
  for (unsigned i = 0; i < glyphBytes; ++i) rows[i] = imageByte(c, at + i);
  return true;
}

ULONG listSelection(HWND dialog) {
  // The 16-bit answer is sign-extended so that LIT_NONE stays -1 when the callers cast the result
  // back to SHORT; without that it would look like a large row number.
  return static_cast<ULONG>(static_cast<SHORT>(SHORT1FROMMR(WinSendDlgItemMsg(
      dialog, IDC_FF_LIST, LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), MPVOID()))));
}

void showStatus(HWND dialog, const char* text) { WinSetDlgItemText(dialog, IDC_FF_STATUS, text); }

// The status of the selected row: why it cannot be chosen ("Перейти" is
// then disabled), or what the list holds.
void showSelectionStatus(HWND dialog) {
  const FinderState& f = finderState();
  // During a scan OK is disabled and the status shows the progress, so a change of selection must
  // not touch either.
  if (f.scanning) return;
  const bool any = f.selected >= 0 && static_cast<std::size_t>(f.selected) < f.shown.size();
  const bool refused = any && !choosable(f.shown[static_cast<std::size_t>(f.selected)]);
  WinEnableWindow(WinWindowFromID(dialog, DID_OK), any && !refused ? TRUE : FALSE);
  if (refused) {
    showStatus(dialog, notChoosableText(f.shown[static_cast<std::size_t>(f.selected)]).c_str());
    return;
  }
  showStatus(dialog, f.listStatus.c_str());
}

// Expects the candidates best first, as the cut at kMaxListed drops the later ones. Counting goes
// on past the cut: with 350 candidates that reach kFontScore, shown holds 200 and found is 350,
// which the status then reports.
void fillList(HWND dialog, const finder::ScanResult& result) {
  FinderState& f = finderState();
  f.shown.clear();
  std::size_t found = 0;
  for (const finder::Candidate& c : result.candidates) {
    if (c.score < kFontScore) continue;
    ++found;
    if (f.shown.size() < kMaxListed) f.shown.push_back(c);
  }
  WinSendDlgItemMsg(dialog, IDC_FF_LIST, LM_DELETEALL, MPVOID(), MPVOID());
  // Rows are appended in the order of shown, because the row number is later used as the index
  // into it.
  for (const finder::Candidate& c : f.shown) {
    const std::string text = rowText(c);
    WinSendDlgItemMsg(dialog, IDC_FF_LIST, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)),
                      MPFROMP(text.c_str()));
  }
  char status[96];
  if (f.shown.empty()) {
    std::snprintf(status, sizeof status, "%s", resourceText(IDS_FF_NONE_FOUND).c_str());
  } else if (found > f.shown.size()) {
    // The list keeps the best kMaxListed; the status says so.
    std::snprintf(status, sizeof status, resourceText(IDS_FINDER_SHOWN_OF).c_str(),
                  static_cast<unsigned>(f.shown.size()), static_cast<unsigned>(found));
  } else {
    std::snprintf(status, sizeof status, resourceText(IDS_FF_FOUND).c_str(), f.shown.size());
  }
  f.listStatus = status;
  // The best font the program can show is selected (one in a gzip member
  // may score higher).
  f.selected = -1;
  for (std::size_t i = 0; i < f.shown.size() && f.selected < 0; ++i)
    if (choosable(f.shown[i])) f.selected = static_cast<int>(i);
  // When no candidate can be shown, the first row is selected all the same, so that the status
  // gives the reason.
  if (!f.shown.empty() && f.selected < 0) f.selected = 0;
  if (f.selected >= 0) {
    WinSendDlgItemMsg(dialog, IDC_FF_LIST, LM_SELECTITEM, MPFROMSHORT(static_cast<SHORT>(f.selected)),
                      MPFROMSHORT(TRUE));
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, IDC_FF_LIST));
  }
  // Comes after listStatus and selected are set, since it reads both to choose the text and the
  // state of OK.
  showSelectionStatus(dialog);
  WinInvalidateRect(WinWindowFromID(dialog, IDC_FF_PREVIEW), nullptr, FALSE);
}

// Ends the worker, if one runs: asks it to stop and waits for it.
void stopWorker() {
  FinderState& f = finderState();
  // Without a thread to join this does nothing, so start, Cancel, endFinderScan and WM_DESTROY can
  // all call it, one after another. The flag must be set before the join, or the join would wait
  // for the whole scan. A message the worker has already posted may still arrive afterwards;
  // showProgress and scanEnded drop it.
  if (!f.worker.joinable()) return;
  f.cancel.store(true);
  f.worker.join();
  f.scanning = false;
}

// Needs the counters and the cancel flag already reset by initFinder, because a flag left set
// would cancel the new scan.
void startWorker(HWND dialog) {
  FinderState& f = finderState();
  const EditorState& s = editorState();
  f.scanning = true;
  f.total = finder::scanWork(s.file.bytes.data(), s.file.bytes.size());
  char text[96];
  std::snprintf(text, sizeof text, resourceText(IDS_FF_PROGRESS).c_str(), 0u);
  showStatus(dialog, text);
  WinShowWindow(WinWindowFromID(dialog, IDC_FF_PROGRESS), TRUE);
  WinEnableWindow(WinWindowFromID(dialog, DID_OK), FALSE);
  const std::uint8_t* data = s.file.bytes.data();
  const std::uint32_t size = s.file.bytes.size();
  // The dialog is modal: nothing changes the bytes while the scan reads them.
  f.worker = std::thread([dialog, data, size, gate = workerGate] {
    FinderState& state = finderState();
    if (gate) gate(state.cancel);
    finder::ScanOptions options;
    options.progress = &state.progress;
    options.cancel = &state.cancel;
    // The scan gets a thread of its own so that this one can wait with a timeout and post progress
    // in the meantime.
    auto scan = std::async(std::launch::async,
                           [data, size, options] { return finder::findFonts(data, size, options); });
    while (scan.wait_for(kProgressStep) != std::future_status::ready)
      PmPostFromThread(dialog, UM_FINDER_PROGRESS, MPVOID(), MPVOID());
    // The result is stored before UM_FINDER_DONE is posted, and scanEnded joins this thread before
    // reading it, so the two threads never use it at the same time.
    state.result = scan.get();
    PmPostFromThread(dialog, UM_FINDER_DONE, MPVOID(), MPVOID());
  });
}

void showProgress(HWND dialog) {
  const FinderState& f = finderState();
  if (!f.scanning) return;
  const std::uint64_t done = f.progress.load();
  // Multiplies before dividing, in 64 bits, to keep the fraction: 300 of 1200 gives 25. A total of
  // 0 gives 0, and a counter beyond total stays at 100.
  const unsigned percent =
      f.total == 0 ? 0u : static_cast<unsigned>(std::min<std::uint64_t>(100, done * 100 / f.total));
  char text[96];
  std::snprintf(text, sizeof text, resourceText(IDS_FF_PROGRESS).c_str(), percent);
  showStatus(dialog, text);
  WinInvalidateRect(WinWindowFromID(dialog, IDC_FF_PROGRESS), nullptr, FALSE);
}

void scanEnded(HWND dialog) {
  FinderState& f = finderState();
  // A done message left in the queue after stopWorker finds no thread to join and is ignored.
  // Otherwise the join is short, as posting that message is the worker's last step.
  if (!f.worker.joinable()) return;
  f.worker.join();
  f.scanning = false;
  WinShowWindow(WinWindowFromID(dialog, IDC_FF_PROGRESS), FALSE);
  // A cancelled scan lists nothing: shown is still empty from initFinder and OK stays disabled.
  if (f.result.cancelled) {
    showStatus(dialog, resourceText(IDS_FF_CANCELLED).c_str());
    return;
  }
  fillList(dialog, f.result);
}

bool convertAsked(HWND dialog) {
  const ULONG answer =
      WinMessageBox(HWND_DESKTOP, dialog, resourceText(IDS_FF_ASK_DIRECT).c_str(),
                    resourceText(IDS_FF_CAPTION).c_str(), 0, MB_YESNO | MB_QUERY | MB_MOVEABLE);
  return answer == MBID_YES;
}

void showCandidate(const finder::Candidate& c) {
  EditorState& s = editorState();
  // A 9-wide record list is shown by the 9xN window beside an 8xN view of
  // its height; every other font in its own shape.
  const int width = c.layout == finder::Layout::Nine || c.width == 9 || c.width == 0 ? 8 : c.width;
  s.view.sizeChoice = sizeChoiceOfShape(width, c.height);
  normaliseGlyphSize(s);
  if (c.layout == finder::Layout::Nine) {
    s.view.nineChoice = IDC_NINE_ANYWHERE;
    s.view.nineOffset = c.offset;
    // The window is requested by a posted message, so it opens after the current message has been
    // handled. If it is already open, only the new offset is stored.
    if (s.windows.nineFrame == NULLHANDLE && s.windows.mainClient != NULLHANDLE)
      WinPostMsg(s.windows.mainClient, UM_OPEN_NINE, MPVOID(), MPVOID());
  } else {
    s.view.fontOffset = viewOffset(c);
  }
  rememberWorkingFile();
}

void chooseSelected(HWND dialog) {
  FinderState& f = finderState();
  const auto index = static_cast<SHORT>(listSelection(dialog));
  if (f.scanning || index < 0 || static_cast<std::size_t>(index) >= f.shown.size()) return;
  // Takes a copy, so the candidate does not depend on the list while the question below runs its
  // own message loop.
  const finder::Candidate c = f.shown[static_cast<std::size_t>(index)];
  if (!choosable(c)) {
    showStatus(dialog, notChoosableText(c).c_str());
    return;
  }
  // The offset of an interleaved candidate counts in the direct image, as imageByte reads it, so
  // the file has to be converted before showCandidate uses it. Answering no leaves the file as it
  // is and the dialog open.
  if (c.layout == finder::Layout::Interleaved) {
    if (!convertAsked(dialog)) return;
    // A nonzero result is a failure: the view is not changed and the dialog stays open with the
    // message.
    if (convertFileAddressing(false) != 0) {
      showStatus(dialog, resourceText(IDS_FF_NO_MEMORY).c_str());
      return;
    }
  }
  showCandidate(c);
  WinDismissDlg(dialog, DID_OK);
}

void paintPreview(HWND window) {
  RECTL update;
  const HPS hps = WinBeginPaint(window, NULLHANDLE, &update);
  if (hps == NULLHANDLE) return;
  RECTL area;
  WinQueryWindowRect(window, &area);
  WinFillRect(hps, &area, CLR_WHITE);
  const FinderState& f = finderState();
  if (f.selected >= 0 && static_cast<std::size_t>(f.selected) < f.shown.size() &&
      editorState().file.bytes.data() != nullptr) {
    const finder::Candidate& c = f.shown[static_cast<std::size_t>(f.selected)];
    const unsigned width = drawnWidth(c);
    // The limits match the rows buffer below, 32 rows of 4 bytes, which letterRows fills without
    // checking. For a larger glyph the preview stays white.
    if (choosable(c) && width <= 32 && c.height > 0 && c.height <= 32) {
      GpiSetColor(hps, CLR_BLACK);
      GpiSetBackColor(hps, CLR_WHITE);
      GpiSetBackMix(hps, BM_OVERPAINT);
      GpiSetMix(hps, FM_OVERPAINT);
      // Letters too large for all 26 to fit are drawn at one device pixel
      // per font pixel where the screen has several, as the table does.
      const unsigned scale = finderPreviewScale(area, width, c.height,
                                                static_cast<unsigned>(WinQueryDeviceScale(window)));
      // Rounded up, so that a letter gets enough room when the scale does not divide its size: 25
      // pixels at scale 2 take 13 units.
      const unsigned shownWidth = (width + scale - 1) / scale;
      const unsigned shownHeight = (c.height + scale - 1) / scale;
      std::uint8_t rows[32 * 4];
      const SIZEL size = {static_cast<LONG>(width), c.height};
      // Bytes of one glyph with its rows padded to whole bytes: 12x24 gives 2 * 24 = 48.
      const LONG length = static_cast<LONG>((width + 7) / 8 * c.height);
      for (unsigned i = 0; i < kLetterCount; ++i) {
        POINTL at;
        if (!finderLetterAt(area, shownWidth, shownHeight, i, &at)) continue;
        // The place depends on i and not on how many letters were drawn, so a letter the font
        // lacks leaves a gap and the others keep their positions.
        if (!letterRows(c, kFirstLetter + i, rows)) continue;
        GpiSetCurrentPosition(hps, &at);
        if (scale > 1) {
          GpiImageDevicePixels(hps, IMAGE_ONE_BIT, &size, length, rows);
        } else {
          GpiImage(hps, IMAGE_ONE_BIT, &size, length, rows);
        }
      }
    }
  }
  WinEndPaint(hps);
}

void paintBar(HWND window) {
  RECTL update;
  const HPS hps = WinBeginPaint(window, NULLHANDLE, &update);
  if (hps == NULLHANDLE) return;
  RECTL area;
  WinQueryWindowRect(window, &area);
  WinFillRect(hps, &area, CLR_DARKGRAY);
  const FinderState& f = finderState();
  RECTL inner = {area.xLeft + 1, area.yBottom + 1, area.xRight - 1, area.yTop - 1};
  WinFillRect(hps, &inner, CLR_WHITE);
  // Keeps the division below from a total of 0, and a window too narrow for its frame from turning
  // a negative width into a huge unsigned one.
  if (f.total > 0 && inner.xRight > inner.xLeft) {
    // The cap keeps the filled part inside the frame. With an inner width of 200 pixels, 300 of
    // 1200 fills 50.
    const std::uint64_t done = std::min(f.progress.load(), f.total);
    RECTL filled = inner;
    filled.xRight = inner.xLeft + static_cast<LONG>(static_cast<std::uint64_t>(inner.xRight - inner.xLeft) *
                                                    done / f.total);
    if (filled.xRight > filled.xLeft) WinFillRect(hps, &filled, CLR_DARKBLUE);
  }
  WinEndPaint(hps);
}

void initFinder(HWND dialog) {
  FinderState& f = finderState();
  // An earlier worker must have ended before the fields below are reset, since it uses progress,
  // cancel and result.
  stopWorker();
  f.dialog = dialog;
  f.shown.clear();
  f.selected = -1;
  f.progress.store(0);
  f.cancel.store(false);
  f.total = 0;
  f.result = finder::ScanResult{};
  const EditorState& s = editorState();
  if (s.file.bytes.data() == nullptr) {
    // Without a file the empty result goes through fillList all the same, which clears the list,
    // shows that nothing was found and disables OK.
    fillList(dialog, f.result);
    return;
  }
  if (s.file.bytes.size() > backgroundThreshold) {
    startWorker(dialog);
    return;
  }
  fillList(dialog, finder::findFonts(s.file.bytes.data(), s.file.bytes.size()));
}

}  // namespace

void setFinderBackgroundThreshold(std::uint32_t bytes) { backgroundThreshold = bytes; }

bool finderScanRunning() {
  const FinderState& f = finderState();
  return f.dialog != NULLHANDLE && f.scanning;
}

// Returns with the worker joined, so after this call the scan no longer reads the file's bytes;
// the dialog then ends as if cancelled. Does nothing when no finder dialog is open.
void endFinderScan() {
  FinderState& f = finderState();
  if (f.dialog == NULLHANDLE) return;
  stopWorker();
  WinDismissDlg(f.dialog, DID_CANCEL);
}

void setFinderWorkerGate(std::function<void(const std::atomic<bool>& cancel)> gate) {
  // startWorker copies the gate into the thread, so a change here affects the next scan and not
  // one already running.
  workerGate = std::move(gate);
}

bool finderLetterAt(const RECTL& area, unsigned width, unsigned height, unsigned letter, POINTL* at) {
  const GridRect grid{area.xLeft, area.yBottom, area.xRight, area.yTop};
  std::int32_t x = 0, y = 0;
  // *at is written only when the letter has a place in the area.
  if (!previewLetterAt(grid, width, height, letter, &x, &y)) return false;
  *at = POINTL{x, y};
  return true;
}

unsigned finderPreviewScale(const RECTL& area, unsigned width, unsigned height, unsigned deviceScale) {
  return previewLetterScale(GridRect{area.xLeft, area.yBottom, area.xRight, area.yTop}, width, height,
                            deviceScale);
}

MRESULT fontFinderProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  FinderState& f = finderState();
  switch (msg) {
    case WM_INITDLG:
      initFinder(dialog);
      return MRFROMLONG(0);
    case UM_FINDER_PROGRESS:
      showProgress(dialog);
      return MRFROMLONG(0);
    case UM_FINDER_DONE:
      scanEnded(dialog);
      return MRFROMLONG(0);
    case WM_CONTROL:
      if (SHORT1FROMMP(mp1) == IDC_FF_LIST) {
        if (SHORT2FROMMP(mp1) == LN_SELECT) {
          const auto index = static_cast<SHORT>(listSelection(dialog));
          // Becomes -1 when the list reports no selection, which disables OK and empties the
          // preview.
          f.selected = index;
          showSelectionStatus(dialog);
          WinInvalidateRect(WinWindowFromID(dialog, IDC_FF_PREVIEW), nullptr, FALSE);
          return MRFROMLONG(0);
        }
        if (SHORT2FROMMP(mp1) == LN_ENTER) {
          chooseSelected(dialog);
          return MRFROMLONG(0);
        }
      }
      break;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
          chooseSelected(dialog);
          break;
        case DID_CANCEL:
          stopWorker();
          WinDismissDlg(dialog, DID_CANCEL);
          break;
      }
      return MRFROMLONG(0);
    case WM_DESTROY:
      // The dialog may be destroyed without the Cancel button, so the worker is ended here as
      // well; it would otherwise go on posting to this window. Clearing the handle afterwards
      // makes endFinderScan and finderScanRunning treat the dialog as closed.
      stopWorker();
      f.dialog = NULLHANDLE;
      break;
  }
  return programDefDlgProc(dialog, msg, mp1, mp2);
}

// Paints from the shared state alone, so whoever changes the selection or the list has to
// invalidate this window, as fillList and the LN_SELECT branch do.
MRESULT finderPreviewProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_PAINT) {
    paintPreview(window);
    return MRFROMLONG(0);
  }
  return WinDefWindowProc(window, msg, mp1, mp2);
}

// Reads the progress counter at each paint; showProgress invalidates the window to move the bar
// on.
MRESULT finderBarProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_PAINT) {
    paintBar(window);
    return MRFROMLONG(0);
  }
  return WinDefWindowProc(window, msg, mp1, mp2);
}
