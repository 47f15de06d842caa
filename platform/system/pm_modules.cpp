// Loadable modules: a module name such as "XLTKIT" stands for the shared
// library libxltkit.so in one of the program's own library folders, in this
// order:
//   1. the folder of the running executable (the build puts it there),
//   2. <executable folder>/../<library folder>/pmvexa (the install layout:
//      the private folder of the package and of cmake --install),
//   3. <executable folder>/../lib.
// The library is always opened by its absolute path, so neither the current
// directory nor LD_LIBRARY_PATH can slip another library in.

#include <dlfcn.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/system/pm_system.h"

#ifndef PMVEXA_INSTALL_LIBDIR
#define PMVEXA_INSTALL_LIBDIR "lib"
#endif

namespace {

// The folder that holds the running executable, or empty when unknown.
std::string executableFolder() {
  std::vector<char> path(4096);
  const ssize_t got = readlink("/proc/self/exe", path.data(), path.size());
  if (got <= 0 || static_cast<std::size_t>(got) >= path.size()) return {};
  std::string exe(path.data(), static_cast<std::size_t>(got));
  const std::size_t slash = exe.rfind('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? std::string("/") : exe.substr(0, slash);
}

// "XLTKIT" -> "libxltkit.so". Names are plain words: anything that could
// name another folder is refused.
bool libraryFileName(PCSZ moduleName, std::string& file) {
  if (moduleName == nullptr || *moduleName == '\0') return false;
  std::string lower;
  for (const char* p = moduleName; *p != '\0'; ++p) {
    const char c = *p;
    const bool word = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '-';
    if (!word) return false;
    lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  file = "lib" + lower + ".so";
  return true;
}

}  // namespace

HMODULE WinLoadLibrary(HAB, PCSZ moduleName) {
  std::string file;
  if (!libraryFileName(moduleName, file)) return NULLHANDLE;
  const std::string folder = executableFolder();
  if (folder.empty()) return NULLHANDLE;
  const std::string candidates[] = {
      folder + "/" + file,
      folder + "/../" PMVEXA_INSTALL_LIBDIR "/" + file,
      folder + "/../lib/" + file,
  };
  for (const std::string& path : candidates) {
    if (access(path.c_str(), R_OK) != 0) continue;
    // A file that is there but will not load (wrong format, missing
    // dependency) does not hide a good one further down the list.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle != nullptr) return reinterpret_cast<HMODULE>(handle);
  }
  return NULLHANDLE;
}

PFN WinLoadProcedure(HAB, HMODULE module, PCSZ procName) {
  if (module == NULLHANDLE || procName == nullptr) return nullptr;
  void* symbol = dlsym(reinterpret_cast<void*>(module), procName);
  return reinterpret_cast<PFN>(symbol);
}

// A procedure holds nothing of its own: releasing it is the library's job.
BOOL WinDeleteProcedure(HAB, PFN) { return TRUE; }

BOOL WinDeleteLibrary(HAB, HMODULE module) {
  if (module == NULLHANDLE) return FALSE;
  return dlclose(reinterpret_cast<void*>(module)) == 0 ? TRUE : FALSE;
}
