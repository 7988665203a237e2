#pragma once

namespace orvo {

class InputStream;
class OutputStream;

// What can be an element of a stored array.
class ISerializable {
 public:
  virtual ~ISerializable() = default;
  virtual void Serialize(OutputStream& os) const = 0;
  virtual void Deserialize(InputStream& is) = 0;
};

}  // namespace orvo
