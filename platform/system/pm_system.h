// The window-system layer's part without a display: the basic types and
// handles, profiles, loadable modules, files, the environment, the
// interface language and code pages. The command-line tool includes only
// this header; the program reaches it through pm.h.
//
// Conventions of the layer:
// - Handles are pointer-sized numbers; 0 (NULLHANDLE) means none.
// - Texts are UTF-8; lengths given as "characters" count characters, buffer
//   sizes count bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// ---------------------------------------------------------------- basic types
using BYTE = std::uint8_t;
using UCHAR = std::uint8_t;
using CHAR = char;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using BOOL = std::uint32_t;
using APIRET = std::uint32_t;
using PSZ = char*;
using PCSZ = const char*;
using PVOID = void*;

using LHANDLE = std::uintptr_t;
using HAB = LHANDLE;      // anchor block
using HMQ = LHANDLE;      // message queue
using HWND = LHANDLE;     // window (frames, clients, controls, menus, dialogs)
using HPS = LHANDLE;      // presentation space (a drawing surface)
using HBITMAP = LHANDLE;  // bitmap loaded from the resources
using HRGN = LHANDLE;     // region (only NULLHANDLE is used: the whole window)
using HMODULE = LHANDLE;  // loadable module; NULLHANDLE = the program itself
using HINI = LHANDLE;     // open profile
using HFILE = LHANDLE;    // open file

using MPARAM = void*;
using MRESULT = void*;
using PFNWP = MRESULT (*)(HWND, ULONG, MPARAM, MPARAM);
using PFN = void (*)();

constexpr LHANDLE NULLHANDLE = 0;
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

constexpr HWND HWND_DESKTOP = 1;
constexpr HWND HWND_OBJECT = 2;
constexpr HWND HWND_TOP = 3;
constexpr HWND HWND_BOTTOM = 4;

constexpr ULONG CCHMAXPATH = 260;

// Profiles: raw records under an application name and a key.
HINI PrfOpenProfile(HAB hab, PCSZ fileName);
BOOL PrfCloseProfile(HINI profile);
// *length: in, the buffer size; out, the bytes filled. FALSE for a missing key.
BOOL PrfQueryProfileData(HINI profile, PCSZ app, PCSZ key, PVOID buffer, ULONG* length);
// key null and data null: delete the application's whole section.
BOOL PrfWriteProfileData(HINI profile, PCSZ app, PCSZ key, const void* data, ULONG length);

// Loadable modules.
HMODULE WinLoadLibrary(HAB hab, PCSZ moduleName);
PFN WinLoadProcedure(HAB hab, HMODULE module, PCSZ procName);
BOOL WinDeleteProcedure(HAB hab, PFN proc);
BOOL WinDeleteLibrary(HAB hab, HMODULE module);

