#pragma once

#include <any>
#include <map>

#include "game/online/screens/online_form.h"

namespace game {

// Shows a spinner while `connect` runs on a worker, then closes and calls `result` on the UI
// thread.
class HttpForm : public OnlineForm {
 public:
  struct ResultData {
    void Add(const std::string& key, std::any value) { values[key] = std::move(value); }
    bool HasKey(const std::string& key) const { return values.contains(key); }
    // Empty when the key is absent.
    std::any Get(const std::string& key) const { return HasKey(key) ? values.at(key) : std::any(); }

    bool Succeed = false;
    std::string Error;
    std::exception_ptr Exception;
    std::map<std::string, std::any> values;  // from the one method to the other
  };
  using HttpMethod = std::function<void(HttpForm& form, ResultData& data)>;

  // Either may be empty.
  HttpForm(HttpMethod connect, HttpMethod result)
      : OnlineForm(FORMID_HTTP),
        connectMethod_(std::move(connect)),
        resultMethod_(std::move(result)) {}
  void SetConnectMethod(HttpMethod method) { connectMethod_ = std::move(method); }
  void SetResultMethod(HttpMethod method) { resultMethod_ = std::move(method); }

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool CheckMainWindow() override { return false; }

  // Never fails.
  static void DrawConnect(Graphics& g);

  // A failure is shown in a dialog, and the result method is not called.
  bool ProcessError = true;

 private:
  HttpMethod connectMethod_;
  HttpMethod resultMethod_;
  ResultData resultData_;
};

}  // namespace game
