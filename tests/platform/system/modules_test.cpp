// Loadable modules: "XLTKIT" is found in the program's own folders (the
// build puts libxltkit.so next to this test program) and never in the
// current directory.

#include <dlfcn.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/pm_system.h"

namespace fs = std::filesystem;

namespace {

using ReCode = int (*)(int, int, char*);

fs::path executableFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// The file a loaded procedure lives in.
fs::path fileOf(PFN proc) {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(proc), &info) == 0 || info.dli_fname == nullptr) return {};
  return fs::canonical(info.dli_fname);
}

class ModulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = fs::temp_directory_path() /
             ("pmvexa-modules-" + std::string(info->name()) + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    builtLibrary = executableFolder() / "libxltkit.so";
    ASSERT_TRUE(fs::exists(builtLibrary)) << "the build places libxltkit.so next to the tests";
  }
  void TearDown() override {
    if (chdir("/") != 0) { /* nothing to restore */ }
    fs::remove_all(folder);
  }
  fs::path folder;
  fs::path builtLibrary;
};

TEST_F(ModulesTest, LoadsTheRecodingLibraryNextToTheProgram) {
  HMODULE module = WinLoadLibrary(NULLHANDLE, "XLTKIT");
  ASSERT_NE(module, NULLHANDLE);
  PFN proc = WinLoadProcedure(NULLHANDLE, module, "reCode");
  ASSERT_NE(proc, nullptr);
  EXPECT_EQ(fileOf(proc), fs::canonical(builtLibrary));
  // The entry works: Cyrillic capital A, 0x80 in code page 866, is 0xE1 in KOI8-R.
  char text[] = "\x80";
  EXPECT_EQ(reinterpret_cast<ReCode>(proc)(1, 4, text), 0);
  EXPECT_EQ(static_cast<unsigned char>(text[0]), 0xE1);

  EXPECT_EQ(WinLoadProcedure(NULLHANDLE, module, "noSuchEntry"), nullptr);
  EXPECT_TRUE(WinDeleteProcedure(NULLHANDLE, proc));
  EXPECT_TRUE(WinDeleteLibrary(NULLHANDLE, module));
}

TEST_F(ModulesTest, ModuleNamesAreCaseBlindWords) {
  for (const char* name : {"XLTKIT", "xltkit", "XltKit"}) {
    HMODULE module = WinLoadLibrary(NULLHANDLE, name);
    EXPECT_NE(module, NULLHANDLE) << name;
    if (module != NULLHANDLE) WinDeleteLibrary(NULLHANDLE, module);
  }
  // Names that would reach another folder, or nothing at all.
  for (const char* name : {"", "../bin/XLTKIT", "bin/XLTKIT", "XLTKIT.so", "NOSUCHMODULE"})
    EXPECT_EQ(WinLoadLibrary(NULLHANDLE, name), NULLHANDLE) << name;
  EXPECT_EQ(WinLoadLibrary(NULLHANDLE, nullptr), NULLHANDLE);
  EXPECT_EQ(WinLoadProcedure(NULLHANDLE, NULLHANDLE, "reCode"), nullptr);
  EXPECT_FALSE(WinDeleteLibrary(NULLHANDLE, NULLHANDLE));
}

TEST_F(ModulesTest, TheCurrentDirectoryIsNeverSearched) {
  // A library that exists only in the current directory stays unknown, and
  // a decoy libxltkit.so there does not replace the program's own.
  fs::copy_file(builtLibrary, folder / "libcwdonly.so");
  fs::copy_file(builtLibrary, folder / "libxltkit.so");
  ASSERT_EQ(chdir(folder.c_str()), 0);
  EXPECT_EQ(WinLoadLibrary(NULLHANDLE, "CWDONLY"), NULLHANDLE);

  HMODULE module = WinLoadLibrary(NULLHANDLE, "XLTKIT");
  ASSERT_NE(module, NULLHANDLE);
  PFN proc = WinLoadProcedure(NULLHANDLE, module, "reCode");
  EXPECT_EQ(fileOf(proc), fs::canonical(builtLibrary));
  WinDeleteLibrary(NULLHANDLE, module);
}

TEST_F(ModulesTest, TheLibFolderBesideTheProgramFolderIsSearched) {
  // The install layout: bin/pmvexa and lib/lib<name>.so. The name is
  // private to this process so that parallel runs do not meet.
  const std::string name = "probe" + std::to_string(getpid());
  const fs::path libFolder = executableFolder().parent_path() / "lib";
  const bool madeFolder = fs::create_directories(libFolder);
  const fs::path copy = libFolder / ("lib" + name + ".so");
  const fs::path expected = fs::canonical(libFolder) / copy.filename();
  fs::copy_file(builtLibrary, copy, fs::copy_options::overwrite_existing);
  HMODULE module = WinLoadLibrary(NULLHANDLE, name.c_str());
  PFN proc = module != NULLHANDLE ? WinLoadProcedure(NULLHANDLE, module, "reCode") : nullptr;
  const fs::path loadedFrom = proc != nullptr ? fileOf(proc) : fs::path();
  if (module != NULLHANDLE) WinDeleteLibrary(NULLHANDLE, module);
  std::error_code ignored;
  fs::remove(copy, ignored);
  if (madeFolder) fs::remove(libFolder, ignored);  // only if still empty
  ASSERT_NE(module, NULLHANDLE);
  EXPECT_EQ(loadedFrom, expected);
}

TEST_F(ModulesTest, AFileThatIsNoLibraryDoesNotLoad) {
  const std::string name = "broken" + std::to_string(getpid());
  const fs::path fake = executableFolder() / ("lib" + name + ".so");
  { std::FILE* f = std::fopen(fake.c_str(), "wb"); std::fputs("not an ELF file", f); std::fclose(f); }
  const HMODULE module = WinLoadLibrary(NULLHANDLE, name.c_str());
  fs::remove(fake);
  EXPECT_EQ(module, NULLHANDLE);
}

}  // namespace
