// The edit history: byte steps kept as their changed runs, reorderings kept
// as their direction, the undo/redo cursor and the clean mark.
#include "core/undo/edit_history.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "core/tools/rom_addressing_logic.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// One thing a user does to the working data.
struct Op {
  enum Kind { Write, Exchange, ToInterleaved, ToDirect, Undo, Redo, Save } kind;
  std::uint32_t offset = 0;  // Write: where; Exchange: the first range
  Bytes bytes = {};          // Write: the new bytes
  std::uint32_t other = 0;   // Exchange: the second range, `length` bytes long
  std::uint32_t length = 0;
};

Op write(std::uint32_t offset, Bytes bytes) { return {Op::Write, offset, std::move(bytes)}; }
Op exchange(std::uint32_t a, std::uint32_t b, std::uint32_t length) {
  return {Op::Exchange, a, {}, b, length};
}
const Op kUndo{Op::Undo};
const Op kRedo{Op::Redo};
const Op kSave{Op::Save};
const Op kToInterleaved{Op::ToInterleaved};
const Op kToDirect{Op::ToDirect};

// Runs `op` on data and history as the program does: change the bytes,
// then record them; undo and redo report nonzero when they do nothing.
int run(EditHistory& h, Bytes& data, const Op& op) {
  const auto size = static_cast<std::uint32_t>(data.size());
  switch (op.kind) {
    case Op::Write: {
      const Bytes before(data.begin() + op.offset, data.begin() + op.offset + op.bytes.size());
      std::copy(op.bytes.begin(), op.bytes.end(), data.begin() + op.offset);
      const ByteChange change{op.offset, static_cast<std::uint32_t>(op.bytes.size()), before.data(),
                              data.data() + op.offset};
      pushByteStep(h, &change, 1);
      return 0;
    }
    case Op::Exchange: {
      const Bytes a(data.begin() + op.offset, data.begin() + op.offset + op.length);
      const Bytes b(data.begin() + op.other, data.begin() + op.other + op.length);
      std::copy(b.begin(), b.end(), data.begin() + op.offset);
      std::copy(a.begin(), a.end(), data.begin() + op.other);
      const ByteChange changes[2] = {{op.offset, op.length, a.data(), data.data() + op.offset},
                                     {op.other, op.length, b.data(), data.data() + op.other}};
      pushByteStep(h, changes, 2);
      return 0;
    }
    case Op::ToInterleaved:
      EXPECT_EQ(directToInterleavedInPlace(data.data(), size), 0);
      pushReorderStep(h, StepKind::DirectToInterleaved);
      return 0;
    case Op::ToDirect:
      EXPECT_EQ(interleavedToDirectInPlace(data.data(), size), 0);
      pushReorderStep(h, StepKind::InterleavedToDirect);
      return 0;
    case Op::Undo: return undoStep(h, data.data(), size);
    case Op::Redo: return redoStep(h, data.data(), size);
    case Op::Save: markClean(h); return 0;
  }
  return 0;
}

struct HistoryCase {
  std::string name;
  Bytes start;
  std::vector<Op> ops;
  Bytes expected;           // the data after the ops
  std::size_t done;         // steps applied afterwards
  std::size_t steps;        // steps kept
  bool undo, redo, clean;   // canUndo, canRedo, atCleanMark afterwards
  std::size_t runs;         // runs kept (the memory of byte steps)
  std::size_t poolBytes;    // their bytes, before and after
  int refused = 0;          // undo or redo calls that reported nothing to do
};

void PrintTo(const HistoryCase& c, std::ostream* os) { *os << c.name; }

class HistoryTest : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(HistoryTest, EndsInTheExpectedState) {
  const HistoryCase& c = GetParam();
  EditHistory h;
  Bytes data = c.start;
  int refused = 0;
  for (const Op& op : c.ops) refused += run(h, data, op) != 0 ? 1 : 0;
  EXPECT_EQ(data, c.expected);
  EXPECT_EQ(h.done, c.done);
  EXPECT_EQ(h.steps.size(), c.steps);
  EXPECT_EQ(canUndo(h), c.undo);
  EXPECT_EQ(canRedo(h), c.redo);
  EXPECT_EQ(atCleanMark(h), c.clean);
  EXPECT_EQ(h.runs.size(), c.runs);
  EXPECT_EQ(h.pool.size(), c.poolBytes);
  EXPECT_EQ(refused, c.refused);
}

// Expected data is worked out by hand from the ops; runs and pool bytes
// count the differing bytes (each kept twice: before and after).
const Bytes k8 = {0, 1, 2, 3, 4, 5, 6, 7};