// Files. Results are 0 for success and nonzero for failure.
// The reading calls return the system's error number when they fail.
APIRET DosOpenRead(PCSZ path, HFILE* file);  // read-only, fails when missing
// Fails for anything but a regular file (EISDIR for a folder, else EINVAL)
// and with EFBIG for files of 4 GiB or more.
APIRET DosQueryFileSize(HFILE file, ULONG* size);
APIRET DosRead(HFILE file, PVOID buffer, ULONG length, ULONG* actual);  // reads until length or end
// A read-only view of the first size bytes of an open file, mapped from
// the system's file cache instead of copied (size > 0; EINVAL for 0).
// DosUnmapFile(view, size) releases it; the file may be closed before.
APIRET DosMapFileRead(HFILE file, ULONG size, const void** view);
APIRET DosUnmapFile(const void* view, ULONG size);
// Whether the file was cut shorter under the view while it was read: the
// pages past its new end then read as zeros (no SIGBUS), and the reader
// should say that the file changed.
BOOL DosQueryMapShrank(const void* view);
APIRET DosClose(HFILE file);
// Zero-filled committed memory; DosFreeMem releases it.
APIRET DosAllocMem(PVOID* memory, ULONG size);
APIRET DosFreeMem(PVOID memory);
// A whole regular file in a new zero-filled block (free it with
// DosFreeMem): *length bytes of data (at most `limit` when limit is
// nonzero) followed by `zeroTail` zero bytes. Fails with the system's error
// number (missing, unreadable; EISDIR for a folder, EINVAL for a pipe or a
// device, EFBIG when data and tail would reach 4 GiB, ENOMEM), with
// ERROR_FILE_EMPTY for an empty file, ERROR_SHORT_READ when the file
// shrank while it was read and ERROR_SIZE_UNKNOWN below; *memory is then
// null and *length 0.
constexpr APIRET ERROR_FILE_EMPTY = 0x10001;
constexpr APIRET ERROR_SHORT_READ = 0x10002;
// A file whose size is not its content (those of /proc and /sys): it
// cannot be read whole.
constexpr APIRET ERROR_SIZE_UNKNOWN = 0x10004;
APIRET DosReadWholeFile(PCSZ path, ULONG limit, ULONG zeroTail, PVOID* memory, ULONG* length);
// Which file a path names, links followed: two paths name the same file
// when both numbers agree. Fails with the system's error number.
struct FILEIDENTITY {
  std::uint64_t device;
  std::uint64_t inode;
};
APIRET DosQueryFileIdentity(PCSZ path, FILEIDENTITY* identity);
// What a path names now, links followed: which file and how it stands.
// Two states differ when another program replaced or wrote the file in
// between (a new inode, size or modification time, to the nanosecond).
struct FILESTATE {
  std::uint64_t device;
  std::uint64_t inode;
  std::uint64_t size;
  std::int64_t modifiedSeconds;
  std::int64_t modifiedNanoseconds;
};
APIRET DosQueryFileState(PCSZ path, FILESTATE* state);
inline bool operator==(const FILESTATE& a, const FILESTATE& b) {
  return a.device == b.device && a.inode == b.inode && a.size == b.size &&
         a.modifiedSeconds == b.modifiedSeconds && a.modifiedNanoseconds == b.modifiedNanoseconds;
}
// Replaces the whole file with exactly `length` bytes, keeping its
// permissions, owner, other hard links and symbolic links: atomically by a
// rename where that keeps all of them, otherwise written in place. A write
// in place starts only with a way back: a whole, flushed backup copy
// ("<name>~" beside the file or a new name in the temporary folder, removed
// after the write); else it fails with ERROR_NO_BACKUP before a byte is
// written (DosReplaceFileWith lets the caller go on without one). The
// atomic way copies the file's ACL and extended attributes to the new file;
// where one cannot be copied the file is written in place instead.
// Symbolic links are followed by the kernel, as a plain open of the path
// would follow them. A file the user may not write is refused. Any failure
// returns the system's error number and leaves the old bytes, except where
// a failed write could not put them back: the backup then stays.
APIRET DosReplaceFile(PCSZ path, const void* data, ULONG length);
// The same; *keptBackup names the backup that a failed write left (empty
// when none was left).
APIRET DosReplaceFileKeepingBackup(PCSZ path, const void* data, ULONG length, std::string* keptBackup);
// The same with flags. Without REPLACE_NO_BACKUP an in-place write starts
// only with a whole, flushed backup beside the file or in $TMPDIR (/tmp
// when unset); where none fits or the file cannot be read to make one, it
// fails with ERROR_NO_BACKUP before a byte is written. With the flag it
// then goes ahead once the room for every new byte is reserved: a crash in
// the middle of that write leaves a file of old and new bytes.
constexpr ULONG REPLACE_NO_BACKUP = 0x0001;
constexpr APIRET ERROR_NO_BACKUP = 0x10003;
APIRET DosReplaceFileWith(PCSZ path, const void* data, ULONG length, ULONG flags,
                          std::string* keptBackup);
// The system's text for an error number from DosReplaceFile, in the
// interface language where the C library has it: English under
// PMLANG_ENGLISH, the current locale's language under PMLANG_RUSSIAN.
APIRET DosQueryErrorText(APIRET error, PSZ buffer, ULONG bufferSize);
// An absolute path ('/' separated) of `name`, which need not exist: the
// folder part resolved through the file system where it exists (so ".."
// after a symbolic link goes where the shell goes), lexically otherwise;
// the final name kept as given. Fails when it does not fit in bufferSize.
APIRET DosQueryFullPath(PCSZ name, PSZ buffer, ULONG bufferSize);

// The environment: *value points at the variable's value, which stays
// valid until the environment changes. ERROR_ENVVAR_NOT_FOUND when unset.
constexpr APIRET ERROR_ENVVAR_NOT_FOUND = 203;
APIRET DosScanEnv(PCSZ name, PCSZ* value);

// The interface language: which of the resource set's text tables the
// resource calls (WinLoadString, menus, dialog templates) take, and the
// language of the layer's own texts (message box buttons, the file dialog,
// Qt's standard texts). Set once at start-up, before WinInitialize; the
// default is PMLANG_RUSSIAN, the resource set's base texts.
constexpr ULONG PMLANG_RUSSIAN = 0;
constexpr ULONG PMLANG_ENGLISH = 1;
void PmSetInterfaceLanguage(ULONG language);
ULONG PmQueryInterfaceLanguage();

// Code pages. chars[b] = the Unicode code point of byte b in the
// single-byte code page that iconv calls iconvName ("IBM866", "KOI8-R"),
// 0 for a byte the page leaves undefined. Fails for a name iconv lacks.
APIRET DosQueryCodePageChars(PCSZ iconvName, ULONG chars[256]);
