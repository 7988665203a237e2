// From a screen's AddTouch to the rectangle that can really be touched.

#include "framework/app/application.h"
#include "framework/app/dialog.h"
#include "framework/base/config.h"
#include "framework/base/maths/numbers.h"
#include "framework/graphics/graphics.h"
#include "framework/media/seb.h"
#include "game/menus/sub_form.h"
#include "game/ui/form_manager.h"
#include "game/ui/game_view.h"

namespace game {

// A request on its way through Register. DrawWidget may change its area, and both DrawWidget and
// HitArea may add flags, so the component must be made after them.
struct GameView::Registration {
  bool Check(int flag) const { return option && option->Check(flag); }
  void AddFlags(int flags) {
    if (!option) option.emplace();
    option->flag |= flags;
  }

  int id;
  // Relative to the graphics origin at first; Register moves it to view coordinates.
  Rect area;
  int value;
  Option option;
  // What is drawn, where the area also takes in room round it to be touched.
  std::optional<Rect> shown;
};

namespace {

using Ids = TouchIds;

// Used only when the option brings no margin of its own. An id that is not listed gets none.
TouchMargin DefaultMargin(int id) {
  switch (id) {
    case Ids::ID_TITLEMENU: return {10, 10, 10, 10};
    case Ids::ID_DLGPAGE: return {120, 120, 120, 20};
    case Ids::ID_DLGCMD: return {31, 31, 18, 18};
    case Ids::ID_DLGSEL: return {16, 16, 8, 8};
    case Ids::ID_MAINMENU:
    case Ids::ID_SUBMENU: return {40, 40, 10, 10};
    case Ids::ID_LIST: return {240, 240, 10, 10};
    case Ids::ID_SLIST: return {80, -10, 3, 3};
    case Ids::ID_VSCROLLBAR:
    case Ids::ID_VSCROLLBAR2:
    case Ids::ID_VSCROLLBAR3: return {20, 40, 0, 0};
    case Ids::ID_EXT_BUTTON: return {5, 5, 5, 5};
    case Ids::ID_DRUG_CLICK: return {0, 0, 5, 5};
    case Ids::ID_ENTER_TAB: return {0, 0, 20, 0};
    default: return {};
  }
}

// Neighbours of the same id split the space where their margins overlap, except for these.
constexpr FixedArray<int, 15> IDS_THAT_OVERLAP{
    Ids::ID_KEYCLICK,     Ids::ID_VSCROLLBAR,   Ids::ID_VSCROLLBTN,   Ids::ID_VSCROLLBAR2,
    Ids::ID_VSCROLLBAR3,  Ids::ID_UNMARKER,     Ids::ID_CAMERA,       Ids::ID_TRACKBAR,
    Ids::ID_SLIDER,       Ids::ID_TOPPING,      Ids::ID_CHOICE,       Ids::ID_DRUG_CAMERA,
    Ids::ID_ARROWPRESS_2, Ids::ID_ARROWPRESS_3, Ids::ID_SET_AND_CLICK};

// Builds a mask of the ids this component gives way to: those in collisionBits and, unless listed
// above, its own. The answer goes one way only, so SettleOverlaps asks it for both components.
bool YieldsTo(const TouchComponent& component, int otherId) {
  int idBits = component.option ? component.option->collisionBits : 0;
  if (!IDS_THAT_OVERLAP.Contains(component.id)) idBits |= Ids::KeyMask(component.id);
  return (idBits & Ids::KeyMask(otherId)) != 0;
}

bool Touches(const TouchComponent& component, const Rect& area) {
  return GameView::CheckHitRect(component.x, component.y, component.width, component.height, area.x,
                                area.y, area.width, area.height);
}

// One axis of a component.
struct Span {
  // References, so that changing a Span moves the component's own edge.
  int& start;
  int& length;
};

// Holds for spans that meet: 0 to 30 and 20 to 50 overlap by 0 + 30 - 20 = 10.
int Overlap(Span older, Span added) {
  return older.start < added.start ? older.start + older.length - added.start
                                   : added.start + added.length - older.start;
}

void SplitOverlap(Span older, Span added) {
  // Taken before either span changes. An odd overlap is shared without a rest: of 11, the first
  // span gives 5 and the second 6, and they end up edge to edge.
  const int overlap = Overlap(older, added);
  const Span first = older.start < added.start ? older : added;
  const Span second = older.start < added.start ? added : older;
  first.length -= overlap / 2;
  second.start += overlap - overlap / 2;
  second.length -= overlap - overlap / 2;
}

void ShareSpace(TouchComponent& older, TouchComponent& added) {
  const Span olderX{older.x, older.width};
  const Span addedX{added.x, added.width};
  const Span olderY{older.y, older.height};
  const Span addedY{added.y, added.height};
  const bool sameRow = older.y == added.y && older.height == added.height;
  const bool sameColumn = older.x == added.x && older.width == added.width;

  // Components of one row are split sideways and those of one column up and down, however large
  // the overlap. Otherwise the axis with the smaller overlap is cut: 6 across and 20 down takes
  // away only 6. Two equal rectangles count as one row and share the width.
  if (sameRow || (!sameColumn && Overlap(olderX, addedX) < Overlap(olderY, addedY))) {
    SplitOverlap(olderX, addedX);
  } else {
    SplitOverlap(olderY, addedY);
  }
}

bool IsMenu(const Shared<FormBase>& form) {
  const Shared<SubForm> menu = DynamicCast<SubForm>(form);
  return menu && menu->IsMenu();
}

bool IsDrawingTopForm() {
  return FormManager::GetInstance().GetCurrentForm() == FormManager::GetInstance().GetTopForm();
}

// Only the top screen can be touched, and a menu under its own sub-menu.
bool DrawingFormTakesTouches() {
  const FormManager& forms = FormManager::GetInstance();
  return IsDrawingTopForm() || (IsMenu(forms.GetTopForm()) && IsMenu(forms.GetCurrentForm()));
}

void RefuseNegativeValue(int value) {
  Dialog::Show(Dialog::TYPE_WARNING, "GameTouch._addTouch",
               fmt::format("valueの値が不正です(value={})", value));
  IApplication::GetCurrentApp()->Terminate();
}

// For a screen that draws at another scale than the view's.
Rect ScaleAbout(Point origin, const Rect& area, float factor) {
  // The origin stays where it is: with origin 10 and factor 0.5, x 30 becomes 20 and a width of 40
  // becomes 20.
  return {origin.x + ToInt((area.x - origin.x) * factor),
          origin.y + ToInt((area.y - origin.y) * factor), ToInt(area.width * factor),
          ToInt(area.height * factor)};
}

Rect Widen(const Rect& area, const TouchMargin& margin) {
  return {area.x - margin.left, area.y - margin.top, area.width + margin.left + margin.right,
          area.height + margin.top + margin.bottom};
}

// Draws the view's own arrow for the ids that have one, and returns the room it gets round it.
TouchMargin DrawArrow(Graphics& g, int id, Point position, int frame, bool lit, bool hasOption) {
  const bool left = frame == GameView::ARROW_LEFT;
  const bool up = frame == GameView::ARROW_UP;
  const auto draw = [&](int plain, int litPicture) {
    GameView::DrawImage(g, position.x, position.y, lit ? litPicture : plain);
  };
  const auto drawSideways = [&] {
    if (left) return draw(GameView::TEX_LEFT_ARW, GameView::TEX_LEFT_ARW_L);
    draw(GameView::TEX_RIGHT_ARW, GameView::TEX_RIGHT_ARW_L);
  };

  switch (id) {
    case Ids::ID_DLGPAGE: drawSideways(); return {};
    case Ids::ID_ARROW:
    case Ids::ID_ARROWPRESS:
      drawSideways();
      // An option, whatever it holds, does away with the extra room.
      if (hasOption) return {};
      return left ? TouchMargin{72, 12, 24, 12} : TouchMargin{12, 72, 24, 12};
    case Ids::ID_ARROWPRESS_2:
    case Ids::ID_ARROWPRESS_3:
      drawSideways();
      return left ? TouchMargin{32, 12, 12, 12} : TouchMargin{12, 32, 12, 12};
    case Ids::ID_ARROW_UD:
    case Ids::ID_ARROW_UD_PRESS:
      if (up) {
        draw(GameView::TEX_UP_ARW, GameView::TEX_UP_ARW_L);
        return {8, 12, 30, 0};
      }
      draw(GameView::TEX_DOWN_ARW, GameView::TEX_DOWN_ARW_L);
      return {8, 12, 0, 30};
    default: return {};
  }
}

// Leaves only the knob to be touched.
void DrawTrackBar(Graphics& g, Rect& area, int notches, int position) {
  const int grooveY = area.y + (area.height - 4) / 2;
  g.SetColor(30, 30, 30);
  g.FillRect(area.x + 1, grooveY, area.width - 2, 4);
  g.FillRect(area.x, grooveY + 1, area.width, 2);

  // One step is the width without 2 pixels, shared among the gaps between notches: 102 wide with 6
  // notches gives 20, so position 3 lies 60 to the right.
  const int knobX = area.x + Div(area.width - 2, notches - 1) * position;
  GameView::DrawImage(g, knobX, grooveY + 2, GameView::TEX_TRACK_BAR);
  area.x = knobX - 15;
  area.width = 32;
}

}  // namespace

Shared<TouchComponent> GameView::AddTouch(int id, int value, Option option) {
  GameView& view = GetInstance();
  const Rect wholeView{0, 0, view.GetGameWidth(), view.GetGameHeight()};
  // Without graphics, Register draws nothing and takes the area as view coordinates.
  return view.Register(nullptr, {id, wholeView, value, std::move(option)});
}

Shared<TouchComponent> GameView::AddTouch(int id, const TouchOption& option) {
  return AddTouch(id, 0, option);
}

Shared<TouchComponent> GameView::AddTouch(Graphics& g, int id, int x, int y, int w, int h,
                                          int value, Option option) {
  return GetInstance().Register(&g, {id, {x, y, w, h}, value, std::move(option)});
}

Shared<TouchComponent> GameView::AddTouch(Graphics& g, int id, const Shared<Image>& image, int x,
                                          int y, int u, int v, int w, int h, int value,
                                          Option option) {
  g.DrawImage(image, x, y, u, v, w, h);
  return AddTouch(g, id, x, y, w, h, value, std::move(option));
}

Shared<TouchComponent> GameView::AddTouch(Graphics& g, int id, int x, int y, const Shared<Seb>& seb,
                                          int frame, int value, Option option) {
  const bool lit = GetInstance().CheckTouch(id, value);
  // Must come before the option is moved into the request, as it asks whether there is one.
  const TouchMargin room = DrawArrow(g, id, {x, y}, frame, lit, option.has_value());
  const Rect bounds = seb->GetBoundingRect(frame);
  const Rect area = Widen(bounds, room);

  // The widened area takes the touches, while the plain bounds go along as what is shown, so
  // CheckInsideView does not judge the extra room.
  Shared<TouchComponent> component =
      GetInstance().Register(&g, {id,
                                  {x + area.x, y + area.y, area.width, area.height},
                                  value,
                                  std::move(option),
                                  Rect{x + bounds.x, y + bounds.y, bounds.width, bounds.height}});
  // Replaces the corner that Register noted: the arrow effects need the drawing position and
  // frame. The component is null when Register has refused the request.
  if (component) component->SetPaint(x + g.GetOriginX(), y + g.GetOriginY(), frame);
  return component;
}

Shared<TouchComponent> GameView::Register(Ptr<Graphics> g, Registration request) {
  // Whichever way this returns, the margin is switched on again, so a scrollBarMargin of false
  // lasts for one registration only.
  ScopeExit restoreMargin([] { scrollBarMargin = true; });
  if (g && !DrawWidget(*g, request)) return nullptr;
  if (!DrawingFormTakesTouches() || request.Check(TouchOption::FLAG_CANCEL_COMPONENT)) {
    return nullptr;
  }
  // Without Config::PRINT a negative value is not refused and goes on to be registered.
  if (request.value < 0 && Config::PRINT) {
    RefuseNegativeValue(request.value);
    return nullptr;
  }

  const Point origin = g ? Point{g->GetOriginX(), g->GetOriginY()} : Point{};
  request.area.x += origin.x;
  request.area.y += origin.y;
  if (g && request.option) DrawOutlines(*g, request, origin);
  if (!IsRegistTouch()) return nullptr;

  // HitArea may add priority flags to the option, so it has to run before the component is made
  // from it.
  Rect area = HitArea(request);
  Rect shown = request.shown ? Rect{request.shown->x + origin.x, request.shown->y + origin.y,
                                    request.shown->width, request.shown->height}
                             : request.area;
  if (g && g->GetScale() != scaleRatio_) {
    area = ScaleAbout(origin, area, g->GetScale() / scaleRatio_);
    shown = ScaleAbout(origin, shown, g->GetScale() / scaleRatio_);
  }
  CheckInsideView(request, shown);

  Shared<TouchComponent> component = AddTouchComponent(request.id, area.x, area.y, area.width,
                                                       area.height, request.value, request.option);
  component->SetPaint(request.area.x, request.area.y);
  // May shrink components registered earlier as well as this one, so a rectangle is not final
  // until the last component is in.
  SettleOverlaps(*component);
  return component;
}

// False when the component is not to be registered.
bool GameView::DrawWidget(Graphics& g, Registration& request) {
  const Rect& area = request.area;
  const bool lit = CheckTouch(request.id, request.value);
  switch (request.id) {
    case ID_VSCROLLBAR:
    case ID_VSCROLLBAR2:
    case ID_VSCROLLBAR3: return DrawScrollBar(g, request);
    case ID_TRACKBAR:
      DrawTrackBar(g, request.area, Deref(Deref(request.option).dragCell).columns,
                   Get(request.value));
      break;
    case ID_PLUS:
    case ID_PLUS_PRESS:
      DrawImage(g, area.x + 15, area.Center().y, lit ? TEX_PLUS_L : TEX_PLUS);
      break;
    case ID_MINUS:
    case ID_MINUS_PRESS:
      DrawImage(g, area.Right() - 15, area.Center().y, lit ? TEX_MINUS_L : TEX_MINUS);
      break;
    default: break;
  }
  return true;
}

bool GameView::DrawScrollBar(Graphics& g, Registration& request) {
  TouchOption& option = Deref(request.option);
  const Rect bar = request.area;
  const int total = option.args[0];
  const int visible = option.args[1];
  // A list that fits its window cannot be dragged. This also keeps the division by total - visible
  // below from dividing by 0.
  const bool dragged = total > visible && CheckFirstTouch(request.id, request.value);
  if (dragged) ClearMarker();
  // Remembered for the rows that follow: HitArea widens ID_SLIST rows by it, so the bar has to be
  // registered before them.
  addScrollMargin_ = option.Check(TouchOption::FLAG_SCROLL_BAR_ADD_MARGIN);
  if (request.id == ID_VSCROLLBAR3) return true;

  const std::optional<Thumb> thumb =
      DrawVerticalScroll(g, bar.x, bar.y, bar.width, bar.height, Get(request.value), total - 1,
                         visible, dragged, request.id == ID_VSCROLLBAR ? 0 : 1);
  // While a finger holds the camera the bar is drawn but takes no touches.
  if (request.id == ID_VSCROLLBAR2 && CheckFirstTouch(ID_CAMERA)) return false;
  if (!thumb) return true;
  if (!dragged) {
    // Only the thumb is registered; HitArea adds the margin round its 5 pixels.
    request.area = {bar.x, thumb->top, 5, thumb->height};
    return true;
  }

  // A finger that drags the thumb may stray far from it.
  request.area = {bar.x - 30, -1000, 125, 2000};
  // This area reaches far beyond the view, which CheckInsideView would otherwise note as a stray.
  request.AddFlags(TouchOption::FLAG_MAX_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT);
  // With one visible row the bar is cut into as many cells as there are rows, and
  // OnTouchVScrollBar reads the cell as the position. The origin is added because the cells, like
  // the registered area, are in view coordinates.
  if (visible == 1) {
    option.dragCell = DragCells{
        {bar.x + g.GetOriginX(), bar.y + g.GetOriginY(), bar.width, bar.height}, 0, total};
  } else {
    // Pixels of drag for one row: a bar of 200 with a thumb of 50 and 15 rows out of sight gives
    // 150 / 15 = 10. At least 1, or a very long list would divide to 0.
    option.dragGridH = std::max(1, (bar.height - thumb->height) / (total - visible));
  }
  return true;
}

void GameView::DrawOutlines(Graphics& g, const Registration& request, Point origin) {
  const Rect& area = request.area;
  if (request.Check(TouchOption::FLAG_MARKER) && CheckMarker(request.id, request.value) &&
      !IsTouch()) {
    delayPaintBuffer_.push_back({area, g.GetScale()});
  }

  // The area is already in view coordinates, so the origin must be 0 or it would count twice.
  OriginScope wholeView(g, 0, 0);
  ScopeExit restoreColor([&g, color = g.GetColor()] { g.SetColor(color); });
  g.SetColor(0, 149, 241);
  if (request.Check(TouchOption::FLAG_TOUCH_F_RECT)) {
    const Array<int>& args = Deref(request.option).args;
    const Rect outline =
        args.empty() ? area : Rect{origin.x + args[0], origin.y + args[1], args[2], args[3]};
    // The angle runs from 0 to 176 degrees in 45 frames, so the sine does not turn negative: frame
    // 0 is invisible, frame 15 is at 60 degrees and has an opacity of about 220.
    AlphaScope pulse(g, ToInt(std::sin(JMath::ToRadians(loopFrame_ % 45 * 4)) * 255));
    g.DrawRect(outline.x, outline.y, outline.width - 1, outline.height - 1);
  }
  if (request.Check(TouchOption::FLAG_TOUCH_RECT)) {
    const int inset = loopFrame_ / 12 % 2;
    g.DrawRect(area.x + inset, area.y + inset, area.width - 2 * inset, area.height - 2 * inset);
  }
}

Rect GameView::HitArea(Registration& request) const {
  const bool held = CheckFirstTouch(request.id, request.value);
  const std::optional<TouchMargin> ownMargin =
      request.option ? request.option->margin : std::nullopt;
  TouchMargin margin = ownMargin.value_or(DefaultMargin(request.id));

  switch (request.id) {
    case ID_MAINMENU:
      // Together with the case below, this keeps an open sub-menu and its main menu from reaching
      // into each other.
      if (!IsDrawingTopForm()) margin.right = 0;
      break;
    case ID_SUBMENU:
      if (GetComponentId(ID_MAINMENU)) margin.left = 0;
      break;
    case ID_SLIST:
      if (addScrollMargin_) margin.right += 120;
      break;
    case ID_VSCROLLBAR:
    case ID_VSCROLLBAR2:
    case ID_VSCROLLBAR3:
      if (held) {
        request.AddFlags(TouchOption::FLAG_TOP_PRIORITY);
      } else if (scrollBarMargin) {
        margin.top += 20;
        margin.bottom += 20;
      }
      break;
    case ID_VSCROLLBTN: return KeepClearOfButtons(Widen(request.area, margin), request.value);
    case ID_TRACKBAR:
      if (!held) break;
      request.AddFlags(TouchOption::FLAG_TOP_PRIORITY);
      // A held knob follows the finger over the whole view; DrawTrackBar had left it only 32
      // pixels.
      return {0, 0, GetGameWidth(), GetGameHeight()};
    default: break;
  }
  return Widen(request.area, margin);
}

// A control that reaches past the view is cut at the window's edge, or hard to touch there. Areas
// that take a touch anywhere may: those that cover the whole view, and drags that go on past the
// screen's edge. The rows of a scrolling list are cut to their list before they are registered,
// so they pass as long as the list itself lies inside the view.
void GameView::CheckInsideView(const Registration& request, const Rect& shown) {
  if (request.Check(TouchOption::FLAG_CANCEL_SCREEN_LIMIT)) return;
  if (shown.width <= 0 || shown.height <= 0) return;

  const int width = GetGameWidth();
  const int height = GetGameHeight();
  const bool coversView =
      shown.x <= 0 && shown.y <= 0 && shown.Right() >= width && shown.Bottom() >= height;
  const bool inside =
      shown.x >= 0 && shown.y >= 0 && shown.Right() <= width && shown.Bottom() <= height;
  if (coversView || inside) return;
  // Only noted here: Register still adds the component.
  strays_.push_back({request.id, request.value, shown});
}

// The scroll area above or below a list ends at the dialog's buttons.
Rect GameView::KeepClearOfButtons(Rect area, int value) const {
  // The shortened area is used for the next button, so the nearest one sets the limit. Below the
  // list, an area from 300 to 540 with a button at 400 ends with a height of 100.
  for (const Shared<TouchComponent>& other : components_) {
    if ((other->id != ID_DLGCMD && other->id != ID_DLGSEL) || !Touches(*other, area)) continue;

    if (IndexOf(value) == SCROLL_BELOW) {
      area.height = other->y - area.y;
    } else if (IndexOf(value) == SCROLL_ABOVE) {
      const int top = other->y + other->height;
      area = {area.x, top, area.width, area.Bottom() - top};
    }
  }
  return area;
}

void GameView::SettleOverlaps(TouchComponent& added) {
  for (const Shared<TouchComponent>& older : components_) {
    if (older.get() == &added || older->GetPriority() != added.GetPriority()) continue;
    if (!YieldsTo(*older, added.id) && !YieldsTo(added, older->id)) continue;
    // The new component is read afresh for each neighbour, as the one before may have shrunk it.
    if (Touches(*older, {added.x, added.y, added.width, added.height})) ShareSpace(*older, added);
  }
}

bool GameView::CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
  // Edges that only meet count as a hit; ShareSpace then finds an overlap of 0 and changes
  // nothing.
  return x1 <= x2 + w2 && x2 <= x1 + w1 && y1 <= y2 + h2 && y2 <= y1 + h1;
}

