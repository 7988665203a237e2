// Checked reads for the map's save records: nothing in a save is trusted.
#pragma once

#include "framework/io/stream_util.h"
#include "game/map/map_fwd.h"

namespace game::record {

// A count of items that take at least `itemSize` bytes each.
int ReadCount(InputStream& is, int itemSize);
// A column and a row.
MapChip& ReadChip(InputStream& is, const Map& map);

// Throws unless the table has that row.
template <class Table>
int CheckRow(const Table& table, int index) {
  Deref(table[index]);
  return index;
}

// Saves name a guest by its place in the guest list; -1 for one that is not there.
int IndexOfGuest(const HumanCustomer* guest);
Shared<HumanCustomer> GuestAt(int index);

// A count, then that many int arrays.
void WriteIntRows(OutputStream& os, const Array<Array<int>>& rows);
Array<Array<int>> ReadIntRows(InputStream& is);

// A count, then each item as `write` writes it.
template <class List, class Write>
void WriteList(OutputStream& os, const List& list, Write write) {
  StreamUtil::WriteInt(os, Count(list));
  for (const auto& item : list) write(item);
}

// The items that `read` makes, as many as the stored count says.
template <class Read>
auto ReadList(InputStream& is, Read read) {
  Array<decltype(read())> list;
  for (int left = ReadCount(is, 1); left > 0; left--) list.push_back(read());
  return list;
}

}  // namespace game::record
