/*
 * Measures and draws text with SDL_ttf, one face for each font name. Load opens a face once and
 * keeps it. Measure and Draw both look characters up through Glyphs::Find, which remembers their
 * advances; Draw also has the pixels rasterised into the face's atlas when they are not there, and
 * then draws a textured quad for each glyph. Text above MAX_PIXEL_SIZE uses glyphs of that size,
 * scaled up.
 */
#include "engine/text/font_face.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/core/files.h"
#include "engine/core/utf.h"
#include "engine/system/assets.h"
#include "engine/text/glyph_atlas.h"

namespace engine::text {
namespace {

constexpr const char* DEFAULT_FONT = "Fonts/default";
constexpr FixedArray SYSTEM_FONTS{
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wenquanyi/wqy-microhei/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei-fonts/wqy-microhei.ttc",
};

// How far below the top of a line its baseline lies, so that ideographs fill the line evenly.
constexpr float BASELINE = 0.86f;

// One character at one size and style. Find fills in the advance, Rasterise the box and the slot;
// the slot counts only while the atlas still holds it.
struct Glyph {
  int advance = 0;
  bool blank = false;  // known to have no pixels
  gpu::ClipBox box;    // of its pixels, from the pen's position on the baseline
  GlyphAtlas::Slot slot;
};

std::optional<std::string> FindFontFile(const std::string& name) {
  const std::string packaged = Assets::Root() + "/" + name + ".ttf";
  if (files::Exists(packaged)) return packaged;
  // Only the default font falls back on the system's; any other name that is not packaged finds
  // nothing.
  if (name != DEFAULT_FONT) return std::nullopt;

  for (const char* path : SYSTEM_FONTS) {
    if (files::Exists(path)) return path;
  }
  return std::nullopt;
}

int ToTtf(FontStyle style) {
  if (style == FontStyle::Bold) return TTF_STYLE_BOLD;
  return style == FontStyle::Italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL;
}

// The smallest box around the pixels that are not clear.
gpu::ClipBox FindInk(const gpu::Bitmap& bitmap) {
  // The box starts inside out, so a bitmap without ink yields a width and height of 0 or less, by
  // which Rasterise knows a blank glyph.
  int left = bitmap.Width();
  int top = bitmap.Height();
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < bitmap.Height(); y++) {
    for (int x = 0; x < bitmap.Width(); x++) {
      if (bitmap.At(x, y) >> 24 == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      // The right and bottom edges lie one past the last pixel: ink in columns 3 to 7 gives left
      // 3, right 8 and width 5.
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  return {left, top, right - left, bottom - top};
}

gpu::Bitmap RenderGlyph(TTF_Font* font, char32_t character) {
  // Rendered in white, since the shader multiplies by the vertex colour: one copy in the atlas
  // serves labels of every colour.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!surface) return {};

  gpu::Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < surface->h; y++) {
    // The pitch is in bytes and may exceed the width of the row, so rows are found by it, in steps
    // of four-byte pixels.
    const auto* row = static_cast<const uint32_t*>(surface->pixels) + y * (surface->pitch / 4);
    for (int x = 0; x < surface->w; x++) bitmap.At(x, y) = row[x];
  }
  return bitmap;
}

const gpu::Shader& TextShader() {
  static const gpu::Shader shader(
      "Text", "void main() { fragmentColor = texture(mainTexture, texCoord) * vertexColor; }",
      {.blending = gpu::Blending()});
  return shader;
}

// Zoom applies to the place on the screen but not in the atlas, which holds the glyph as rendered.
// With the pen at 100, a zoom of 2 and a box at x 3 that is 10 wide, the quad spans 106 to 126.
// One side length serves both axes, so the atlas texture must be square.
gpu::Quad MakeGlyphQuad(const Glyph& glyph, float penX, float baseline, float zoom, float atlasSide,
                        uint32_t color) {
  const float left = penX + glyph.box.x * zoom;
  const float top = baseline + glyph.box.y * zoom;
  const float right = left + glyph.box.width * zoom;
  const float bottom = top + glyph.box.height * zoom;

  const float u0 = glyph.slot.x / atlasSide;
  const float v0 = glyph.slot.y / atlasSide;
  const float u1 = (glyph.slot.x + glyph.box.width) / atlasSide;
  const float v1 = (glyph.slot.y + glyph.box.height) / atlasSide;
  return {{{left, top, 0, u0, v0, color},
           {right, top, 0, u1, v0, color},
           {right, bottom, 0, u1, v1, color},
           {left, bottom, 0, u0, v1, color}}};
}

}  // namespace

// Owns the open font and all that is cached from it. Size and style are state of the font itself,
// so callers hold the mutex from the lookup to the last use of a glyph.
struct FontFace::Glyphs {
  explicit Glyphs(TTF_Font* openFont) : font(openFont) {}
  ~Glyphs() { TTF_CloseFont(font); }

  void Select(int size, FontStyle style) {
    // Setting the size or style makes SDL_ttf drop its own cached glyphs, so both are set only on
    // a change. The initial 0 matches no size in use, so the first call always sets one.
    if (size != selectedSize) TTF_SetFontSize(font, selectedSize = size);
    if (TTF_GetFontStyle(font) != ToTtf(style)) TTF_SetFontStyle(font, ToTtf(style));
  }

