// changeFileSpan, the one way the working file's bytes change: the edit gets
// the span itself, a span that does not lie wholly inside the file is
// refused (the edit is not called, nothing is recorded, fileModified stays
// 0), and an accepted one is one undoable step.
#include "document/file_changes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "state/editor_state.h"

namespace {

struct SpanCase {
  const char* name;
  std::uint32_t offset;
  std::uint32_t length;
  bool accepted;
};

void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.name; }

class FileSpanTest : public ::testing::TestWithParam<SpanCase> {
 protected:
  void SetUp() override {
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    original = bytes;
    EditorState& s = editorState();
    ASSERT_TRUE(s.file.bytes.assign(original.data(), static_cast<std::uint32_t>(original.size())));
    s.file.fileModified = false;
    forgetFileChanges();
  }
  void TearDown() override {
    forgetFileChanges();
    EditorState& s = editorState();
    s.file.bytes.release();
    s.file.fileModified = false;
  }
  // The working file's bytes as they are now.
  static std::vector<std::uint8_t> working() {
    const FileBytes& file = editorState().file.bytes;
    return std::vector<std::uint8_t>(file.data(), file.data() + file.size());
  }

  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(16);
  std::vector<std::uint8_t> original;
};

TEST_P(FileSpanTest, TheEditGetsItsSpanAndNothingOutsideTheFile) {
  const SpanCase& c = GetParam();
  bool called = false;
  const int refused = changeFileSpan(c.offset, c.length, [&](std::uint8_t* span) {
    called = true;
    EXPECT_EQ(span, editorState().file.bytes.data() + c.offset);
    for (std::uint32_t i = 0; i < c.length; ++i) span[i] ^= 0xFF;
  });
  EXPECT_EQ(refused == 0, c.accepted);
  EXPECT_EQ(called, c.accepted);
  // The file is modified only when a byte changed: an empty span changes none.
  EXPECT_EQ(editorState().file.fileModified, c.accepted && c.length > 0);
  const std::vector<std::uint8_t> after = working();
  ASSERT_EQ(after.size(), original.size());
  for (std::uint32_t i = 0; i < after.size(); ++i) {
    const bool inSpan = c.accepted && i >= c.offset && i - c.offset < c.length;
    EXPECT_EQ(after[i], inSpan ? static_cast<std::uint8_t>(original[i] ^ 0xFF) : original[i])
        << "byte " << i;
  }
  // An accepted change is one step: undone, the file is as it was.
  EXPECT_EQ(canUndoFileChange(), c.accepted && c.length > 0);
  if (canUndoFileChange()) {
    EXPECT_EQ(undoFileChange(), 0);
    EXPECT_EQ(working(), original);
    EXPECT_FALSE(editorState().file.fileModified);
  }
}

INSTANTIATE_TEST_SUITE_P(Spans, FileSpanTest,
                         ::testing::Values(SpanCase{"WholeFile", 0, 16, true},
                                           SpanCase{"LastByte", 15, 1, true},
                                           SpanCase{"EmptyAtTheEnd", 16, 0, true},
                                           SpanCase{"OneByteOverTheEnd", 15, 2, false},
                                           SpanCase{"StartBehindTheEnd", 17, 0, false},
                                           SpanCase{"LengthThatWouldWrap", 4, 0xFFFFFFFEu, false},
                                           SpanCase{"OffsetThatWouldWrap", 0xFFFFFFFFu, 2, false}));

// No file: every span is refused.
TEST(FileSpan, WithoutAFileNothingIsAccepted) {
  EditorState& s = editorState();
  s.file.bytes.release();
  s.file.fileModified = false;
  bool called = false;
  EXPECT_NE(changeFileSpan(0, 0, [&](std::uint8_t*) { called = true; }), 0);
  EXPECT_FALSE(called);
  EXPECT_FALSE(s.file.fileModified);
}

}  // namespace
