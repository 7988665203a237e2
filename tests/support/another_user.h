#pragma once

#include <functional>
#include <string>
#include <vector>

namespace support {

// Runs `body` as a user whom the rights of files bind, as they never bind the superuser. Anyone
// else runs it as itself. The superuser runs it in a child process that gives `folders`, and what
// they hold, to nobody and then becomes nobody; what fails there fails the test, and where nobody
// cannot be become the test is skipped with the reason. Call it last in a test: under the
// superuser, only the child runs `body`.
void AsUserWithoutRights(const std::vector<std::string>& folders,
                         const std::function<void()>& body);

}  // namespace support
