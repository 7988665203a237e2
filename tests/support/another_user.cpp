/*
 * Runs a test body as a user for whom file permissions count, since root may pass them by. Without
 * root rights the body simply runs in place. As root, a forked child hands the given folders to
 * nobody, gives up its rights and runs the body. Its exit status tells the parent whether the body
 * passed, failed or could not be run, and a pipe carries the reason for the last case.
 */
#include "support/another_user.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>

namespace support {
namespace {

// Both codes have to differ from each other and from EXIT_SUCCESS, as the status is all the parent
// learns about the result.
constexpr int FAILED = 1;
constexpr int SKIPPED = 77;

// In the child: gives it the folders and becomes nobody. Gives why it cannot.
std::optional<std::string> BecomeNobody(const std::vector<std::string>& folders) {
  const passwd* nobody = getpwnam("nobody");
  if (!nobody) return "there is no user nobody to run as";
  // The ids are copied at once, because the entry lies in storage that a later lookup may
  // overwrite.
  const uid_t user = nobody->pw_uid;
  const gid_t group = nobody->pw_gid;

  namespace fs = std::filesystem;
  std::error_code error;
  for (const std::string& folder : folders) {
    // Ownership is changed while the process is still root. lchown changes a symbolic link itself,
    // not the file it points to, which may lie outside the folders.
    if (lchown(folder.c_str(), user, group) != 0) {
      return "cannot give " + folder + " to nobody: " + std::strerror(errno);
    }
    for (auto entry = fs::recursive_directory_iterator(folder, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
      if (lchown(entry->path().c_str(), user, group) != 0) {
        return "cannot give " + entry->path().string() + " to nobody: " + std::strerror(errno);
      }
    }
    if (error) return "cannot walk " + folder + ": " + error.message();
  }
  // The order matters: once the user id is given up, the process may no longer change its groups.
  // Leaving root's extra groups in place would keep their access.
  if (setgroups(0, nullptr) != 0 || setgid(group) != 0 || setuid(user) != 0) {
    return std::string("cannot become nobody: ") + std::strerror(errno);
  }
  return std::nullopt;
}

[[noreturn]] void RunInChild(const std::vector<std::string>& folders,
                             const std::function<void()>& body, int reasons) {
  if (const std::optional<std::string> cannot = BecomeNobody(folders)) {
    (void)!write(reasons, cannot->data(), cannot->size());
    _exit(SKIPPED);
  }
  // An exception must not leave this function, or the child would go on in its copy of the test
  // runner. It is recorded as a failure instead.
  try {
    body();
  } catch (const std::exception& error) {
    ADD_FAILURE() << "threw: " << error.what();
  } catch (...) {
    ADD_FAILURE() << "threw something that is no exception";
  }
  // Its failures have been printed with the test's output; the parent only needs to know.
  std::fflush(stdout);
  std::fflush(stderr);
  // _exit skips the exit handlers and destructors that belong to the parent's run. It does not
  // flush the streams either, hence the two calls before it.
  _exit(testing::Test::HasFailure() ? FAILED : EXIT_SUCCESS);
}

// Reads until the other side is closed, so it returns once no process holds the writing end any
// more.
std::string ReadAll(int file) {
  std::string text;
  char buffer[512];
  for (ssize_t read = 0; (read = ::read(file, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, read);
  }
  return text;
}

}  // namespace

void AsUserWithoutRights(const std::vector<std::string>& folders,
                         const std::function<void()>& body) {
  if (geteuid() != 0) {
    body();
    return;
  }

  int reasons[2];
  ASSERT_EQ(pipe(reasons), 0);
  // Text still in the buffers would be copied by the fork and printed twice.
  std::fflush(stdout);
  std::fflush(stderr);
  // The child works on a copy of the memory, so variables that the body changes stay as they were
  // in the parent.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(reasons[0]);
    RunInChild(folders, body, reasons[1]);
  }
  // The parent's own writing end has to be closed, or the read below would wait for ever. Reading
  // comes before waiting, so the child cannot get stuck on a full pipe.
  close(reasons[1]);
  const std::string reason = ReadAll(reasons[0]);
  close(reasons[0]);

  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "as nobody, the test ended by signal " << WTERMSIG(status);
  // Skipping returns from this function alone; the calling test continues with its next statement.
  if (WEXITSTATUS(status) == SKIPPED) GTEST_SKIP() << reason;
  if (WEXITSTATUS(status) != EXIT_SUCCESS) ADD_FAILURE() << "as nobody, the test failed as above";
}

}  // namespace support
