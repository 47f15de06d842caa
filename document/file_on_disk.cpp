#include "document/file_on_disk.h"

#include "platform/pm.h"
#include "resources/ids.h"
#include "state/messages.h"

namespace {

struct Remembered {
  bool known = false;
  std::string path;
  FILESTATE state{};
};

Remembered& remembered() {
  static Remembered file;
  return file;
}

}  // namespace

void rememberFileOnDisk(const std::string& path) {
  Remembered& r = remembered();
  r.path = path;
  r.known = DosQueryFileState(path.c_str(), &r.state) == 0;
}

void forgetFileOnDisk() { remembered() = Remembered{}; }

bool mayWriteOverFileOnDisk(const std::string& path) {
  const Remembered& r = remembered();
  if (!r.known) return true;
  // A file that is gone loses nothing when it is written again.
  FILESTATE now{};
  if (DosQueryFileState(path.c_str(), &now) != 0) return true;
  // Another name of the opened file counts too, a link or a hard link.
  const bool sameFile = now.device == r.state.device && now.inode == r.state.inode;
  if (path != r.path && !sameFile) return true;
  if (now == r.state) return true;
  return askAboutFile(IDS_ASK_CHANGED_ON_DISK, path.c_str());
}

int writeAskingForBackup(const std::string& path, const std::function<int(unsigned flags)>& write) {
  const int result = write(0);
  if (static_cast<APIRET>(result) != ERROR_NO_BACKUP) return result;
  if (!askAboutFile(IDS_ASK_NO_BACKUP, path.c_str())) return kWriteDeclined;
  return write(REPLACE_NO_BACKUP);
}
