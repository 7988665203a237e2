/*
 * Reads the counts, cells and int tables of save records, and turns guests into places in the
 * guest list and back. ReadCount stands under every list that ReadList reads, so a negative count
 * throws before the first item is made.
 */
#include "game/map/files/record_io.h"

#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/map/map.h"
#include "game/util/lib/lib.h"

namespace game::record {

int ReadCount(InputStream& is, int itemSize) {
  const int count = StreamUtil::ReadInt(is);
  if (count < 0) throw FormatException(fmt::format("negative count {}", count));
  return StreamUtil::CheckCount(is, count, itemSize);
}

MapChip& ReadChip(InputStream& is, const Map& map) {
  const int column = StreamUtil::ReadInt(is);
  const int row = StreamUtil::ReadInt(is);
  return map.ChipAt(column, row);
}

void WriteIntRows(OutputStream& os, const Array<Array<int>>& rows) {
  WriteList(os, rows, [&](const Array<int>& row) { Lib::WriteIntArray(os, row); });
}

Array<Array<int>> ReadIntRows(InputStream& is) {
  return ReadList(is, [&] { return Lib::ReadIntArray(is); });
}

int IndexOfGuest(const HumanCustomer* guest) {
  const auto& guests = App().humans_[HUMAN_CUSTOMER];
  // Guests are matched by identity, and a null one skips the loop and gives -1.
  for (int i = 0; guest && i < guests.Length(); i++) {
    if (guests[i].get() == guest) return i;
  }
  return -1;
}

Shared<HumanCustomer> GuestAt(int index) {
  // The list's element type does not promise a guest, so the kind is checked at run time.
  Shared<HumanCustomer> guest = DynamicCast<HumanCustomer>(App().humans_[HUMAN_CUSTOMER][index]);
  if (!guest) throw InvalidCastException(fmt::format("actor {} is no guest", index));
  return guest;
}

}  // namespace game::record
