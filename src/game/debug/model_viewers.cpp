/*
 * Draws the debug pages that show facilities as pictures: lamp colours, walking nodes, and single
 * models centred on a cross. Each viewer keeps its own focus, which Update moves with the shared
 * key helpers and Draw only reads. CenteredModelViewer serves two pages that differ in their list
 * and in the drawing function passed in. The lists are taken when a page opens and point at the
 * live models, so a colour edited on the lighting page changes the running game.
 */
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/debug/debug_controls.h"
#include "game/debug/debug_viewer.h"
#include "game/ids/scenery/markers.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

using Models = Array<Ptr<ChipModel>>;

// Draws a frame multiplied by a colour, the way that lamps light the ground.
void DrawLightChip(Graphics& g, Point at, const ResourceManager& res, int seb, int frame,
                   int color) {
  // Two triangles, 0-1-2 and 0-2-3, share the diagonal and fill the rectangle. The indexes refer
  // to CORNERS, which goes round from the top left.
  constexpr FixedArray QUAD{0, 1, 2, 0, 2, 3};
  constexpr FixedArray CORNERS{Point{0, 0}, Point{1, 0}, Point{1, 1}, Point{0, 1}};

  for (const OptionalSprite sprite : res.seb[seb]->GetSprites(frame)) {
    // texId is used as an index into the images below, so a sprite with a negative one cannot be
    // drawn.
    if (!sprite || sprite->texId < 0) continue;

    FixedArray<float, 12> vertices;
    FixedArray<float, 8> texCoords;
    for (int i = 0; i < CORNERS.Length(); i++) {
      const Point corner{CORNERS[i].x * sprite->w, CORNERS[i].y * sprite->h};
      vertices[i * 3] = at.x + sprite->transX + corner.x;
      vertices[i * 3 + 1] = at.y + sprite->transY + corner.y;
      // Texture coordinates are in pixels of the image, not from 0 to 1: a sprite with u 32 and
      // width 16 covers 32 to 48.
      texCoords[i * 2] = sprite->u + corner.x;
      texCoords[i * 2 + 1] = sprite->v + corner.y;
    }
    g.DrawPolygons(res.img[sprite->texId], vertices, texCoords,
                   FixedArray{color, color, color, color}, QUAD);
  }
}

// The colour that each lamp adds to the night.
class LightingViewer : public DebugViewer {
 public:
  void Update(MyFormBase&) override {
    if (lamps_.empty()) return;
    line_ = (line_ + GetVerticalStep() + LINE_COUNT) % LINE_COUNT;
    if (line_ == 0) {
      ChangeKeyValue(lamps_.Length(), model_);
      return;
    }

    FixedArray<int, 3> light = lamps_[model_]->GetLightColor();
    if (ChangeKeyValue(256, light[line_ - 1])) {
      lamps_[model_]->SetLightColor(light[0], light[1], light[2]);
    }
  }

  void Draw(Graphics& g) const override {
    if (lamps_.empty()) return;
    const auto lineTop = [](int line) { return DebugList::TOP + line * DebugList::LINE_HEIGHT; };
    const ChipModel& lamp = *lamps_[model_];

    g.SetColor(Graphics::WHITE);
    g.DrawPlainString(
        fmt::format("模型： {} {}", lamp.name_, FormatPosition(model_, lamps_.Length())), 20,
        lineTop(0));
    FixedArray<int, 3> lit;
    for (int channel = 0; channel < lit.Length(); channel++) {
      const int added = lamp.GetLightColor()[channel];
      // The sum can pass the range of a colour channel: green 17 + 250 = 267 is cut to 255. The
      // printed result is the cut value.
      lit[channel] = std::clamp(NIGHT[channel] + added, 0, 255);
      g.DrawPlainString(fmt::format("{}    : {:3} + {} = {}", "RGB"[channel], NIGHT[channel], added,
                                    lit[channel]),
                        20, lineTop(channel + 1));
    }
    g.DrawPlainString("→", 0, lineTop(line_));

    // The same ground twice, plain night on the left and with the lamp on the right, to compare
    // them.
    DrawGround(g, {30, 120}, NIGHT);
    DrawGround(g, {150, 120}, lit);
  }

 private:
  static constexpr int LINE_COUNT = 4;  // the model, then red, green and blue
  static constexpr FixedArray NIGHT{0, 17, 126};

  static void DrawGround(Graphics& g, Point at, const FixedArray<int, 3>& rgb) {
    DrawLightChip(g, at, *App().resSeason_, 0, 0, Graphics::GetColorOfRGB(rgb[0], rgb[1], rgb[2]));
  }

  Models lamps_ = SelectRows(App().chipModelList_, &ChipModel::IsLighting);
  int model_ = 0;
  int line_ = 0;
};

// The points between which guests walk inside a facility, and their links.
class NodeViewer : public DebugViewer {
 public:
  void Update(MyFormBase&) override {
    if (models_.empty()) return;

    // With just two lines, a step in either direction switches to the other one.
    onNodeLine_ ^= GetVerticalStep() != 0;
    if (onNodeLine_) {
      ChangeKeyValue(Nodes().Length(), node_);
    } else if (ChangeKeyValue(models_.Length(), model_)) {
      // The new model may have fewer nodes, and the old index could then lie outside its list.
      node_ = 0;
    }
  }

