// ctest hands the test programs only the first entry of their environment,
// so the leak suppressions for what fontconfig, Qt and the X libraries keep
// for the life of the process are built into the program as well.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libQt6Gui\nleak:libQt6Core\nleak:libQt6Widgets\n"
         "leak:libqoffscreen\nleak:libglib\nleak:libdbus\nleak:libxcb\nleak:libX11\n"
         "leak:libQt6XcbQpa\nleak:libqxcb\n";
}
