// The document's facts taken again from a content that replaced the old
// one (another cell or count, a new font, their undo).
#pragma once

// psfKind, psfGlyphStart and the view's glyphCount follow the header of
// the working bytes, and a PSF font's view shows its glyphs in the
// header's shape.
void followDocumentContent();