  void Draw(Graphics& g) const override {
    if (models_.empty()) return;

    DrawLine(g, models_[model_]->name_, FormatPosition(model_, models_.Length()), false);
    DrawLine(g, "格", FormatPosition(node_, Nodes().Length()), true);
    models_[model_]->DrawSample(g, DEBUG_CENTER, DEBUG_CENTER, {});

    // Node positions count from the point where the model was drawn, so the origin moves there and
    // they can be used unchanged.
    const OriginScope center(g, DEBUG_CENTER, DEBUG_CENTER, true);
    const ChipModel::NodePoint& from = Nodes()[node_];
    g.SetColor(Graphics::BLUE);
    for (const int link : {from.linkU, from.linkV}) {
      // A link that is no index of the list has no node at its other end and gets no line.
      if (Nodes().HasIndex(link)) g.DrawLine(from.x, from.y, Nodes()[link].x, Nodes()[link].y);
    }
  }

 private:
  const Array<ChipModel::NodePoint>& Nodes() const { return models_[model_]->nodePoint_[0]; }

  void DrawLine(Graphics& g, const std::string& label, const std::string& value,
                bool nodeLine) const {
    const bool focused = nodeLine == onNodeLine_;
    // nodeLine counts as 0 or 1 here, which puts the lines at 20 and 20 + 15 = 35.
    DrawDebugLine(g, {label, focused ? WithArrows(value) : value},
                  DebugList::TOP + nodeLine * DebugList::LINE_HEIGHT, focused);
  }

  // Models without nodes are left out, so index 0 is valid in Nodes() for each model in the list.
  Models models_ = SelectRows(App().chipModelList_,
                              [](const ChipModel& model) { return !model.nodePoint_[0].empty(); });
  int model_ = 0;
  int node_ = 0;
  bool onNodeLine_ = false;
};

// One model at a time, centred on a cross. A gap in the list shows only the cross.
class CenteredModelViewer : public DebugViewer {
 public:
  using DrawModel = void (*)(Graphics& g, const ChipModel& model, Point origin);

  CenteredModelViewer(Models models, DrawModel draw) : models_(std::move(models)), draw_(draw) {}

  // The keys pass over null entries. A gap can have the focus when the page opens at index 0, but
  // is not stepped onto while the table has other entries.
  void Update(MyFormBase&) override { ChangeKeyArrayIndex(models_, focus_); }

  void Draw(Graphics& g) const override {
    g.SetColor(Graphics::WHITE);
    g.FillRect(0, DEBUG_CENTER, DEBUG_PAGE_SIZE, 1);
    g.FillRect(DEBUG_CENTER, 0, 1, DEBUG_PAGE_SIZE);
    if (models_.empty() || !models_[focus_]) return;

    const ChipModel& model = *models_[focus_];
    g.DrawPlainString(WithArrows(model.name_ + " " + FormatPosition(focus_, models_.Length())),
                      DEBUG_CENTER, 20, ANCHOR_CENTER);
    // DrawWithMarkers uses the resource and seb_ without a check of its own, so models lacking
    // either stop here with just their name.
    if (!model.GetResource() || model.seb_ < 0) return;

    // Finds the origin that puts the middle of the bounds on the cross. With x -30 and width 100
    // it is (240 - 100) / 2 + 30 = 100, so the picture runs from 70 to 170.
    const Rect bounds = model.GetBoundingRect(Lib::DIR_RIGHT);
    draw_(g, model,
          {(DEBUG_PAGE_SIZE - bounds.width) / 2 - bounds.x,
           (DEBUG_PAGE_SIZE - bounds.height) / 2 - bounds.y});
  }

 private:
  Models models_;
  DrawModel draw_;
  int focus_ = 0;
};

void DrawWithBounds(Graphics& g, const ChipModel& model, Point origin) {
  // Must use the same direction as the centring in CenteredModelViewer, or the red frame would not
  // sit on the cross.
  const Rect bounds = model.GetBoundingRect(Lib::DIR_RIGHT);
  model.DrawSample(g, origin.x, origin.y, {});
  g.SetColor(Graphics::RED);
  g.DrawRect2(origin.x + bounds.x, origin.y + bounds.y, bounds.width, bounds.height);
}

void DrawWithMarkers(Graphics& g, const ChipModel& model, Point origin) {
  const ResourceManager& res = *model.GetResource();
  for (const OptionalSprite sprite : res.seb[model.seb_]->GetSprites(0)) {
    if (!sprite) continue;

    Lib::DrawSprite(g, res, *sprite, origin.x, origin.y);
    // The red area is filled after its own sprite, so it covers it; sprites later in the frame are
    // drawn over it.
    if (sprite->texId == MARKER_DEPTH) {
      g.SetColor(Graphics::RED);
      g.FillRect(origin.x + sprite->transX, origin.y + sprite->transY, sprite->w, sprite->h);
    }
  }
}

bool StandsOnThePiste(const ChipModel& model) {
  return model.type_ == ChipModel::TYPE_LIFT || model.type_ == ChipModel::TYPE_PISTE_BUILD;
}

}  // namespace

ViewerPtr ViewLighting() {
  return std::make_unique<LightingViewer>();
}

ViewerPtr ViewWalkingNodes() {
  return std::make_unique<NodeViewer>();
}

ViewerPtr ViewModelBounds() {
  const Table<ChipModel>& table = App().chipModelList_;
  // Copies the whole table with its null entries, so the position shown is the place in the table.
  // ViewPisteMarkers counts only the models it selects.
  return std::make_unique<CenteredModelViewer>(Models(table.begin(), table.end()), DrawWithBounds);
}

ViewerPtr ViewPisteMarkers() {
  return std::make_unique<CenteredModelViewer>(SelectRows(App().chipModelList_, StandsOnThePiste),
                                               DrawWithMarkers);
}

}  // namespace game
