#pragma once

#include "framework/base/prelude.h"

namespace orvo {

class Image;
class JarInflater;

// One advert for another of the maker's applications.
class LineupData {
 public:
  // `source` is "explanation@link@banner suffix@priority@id,weight&id,weight...".
  void Load(int gameId, std::string_view source);

  const std::string& GetExplain() const { return explain_; }
  const std::string& GetURL() const { return url_; }
  int GetPriority() const { return priority_; }
  const Shared<Image>& GetImage() const { return image_; }
  std::string GetFileName() const;
  // Its weight in this application; 0 is never shown.
  int GetRatio() const;

  struct Ratio {
    int appId;
    int weight;
  };

  int gameId_ = 0;
  std::string explain_;
  std::string url_;
  std::string file_;    // the suffix of the banner's file name
  int priority_ = 0;    // from 1 up, it goes first until it has been shown once
  Array<Ratio> ratio_;  // the first is the default
  Shared<Image> image_;
};

// Keeps the list of adverts up to date and draws those to show.
class LineupManager {
 public:
  virtual ~LineupManager() = default;

  // The show counts, for the service's record.
  void Load(ByteView data);
  Bytes Write() const;

  // Refreshes the list and chooses `count` entries. Blocks on the service; never fails.
  void Start(int count);
  const Array<Shared<LineupData>>& GetShowableLineups() const { return showLineups_; }
  void UnloadImage();

 private:
  // `file` is the file of the Data folder that the list came from, whose damage an undecodable
  // list is; empty for a list that was downloaded, which is only logged.
  void LoadLineupList(ByteView data, std::string_view file);
  Shared<LineupData> ParseEntry(int gameId, std::string_view source) const;
  Array<int> Weights() const;
  void Choose(int count, const JarInflater& packaged);

  std::string appliLinkUrl_;  // the store's link, with "<0>" for a package name
  Array<Shared<LineupData>> lineupList_;
  Array<int> showCount_;  // by game id
  Array<Shared<LineupData>> showLineups_;
};

}  // namespace orvo