INSTANTIATE_TEST_SUITE_P(
    Steps, HistoryTest,
    ::testing::ValuesIn(std::vector<HistoryCase>{
        {"FreshHistoryIsCleanWithNothingToDo", k8, {kUndo, kRedo}, k8, 0, 0, false, false, true, 0, 0, 2},
        {"OneWriteUndoneRestoresTheBytesAndTheCleanState",
         k8, {write(2, {9, 9}), kUndo}, k8, 0, 1, false, true, true, 1, 4},
        {"RedoReappliesTheWrite",
         k8, {write(2, {9, 9}), kUndo, kRedo}, {0, 1, 9, 9, 4, 5, 6, 7}, 1, 1, true, false, false, 1, 4},
        // Only byte 5 differs of the three written: one run of one byte.
        {"OnlyChangedBytesAreKept",
         k8, {write(4, {4, 9, 6})}, {0, 1, 2, 3, 4, 9, 6, 7}, 1, 1, true, false, false, 1, 2},
        // Bytes 0 and 7 differ with six equal ones between: two runs.
        {"DistantChangesAreSeparateRuns",
         k8, {write(0, {9, 1, 2, 3, 4, 5, 6, 9})}, {9, 1, 2, 3, 4, 5, 6, 9}, 1, 1, true, false, false, 2, 4},
        // Bytes 0 and 3 differ, two equal ones between: one run of 4 bytes.
        {"NearChangesAreOneRun",
         k8, {write(0, {9, 1, 2, 9})}, {9, 1, 2, 9, 4, 5, 6, 7}, 1, 1, true, false, false, 1, 8},
        {"WriteOfEqualBytesIsNoStepAndKeepsRedo",
         k8, {write(1, {5}), kUndo, write(3, {3})}, k8, 0, 1, false, true, true, 1, 2},
        {"NewChangeAfterUndoDiscardsRedo",
         k8, {write(1, {9}), write(2, {9}), kUndo, write(6, {8}), kRedo},
         {0, 9, 2, 3, 4, 5, 8, 7}, 2, 2, true, false, false, 2, 4, 1},
        {"UndoPastTheStartIsRefused",
         k8, {write(0, {9}), kUndo, kUndo}, k8, 0, 1, false, true, true, 1, 2, 1},
        {"SaveMovesTheCleanMark",
         k8, {write(0, {9}), kSave, write(1, {9}), kUndo}, {9, 1, 2, 3, 4, 5, 6, 7}, 1, 2, true, true, true, 2, 4},
        {"UndoBehindTheSavedStateIsNotClean",
         k8, {write(0, {9}), kSave, kUndo}, k8, 0, 1, false, true, false, 1, 2},
        // The saved state lay among the redo steps that the new write dropped.
        {"CleanStateDiscardedWithRedoIsGone",
         k8, {write(0, {9}), kSave, kUndo, write(1, {9}), kUndo}, k8, 0, 1, false, true, false, 1, 2},
        {"ExchangeIsOneStep",
         k8, {exchange(0, 6, 2), kUndo}, k8, 0, 1, false, true, true, 2, 8},
        {"ExchangeRedone",
         k8, {exchange(0, 6, 2), kUndo, kRedo}, {6, 7, 2, 3, 4, 5, 0, 1}, 1, 1, true, false, false, 2, 8},
        // Interleaving 0..7 gives 0 2 4 6 1 3 5 7; no bytes are kept for it.
        {"ReorderingIsUndoneByItsInverse",
         k8, {kToInterleaved, kUndo}, k8, 0, 1, false, true, true, 0, 0},
        {"ReorderingRedone",
         k8, {kToInterleaved, kUndo, kRedo}, {0, 2, 4, 6, 1, 3, 5, 7}, 1, 1, true, false, false, 0, 0},
        {"ToDirectUndoneByInterleaving",
         {0, 2, 4, 6, 1, 3, 5, 7}, {kToDirect, kUndo}, {0, 2, 4, 6, 1, 3, 5, 7}, 0, 1, false, true, true, 0, 0},
        // Writes on either side of a reordering undo in order: the write at
        // 1 (after interleaving) goes first, then the order, then byte 0.
        {"MixedStepsUndoInOrder",
         k8, {write(0, {9}), kToInterleaved, write(1, {8}), kUndo, kUndo, kUndo}, k8, 0, 3, false, true, true, 2, 4},
        {"MixedStepsRedoInOrder",
         k8, {write(0, {9}), kToInterleaved, write(1, {8}), kUndo, kUndo, kUndo, kRedo, kRedo, kRedo},
         {9, 8, 4, 6, 1, 3, 5, 7}, 3, 3, true, false, false, 2, 4},
    }),
    [](const auto& info) { return info.param.name; });

// A step recorded on other data does not fit a shorter buffer: undo
// refuses and changes nothing.
TEST(HistoryRulesTest, RunOutsideTheDataIsRefused) {
  EditHistory h;
  Bytes data = k8;
  run(h, data, write(6, {9, 9}));
  Bytes shorter(4, 1);
  EXPECT_NE(undoStep(h, shorter.data(), 4), 0);
  EXPECT_EQ(shorter, Bytes(4, 1));
  EXPECT_EQ(h.done, 1u);
  EXPECT_NE(undoStep(h, nullptr, 0), 0);
  EXPECT_EQ(undoStep(h, data.data(), 8), 0);
  EXPECT_EQ(data, k8);
}

TEST(HistoryRulesTest, ClearForgetsEverything) {
  EditHistory h;
  Bytes data = k8;
  run(h, data, write(0, {9}));
  run(h, data, write(1, {9}));
  run(h, data, kUndo);
  clearHistory(h);
  EXPECT_FALSE(canUndo(h));
  EXPECT_FALSE(canRedo(h));
  EXPECT_TRUE(atCleanMark(h));
  EXPECT_EQ(historyBytes(h), 0u);
}

// Many glyph-sized edits over a larger buffer, then all undone and all
// redone: the bytes come back exactly at both ends.
TEST(HistoryRulesTest, LongHistoryRoundTrips) {
  EditHistory h;
  Bytes data(4096);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 13);
  const Bytes start = data;
  for (std::uint32_t k = 0; k < 2000; ++k) {
    Bytes glyph(16);
    for (std::uint32_t r = 0; r < 16; ++r) glyph[r] = static_cast<std::uint8_t>(k + r * 3);
    run(h, data, write((k * 37 % 256) * 16, glyph));
    if (k % 500 == 0) run(h, data, kToInterleaved);
  }
  const Bytes end = data;
  while (canUndo(h)) ASSERT_EQ(undoStep(h, data.data(), 4096), 0);
  EXPECT_EQ(data, start);
  while (canRedo(h)) ASSERT_EQ(redoStep(h, data.data(), 4096), 0);
  EXPECT_EQ(data, end);
}

}  // namespace
