// WinLoadString and window texts: byte limits never cut a UTF-8 character.
#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/testing/pm_testing.h"
#include "tests/platform/window/layer_fixture.h"

namespace {

struct StringCase {
  const char* name;
  ULONG id;
  LONG bufferSize;
  const char* expected;  // what fits in bufferSize - 1 bytes without cutting a character
};

void PrintTo(const StringCase& c, std::ostream* os) { *os << c.name; }

// "Приём": five 2-byte characters. A buffer of 6 bytes has room for 5 bytes,
// which would cut the third character, so only two characters (4 bytes) fit.
const StringCase kCases[] = {
    {"AsciiWhole", kTestStringAscii, 60, "pmVexa"},
    {"AsciiCut", kTestStringAscii, 4, "pmV"},
    {"CyrillicWhole", kTestStringCyrillic, 11, "Приём"},
    {"CyrillicOddRoom", kTestStringCyrillic, 6, "Пр"},
    {"CyrillicEvenRoom", kTestStringCyrillic, 7, "При"},
    {"OneByteBuffer", kTestStringCyrillic, 1, ""},
    {"MissingId", 999, 60, ""},
};

class LoadStringTest : public LayerTest, public ::testing::WithParamInterface<StringCase> {};

TEST_P(LoadStringTest, CopiesWholeCharactersOnly) {
  const StringCase& c = GetParam();
  char buffer[64];
  std::memset(buffer, 'x', sizeof buffer);
  LONG n = WinLoadString(hab, NULLHANDLE, c.id, c.bufferSize, buffer);
  EXPECT_STREQ(buffer, c.expected);
  EXPECT_EQ(n, static_cast<LONG>(std::strlen(c.expected)));
  // Nothing written behind the buffer's size.
  EXPECT_EQ(buffer[c.bufferSize], 'x');
}

INSTANTIATE_TEST_SUITE_P(Strings, LoadStringTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayerTest, WindowTextRoundTripsAndCutsAtCharacters) {
  HWND client = NULLHANDLE;
  HWND frame = openFrame(10, 10, 300, 200, &client);
  ASSERT_TRUE(WinSetWindowText(frame, "pmVexa => /tmp/Приём.bin"));
  char buffer[64];
  EXPECT_EQ(WinQueryWindowText(frame, sizeof buffer, buffer), 29);
  EXPECT_STREQ(buffer, "pmVexa => /tmp/Приём.bin");
  // 16 bytes of room end in the middle of "П" (bytes 16 and 17): it is left out.
  EXPECT_EQ(WinQueryWindowText(frame, 17, buffer), 15);
  EXPECT_STREQ(buffer, "pmVexa => /tmp/");
  EXPECT_EQ(PmWindowText(frame), "pmVexa => /tmp/Приём.bin");
}

}  // namespace

// Qt's own texts, those of the file dialog among them, are Russian like the
// program's: the layer loads Qt's Russian translation whatever the locale.
// Qt's own texts come from its Russian translation, which is loaded when
// the first file dialog opens (or after the first paint, whichever comes
// first): start-up does not wait for it.
TEST_F(LayerTest, QtsOwnTextsAreRussianInTheFileDialog) {
  struct Text {
    const char* context;
    const char* source;
  };
  const Text texts[] = {
      {"QFileDialog", "Look in:"}, {"QFileDialog", "File &name:"}, {"QFileDialog", "Files of type:"},
      {"QFileDialog", "&Open"},    {"QFileDialog", "&Save"},       {"QPlatformTheme", "Cancel"},
      {"QFileDialog", "Open"},     {"QFileDialog", "Save As"},
  };
  const auto cyrillic = [](const QString& shown) {
    return std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
  };
  std::vector<std::string> english;
  std::string caption;
  PmSetModalHook([&](const PmModalInfo& info) {
    if (info.kind != PmModalInfo::FileDialog) return;
    caption = info.caption;
    for (const Text& t : texts) {
      const QString shown = QCoreApplication::translate(t.context, t.source);
      if (!cyrillic(shown)) english.push_back(std::string(t.source) + " -> " + shown.toStdString());
    }
    PmAnswerFileDialog(info.hwnd, nullptr);
  });
  FILEDLG fd{};
  fd.cbSize = sizeof fd;
  fd.fl = FDS_OPEN_DIALOG | FDS_CENTER;
  WinFileDlg(HWND_DESKTOP, HWND_DESKTOP, &fd);
  PmSetModalHook({});
  EXPECT_EQ(caption, "Открыть") << "the dialog's own title, translated";
  EXPECT_TRUE(english.empty()) << english.front();
}
