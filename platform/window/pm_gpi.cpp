// Drawing into presentation spaces: colours, mixes, rectangles, bitmaps,
// lines, text and 1-bit images. Everything writes the pixels of the backing
// image directly (clipped to the surface), so a table of a few hundred
// cells paints without a painter or a per-call allocation.
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <cstring>
#include <map>
#include <utility>

#include "platform/window/pm_internal.h"
#include "platform/window/pm_ps.h"

namespace {

// Turns drawing calls on a presentation space into pixel writes on its backing image. A call looks
// up the space and its image, flips the y-up window point to a top-down row, clips in logical
// pixels, maps the result to device pixels and adds the touched logical area to the dirty region.
// Colours, mixes and the current position stay in the space between calls, so they must be set
// before the drawing that uses them. Bitmaps live apart from any space, in one table shared by the
// load, draw and delete calls. Text goes through cached masks.
struct BitmapTable {
  std::map<HBITMAP, QImage> bitmaps;  // implicitly shared with the resource cache
  // Counts up with each load and is not wound back by a delete, so a stale handle finds nothing
  // rather than a newer image.
  HBITMAP next = 0x200;
};

BitmapTable& bitmaps() {
  static BitmapTable t;
  return t;
}

// Qt coordinates of a window point (y up) on an image of height h.
inline int qtY(LONG y, int h) { return h - 1 - y; }

// The region is kept in logical pixels, also on a scaled surface, so callers pass the clipped
// logical rectangle and not the device one.
void markDirty(PmPresentationSpace* ps, const QRect& r) { ps->dirty |= r; }

// Fills device pixels (already clipped).
void fillDevice(QImage* img, const QRect& d, QRgb pixel) {
  for (int y = d.top(); y <= d.bottom(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(img->scanLine(y));
    for (int x = d.left(); x <= d.right(); ++x) line[x] = pixel;
  }
}

// Clips twice: to the space's clip in logical pixels, then to the image after scaling, because
// fillDevice writes without bounds checks. The top byte is forced to 0xFF since colours are stored
// without alpha.
void fillQtRect(PmPresentationSpace* ps, QImage* img, QRect r, QRgb rgb) {
  r &= ps->clip;
  if (r.isEmpty()) return;
  fillDevice(img, pmDeviceRect(r, pmScaleOf(*img)) & img->rect(), 0xFF000000u | rgb);
  markDirty(ps, r);
}

// One logical pixel: one device pixel, or the block of them it covers.
inline void setLogical(QImage* img, double scale, int x, int y, QRgb pixel) {
  // The caller must have clipped the point, as this path writes straight into the row. At scale 1
  // logical and device coordinates are the same, which saves the rectangle mapping.
  if (scale == 1.0) {
    reinterpret_cast<QRgb*>(img->scanLine(y))[x] = pixel;
  } else {
    fillDevice(img, pmDeviceRect(QRect(x, y, 1, 1), scale) & img->rect(), pixel);
  }
}

// Leaves the dirty region alone; GpiLine marks the bounds of the whole line once instead of once
// per point.
inline void plot(PmPresentationSpace* ps, QImage* img, int x, int y, QRgb rgb) {
  if (!ps->clip.contains(x, y)) return;
  setLogical(img, pmScaleOf(*img), x, y, 0xFF000000u | rgb);
}

// A text rendered once as a 1-bit mask at a device scale: `ascent` rows
// above the baseline; sizes and advance in logical pixels, the bits in
// device pixels (deviceWidth by deviceHeight).
struct TextMask {
  int width = 0;
  int height = 0;
  int ascent = 0;
  int advance = 0;
  int deviceWidth = 0;
  int deviceHeight = 0;
  std::vector<std::uint8_t> bits;  // one byte per device pixel
};

// Measuring and painting both use this one font, so the ascent taken from the metrics matches the
// baseline of the painted mask.
const QFont& surfaceFont() {
  // A small sans font: digits about 9 pixels high. Drawn without
  // antialiasing, so every ink pixel has exactly the text colour.
  static QFont font = [] {
    QFont f(QStringLiteral("Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(12);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
  }();
  return font;
}

// The result refers into the cache. It stays valid until a later call with a new text empties the
// cache, so use it before asking for another mask.
const TextMask& textMask(const std::string& text, double scale) {
  static std::map<std::pair<std::string, double>, TextMask> cache;
  auto key = std::make_pair(text, scale);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  // Emptied before the new mask goes in, so the returned entry survives. The test lets the cache
  // reach 513 masks before the next miss clears it.
  if (cache.size() > 512) cache.clear();
  QString s = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
  QFontMetrics fm(surfaceFont());
  TextMask m;
  m.advance = fm.horizontalAdvance(s);
  m.ascent = fm.ascent();
  // Two spare columns leave room for ink that reaches past the advance. An empty text has advance
  // 0 and still gets a mask 2 pixels wide, so the image is not of zero size.
  m.width = std::max(1, m.advance + 2);
  m.height = std::max(1, fm.height());
  const QRect device = pmDeviceRect(QRect(0, 0, m.width, m.height), scale);
  m.deviceWidth = device.width();
  m.deviceHeight = device.height();
  // Laid out in logical pixels, rasterised at the device's resolution.
  QImage img(m.deviceWidth, m.deviceHeight, QImage::Format_ARGB32_Premultiplied);
  // Must be set before the painter opens: it lets the painter take logical coordinates while the
  // image holds device pixels.
  img.setDevicePixelRatio(scale);
  // A new QImage has undefined contents, and the alpha left here decides below what counts as ink.
  img.fill(0);
  {
    // The inner scope ends the painter before the pixels are read.
    QPainter p(&img);
    p.setFont(surfaceFont());
    p.setPen(Qt::black);
    p.drawText(0, m.ascent, s);
  }
  m.bits.resize(static_cast<size_t>(m.deviceWidth) * m.deviceHeight);
  for (int y = 0; y < m.deviceHeight; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < m.deviceWidth; ++x) {
      // The pen colour plays no part: a pixel is ink when its alpha is at least 128, and the text
      // colour is applied at drawing time.
      m.bits[static_cast<size_t>(y) * m.deviceWidth + x] = qAlpha(line[x]) > 127;
    }
  }
  return cache.emplace(key, std::move(m)).first->second;
}

}  // namespace

// ------------------------------------------------------------------ colours
QRgb pmColorRgb(LONG color, QRgb fallback) {
  // From this value up, the colour is direct RGB and the top byte is dropped: 0x01FF8000 gives
  // 0xFF8000. Lower values are looked up as named colours.
  if (color >= 0x01000000) return static_cast<QRgb>(color) & 0xFFFFFFu;
  switch (color) {
    case CLR_WHITE: return 0xFFFFFF;
    case CLR_BLACK: return 0x000000;
    case CLR_BACKGROUND: return 0xFFFFFF;
    case CLR_BLUE: return 0x0000FF;
    case CLR_RED: return 0xFF0000;
    case CLR_PINK: return 0xFF00FF;
    case CLR_GREEN: return 0x00FF00;
    case CLR_CYAN: return 0x00FFFF;
    case CLR_YELLOW: return 0xFFFF00;
    case CLR_NEUTRAL: return 0x000000;
    case CLR_DARKGRAY: return 0x808080;
    case CLR_DARKBLUE: return 0x000080;
    case CLR_DARKRED: return 0x800000;
    case CLR_DARKPINK: return 0x800080;
    case CLR_DARKGREEN: return 0x008000;
    case CLR_DARKCYAN: return 0x008080;
    case CLR_BROWN: return 0x808000;
    case CLR_PALEGRAY: return 0xCCCCCC;
    // The caller picks the fallback: black for the foreground colour, white for the background
    // colour and for fills.
    default: return fallback;
  }
}

// The colour is resolved to RGB here, so later drawing calls use it as it stands. An unknown
// handle returns FALSE and changes nothing.
BOOL GpiSetColor(HPS hps, LONG color) {
  PmPresentationSpace* ps = pmPresentationSpace(hps);
  if (!ps) return FALSE;
  ps->color = pmColorRgb(color, 0x000000);
  return TRUE;
}

BOOL GpiSetBackColor(HPS hps, LONG color) {
  PmPresentationSpace* ps = pmPresentationSpace(hps);
  if (!ps) return FALSE;
  ps->backColor = pmColorRgb(color, 0xFFFFFF);
  return TRUE;
}

BOOL GpiSetMix(HPS hps, LONG mix) {
  PmPresentationSpace* ps = pmPresentationSpace(hps);
  if (!ps) return FALSE;
  // The default is stored as the concrete mode it stands for, so a reader of the field need not
  // know about FM_DEFAULT.
  ps->mix = mix == FM_DEFAULT ? FM_OVERPAINT : mix;
  return TRUE;
}

BOOL GpiSetBackMix(HPS hps, LONG mix) {
  PmPresentationSpace* ps = pmPresentationSpace(hps);
  if (!ps) return FALSE;
  // Readers differ: text fills its background just for BM_OVERPAINT, while one-bit images paint
  // their clear bits for any mode other than BM_LEAVEALONE. Storing the default as BM_LEAVEALONE
  // makes both transparent.
  ps->backMix = mix == BM_DEFAULT ? BM_LEAVEALONE : mix;
  return TRUE;
}

BOOL GpiSetCurrentPosition(HPS hps, const POINTL* point) {
  PmPresentationSpace* ps = pmPresentationSpace(hps);
  if (!ps || !point) return FALSE;
  // Used as the start of the next line and as the top left pixel of the next image.
  ps->position = *point;
  return TRUE;
}

BOOL GpiMove(HPS hps, const POINTL* point) { return GpiSetCurrentPosition(hps, point); }

// ---------------------------------------------------------------- drawing
BOOL WinFillRect(HPS hps, const RECTL* rect, LONG color) {
  PmPresentationSpace* ps = pmPresentationSpace(hps);
  QImage* img = pmSurfaceImage(ps);
  if (!img || !rect) return FALSE;
  // An empty or reversed rectangle is a success with nothing to paint.
  if (rect->xRight <= rect->xLeft || rect->yTop <= rect->yBottom) return TRUE;
  int h = pmLogicalRect(*img).height();
  // The right and top edges are exclusive. With h = 100, a rectangle from (10, 20) to (30, 50)
  // becomes columns 10 to 29 and rows 50 to 79.
  QRect r(QPoint(rect->xLeft, h - rect->yTop), QPoint(rect->xRight - 1, h - 1 - rect->yBottom));
  fillQtRect(ps, img, r, pmColorRgb(color, 0xFFFFFF));
  return TRUE;
}

LONG GpiLine(HPS hps, const POINTL* point) {
  PmPresentationSpace* ps = pmPresentationSpace(hps);
  QImage* img = pmSurfaceImage(ps);
  if (!img || !point) return 0;
  int h = pmLogicalRect(*img).height();
  int x0 = ps->position.x, y0 = qtY(ps->position.y, h);
  int x1 = point->x, y1 = qtY(point->y, h);
  // The start point has been copied out above, so the position can move now; consecutive calls
  // then draw a connected line.
  ps->position = *point;
  // Bresenham, both end points included.
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  // dy is held negative, so err balances both axes. From (0, 0) to (3, 1) in image coordinates,
  // err starts at 3 - 1 = 2 and the points are (0, 0), (1, 0), (2, 1) and (3, 1).
  int err = dx + dy;
  QRect bounds = QRect(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1)));
  for (;;) {
    plot(ps, img, x0, y0, ps->color);
    if (x0 == x1 && y0 == y1) break;
    // Taken once per step: both tests must see the error from before either axis moves, which is
    // what allows a diagonal step.
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
  markDirty(ps, bounds & ps->clip);
  return 1;
}

LONG GpiCharStringAt(HPS hps, const POINTL* point, LONG count, PCSZ text) {
  PmPresentationSpace* ps = pmPresentationSpace(hps);
  QImage* img = pmSurfaceImage(ps);
  if (!img || !point || !text || count < 0) return 0;
  const double scale = pmScaleOf(*img);
  // The text ends at count bytes or at a zero byte, whichever comes first, and its bytes are read
  // as UTF-8.
  const TextMask& m = textMask(std::string(text, strnlen(text, static_cast<size_t>(count))), scale);
  int h = pmLogicalRect(*img).height();
  int left = point->x;
  // Qt draws ink above its baseline: the mask row ascent - 1 stands on it.
  int top = qtY(point->y, h) - (m.ascent - 1);
  QRect area(left, top, m.width, m.height);
  // Painted before the ink, and just as wide as the advance: the mask's two spare columns are left
  // out so that the background does not cover what follows the text.
  if (ps->backMix == BM_OVERPAINT) fillQtRect(ps, img, QRect(left, top, m.advance, m.height), ps->backColor);
  QRect visible = area & ps->clip;
  if (!visible.isEmpty()) {
    const QRect device = pmDeviceRect(visible, scale) & img->rect();
    // The mask is indexed from its unclipped corner, so text cut off at the left or top still
    // shows the right part of its glyphs.
    const int originX = pmDeviceEdge(left, scale), originY = pmDeviceEdge(top, scale);
    const QRgb pixel = 0xFF000000u | ps->color;
    for (int y = device.top(); y <= device.bottom(); ++y) {
      const int row = y - originY;
      // The surface area and the mask size are mapped to device pixels separately and may differ
      // at a fractional scale, so rows and columns outside the mask are skipped.
      if (row < 0 || row >= m.deviceHeight) continue;
      QRgb* line = reinterpret_cast<QRgb*>(img->scanLine(y));
      const std::uint8_t* bits = &m.bits[static_cast<size_t>(row) * m.deviceWidth];
      for (int x = device.left(); x <= device.right(); ++x) {
        const int column = x - originX;
        if (column >= 0 && column < m.deviceWidth && bits[column]) line[x] = pixel;
      }
    }
  }
  markDirty(ps, visible);
  // Moves on by the logical advance even when the text was clipped away completely.
  ps->position = POINTL{point->x + m.advance, point->y};
  return 1;
}

namespace {

// The colour image's rows as the surface takes them: whole rows only.
LONG colourRows(const SIZEL* size, LONG length) {
  // A pixel takes four bytes and rows have no padding. With cx = 10, cy = 8 and 250 bytes, 250 / 4
  // / 10 gives 6 rows. The callers have already refused a cx of zero or less.
  return std::min<LONG>(size->cy, length / 4 / size->cx);
}

// An IMAGE_RGB image at one window pixel per image pixel.
void drawColourImage(PmPresentationSpace* ps, QImage* img, const SIZEL* size, LONG length,
                     const BYTE* data) {
  const LONG rows = colourRows(size, length);
  const int h = pmLogicalRect(*img).height();
  const int left = ps->position.x;
  const int top = qtY(ps->position.y, h);
  const QRect visible = QRect(left, top, size->cx, rows) & ps->clip;
  const double scale = pmScaleOf(*img);
  for (int y = visible.top(); y <= visible.bottom(); ++y) {
    // Rows run top down from the current position. Subtracting top and left from the clipped
    // coordinates skips the source pixels that are cut off.
    const std::uint32_t* row = reinterpret_cast<const std::uint32_t*>(data) + static_cast<size_t>(y - top) * size->cx;
    if (scale == 1.0) {
      QRgb* line = reinterpret_cast<QRgb*>(img->scanLine(y));
      for (int x = visible.left(); x <= visible.right(); ++x) line[x] = 0xFF000000u | row[x - left];
    } else {
      for (int x = visible.left(); x <= visible.right(); ++x)
        setLogical(img, scale, x, y, 0xFF000000u | row[x - left]);
    }
  }
  markDirty(ps, visible);
}

bool imageFormatKnown(LONG format) { return format == IMAGE_ONE_BIT || format == IMAGE_RGB; }

}  // namespace

LONG GpiImage(HPS hps, LONG format, const SIZEL* size, LONG length, const BYTE* data) {
  PmPresentationSpace* ps = pmPresentationSpace(hps);
  QImage* img = pmSurfaceImage(ps);
  if (!img || !size || !data || !imageFormatKnown(format) || size->cx <= 0 || size->cy <= 0) return 0;
  // Colour images ignore the space's colours and background mix.
  if (format == IMAGE_RGB) {
    drawColourImage(ps, img, size, length, data);
    return 1;
  }
  // One-bit rows are padded to whole bytes: 10 pixels take 2 bytes, so 7 bytes of data hold 3
  // whole rows.
  LONG stride = (size->cx + 7) / 8;
  // Only whole rows that the data holds are drawn.
  LONG rows = std::min<LONG>(size->cy, length / stride);
  int h = pmLogicalRect(*img).height();
  int left = ps->position.x;
  int top = qtY(ps->position.y, h);
  QRect visible = QRect(left, top, size->cx, rows) & ps->clip;
  bool opaque = ps->backMix != BM_LEAVEALONE;
  QRgb fore = 0xFF000000u | ps->color;
  QRgb back = 0xFF000000u | ps->backColor;
  const double scale = pmScaleOf(*img);
  for (int y = visible.top(); y <= visible.bottom(); ++y) {
    // A logical y is a row of the image just at scale 1; otherwise the pointer stays null and
    // setLogical finds the device block.
    QRgb* line = scale == 1.0 ? reinterpret_cast<QRgb*>(img->scanLine(y)) : nullptr;
    const BYTE* row = data + static_cast<size_t>(y - top) * stride;
    for (int x = visible.left(); x <= visible.right(); ++x) {
      int bit = x - left;
      // The leftmost pixel is the highest bit: pixel 10 is in byte 1 under the mask 0x80 >> 2 =
      // 0x20.
      const bool set = row[bit >> 3] & (0x80 >> (bit & 7));
      if (!set && !opaque) continue;
      if (scale == 1.0) {
        line[x] = set ? fore : back;
      } else {
        setLogical(img, scale, x, y, set ? fore : back);
      }
    }
  }
  markDirty(ps, visible);
  return 1;
}

// ----------------------------------------------------------------- bitmaps
LONG GpiImageDevicePixels(HPS hps, LONG format, const SIZEL* size, LONG length, const BYTE* data) {
  // Draws one image pixel per device pixel, where GpiImage uses one per logical pixel, so at scale
  // 2 the image covers half the logical width and height.
  PmPresentationSpace* ps = pmPresentationSpace(hps);
  QImage* img = pmSurfaceImage(ps);
  if (!img || !size || !data || !imageFormatKnown(format) || size->cx <= 0 || size->cy <= 0) return 0;
  const double scale = pmScaleOf(*img);
  if (scale == 1.0) return GpiImage(hps, format, size, length, data);
  const bool colour = format == IMAGE_RGB;
  const LONG stride = (size->cx + 7) / 8;
  const LONG rows = colour ? colourRows(size, length) : std::min<LONG>(size->cy, length / stride);
  const int h = pmLogicalRect(*img).height();
  const int left = ps->position.x;
  const int top = qtY(ps->position.y, h);
  // The logical pixels the image covers, clipped; then the device pixels.
  const int logicalWidth = static_cast<int>((size->cx + scale - 1) / scale);
  // Rounded up so that a partly covered logical pixel is clipped and marked dirty as a whole: 9
  // rows at scale 2 give (9 + 1) / 2 = 5.
  const int logicalHeight = static_cast<int>((rows + scale - 1) / scale);
  const QRect visible = QRect(left, top, logicalWidth, logicalHeight) & ps->clip;
  if (visible.isEmpty()) return 1;
  const QRect device = pmDeviceRect(visible, scale) & img->rect();
  const int originX = pmDeviceEdge(left, scale);
  const int originY = pmDeviceEdge(top, scale);
  const bool opaque = ps->backMix != BM_LEAVEALONE;
  const QRgb fore = 0xFF000000u | ps->color;
  const QRgb back = 0xFF000000u | ps->backColor;
  for (int y = device.top(); y <= device.bottom(); ++y) {
    const int row = y - originY;
    // Rounding up can reach past the data; the 9 rows above span 10 device rows, and the last has
    // no source.
    if (row < 0 || row >= rows) continue;
    const BYTE* bits = data + static_cast<size_t>(row) * stride;
    QRgb* line = reinterpret_cast<QRgb*>(img->scanLine(y));
    // A second view of the same data; the format decides whether this or bits is read.
    const std::uint32_t* colours = reinterpret_cast<const std::uint32_t*>(data) + static_cast<size_t>(row) * size->cx;
    for (int x = device.left(); x <= device.right(); ++x) {
      const int bit = x - originX;
      if (bit < 0 || bit >= size->cx) continue;
      if (colour) {
        line[x] = 0xFF000000u | colours[bit];
        continue;
      }
      const bool set = bits[bit >> 3] & (0x80 >> (bit & 7));
      if (set || opaque) line[x] = set ? fore : back;
    }
  }
  markDirty(ps, visible);
  return 1;
}

HBITMAP GpiLoadBitmap(HPS, HMODULE resources, ULONG id, LONG cx, LONG cy) {
  const QImage* image = pmBitmapImage(resources, id);
  if (!image) return NULLHANDLE;
  // Shares the cached pixels until one side changes, so an unscaled load copies no image data.
  QImage copy = *image;
  if (cx > 0 && cy > 0 && (cx != copy.width() || cy != copy.height())) {
    // Takes the exact size asked for and picks nearest pixels, so no blended colours appear. A cx
    // or cy of zero or less keeps the bitmap's own size.
    copy = copy.scaled(cx, cy, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  }
  auto& t = bitmaps();
  HBITMAP h = t.next++;
  t.bitmaps.emplace(h, std::move(copy));
  return h;
}

HBITMAP GpiLoadFramedBitmap(HPS hps, HMODULE resources, ULONG id, LONG cx, LONG cy, LONG edge) {
  const QImage* image = pmBitmapImage(resources, id);
  if (!image) return NULLHANDLE;
  const int w = image->width();
  const int h = image->height();
  // Border scaling needs a middle band of at least one pixel in source and target on both axes,
  // which also keeps the divisions below from dividing by zero. Other cases get the plain load.
  if (cx <= 0 || cy <= 0 || (cx == w && cy == h) || edge <= 0 || 2 * edge >= w || 2 * edge >= h ||
      2 * edge >= cx || 2 * edge >= cy) {
    return GpiLoadBitmap(hps, resources, id, cx, cy);
  }
  QImage framed(static_cast<int>(cx), static_cast<int>(cy), image->format());
  const int e = static_cast<int>(edge);
  // Source and target spans of the three bands along one axis.
  const int sx[4] = {0, e, w - e, w};
  // The outer bands keep their size and the middle one stretches. For a width of 20, an edge of 4
  // and a target of 50, 12 middle columns fill 42; middle column 21 reads 21 * 12 / 42 = 6, which
  // is source column 10.
  const int tx[4] = {0, e, static_cast<int>(cx) - e, static_cast<int>(cx)};
  const int sy[4] = {0, e, h - e, h};
  const int ty[4] = {0, e, static_cast<int>(cy) - e, static_cast<int>(cy)};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      const int targetWidth = tx[i + 1] - tx[i];
      const int targetHeight = ty[j + 1] - ty[j];
      const int sourceWidth = sx[i + 1] - sx[i];
      const int sourceHeight = sy[j + 1] - sy[j];
      for (int y = 0; y < targetHeight; ++y) {
        const int fromY = sy[j] + y * sourceHeight / targetHeight;
        const QRgb* from = reinterpret_cast<const QRgb*>(image->constScanLine(fromY));
        QRgb* to = reinterpret_cast<QRgb*>(framed.scanLine(ty[j] + y));
        for (int x = 0; x < targetWidth; ++x) to[tx[i] + x] = from[sx[i] + x * sourceWidth / targetWidth];
      }
    }
  }
  auto& t = bitmaps();
  HBITMAP handle = t.next++;
  t.bitmaps.emplace(handle, std::move(framed));
  return handle;
}

