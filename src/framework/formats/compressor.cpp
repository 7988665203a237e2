/*
 * Packs bytes with a Huffman code and unpacks them again. Compress counts the bytes, builds the
 * tree, writes it while noting the path to each leaf, then writes the path for each input byte.
 * Expand reads the tree back and follows the bits from the root to a leaf, again and again, until
 * the counted bits are used up. Both directions rely on the root being the last node and on the
 * same bit order.
 */
#include "framework/formats/compressor.h"

#include "framework/formats/byte_writer.h"

namespace orvo {
namespace {

using engine::Array, engine::Bytes, engine::ByteView;

constexpr int BYTE_VALUES = 256;
// 256 leaves make a tree at most 255 levels deep, so the limit stops only damaged data, before the
// recursion in ReadTree grows without bound.
constexpr int DEEPEST_TREE = BYTE_VALUES;
constexpr int HEADER_SIZE = 4;
constexpr int NO_CHILD = -1;

struct Node {
  bool IsLeaf() const { return left == NO_CHILD; }

  int left = NO_CHILD;
  int right = NO_CHILD;
  int weight = 0;
  uint8_t value = 0;
};

// Children come before their parents, so the root is last.
using Tree = Array<Node>;
using Code = Array<bool>;

class BitWriter {
 public:
  void WriteBit(bool bit) {
    if (count_ % 8 == 0) bytes_.push_back(0);
    // Bits fill a byte from the lowest up: 1, 0, 1 gives 5.
    bytes_.back() |= bit << count_++ % 8;
  }
  void WriteByte(uint8_t byte) {
    for (int i = 0; i < 8; ++i) WriteBit(byte >> i & 1);
  }

  Bytes WithHeader() const {
    ByteWriter output;
    // Counts bits, not bytes, and includes the tree, so the unused bits of the last byte are not
    // read as codes.
    output.Int(count_);
    output.Raw(bytes_);
    return output.Written();
  }

 private:
  Bytes bytes_;
  int count_ = 0;
};

class BitReader {
 public:
  explicit BitReader(ByteView data) : data_(data) {
    for (int i = 0; i < HEADER_SIZE; ++i) count_ = count_ << 8 | engine::At(data, i);
  }

  bool AtEnd() const { return position_ >= count_; }
  bool ReadBit() {
    const uint8_t byte = engine::At(data_, HEADER_SIZE + position_ / 8);
    return byte >> position_++ % 8 & 1;
  }
  uint8_t ReadByte() {
    uint8_t byte = 0;
    for (int i = 0; i < 8; ++i) byte |= ReadBit() << i;
    return byte;
  }

 private:
  ByteView data_;
  int count_ = 0;
  int64_t position_ = 0;
};

// Of equal weights, the last in the list is taken.
int TakeLightest(Array<int>& roots, const Tree& tree) {
  int lightest = 0;
  for (int i = 1; i < roots.Length(); ++i) {
    if (tree[roots[i]].weight <= tree[roots[lightest]].weight) lightest = i;
  }

  const int node = roots[lightest];
  roots.erase(roots.begin() + lightest);
  return node;
}

Tree BuildTree(ByteView data) {
  Array<int> counts(BYTE_VALUES);
  for (const uint8_t byte : data) ++counts[byte];

  Tree tree;
  Array<int> roots;
  // Leaves enter in the order of their values, which fixes how ties fall and so the code itself.
  for (int value = 0; value < BYTE_VALUES; ++value) {
    if (counts[value] == 0) continue;
    roots.push_back(tree.Length());
    tree.push_back({.weight = counts[value], .value = static_cast<uint8_t>(value)});
  }

  // A lone leaf hangs on both sides of a root, so that its code has a bit.
  if (roots.Length() == 1) roots.push_back(roots[0]);

  while (roots.Length() > 1) {
    // The lightest goes right and the next one left. For "aab" that puts b on the right, so a gets
    // the code 0 and b gets 1.
    const int right = TakeLightest(roots, tree);
    const int left = TakeLightest(roots, tree);
    roots.push_back(tree.Length());
    tree.push_back({left, right, tree[left].weight + tree[right].weight});
  }
  return tree;
}

// Writes a subtree and notes the code of each of its leaves.
void WriteTree(const Tree& tree, const Node& node, Code& path, Array<Code>& codes,
               BitWriter& bits) {
  if (node.IsLeaf()) {
    bits.WriteBit(true);
    bits.WriteByte(node.value);
    // A lone leaf is visited twice, and the first path, a single 0, is kept.
    if (codes[node.value].empty()) codes[node.value] = path;
    return;
  }

  for (const bool toRight : {false, true}) {
    // Written before each child, not once for the node. ReadTree takes the first as the mark of a
    // branch and the second as the sign that a right side follows.
    bits.WriteBit(false);
    path.push_back(toRight);
    WriteTree(tree, tree[toRight ? node.right : node.left], path, codes, bits);
    path.pop_back();
  }
}

int ReadTree(BitReader& bits, Tree& tree, int depth) {
  if (depth > DEEPEST_TREE) throw engine::FormatException("the code tree is too deep");

  Node node;
  if (bits.ReadBit()) {
    node.value = bits.ReadByte();
  } else {
    node.left = ReadTree(bits, tree, depth + 1);
    if (!bits.ReadBit()) node.right = ReadTree(bits, tree, depth + 1);
  }
  // Added after its children, so the root ends up last, as in BuildTree.
  tree.push_back(node);
  return tree.Length() - 1;
}

}  // namespace

Bytes Compressor::Compress(ByteView data) {
  // Empty input has no tree and gets no header either; Expand answers empty data in the same way.
  if (data.empty()) return {};

  const Tree tree = BuildTree(data);
  BitWriter bits;
  Array<Code> codes(BYTE_VALUES);
  Code path;
  WriteTree(tree, tree.back(), path, codes, bits);

  // For "aab" the tree takes 20 bits and the codes 3, so the result is the 4-byte header and 3
  // bytes.
  for (const uint8_t byte : data) {
    for (const bool bit : codes[byte]) bits.WriteBit(bit);
  }
  return bits.WithHeader();
}

Bytes Compressor::Expand(ByteView data) {
  if (data.empty()) return {};

  BitReader bits(data);
  Tree tree;
  ReadTree(bits, tree, 0);
  // A root that is a leaf would use up no bits, and the loop below would never end.
  if (tree.back().IsLeaf()) throw engine::FormatException("the code tree has no branch");

  Bytes expanded;
  while (!bits.AtEnd()) {
    const Node* node = &tree.back();
    while (!node->IsLeaf()) node = &tree[bits.ReadBit() ? node->right : node->left];
    expanded.push_back(node->value);
  }
  return expanded;
}

}  // namespace orvo
