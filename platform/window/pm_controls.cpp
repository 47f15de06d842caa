// Dialog controls and their messages.
#include "platform/window/pm_controls.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>

#include <cstdlib>
#include <cstring>

#include "platform/window/pm_widgets.h"

namespace {

// A group box as a dialog template means it: frame and title inside the
// control's rectangle. The title stands in the top text line with the top
// edge of the frame through its middle; the frame has a gap for the title,
// so nothing of it reaches below the first text line.
class PmGroupBox : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QFontMetrics fm = fontMetrics();
    const QString text = title();
    const int lineY = text.isEmpty() ? 0 : fm.height() / 2;
    const int w = width(), h = height();
    if (w < 2 || h - lineY < 2) return;
    const QPalette& pal = palette();
    const int textLeft = fm.averageCharWidth();
    const int room = w - 2 * textLeft;
    const QString shown = fm.horizontalAdvance(text) <= room ? text : fm.elidedText(text, Qt::ElideRight, room);
    const int textWidth = shown.isEmpty() ? 0 : std::min(fm.horizontalAdvance(shown), room);
    const int gapLeft = textLeft - 2, gapRight = textLeft + textWidth + 1;
    // An etched frame: a dark line and a light one just below and right.
    for (int pass = 0; pass < 2; ++pass) {
      p.setPen(pass == 0 ? pal.color(QPalette::Dark) : pal.color(QPalette::Light));
      const int l = pass, t = lineY + pass, r = w - 2 + pass, b = h - 2 + pass;
      if (textWidth > 0) {
        p.drawLine(l, t, gapLeft, t);
        p.drawLine(gapRight, t, r, t);
      } else {
        p.drawLine(l, t, r, t);
      }
      p.drawLine(l, t, l, b);
      p.drawLine(l, b, r, b);
      p.drawLine(r, t, r, b);
    }
    if (textWidth > 0) {
      QRect band(textLeft, 0, room, fm.height());
      style()->drawItemText(&p, band, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, pal, isEnabled(), shown,
                            QPalette::WindowText);
    }
  }
};

// A single-selection list box keeps one selected item once it has one: a
// click in its empty part, Ctrl+click or Ctrl+Space on the selected item
// would clear the selection and are refused, so nothing is reported.
class PmListBox : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override {
    QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    if (selectionMode() != SingleSelection || !selectionModel() || !selectionModel()->hasSelection()) return flags;
    if (!index.isValid() || !(flags & QItemSelectionModel::Select)) return QItemSelectionModel::NoUpdate;
    return flags;
  }
};

bool sameClass(PCSZ a, PCSZ b) { return a && b && std::strcmp(a, b) == 0; }

void applyColours(QWidget* w, const PmDlgItemDef& item) {
  QPalette pal = w->palette();
  if (item.foreground != PM_NOCOLOR) {
    QColor c(pmColorRgb(item.foreground, 0x000000));
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::ButtonText, c);
  }
  if (item.background != PM_NOCOLOR) {
    QColor c(pmColorRgb(item.background, 0xCCCCCC));
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Button, c);
    w->setAutoFillBackground(true);
  }
  w->setPalette(pal);
}

Qt::Alignment alignment(ULONG style) {
  Qt::Alignment a = Qt::AlignLeft;
  if (style & DT_CENTER) a = Qt::AlignHCenter;
  if (style & DT_RIGHT) a = Qt::AlignRight;
  if (style & DT_VCENTER) {
    a |= Qt::AlignVCenter;
  } else if (style & DT_BOTTOM) {
    a |= Qt::AlignBottom;
  } else {
    a |= Qt::AlignTop;
  }
  return a;
}

void notify(HWND control, USHORT code) {
  PmWindow* c = pmWindow(control);
  if (!c || !pmWindow(c->owner)) return;
  WinSendMsg(c->owner, WM_CONTROL, MPFROM2SHORT(static_cast<USHORT>(c->id), code), MPFROMHWND(control));
}

QAbstractButton* buttonOf(PmWindow* w) { return qobject_cast<QAbstractButton*>(w->widget.data()); }

// Sets a radio button's check; an exclusive group refuses to uncheck its
// only checked button, so exclusivity pauses for that.
void setCheck(QAbstractButton* b, bool checked, QButtonGroup* group) {
  if (!checked && group && group->exclusive() && b->isChecked()) {
    group->setExclusive(false);
    b->setChecked(false);
    group->setExclusive(true);
    return;
  }
  b->setChecked(checked);
}

