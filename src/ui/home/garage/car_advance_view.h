#pragma once

#include <memory>

#include "config/car_tables.h"
#include "ui/framework/base_controller.h"

namespace engine {
class Image;
class Template;
}  // namespace engine

namespace tarnwick {

class CarData;
class QbText;

// A car's stars, the skill that each brings and the fragments toward the next, with a button that buys the
// star and one that earns a fragment by video. Opened with a std::shared_ptr<CarData>.
class CarAdvanceView : public PopupView {
 public:
  void SetLanguage();
  void RefrashView();

 protected:
  void OnInit() override;

 private:
  const CarData& Car() const;
  // The car's row, or null after a logged error when the tables lack it.
  const cfg::car::Car* Row() const;
  void ShowProgress(const cfg::car::Car* row);
  void ShowSkills(const cfg::car::Car* row);

  AssetPtr<Template> WordCell;
  ObjectHandle StarContent;
  ObjectHandle WordContent;
  Handle<QbButton> LeftBtn;
  Handle<QbButton> RightBtn;
  Handle<Image> Slider;
  Handle<QbText> Number;
  Handle<QbText> carNameText;
  Handle<Image> carIcon;
};

// Without a car it shows nothing, and its buttons do nothing.
class CarAdvanceViewController : public WindowController<CarAdvanceView, WindowLayer::POP, CacheTime::ONCE> {
 public:
  void AdvanceCar();
  void GetFragByAd();

  std::shared_ptr<tarnwick::CarData> CarData;

 protected:
  void OnEnable(const WindowArgs& args) override;

 private:
  void OnAdvanced();
};

}  // namespace tarnwick