// Returns FALSE for a handle that is not in the table, including one already deleted.
BOOL GpiDeleteBitmap(HBITMAP bitmap) { return bitmaps().bitmaps.erase(bitmap) ? TRUE : FALSE; }

BOOL WinDrawBitmap(HPS hps, HBITMAP bitmap, const RECTL* source, const POINTL* dest, LONG, LONG,
                   ULONG) {
  PmPresentationSpace* ps = pmPresentationSpace(hps);
  QImage* img = pmSurfaceImage(ps);
  auto& t = bitmaps();
  auto it = t.bitmaps.find(bitmap);
  if (!img || !dest || it == t.bitmaps.end()) return FALSE;
  const QImage& bmp = it->second;
  // Source part in the bitmap's own y-up coordinates.
  QRect src = bmp.rect();
  if (source) {
    int bh = bmp.height();
    // Right and top are exclusive here too. The part is cut to the bitmap, so an oversized source
    // draws fewer pixels and is not stretched.
    src = QRect(QPoint(source->xLeft, bh - source->yTop), QPoint(source->xRight - 1, bh - 1 - source->yBottom)) &
          bmp.rect();
  }
  if (src.isEmpty()) return TRUE;
  int h = pmLogicalRect(*img).height();
  int left = dest->x;
  // dest is the lower left pixel: with h = 100, dest y = 10 and a height of 20, the rows are 70 to
  // 89.
  int top = h - dest->y - src.height();
  QRect target = QRect(left, top, src.width(), src.height()) & ps->clip;
  const double scale = pmScaleOf(*img);
  for (int y = target.top(); y <= target.bottom(); ++y) {
    // Both offsets step over what the clip removed, so the visible pixels keep their place in the
    // source.
    const QRgb* from = reinterpret_cast<const QRgb*>(bmp.constScanLine(src.top() + y - top)) + src.left() +
                       (target.left() - left);
    if (scale == 1.0) {
      QRgb* to = reinterpret_cast<QRgb*>(img->scanLine(y)) + target.left();
      // Pixels are copied as stored, with no blending and no forced alpha, unlike the colour image
      // calls.
      std::memcpy(to, from, static_cast<size_t>(target.width()) * sizeof(QRgb));
    } else {
      for (int x = 0; x < target.width(); ++x) setLogical(img, scale, target.left() + x, y, from[x]);
    }
  }
  markDirty(ps, target);
  return TRUE;
}
