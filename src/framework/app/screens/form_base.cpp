/*
 * Gives a screen its readable class name and passes its soft labels and stack changes on to the
 * canvas and the manager.
 */
#include "framework/app/screens/form_base.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "framework/app/canvas.h"
#include "framework/app/screens/form_manager_base.h"

namespace orvo {

std::string FormBase::ClassName() const {
  const char* mangled = typeid(*this).name();
  // The demangler's buffer comes from malloc, hence free; on failure it is null and the raw name
  // serves.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : mangled;
}

bool FormBase::CheckUsable() const {
  // Unlike IsAlive, true for a pushed screen before Init has succeeded.
  return formManager_ && formProcMode_ != MODE_FINISHING;
}

void FormBase::SetSoftLabel(const std::string& left, const std::string& right,
                            const std::optional<std::string>& soft3,
                            const std::optional<std::string>& soft4) {
  // Labels set before the first push are dropped, not kept for later.
  if (!CheckUsable()) return;

  labels_ = {left, right, soft3, soft4};
  Canvas::GetInstance().SetSoftLabel(labels_);
}

bool FormBase::Push(const Shared<FormBase>& form) {
  return !formManager_ || formManager_->Push(this, form, false);
}

bool FormBase::Pop() {
  return !formManager_ || formManager_->Pop(this);
}

}  // namespace orvo
