// Steps that replace the whole data by data of another size, between byte
// steps on either size: undo and redo walk back and forth through every
// state, each at its own size.
#include "core/undo/edit_history.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Changes data[at] to value as one byte step.
void setByte(EditHistory& h, Bytes& data, std::uint32_t at, std::uint8_t value) {
  const Bytes before = data;
  data[at] = value;
  const ByteChange change{0, static_cast<std::uint32_t>(data.size()), before.data(), data.data()};
  ASSERT_TRUE(pushByteStep(h, &change, 1));
}

void replaceData(EditHistory& h, Bytes& data, const Bytes& with) {
  ASSERT_TRUE(pushReplaceStep(h, data.data(), static_cast<std::uint32_t>(data.size()), with.data(),
                              static_cast<std::uint32_t>(with.size())));
  data = with;
}

// One step back (or forward), the data resized first as the history says.
int step(EditHistory& h, Bytes& data, bool redo) {
  const auto size = static_cast<std::uint32_t>(data.size());
  Bytes next = data;
  next.resize(redo ? sizeAfterRedo(h, size) : sizeAfterUndo(h, size));
  const int failed = redo ? redoStep(h, next.data(), static_cast<std::uint32_t>(next.size()))
                          : undoStep(h, next.data(), static_cast<std::uint32_t>(next.size()));
  if (failed == 0) data = next;
  return failed;
}

TEST(ReplaceStep, UndoAndRedoWalkThroughEveryStateAtItsSize) {
  EditHistory h;
  Bytes data = {1, 2, 3};
  std::vector<Bytes> states = {data};
  setByte(h, data, 0, 9);
  states.push_back(data);
  replaceData(h, data, {7, 7, 7, 7, 7, 7});
  states.push_back(data);
  setByte(h, data, 5, 0);
  states.push_back(data);
  replaceData(h, data, {4});
  states.push_back(data);
  EXPECT_TRUE(undoIsReplacement(h));
  EXPECT_FALSE(redoIsReplacement(h));

  for (std::size_t i = states.size() - 1; i-- > 0;) {
    ASSERT_EQ(step(h, data, false), 0) << i;
    ASSERT_EQ(data, states[i]) << i;
    // The steps alternate: byte steps at 0 and 2, replacements at 1 and 3.
    EXPECT_EQ(redoIsReplacement(h), i % 2 == 1) << i;
  }
  EXPECT_FALSE(canUndo(h));
  for (std::size_t i = 1; i < states.size(); ++i) {
    ASSERT_EQ(step(h, data, true), 0) << i;
    ASSERT_EQ(data, states[i]) << i;
  }
  EXPECT_FALSE(canRedo(h));
}

TEST(ReplaceStep, TheSameDataRecordsNothing) {
  EditHistory h;
  const Bytes data = {1, 2, 3};
  EXPECT_FALSE(pushReplaceStep(h, data.data(), 3, data.data(), 3));
  EXPECT_FALSE(canUndo(h));
  EXPECT_FALSE(pushReplaceStep(h, nullptr, 0, nullptr, 0));
  // A shorter prefix is another content.
  EXPECT_TRUE(pushReplaceStep(h, data.data(), 3, data.data(), 2));
}

TEST(ReplaceStep, DataOfTheWrongSizeIsRefusedAndTheHistoryStays) {
  EditHistory h;
  Bytes data = {1, 2};
  replaceData(h, data, {5, 6, 7, 8});
  EXPECT_EQ(sizeAfterUndo(h, 4), 2u);
  Bytes wrong(4, 0xEE);
  EXPECT_NE(undoStep(h, wrong.data(), 4), 0);
  EXPECT_EQ(wrong, Bytes(4, 0xEE));
  EXPECT_TRUE(canUndo(h));
  ASSERT_EQ(step(h, data, false), 0);
  EXPECT_EQ(data, (Bytes{1, 2}));
}

TEST(ReplaceStep, ANewReplacementDropsTheRedoStepsAndTheCleanMarkAmongThem) {
  EditHistory h;
  Bytes data = {1};
  replaceData(h, data, {2, 2});
  markClean(h);
  ASSERT_EQ(step(h, data, false), 0);
  replaceData(h, data, {3, 3, 3});
  EXPECT_FALSE(canRedo(h));
  EXPECT_FALSE(atCleanMark(h));
  ASSERT_EQ(step(h, data, false), 0);
  EXPECT_EQ(data, (Bytes{1}));
  EXPECT_EQ(sizeAfterRedo(h, 1), 3u);
}

}  // namespace