// What can only be settled once every screen has registered.
void GameView::CompleteComponents() {
  Array<Shared<TouchComponent>> rows;
  Shared<TouchComponent> bar;
  bool markable = false;
  for (const Shared<TouchComponent>& component : components_) {
    if (component->id == ID_SLIST) rows.push_back(component);
    if (component->id == ID_VSCROLLBAR || component->id == ID_VSCROLLBAR3) bar = component;
    markable |= component->Check(TouchOption::FLAG_MARKER);
  }

  if (!rows.empty()) {
    const auto rowIndex = [](const auto& row) { return IndexOf(row->value); };
    // First and last go by index, not by the order of registration. A single row is both and grows
    // by 10 at each end.
    TouchComponent& first = **std::ranges::min_element(rows, {}, rowIndex);
    TouchComponent& last = **std::ranges::max_element(rows, {}, rowIndex);
    first.y -= 10;
    first.height += 10;
    last.height += 10;
    if (bar) AddScrollButtons(*bar, first, last);
  }

  // A bar with nothing to scroll makes room for the rows.
  TouchOption* const barOption = bar ? &Deref(bar->option) : nullptr;
  if (barOption && barOption->args[1] >= barOption->args[0]) {
    barOption->flag |= TouchOption::FLAG_MIN_PRIORITY;
    bar->x += 20;
    for (const Shared<TouchComponent>& row : rows) row->width += 20;
  }

  if (markable) {
    // Added last and over the whole view; FLAG_THROUGH lets the components beneath it get their
    // touches. Without this area no event would reach OnTouchUnMarker.
    AddTouchComponent(ID_UNMARKER, 0, 0, GetGameWidth(), GetGameHeight(), 0,
                      TouchOption::Create(TouchOption::FLAG_THROUGH));
  }
}

// A finger that slides off either end of a list keeps it scrolling.
void GameView::AddScrollButtons(const TouchComponent& bar, const TouchComponent& firstRow,
                                const TouchComponent& lastRow) {
  // The bar's arguments are copied without its flags; OnTouchVScrollButton reads its ListShape
  // from them.
  const TouchOption option = TouchOption::Create(Deref(bar.option).args);
  const auto add = [&](const TouchComponent& row, int value, int y, int height) {
    // A button exists only while the end row or the button itself is touched, so the space beyond
    // the list is otherwise free.
    if (!CheckTouch(ID_SLIST, row.value) && !CheckTouch(ID_VSCROLLBTN, value)) return;
    AddTouchComponent(ID_VSCROLLBTN, row.x, y, row.width, height, value, option);
  };
  // The side goes into the index part and the kind stays the bar's, which lets the button's value
  // lead to the bar's scroll position. The upper button reaches from the top of the view to the
  // first row.
  add(firstRow, bar.value | SCROLL_ABOVE, 0, firstRow.y);
  add(lastRow, bar.value | SCROLL_BELOW, lastRow.y + lastRow.height, 240);
}

}  // namespace game
