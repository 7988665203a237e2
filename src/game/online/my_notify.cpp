/*
 * Drops incoming notification values and registers its single instance with the base class.
 */
#include "game/online/my_notify.h"

namespace game {

MyNotify& MyNotify::GetInstance() {
  static MyNotify& instance = *new MyNotify;
  instance_ = &instance;
  return instance;
}

void MyNotify::OnReceiveValue() {
  // Goes from the last index down, so a removal cannot shift the values still to go.
  for (int i = GetValuesNum() - 1; i >= 0; --i) RemoveValues({i});
}

}  // namespace game
