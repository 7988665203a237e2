/*
 * Draws the friends' pictures and numbers from one sprite archive, loaded on first demand and then
 * shared. DrawFriendSeb and DrawFriendNumber both ask FriendSprites for it and draw nothing when
 * it gives null. A number is laid out glyph by glyph, with digits as frames of one sprite and the
 * minus sign left to DrawMinus.
 */
#include "game/online/friends/friend_sprites.h"

#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/io/errors.h"
#include "framework/io/jar_inflater.h"
#include "framework/media/resource_manager.h"

namespace game {
namespace {

constexpr int FRAME_MINUS = 45;

void DrawMinus(Graphics& g, Point at, const Seb& digits) {
  // Frames wrap round, so without this test a sprite that lacks FRAME_MINUS would show some other
  // frame. It gets a text dash instead, black over a white copy one pixel off.
  if (digits.GetMaxFrame() > FRAME_MINUS)
    return DrawFriendSeb(g, at, RESFRIEND_SEB_NUM_TICKET, FRAME_MINUS);

  g.SetColor(Graphics::WHITE);
  g.DrawString("-", at.x + 1, at.y + 1);
  g.SetColor(Graphics::BLACK);
  g.DrawString("-", at.x, at.y);
}

}  // namespace

Ptr<ResourceManager> FriendSprites() {
  // Never destroyed, as by then the window that its textures belong to has gone.
  static auto& resFriend = *new Shared<ResourceManager>;
  if (resFriend) return resFriend;

  try {
    const Shared<ResourceManager> loaded = MakeShared<ResourceManager>();
    loaded->SetRecordNameBits(0).Load(JarInflater::RequireAsset("friend.dat"));
    // Set only once the load has succeeded, so no caller sees a half-loaded archive; after a
    // failure the next call tries again.
    resFriend = loaded;
  } catch (const std::exception& error) {
    TellDamagedData(error, "the game goes on without the friends' pictures");
    Log::Info(error);
  }
  return resFriend;
}

void DrawFriendSeb(Graphics& g, Point at, FriendSeb seb, int frame) {
  if (const Ptr<ResourceManager> sprites = FriendSprites())
    sprites->DrawSeb(g, at.x, at.y, seb, frame);
}

void DrawFriendNumber(Graphics& g, int value, Point at, int anchor, int padding) {
  const Ptr<ResourceManager> sprites = FriendSprites();
  if (!sprites) return;

  const Seb& digits = *sprites->seb[RESFRIEND_SEB_NUM_TICKET];
  const SpriteRecord cell = *digits.GetSprite(0, 0);
  const std::string text = std::to_string(value);
  // Padding goes only between glyphs: with cells 8 wide and a padding of 1, "-12" takes 9 * 3 - 1
  // = 26.
  at = Graphics::GetAnchorPosition(at.x, at.y, (cell.w + padding) * Count(text) - padding, cell.h,
                                   anchor);

  for (const char glyph : text) {
    glyph == '-' ? DrawMinus(g, at, digits)
                 : DrawFriendSeb(g, at, RESFRIEND_SEB_NUM_TICKET, glyph - '0');
    at.x += cell.w + padding;
  }
}

}  // namespace game
