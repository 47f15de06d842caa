// The one record of the program's state. Start-up gives every field its
// initial value (initEditorState); window and dialog procedures read and
// write the fields directly. Single-threaded: no locking.
#pragma once

#include <cstdint>
#include <string>

#include "core/font/glyph_rows.h"
#include "core/font/glyph_shape.h"
#include "core/history/history.h"
#include "platform/pm.h"

constexpr int kMaxGlyphBytes = kMaxGlyphHeight * ((kMaxGlyphWidth + 7) / 8);

struct CodePageFonts;  // state/vio_directory.h


struct EditorState {
  // Working file. Paths are of any length the system takes.
  std::string fileName;
  std::int32_t fileModified;
  std::string fileMask;

  // The block that painting, the drag window, the pixel editor and the
  // VIOTBL selection work on, in this order.
  std::uint8_t* fileData;     // fileSize + 17 bytes, the last 17 zero
  std::uint32_t fileSize;
  std::int32_t glyphWidth;    // 1 to 32 (8 for the three size buttons)
  std::int32_t glyphHeight;   // 1 to 32
  std::int32_t vioCodePage;
  std::int32_t sizeChoice;    // a size button or a shape (core/font/font_size.h)
  std::uint32_t fontOffset;
  std::int32_t nineChoice;    // IDC_NINE_ANYWHERE, IDC_NINE_AFTER
  std::uint32_t nineOffset;
  std::uint8_t* dragGlyph;    // first byte of the dragged glyph
  std::int16_t markedCell;
  std::int16_t nineMarkedCell;

  // The working file's kind (core/interchange/psf_header.h): raw bytes, or a
  // PSF1/PSF2 font whose glyphs begin at psfGlyphStart; either kept
  // compressed on the disk when documentGzip. fileData then holds the
  // decompressed content.
  std::int32_t psfKind;       // PsfKind
  std::int32_t documentGzip;
  std::uint32_t psfGlyphStart;
  std::int32_t glyphCount;    // 256, or the PSF header's count

  // VIOTBL directory.
  std::int32_t vioDetected;
  CodePageFonts* vioTable;
  std::uint16_t vioTableCount;

  // Font import and export.
  std::string fontMask;
  std::string fontFileName;

  // Settings profile.
  std::int32_t windowX;       // adjacent: stored as one 8-byte record
  std::int32_t windowY;
  HistoryEntry history[kHistorySize];
  char appTitle[60];
  char windowPosKey[60];
  char historyKeyFormat[60];

  // Windows and dialogs.
  HAB anchorBlock;
  HWND mainFrame;
  HWND mainClient;
  HWND nineFrame;
  HWND nineClient;
  HWND activeDialog;
  std::int32_t promptResult;

  // Main window geometry.
  std::int32_t clientWidth;
  std::int32_t clientHeight;
  std::int32_t frameExtraWidth;
  std::int32_t frameExtraHeight;
  std::int32_t fitPending;

  // Drag and drop.
  std::int16_t dragCell;
  std::int32_t lastPointerX;
  std::int32_t lastPointerY;
  HWND dragWindow;
  std::uint32_t shownNineOffset;
  std::int32_t shownNineSize;

  // Glyph editor.
  std::uint8_t editPixels[kGridPixels];  // glyphWidth pixels a row
  std::uint8_t paintValue;

  // The keyboard: the cursor cell (glyph index column * 16 + row) of each
  // table, and the glyphs that Ctrl+C copied: glyphClipboardCount glyphs of
  // glyphClipboardRows bytes each, back to back, glyphClipboardWidth pixels
  // wide (0 glyphs: nothing copied yet).
  std::int16_t cursorCell;
  std::int16_t nineCursorCell;
  std::uint8_t glyphClipboard[256 * kMaxGlyphBytes];
  std::int32_t glyphClipboardRows;
  std::int32_t glyphClipboardCount;
  std::int32_t glyphClipboardWidth;

  // The selection of the main table: the glyphs selectionFirst to
  // selectionLast (glyph indices, -1 for none), grown from selectionAnchor.
  std::int16_t selectionAnchor;
  std::int16_t selectionFirst;
  std::int16_t selectionLast;

  // The text preview window (its frame and drawing area, NULLHANDLE while
  // closed), its line (UTF-8, at most 256 characters; empty until the
  // window first opens with the sample line) and code page (a
  // codePageIndex, also the glyph editor's).
  HWND previewFrame;
  HWND previewArea;
  char previewText[256 * 4 + 1];
  std::int32_t previewCodePage;

  // Tool dialogs: the source layout checked in the ROM addressing dialog
  // (the id of its button), the code pages checked in the recoding dialog
  // (1 to 6 in button order; 0 for no result chosen yet).
  ULONG addressingSource;
  std::int32_t recodeSource;
  std::int32_t recodeResult;
  // The recoding library.
  HMODULE recodeLibrary;
  PFN recodeProc;
};

EditorState& editorState();

// The shape of the view: glyphWidth x glyphHeight, glyphCount glyphs.
GlyphShape viewShape(const EditorState& state);
// The bytes of one glyph of the view's shape, the step of the table.
std::uint32_t viewGlyphBytes(const EditorState& state);

// Gives every field its initial value (no file, view IDC_SIZE_8X8, height 8,
// offset 0, IDC_NINE_AFTER, 9xN offset 0, masks "*.*", cells and pointer
// positions -1, both keyboard cursors on cell 0, fitPending 1, client 442 x 442,
// five default history entries, no windows, no library). Texts loaded from
// the string table start empty.
void initEditorState();

// glyphWidth and glyphHeight from sizeChoice (core/font/font_size.h); a
// sizeChoice that is neither a size button nor a shape becomes IDC_SIZE_8X8
// with 8 x 8.
void normaliseGlyphSize(EditorState& state);

// The shape of the font the tables show: glyphWidth by glyphHeight, 256
// glyphs. A glyph's bytes start at fontOffset + index * glyphBytes().
GlyphShape currentGlyphShape();