MRESULT buttonMessage(PmWindow* w, ULONG msg, MPARAM mp1) {
  QAbstractButton* b = buttonOf(w);
  if (!b) return nullptr;
  switch (msg) {
    case BM_CLICK: pmClickButton(w); return nullptr;
    case BM_QUERYCHECK: return MRFROMLONG(b->isChecked() ? 1 : 0);
    case BM_SETCHECK: {
      ULONG old = b->isChecked() ? 1 : 0;
      setCheck(b, SHORT1FROMMP(mp1) != 0, w->radioGroup);
      return MRFROMLONG(old);
    }
    case BM_QUERYCHECKINDEX: {
      if (!w->radioGroup) return MRFROMLONG(static_cast<ULONG>(-1));
      QList<QAbstractButton*> list = w->radioGroup->buttons();
      for (int i = 0; i < list.size(); ++i) {
        if (list[i]->isChecked()) return MRFROMLONG(static_cast<ULONG>(i));
      }
      return MRFROMLONG(static_cast<ULONG>(-1));
    }
    case BM_QUERYHILITE: return MRFROMLONG(b->isDown() ? 1 : 0);
    case BM_SETHILITE: b->setDown(SHORT1FROMMP(mp1) != 0); return MRFROMLONG(TRUE);
    case BM_SETDEFAULT:
      if (auto* p = qobject_cast<QPushButton*>(b)) p->setDefault(SHORT1FROMMP(mp1) != 0);
      return MRFROMLONG(TRUE);
    default: return nullptr;
  }
}

MRESULT listMessage(PmWindow* w, ULONG msg, MPARAM mp1, MPARAM mp2) {
  auto* list = qobject_cast<QListWidget*>(w->widget.data());
  if (!list) return nullptr;
  const ULONG none = static_cast<ULONG>(-1);  // LIT_NONE as the low word and as a long
  switch (msg) {
    case LM_QUERYITEMCOUNT: return MRFROMLONG(static_cast<ULONG>(list->count()));
    case LM_INSERTITEM: {
      SHORT at = static_cast<SHORT>(SHORT1FROMMP(mp1));
      int index = at < 0 || at > list->count() ? list->count() : at;
      list->insertItem(index, pmQString(static_cast<PCSZ>(mp2)));
      return MRFROMLONG(static_cast<ULONG>(index));
    }
    case LM_DELETEITEM: {
      SHORT at = static_cast<SHORT>(SHORT1FROMMP(mp1));
      if (at >= 0 && at < list->count()) delete list->takeItem(at);
      return MRFROMLONG(static_cast<ULONG>(list->count()));
    }
    case LM_DELETEALL: {
      QSignalBlocker quiet(list);
      list->clear();
      return MRFROMLONG(TRUE);
    }
    case LM_SELECTITEM: {
      SHORT at = static_cast<SHORT>(SHORT1FROMMP(mp1));
      bool select = SHORT1FROMMP(mp2) != 0;
      if (at == LIT_NONE) {
        list->clearSelection();
        return MRFROMLONG(TRUE);
      }
      if (at < 0 || at >= list->count()) return MRFROMLONG(FALSE);
      if (select) {
        list->setCurrentRow(at);
        list->item(at)->setSelected(true);
      } else {
        list->item(at)->setSelected(false);
      }
      return MRFROMLONG(TRUE);
    }
    case LM_QUERYSELECTION: {
      for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected()) return MRFROMLONG(static_cast<ULONG>(i));
      }
      return MRFROMLONG(none);
    }
    case LM_QUERYITEMTEXT: {
      int at = static_cast<SHORT>(SHORT1FROMMP(mp1));
      LONG size = SHORT2FROMMP(mp1);
      auto* buffer = static_cast<PSZ>(mp2);
      if (at < 0 || at >= list->count()) {
        if (buffer && size > 0) buffer[0] = '\0';
        return MRFROMLONG(0);
      }
      return MRFROMLONG(static_cast<ULONG>(pmCopyText(pmUtf8(list->item(at)->text()), size, buffer)));
    }
    default: return nullptr;
  }
}

}  // namespace

void pmClickButton(PmWindow* w) {
  QAbstractButton* b = buttonOf(w);
  if (!b) return;
  if (!b->isEnabled()) return;
  b->click();  // through Qt, so a user's click and BM_CLICK take one path
}

MRESULT pmControlMessage(PmWindow* w, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (w->kind) {
    case PmKind::Button: return buttonMessage(w, msg, mp1);
    case PmKind::ListBox: return listMessage(w, msg, mp1, mp2);
    case PmKind::Entry:
      if (msg == EM_SETTEXTLIMIT) {
        w->textLimit = SHORT1FROMMP(mp1);
        if (auto* e = qobject_cast<QLineEdit*>(w->widget.data())) {
          e->setText(pmLimitChars(e->text(), w->textLimit));
          e->setMaxLength(w->textLimit ? static_cast<int>(w->textLimit) : 32767);
        }
        return MRFROMLONG(TRUE);
      }
      if (msg == EM_SETSEL) {
        auto* e = qobject_cast<QLineEdit*>(w->widget.data());
        if (!e) return MRFROMLONG(FALSE);
        const int first = SHORT1FROMMP(mp1);
        const int end = SHORT2FROMMP(mp1) == 0xFFFF ? static_cast<int>(e->text().size()) : SHORT2FROMMP(mp1);
        e->setSelection(first, std::max(0, end - first));
        return MRFROMLONG(TRUE);
      }
      return nullptr;
    default: return nullptr;
  }
}

