#pragma once

#include "framework/base/prelude.h"

namespace orvo {

// The tree in which saves are kept: five sections, indexed by constants of their owner.
//
// A tree is loaded into a template that holds the defaults. A section with items keeps its
// length, so an older save leaves the later defaults and a newer one loses its surplus. An empty
// section takes whatever is stored.
class Property {
 public:
  enum Type { TYPE_PROPERTY, TYPE_INT, TYPE_LONG, TYPE_STRING, TYPE_BINARY, TYPE_NUM };

  static int GetTypeNum() { return TYPE_NUM; }
  // 0 for a number that is no type.
  int Size(int type) const;

  Bytes ToByteArray() const;
  void ToByteArray(OutputStream& os) const;
  // After a failure the tree holds what was read before it.
  void Load(ByteView data);
  void Load(InputStream& stream) { Load(stream, 0); }
  // Empties every block, to give the memory back.
  void DisposeBin();

  Array<Property> pros;
  Array<int> ints;
  Array<int64_t> lngs;
  Array<std::string> strs;
  Array<std::optional<Bytes>> bins;

 private:
  void Load(InputStream& stream, int depth);
  void Write(OutputStream& os, int type) const;
  void Read(InputStream& stream, int type, int count, int depth);
};

// The service's blocks use the same form.
using SecureProperty = Property;

}  // namespace orvo
