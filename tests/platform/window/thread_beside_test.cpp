// Start-up work on a thread beside its creator: the work is done, on
// another processor than the creator's whenever the creator may use more
// than one, and the creator's own processors stay as they were.
#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include "platform/window/pm_thread_beside.h"

namespace {

cpu_set_t workerCpus;
std::atomic<bool> workerRan{false};

void recordWorker() {
  CPU_ZERO(&workerCpus);
  sched_getaffinity(0, sizeof workerCpus, &workerCpus);
  workerRan = true;
}

struct ProcessorCase {
  const char* name;
  int creatorCpus;  // processors the creating thread may use
  int workerCpus;   // processors the worker may use at its start
};

void PrintTo(const ProcessorCase& c, std::ostream* os) { *os << c.name; }

class ThreadBesideTest : public ::testing::TestWithParam<ProcessorCase> {
 protected:
  void SetUp() override {
    ASSERT_EQ(sched_getaffinity(0, sizeof saved, &saved), 0);
    workerRan = false;
  }
  void TearDown() override { sched_setaffinity(0, sizeof saved, &saved); }
  // The first `count` processors of the saved set; false when there are fewer.
  bool narrowTo(int count, cpu_set_t* set) const {
    CPU_ZERO(set);
    int taken = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
      if (CPU_ISSET(cpu, &saved)) {
        CPU_SET(cpu, set);
        ++taken;
      }
    }
    return taken == count && sched_setaffinity(0, sizeof *set, set) == 0;
  }
  cpu_set_t saved;
};

TEST_P(ThreadBesideTest, WorkRunsBesideTheCreator) {
  const ProcessorCase& c = GetParam();
  cpu_set_t allowed;
  if (!narrowTo(c.creatorCpus, &allowed)) GTEST_SKIP() << "fewer than " << c.creatorCpus << " processors";
  {
    PmThreadBeside worker(recordWorker);
    worker.join();
  }
  ASSERT_TRUE(workerRan);
  EXPECT_EQ(CPU_COUNT(&workerCpus), c.workerCpus);
  cpu_set_t inside;
  CPU_AND(&inside, &workerCpus, &allowed);
  EXPECT_TRUE(CPU_EQUAL(&inside, &workerCpus)) << "the worker may use a processor its creator may not";
  cpu_set_t creatorNow;
  ASSERT_EQ(sched_getaffinity(0, sizeof creatorNow, &creatorNow), 0);
  EXPECT_TRUE(CPU_EQUAL(&creatorNow, &allowed)) << "the creator's processors changed";
}

const ProcessorCase kProcessorCases[] = {
    {"OneProcessorShared", 1, 1},
    {"TwoProcessorsTheOtherOne", 2, 1},
    {"FourProcessorsAllButTheCreators", 4, 3},
};

INSTANTIATE_TEST_SUITE_P(Processors, ThreadBesideTest, ::testing::ValuesIn(kProcessorCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::atomic<bool> slowWorkDone{false};

void slowWork() {
  usleep(50 * 1000);
  slowWorkDone = true;
}

// A thread left unjoined is joined when it goes: the work is finished then.
TEST(ThreadBeside, DestructorWaitsForTheWork) {
  slowWorkDone = false;
  { PmThreadBeside worker(slowWork); }
  EXPECT_TRUE(slowWorkDone);
}

}  // namespace