  Glyph& Find(char32_t character, int size, FontStyle style) {
    // The parts do not overlap: a code point needs 21 bits and has 24. Size 32, a style of value 1
    // and "A" give 0x2001000041.
    const uint64_t key = uint64_t(size) << 32 | uint64_t(style) << 24 | character;
    // References into an unordered_map survive later insertions, so a caller may keep the glyph it
    // gets.
    const auto [entry, isNew] = known.try_emplace(key);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    // A space is blank but still gets its advance below; control characters keep an advance of 0.
    glyph.blank = character <= U' ';
    if (character < U' ') return glyph;
    Select(size, style);
    TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &glyph.advance);
    return glyph;
  }

  void Rasterise(Glyph& glyph, char32_t character, int size, FontStyle style) {
    Select(size, style);
    const gpu::Bitmap bitmap = RenderGlyph(font, character);
    const gpu::ClipBox ink = FindInk(bitmap);
    // Catches other characters without ink, so that later draws do not render them again.
    glyph.blank = ink.width <= 0 || ink.height <= 0;
    if (glyph.blank) return;

    // The rendered line grows to the left and upwards for glyphs that stick out of it.
    int minX = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
    // The baseline lies as many rows down the bitmap as the larger of ascent and maxY. With an
    // ascent of 30 and ink from row 8, box.y is -22: the glyph starts 22 pixels above the
    // baseline.
    glyph.box = {ink.x + std::min(minX, 0), ink.y - std::max(TTF_FontAscent(font), maxY), ink.width,
                 ink.height};
    glyph.slot = atlas.Add(bitmap.Crop(ink.x, ink.y, ink.width, ink.height));
  }

  std::mutex mutex;
  TTF_Font* font;
  int selectedSize = 0;
  std::unordered_map<uint64_t, Glyph> known;
  GlyphAtlas atlas;
};

FontFace::FontFace(std::string name, std::unique_ptr<Glyphs> glyphs)
    : name_(std::move(name)), glyphs_(std::move(glyphs)) {}

FontFace::~FontFace() = default;

FontFace* FontFace::Load(const std::string& name) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<FontFace>> faces;
  const std::lock_guard lock(mutex);
  // Faces are never removed, so the pointer stays good for callers, who do not own it. A failed
  // load is not remembered, and the next call tries again.
  if (const auto found = faces.find(name); found != faces.end()) return found->second.get();

  const std::optional<std::string> file = FindFontFile(name);
  if (!file || (!TTF_WasInit() && TTF_Init() != 0)) return nullptr;
  // The size of 1 is provisional; Select sets the real one before anything is measured or
  // rendered.
  TTF_Font* font = TTF_OpenFont(file->c_str(), 1);
  if (!font) return nullptr;

  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  faces[name].reset(new FontFace(name, std::make_unique<Glyphs>(font)));
  return faces[name].get();
}

int FontFace::Measure(std::string_view text, int pixelSize, FontStyle style) {
  if (pixelSize < 1) return 0;
  const int size = std::min(pixelSize, MAX_PIXEL_SIZE);
  const std::lock_guard lock(glyphs_->mutex);

  int64_t widest = 0;
  int64_t line = 0;
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    line = character == U'\n' ? 0 : line + glyphs_->Find(character, size, style).advance;
    widest = std::max(widest, line);
  }
  // Advances were summed at the capped size. At twice MAX_PIXEL_SIZE, a sum of 300 measures 600.
  return ToInt(double(widest) * pixelSize / size);
}

void FontFace::Draw(const Label& label) {
  if (label.pixelSize < 1) return;
  const int size = std::min(label.pixelSize, MAX_PIXEL_SIZE);
  const float zoom = float(label.pixelSize) / size;
  const uint32_t color = gpu::PackColor(label.color);
  const std::lock_guard lock(glyphs_->mutex);

  // Whole pixels keep the glyphs sharp.
  float penX = std::round(label.x);
  // For a y of 10 and a size of 20 this is 10 + round(17.2) = 27.
  float baseline = std::round(label.y) + std::round(label.pixelSize * BASELINE);
  gpu::DrawState state{&TextShader(), nullptr, {}, label.clip};

  for (std::string_view text = label.text; !text.empty();) {
    const char32_t character = TakeCharacter(text);
    if (character == U'\n') {
      penX = std::round(label.x);
      // Lines are exactly one pixel size apart, whatever spacing the font suggests.
      baseline += label.pixelSize;
      continue;
    }

    Glyph& glyph = glyphs_->Find(character, size, label.style);
    if (!glyph.blank && !glyphs_->atlas.Holds(glyph.slot)) {
      glyphs_->Rasterise(glyph, character, size, label.style);
    }
    // Asked again, because Rasterise may just have found the glyph to be blank.
    if (!glyph.blank) {
      state.texture = glyphs_->atlas.GetTexture();
      const float atlasSide = state.texture->Width();
      gpu::DrawTriangles(state, MakeGlyphQuad(glyph, penX, baseline, zoom, atlasSide, color),
                         gpu::QUAD_INDICES);
    }
    // Blank glyphs move the pen too, which is how spaces get their width.
    penX += glyph.advance * zoom;
  }
}

}  // namespace engine::text
