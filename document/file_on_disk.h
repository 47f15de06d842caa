// What the program checks about the disk before it writes: whether another
// program wrote the working file since it was opened (or last saved), and
// whether the user lets a write in place go ahead without a backup.
#pragma once

#include <functional>
#include <string>

// Takes the working file's state on the disk (device, inode, size and the
// modification time in nanoseconds): after it is opened and after each of
// the program's own saves, so that repeated saves ask nothing.
void rememberFileOnDisk(const std::string& path);
void forgetFileOnDisk();
// Before a write to `path`: when it is the opened file and it changed on
// the disk since it was remembered, asks whether to write over it
// (IDS_ASK_CHANGED_ON_DISK, "Нет" the default). True to go on; false for
// "Нет" or Escape, which leave the edits and fileModified as they are.
bool mayWriteOverFileOnDisk(const std::string& path);

// The result of writeAskingForBackup when the user declined.
constexpr int kWriteDeclined = -1;
// Runs write(flags) with flags 0; where it finds no room for a whole
// backup (ERROR_NO_BACKUP), asks (IDS_ASK_NO_BACKUP, "Нет" the default)
// and on "Да" runs it again with REPLACE_NO_BACKUP. The write's result, or
// kWriteDeclined when the user said "Нет" (nothing was written then).
int writeAskingForBackup(const std::string& path, const std::function<int(unsigned flags)>& write);
