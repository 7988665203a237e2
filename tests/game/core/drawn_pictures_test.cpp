#include <gmock/gmock.h>

#include <random>

#include "engine/system/assets.h"
#include "framework/base/text/string_util.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/record_store.h"
#include "framework/media/files/resource_list.h"
#include "framework/media/resource_manager.h"
#include "game/core/saves/save_layout.h"
#include "support/drawing.h"
#include "support/game/game_test.h"

namespace game {
namespace {

// The signature and the header chunk of a PNG file, which give its size.
constexpr size_t PNG_HEADER_LENGTH = 33;

struct GarbledArchive {
  Bytes bytes;
  int picture = -1;  // the list index of the garbled picture
};

// A shipped archive whose first picture that its list keeps to decode when first drawn is random
// bytes after its header, as a bad disk would leave it: it loads, and fails only when drawn.
GarbledArchive GarbleDrawnPicture(int record) {
  GarbledArchive archive{RecordStore::ReadRecord(RS_RESOURCE, record)};
  const JarInflater shipped(archive.bytes);
  const Array<std::string> list =
      IndexResourceList(Deref(StringUtil::LoadStringArray(shipped, "img.inf")));
  for (int index = 0; index < list.Length(); index++) {
    if (list[index].empty() || !ImageEntry(list[index]).bin) continue;

    const Bytes content = Deref(shipped.GetData(ImageEntry(list[index]).file));
    const auto body = std::ranges::search(archive.bytes, content).begin();
    if (body == archive.bytes.end() || content.size() <= PNG_HEADER_LENGTH) continue;

    std::mt19937 random(static_cast<unsigned>(archive.bytes.size()));
    std::generate(body + PNG_HEADER_LENGTH, body + Count(content),
                  [&] { return static_cast<uint8_t>(random()); });
    archive.picture = index;
    return archive;
  }
  ADD_FAILURE() << "no picture is decoded when drawn";
  return archive;
}

using DrawnPictures = support::TitleTest;

// Most of the game's pictures are kept as their files and decoded when they are first drawn, long
// after their archive was read: one that fails then is named once, and the game goes on without
// it, never decoding it again, even where its archive is read again, as the title's is whenever
// the title opens.
TEST_F(DrawnPictures, OneThatCannotBeDecodedIsNamedOnceAndNeverDecodedAgain) {
  constexpr int DRAWS = 60;
  constexpr int READINGS = 2;

  for (const auto& [file, record] :
       {std::pair{"com.dat", RSRES_COM}, std::pair{"mini_map.dat", RSRES_MINI_MAP}}) {
    const GarbledArchive archive = GarbleDrawnPicture(record);
    ASSERT_GE(archive.picture, 0) << file;

    testing::internal::CaptureStderr();
    const Array<std::string> logged = driver.CollectErrors([&] {
      for (int reading = 0; reading < READINGS; reading++) {
        ResourceManager manager{{}, {}, "", "", "", "", ""};
        manager.Load(JarInflater(archive.bytes, file));
        const Shared<Image> picture = manager.img[archive.picture];
        ASSERT_TRUE(picture) << file;
        for (int draw = 0; draw < DRAWS; draw++) {
          support::PaintFrame(4, 4, [&](Graphics& g) { g.DrawImage(picture, 0, 0); });
        }
        manager.Dispose();
      }
    });
    const std::string printed = testing::internal::GetCapturedStderr();

    // Decoded once: the one failure logged, and the picture library's own line at most once.
    EXPECT_EQ(logged.Length(), 1) << file << ": " << StringUtil::Join(logged, "\n");
    const Array<std::string> lines = StringUtil::Split(printed, "\n", SPLIT_SKIP_EMPTY);
    EXPECT_LE(std::ranges::count_if(
                  lines, [](const std::string& line) { return line.starts_with("libpng "); }),
              1)
        << printed;
    const std::string named = fmt::format(
        "vantorra: {}/Data/{}: damaged: undecodable picture: ", engine::Assets::Root(), file);
    EXPECT_EQ(
        std::ranges::count_if(lines,
                              [&](const std::string& line) {
                                return line.starts_with(named) &&
                                       line.ends_with("; the game goes on without this picture");
                              }),
        1)
        << printed;
    EXPECT_LE(lines.Length(), 2) << printed;
  }
}

}  // namespace
}  // namespace game
