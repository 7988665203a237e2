#pragma once

#include "framework/base/prelude.h"

namespace orvo {

// Numbered records, each stored scrambled behind a checksum: in the device's preference store, or
// as a file. Once it has resource files, store 1 serves those packaged archives and is read-only.
class RecordStore {
 public:
  static constexpr int SAVE_STORE = 0;
  static constexpr int RESOURCE_STORE = 1;

  // Makes the writes of its life one write of the records: after a crash or a power cut the device
  // holds all of them or none, and a failure rolls all of them back. Reads in it see its writes.
  // One opened inside another joins it, and the outer one then commits only if the inner one did.
  // Open it on the UI thread, where the saves run. Records kept as files are written one by one.
  class Transaction {
   public:
    Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    // Throws, having rolled back, when the writes are not all stored.
    void Commit();

   private:
    bool committed_ = false;
  };

  // Takes effect only on the device.
  static void SetPreferenceMode(bool use);
  static bool Setup();
  static bool CreateRecordStore() { return Setup(); }
  static void SetResourceFiles(std::optional<Array<std::string>> files);

  explicit RecordStore(int rsId) : rsId_(rsId) {}
  static RecordStore OpenRecordStore(int rsId) { return RecordStore(rsId); }
  static Bytes ReadRecord(int rsId, int rcId) { return RecordStore(rsId).ReadRecord(rcId); }
  static void WriteRecord(int rsId, int rcId, ByteView data) {
    RecordStore(rsId).WriteRecord(rcId, data);
  }
  static std::string GetFileName(int rsId, int rcId);
  static int GetRecordInfoSize() { return 33; }

  // Empty when never written; IllegalFileException when damaged.
  Bytes ReadRecord(int rcId) const;
  // The file of the Data folder that serves a record of the resource store; empty for others.
  std::string DataFileOf(int rcId) const;
  void WriteRecord(int rcId, ByteView data) const;
  // Stores an empty record and returns its number.
  int AddRecord() const;
  // Copies what is stored for a record, damaged or not, to an entry that no store counts, named
  // after the record and `why` ("_0000.damaged-20261229-131500"), and returns that name. So a
  // record that cannot be read can be written anew and still be had back. An earlier copy is never
  // replaced: the name gets "-2" and so on.
  std::string KeepAside(int rcId, const std::string& why) const;
  // One more than the highest record number.
  int GetNumRecords() const;
  // Checksum included; -1 when absent.
  int GetRecordSize(int rcId) const;
  void RemoveAllRecord() const;
  int GetSizeAvailable() const { return 0x100000; }

 private:
  bool ServesResources() const;
  Array<std::string> RecordNames() const;

  int rsId_;
};

}  // namespace orvo