namespace {

// What a maker of one control kind gets: the template item, the window
// record already made for it, and the geometry it may change (a bitmap
// takes its image's size).
struct PmMakeContext {
  const PmDlgItemDef& item;
  PmWindow* dialog;
  PmWindow* window;
  QWidget* parent;
  QString text;
  QRect& geometry;
  int dialogHeight;
  QButtonGroup*& radioGroup;  // the radio run in progress
};

// A made control's widget; `behind` puts it below its siblings.
struct PmMade {
  QWidget* widget = nullptr;
  bool behind = false;
};

bool isAutoRadio(const PmDlgItemDef& item) {
  return sameClass(item.cls, WC_BUTTON) && (item.style & 0x000F) == BS_AUTORADIOBUTTON;
}

PmMade makeRadioButton(PmMakeContext& c) {
  HWND h = c.window->hwnd;
  auto* b = new QRadioButton(c.text, c.parent);
  if (!c.radioGroup) {
    c.radioGroup = new QButtonGroup(c.parent);
    c.radioGroup->setExclusive(true);
  }
  c.radioGroup->addButton(b);
  c.window->radioGroup = c.radioGroup;
  QObject::connect(b, &QAbstractButton::clicked, b, [h] { notify(h, BN_CLICKED); });
  return {b};
}

PmMade makePushButton(PmMakeContext& c) {
  HWND h = c.window->hwnd;
  auto* b = new QPushButton(c.text, c.parent);
  b->setAutoDefault(false);
  if (c.item.style & BS_DEFAULT) {
    b->setDefault(true);
    c.dialog->defaultButton = h;
  }
  QObject::connect(b, &QAbstractButton::clicked, b, [h] {
    PmWindow* w = pmWindow(h);
    if (w && pmWindow(w->owner)) {
      WinPostMsg(w->owner, WM_COMMAND, MPFROMSHORT(static_cast<USHORT>(w->id)), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
    }
  });
  return {b};
}

// A check box: BN_CLICKED on each click, checked state through BM_*CHECK.
PmMade makeCheckBox(PmMakeContext& c) {
  HWND h = c.window->hwnd;
  auto* b = new QCheckBox(c.text, c.parent);
  QObject::connect(b, &QAbstractButton::clicked, b, [h] { notify(h, BN_CLICKED); });
  return {b};
}

PmMade makeButton(PmMakeContext& c) {
  if (isAutoRadio(c.item)) return makeRadioButton(c);
  if ((c.item.style & 0x000F) == BS_AUTOCHECKBOX) return makeCheckBox(c);
  return makePushButton(c);
}

PmMade makeGroupBox(PmMakeContext& c) {
  auto* g = new PmGroupBox(c.text, c.parent);
  // A frame drawn behind the controls it surrounds, never in their way.
  g->setAttribute(Qt::WA_TransparentForMouseEvents);
  return {g, true};
}

PmMade makeBitmap(PmMakeContext& c) {
  auto* l = new QLabel(c.parent);
  const PmDlgItemDef& item = c.item;
  QRect& geometry = c.geometry;
  ULONG bitmapId = item.text && item.text[0] == '#' ? std::strtoul(item.text + 1, nullptr, 10) : 0;
  if (const QImage* img = pmBitmapImage(NULLHANDLE, bitmapId)) {
    // The control takes the bitmap's size, keeping its lower-left corner.
    // A bitmap taller or wider than the dialog leaves room shrinks,
    // keeping its proportions, so that it keeps the same margin above as
    // below and left: it is shown whole.
    const int margin = std::max(0, std::min(geometry.left(), c.dialogHeight - 1 - geometry.bottom()));
    const int roomHeight = geometry.bottom() + 1 - margin;
    const int roomWidth = c.parent->width() - geometry.left() - margin;
    QSize size = img->size();
    if (roomHeight > 0 && roomWidth > 0 && (size.height() > roomHeight || size.width() > roomWidth)) {
      size = size.scaled(roomWidth, roomHeight, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
      l->setPixmap(QPixmap::fromImage(img->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    } else {
      l->setPixmap(QPixmap::fromImage(*img));
    }
    geometry = QRect(geometry.left(), geometry.bottom() + 1 - size.height(), size.width(), size.height());
  }
  c.window->text.clear();
  return {l};
}

PmMade makeStaticText(PmMakeContext& c) {
  auto* l = new QLabel(c.text, c.parent);
  l->setAlignment(alignment(c.item.style));
  l->setWordWrap(c.item.style & DT_WORDBREAK);
  l->setTextFormat(Qt::PlainText);
  return {l};
}

PmMade makeStatic(PmMakeContext& c) {
  switch (c.item.style & 0x7F) {
    case SS_GROUPBOX: return makeGroupBox(c);
    case SS_BITMAP: return makeBitmap(c);
    default: return makeStaticText(c);
  }
}

PmMade makeEntry(PmMakeContext& c) {
  HWND h = c.window->hwnd;
  auto* e = new QLineEdit(c.text, c.parent);
  e->setFrame(c.item.style & ES_MARGIN);
  // Every change of the text, typed or set, tells the owner.
  QObject::connect(e, &QLineEdit::textChanged, e, [h] { notify(h, EN_CHANGE); });
  return {e};
}

PmMade makeListBox(PmMakeContext& c) {
  HWND h = c.window->hwnd;
  auto* l = new PmListBox(c.parent);
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  QObject::connect(l, &QListWidget::itemSelectionChanged, l, [h] { notify(h, LN_SELECT); });
  QObject::connect(l, &QListWidget::itemActivated, l, [h] { notify(h, LN_ENTER); });
  return {l};
}

// The built-in control classes: one row a kind.
struct PmControlKind {
  PCSZ cls;
  PmKind kind;
  PmMade (*make)(PmMakeContext&);
};

const PmControlKind kControlKinds[] = {
    {WC_BUTTON, PmKind::Button, makeButton},
    {WC_STATIC, PmKind::Static, makeStatic},
    {WC_ENTRYFIELD, PmKind::Entry, makeEntry},
    {WC_LISTBOX, PmKind::ListBox, makeListBox},
};

const PmControlKind* builtInKind(PCSZ cls) {
  for (const PmControlKind& k : kControlKinds) {
    if (sameClass(cls, k.cls)) return &k;
  }
  return nullptr;
}

// The visibility and enabled state a template gives a control.
void applyState(QWidget* widget, ULONG style) {
  if (!(style & WS_VISIBLE)) widget->hide();
  if (style & WS_DISABLED) widget->setEnabled(false);
}

}  // namespace

// A control of a registered class: a client window with its procedure,
// placed through WinSetWindowPos so that it gets WM_SIZE.
bool PmControlBuilder::addClassWindow(const PmClass& cls, const PmDlgItemDef& item, QWidget* parent,
                                      const QRect& geometry) {
  PmWindow* w = pmCreateClassWindow(cls, dialog_, parent, item.id, item.style, dialog_, item.text, nullptr, nullptr);
  if (!w) return false;
  HWND h = w->hwnd;
  WinSetWindowPos(h, HWND_TOP, geometry.x(), height_ - geometry.y() - geometry.height(), geometry.width(),
                  geometry.height(), SWP_MOVE | SWP_SIZE);
  if (PmWindow* again = pmWindow(h)) applyState(again->widget, item.style);
  return pmWindow(h) != nullptr;
}

bool PmControlBuilder::add(const PmDlgItemDef& item) {
  PmWindow* dlg = pmWindow(dialog_);
  if (!dlg || !dlg->widget) return false;
  QWidget* parent = dlg->widget;
  QRect geometry = units_.rect(item.x, item.y, item.cx, item.cy, height_);
  if (!isAutoRadio(item)) group_ = nullptr;  // any other control ends a radio run

  const PmControlKind* kind = builtInKind(item.cls);
  if (!kind) {
    const PmClass* cls = pmFindClass(item.cls);
    return cls && addClassWindow(*cls, item, parent, geometry);
  }

  PmWindow* w = pmNewWindow(kind->kind);
  w->className = item.cls;
  w->id = item.id;
  w->style = item.style;
  w->parent = dialog_;
  w->owner = dialog_;
  w->text = item.text ? item.text : "";
  PmMakeContext context{item, dlg, w, parent, pmQString(item.text), geometry, height_, group_};
  const PmMade made = kind->make(context);
  if (!made.widget) {
    pmDiscardWindow(w->hwnd);
    return false;
  }
  QWidget* widget = made.widget;
  pmAttachWidget(w, widget);
  widget->setGeometry(geometry);
  if (item.font) widget->setFont(pmFontFromName(item.font, widget->font()));
  applyColours(widget, item);
  if (made.behind) widget->lower();
  applyState(widget, item.style);
  return true;
}
