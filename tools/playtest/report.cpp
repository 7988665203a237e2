/*
 * Turns each figure into JSON text as it is added and keeps the pieces in call order, so ToJson
 * only joins them; a key added twice appears twice.
 */
#include "playtest/report.h"

#include "engine/core/printable.h"

namespace playtest {

void Report::Add(const std::string& key, int64_t number) {
  fields_.push_back(fmt::format("\"{}\": {}", key, number));
}

void Report::Add(const std::string& key, const std::string& text) {
  // {:?} supplies the quotes and escapes those inside the text.
  fields_.push_back(fmt::format("\"{}\": {:?}", key, text));
}

void Report::Add(const std::string& key, const orvo::Array<int64_t>& numbers) {
  fields_.push_back(fmt::format("\"{}\": [{}]", key, fmt::join(numbers, ", ")));
}

void Report::AddTenths(const std::string& key, std::optional<double> number) {
  fields_.push_back(number ? fmt::format("\"{}\": {:.1f}", key, *number)
                           : fmt::format("\"{}\": null", key));
}

void Report::Error(const std::string& message) {
  ++errors_;
  fmt::print(stderr, "error: {}\n", engine::Printable(message));
}

std::string Report::ToJson() const {
  // Works on a copy, so a second call does not list "errors" twice.
  Report whole = *this;
  whole.Add("errors", errors_);
  return fmt::format("{{{}}}", fmt::join(whole.fields_, ", "));
}

}  // namespace playtest
