/*
 * Loads a set of sheets from the archive and draws parts of them. Callers give cuts in the pixels
 * of a sheet's nominal width, and ForEffect converts these to the real image, so a finer sheet can
 * replace a coarse one without touching the tables. Draw goes through the same conversion.
 */
#include "game/ui/surfaces/picture_set.h"

#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/io/errors.h"
#include "framework/io/jar_inflater.h"

namespace game {

// A picture of the archive that cannot be decoded is the archive's damage, which its opener names.
bool PictureSet::Load(JarInflater& archive) {
  try {
    for (Picture& picture : pictures_) {
      if (const auto data = archive.GetData(picture.fileName)) {
        picture.image = DecodingData(archive.DataFile(), [&] { return Image::Load(*data); });
      }
    }
    return true;
  } catch (const DamagedDataException&) {
    // This handler must precede the general one, which would log the damage and return false.
    throw;
  } catch (const std::exception& error) {
    Log::Error("surface pictures", error);
    return false;
  }
}

void PictureSet::Draw(Graphics& g, const Texture& texture, float x, float y, float w,
                      float h) const {
  const TouchEffect::ButtonPicture part = ForEffect(texture, 1);
  part.Draw(g, x, y, w, h);
}

TouchEffect::ButtonPicture PictureSet::ForEffect(const Texture& texture, float scale) const {
  const Picture& picture = pictures_[texture.image];
  // A sheet 1024 wide with a nominal 512 gives 2, so a cut at 75 is read at 150. The drawn size is
  // unaffected.
  const float fineness =
      picture.image ? static_cast<float>(picture.image->GetWidth()) / picture.nominalWidth : 1;
  return {picture.image,        texture.w * scale,    texture.h * scale,   texture.u * fineness,
          texture.v * fineness, texture.w * fineness, texture.h * fineness};
}

}  // namespace game
