#pragma once

#include "game/data/base_data.h"

namespace orvo {
class Balloon;
}

namespace game {

// An exclamation in a speech balloon, and the drawing of balloons and labels with free text.
class BalloonData : public BaseData {
 public:
  enum Id {
    ID_HUSOKU = 0,
    ID_HYUWA = 12,
    ID_IEI = 13,
    ID_IKUZO = 14,
    ID_YOSHI = 15,
    ID_ORYA = 16,
    ID_KIMOTIII = 17,
    ID_MISETEYARU = 18,
    ID_YOSHIYOSHI = 19,
    ID_IIYONE = 20,
    ID_UMAI = 21,
    ID_HIETEKITA = 22,
    ID_MOUKONNAJIKAN = 23,
    ID_MADAMADA = 24,
    ID_MADAIKERU = 25,
    ID_SUGOI = 26,
    ID_WAO = 27,
    ID_KURAI = 28,
    ID_DOKI_DOKI = 31,
    ID_MADAKANAAA = 32,
    ID_TAKAI = 33,
    ID_GOUNGOUN = 34,
    ID_YUKIYA = 35,
    ID_HAYAKU_SUBERITAI = 36,
    WAAAAAA = 38,
    ZUBESYA = 39,
    AWAWA = 40,
    TURU = 41,
    ID_YOSHIIKUZO = 42,
    ID_HUU = 46,
    ID_KYUUKEI = 50,
    ID_YASUMOU = 51,
    ID_JUMP = 52,
    ID_IYAHHOI = 53,
    ID_IMADA = 54,
    ID_IKE = 55,
    ID_PYON = 56,
    ID_NON_BIRI = 64,
    ID_ATUI = 65,
    ID_YAHHO = 66,
    ID_SHIZENGA_II = 67,
    ID_SUZUYAKA = 68,
    ID_II_KIBUN = 69,
    ID_KANRYOU = 79,
    ID_MITIGANAI = 80,
    ID_KAIHUKU_KAIHUKU = 113,
    ID_SEMAI = 118,
    ID_KONNITIHA = 119,
    ID_MADAKANA = 120,
    ID_KAEROU = 121,
    ID_PIP = 122,
    ID_SUBEROU = 123,
    ID_SUBERINI_IKOU = 124,
    ID_MOU_IKKAI = 125,
    ID_WASSE_WASSE = 129,
    ID_EHHO_EHHO = 130,
    ID_SYUPPATU = 131,
    ID_IKIMASUYO = 132,
    ID_GANBARIMASYOU = 133,
    ID_HAI = 134,
    ID_URIKIRE = 175,
    ID_KYUUKEITYUU = 176,
    ID_TAIRYOKU_KAIHUKU = 177,
    ID_HITOYASUMI = 178,
    ID_HIKING = 179,
    ID_HI_PAUSE = 198,
    ID_PASYARI = 199,
  };

  // The sets that actors pick an exclamation from.
  static const Array<int> START_SKI;
  static const Array<int> SKI_POKO;
  static const Array<int> SKI_JUMP;
  static const Array<int> SKI_FALL_DOWN;
  static const Array<int> BREAK_NOW;
  static const Array<int> LIFT_RIDE;
  static const Array<int> LIFT_RIDE_NOW;
  static const Array<int> HIKING_WALK;
  static const Array<Array<int>> SKIING_LIST;

  void DataLoad(StringArrayStream& row) override;
  static void ResetShared();

  // The point is the tip of the balloon's tail. force draws it even while balloons are off.
  static void DrawFukidashi(Graphics& g, int type, float x, float y, bool force = false);
  static void DrawFukidashi(Graphics& g, const std::string& text, float x, float y,
                            bool force = false);
  // A negative type makes a free balloon, which is -type wide when it has no text.
  static void DrawFukidashi(Graphics& g, int type, float x, float y, int leftAdd, int rightAdd,
                            const std::string& text, bool force);
  // An empty balloon of inner width bw.
  static void Draw(Graphics& g, float x, float y, int bw);
  static void DrawString(Graphics& g, const std::string& text, float x, float y, int anchor,
                         int fontSize);
  static void DrawShadowString(Graphics& g, const std::string& text, float x, float y,
                               int fontSize);
  static void DrawPlane(Graphics& g, const std::string& text, float x, float y, int color,
                        bool back);
  // Keeps free balloons within a horizontal band.
  static void UseBBox(int x, int w);
  static void UnuseBBox();

  // Off while the map is blurred behind a menu.
  static inline bool ENABLE = true;

  std::string text_;
  int imgID_ = 0;
  int color_ = 0;  // anything but 0 is red
  Shared<Balloon> bal_;
};

}  // namespace game
