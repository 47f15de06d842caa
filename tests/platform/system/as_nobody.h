// Permission cases run as the user nobody and the group nogroup.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

inline uid_t nobodyUser() {
  const passwd* user = getpwnam("nobody");
  return user != nullptr ? user->pw_uid : 65534;
}

inline gid_t nobodyGroup() {
  const group* entry = getgrnam("nogroup");
  return entry != nullptr ? entry->gr_gid : 65534;
}

// Runs `body` as nobody and returns its result (0..255). As root, a child
// process takes the identity that `setpriv --reuid=nobody --regid=nogroup
// --clear-groups` gives, so that permissions bind and the root parent can
// still build fixtures owned by others; otherwise the body runs as we are.
inline int asNobody(const std::function<int()>& body) {
  if (geteuid() != 0) return body();
  const pid_t child = fork();
  if (child == 0) {
    const gid_t group = nobodyGroup();
    const uid_t user = nobodyUser();
    if (setgroups(0, nullptr) != 0 || setresgid(group, group, group) != 0 ||
        setresuid(user, user, user) != 0) {
      _exit(250);
    }
    _exit(body() & 0xFF);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return 252;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 251;
}
