// The one instance of the program's state, grouped by what each record is
// about. Start-up gives every field its initial value (initEditorState);
// window and dialog procedures read and write the fields directly.
// Single-threaded: no locking.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/font/glyph_rows.h"
#include "core/font/glyph_shape.h"
#include "core/interchange/psf_header.h"
#include "core/font/view_codes.h"
#include "core/profile_records/profile_records.h"
#include "core/table/glyph_grid.h"
#include "core/viotbl/vio_chain.h"
#include "core/packed/packing.h"
#include "platform/pm.h"
#include "state/file_bytes.h"

constexpr int kMaxGlyphBytes = kMaxGlyphHeight * ((kMaxGlyphWidth + 7) / 8);

// The working file: its name, its bytes and their kind.
struct WorkingFileState {
  std::string name;  // any length the system takes
  bool fileModified = false;  // the bytes differ from the clean mark of the edit history
  std::string mask = "*.*";  // the Open dialog's mask
  // The block that painting, the drag window, the pixel editor and the
  // VIOTBL selection work on; for a gzip file its decompressed content.
  FileBytes bytes;
  // Raw bytes, or a PSF1/PSF2 font whose glyphs begin at psfGlyphStart
  // (core/interchange/psf_header.h); either kept compressed on the disk in
  // the format `packing` names (core/packed/packing.h) when it is not None.
  PsfKind psfKind = PsfKind::None;
  Packing packing = Packing::None;
  std::uint32_t psfGlyphStart = 0;
};

// What the tables show: the shape, where the fonts lie, the marked cells
// and the keyboard cursors (glyph index: column * 16 + row).
struct ViewState {
  std::int32_t glyphWidth = 8;   // 1 to 32 (8 for the three size buttons)
  std::int32_t glyphHeight = 8;  // 1 to 32
  std::int32_t glyphCount = 256;  // 256, or the PSF header's count
  std::int32_t sizeChoice = kSize8x8;  // a size button or a shape (core/font/font_size.h)
  std::uint32_t fontOffset = 0;
  std::int32_t nineChoice = kNineAfterFont;  // IDC_NINE_ANYWHERE, IDC_NINE_AFTER
  std::uint32_t nineOffset = 0;
  std::int32_t vioCodePage = 0;  // VIOTBL code page in view, 0 for none
  std::int16_t markedCell = -1;
  std::int16_t nineMarkedCell = -1;
  std::int16_t cursorCell = 0;
  std::int16_t nineCursorCell = 0;
};

// The VIOTBL directory of the working file (state/vio_directory.h builds
// it): a row per code page.
struct VioState {
  bool detected = false;
  std::vector<CodePageFonts> table;
  std::uint16_t count() const { return static_cast<std::uint16_t>(table.size()); }
};

// The file chosen last for a font import or export.
struct FontFileState {
  std::string mask = "*.*";
  std::string name;
};

// The settings profile's records and the keys they are kept under.
struct ProfileState {
  std::int32_t windowX = 0;
  std::int32_t windowY = 0;
  HistoryEntry history[kHistorySize];
  std::string appTitle;  // the profile's application name
  std::string windowPosKey;
  std::string historyKeyFormat;
};

// The program's windows and the main window's geometry.
struct WindowsState {
  HAB anchorBlock = NULLHANDLE;
  HWND mainFrame = NULLHANDLE;
  HWND mainClient = NULLHANDLE;
  HWND nineFrame = NULLHANDLE;
  HWND nineClient = NULLHANDLE;
  HWND activeDialog = NULLHANDLE;
  std::int32_t promptResult = 0;  // the button id the changed-file prompt ended with
  std::int32_t clientWidth = kMainClientSide;
  std::int32_t clientHeight = kMainClientSide;
  std::int32_t frameExtraWidth = 0;
  std::int32_t frameExtraHeight = 0;
  bool fitPending = true;  // the frame is fitted around the client at the first paint
};

// Drag and drop between the tables.
struct DragState {
  std::int16_t cell = -1;
  std::int32_t lastPointerX = -1;
  std::int32_t lastPointerY = -1;
  HWND window = NULLHANDLE;
  std::uint8_t* glyph = nullptr;  // first byte of the dragged glyph, inside the file's bytes
  std::uint32_t shownNineOffset = 0;
  std::int32_t shownNineSize = 0;
};

// The glyph editor's pixels, glyphWidth a row, and the value a drag paints.
struct GlyphEditorState {
  std::uint8_t pixels[kGridPixels] = {};
  std::uint8_t paintValue = 0;
};

// The glyphs that Ctrl+C copied: `count` glyphs of `rows` bytes each, back
// to back, `width` pixels wide (0 glyphs: nothing copied yet).
struct GlyphClipboard {
  std::vector<std::uint8_t> glyphs;
  std::int32_t rows = 0;
  std::int32_t count = 0;
  std::int32_t width = 0;
};

// The selection of the main table: the glyphs first to last (glyph
// indices, -1 for none), grown from anchor.
struct TableSelection {
  std::int16_t anchor = -1;
  std::int16_t first = -1;
  std::int16_t last = -1;
};

// The text preview window (its frame and drawing area, NULLHANDLE while
// closed), its line (UTF-8, at most 256 characters; empty until the window
// first opens with the sample line) and code page (a codePageIndex, also
// the glyph editor's).
struct TextPreviewState {
  HWND frame = NULLHANDLE;
  HWND area = NULLHANDLE;
  std::string text;
  std::int32_t codePage = 0;
};

// Tool dialogs: the source layout checked in the ROM addressing dialog (the
// id of its button), the code pages checked in the recoding dialog (1 to 6
// in button order; 0 for no result chosen yet), and the recoding library.
struct ToolsState {
  ULONG addressingSource = 0;
  std::int32_t recodeSource = 0;
  std::int32_t recodeResult = 0;
  HMODULE recodeLibrary = NULLHANDLE;
  PFN recodeProc = nullptr;
};

struct EditorState {
  WorkingFileState file;
  ViewState view;
  VioState vio;
  FontFileState fontFiles;
  ProfileState profile;
  WindowsState windows;
  DragState drag;
  GlyphEditorState glyphEditor;
  GlyphClipboard clipboard;
  TableSelection selection;
  TextPreviewState preview;
  ToolsState tools;
};

EditorState& editorState();

// The shape of the whole font in view: glyphWidth x glyphHeight, and the
// view's glyph count (256, or a PSF header's 512).
GlyphShape viewFontShape(const EditorState& state);
// The bytes of one glyph of the view's shape, the step of the table.
std::uint32_t viewGlyphBytes(const EditorState& state);

// Gives every field its initial value: the records' own (no file, the 8x8
// view at offset 0 with the 9xN font after it, masks "*.*", no marked
// cell, selection or pointer, both keyboard cursors on cell 0, a client of
// kMainClientSide square to fit at the first paint, no windows, no
// library), the 866 code page for the preview and five default history
// entries. Texts loaded from the string table start empty.
void initEditorState();

// glyphWidth and glyphHeight from sizeChoice (core/font/font_size.h); a
// sizeChoice that is neither a size button nor a shape becomes IDC_SIZE_8X8
// with 8 x 8.
void normaliseGlyphSize(EditorState& state);

// The shape of one page of the view, what a table shows: glyphWidth by
// glyphHeight, always 256 glyphs. A glyph's bytes start at fontOffset +
// index * glyphBytes().
GlyphShape viewPageShape();
