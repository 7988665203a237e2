#pragma once

#include <optional>
#include <string>

#include "framework/base/prelude.h"

namespace playtest {

// The one line of JSON with which a command ends.
class Report {
 public:
  void Add(const std::string& key, int64_t number);
  void Add(const std::string& key, const std::string& text);
  void Add(const std::string& key, const orvo::Array<int64_t>& numbers);
  // To one decimal place; null for none.
  void AddTenths(const std::string& key, std::optional<double> number);
  // Prints it at once, and makes the command fail.
  void Error(const std::string& message);

  // Makes the command fail for what its fields say, which is no error of the command itself.
  void Fail() { failed_ = true; }

  bool Failed() const { return failed_ || errors_ > 0; }
  std::string ToJson() const;

 private:
  orvo::Array<std::string> fields_;
  int errors_ = 0;
  bool failed_ = false;
};

}  // namespace playtest
