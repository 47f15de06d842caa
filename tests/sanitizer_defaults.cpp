// Sanitizer settings built into every test program, so that they hold
// however the program is started (ctest, by hand, a debugger).

// What fontconfig, Qt's platform plugins and the X and D-Bus libraries
// allocate once and keep for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libQt6Gui\nleak:libQt6Core\nleak:libQt6Widgets\n"
         "leak:libqoffscreen\nleak:libglib\nleak:libdbus\nleak:libxcb\nleak:libX11\n"
         "leak:libQt6XcbQpa\nleak:libqxcb\n";
}

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
