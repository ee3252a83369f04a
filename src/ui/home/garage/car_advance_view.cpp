/*
 * Shows one car's stars, the skills they bring and the fragments needed for the next star. The
 * controller takes the car from the window's arguments and the view reads it through Car(), so
 * nothing may be drawn before OnEnable has stored it. Buying a star and earning a fragment by
 * video both change the hubs' data first and then redraw through RefrashView.
 */
#include "ui/home/garage/car_advance_view.h"

#include <algorithm>

#include "config/skill_tables.h"
#include "data/hubs/garage_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "framework/extensions/scene_object_extension.h"
#include "framework/messages/garage_event_define.h"
#include "framework/messages/red_point_event_define.h"
#include "shell/table_manager.h"
#include "ui/framework/celebration.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/qb_text.h"
#include "ui/home/garage/car_stars.h"
#include "ui/home/garage/garage_video.h"
#include "ui/home/progress_text.h"

namespace tarnwick {

REGISTER_WINDOW(CarAdvanceViewController);

namespace {

constexpr int kTimesLeftText = 2040;

}  // namespace

void CarAdvanceView::OnInit() {
  CarAdvanceViewController* ctrl = Ctrl<CarAdvanceViewController>().Get();
  WordCell = LoadAsset<Template>("Prefab/UI/Cell/WordCell");
  StarContent = Require("SafeArea/BG/Up/Star/Content");
  WordContent = Require("SafeArea/BG/Middle/CarWordScroll/Viewport/Content");
  LeftBtn = BindButton("SafeArea/BG/Down/LeftBtn", {ctrl, &CarAdvanceViewController::AdvanceCar});
  RightBtn = BindButton("SafeArea/BG/Down/RightBtn", {ctrl, &CarAdvanceViewController::GetFragByAd});
  Slider = Require<Image>("SafeArea/BG/Down/Progress/Slider");
  Number = Require<QbText>("SafeArea/BG/Down/Number");
  carNameText = Require<QbText>("SafeArea/BG/Up/Name/Text");
  carIcon = Require<Image>("SafeArea/BG/Up/Car");
  BindClose("SafeArea/CloseBtn");
}

// Dereferences the controller's pointer without a check, so it may be called only while CarData is
// set.
const CarData& CarAdvanceView::Car() const { return *Ctrl<CarAdvanceViewController>()->CarData; }

const cfg::car::Car* CarAdvanceView::Row() const { return FindRow(AllTabs().TbCar, Car().CarID()); }

// Name and icon do not depend on the stars, so they are set once on opening and left out of
// RefrashView.
void CarAdvanceView::SetLanguage() {
  const auto* row = Row();
  if (!row) return;
  carNameText->SetLanguage(row->Name);
  carIcon->SetSprite(LoadSprite("ItemIcon", row->Icon));
}

void CarAdvanceView::RefrashView() {
  const auto* row = Row();
  ShowProgress(row);
  ShowSkills(row);
  ShowCarStars(*this, StarContent, Car().StarNum());
}

// A car that the tables lack has no star to buy, as at its last star.
void CarAdvanceView::ShowProgress(const cfg::car::Car* row) {
  auto& hub = GarageHub::Ins();
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // index.
  const auto star = static_cast<size_t>(std::max(Car().StarNum(), 0));
  // StarUp counts from 0, so the present number of stars is the index of the next one: a car with
  // 2 stars reads StarUp[2], its third entry. When the count reaches the size, there is no next
  // star.
  const auto* next = row && star < row->StarUp.size() ? &row->StarUp[star] : nullptr;
  // The test of next also protects the else branch below, which reads through it.
  const bool isMax = hub.IsAdvanceMax(Car().CarID()) || !next;
  const auto label = Slider->Host().Require<QbText>("Text");
  if (isMax) {
    ShowFullyGrown(*Slider, *label);
  } else {
    ShowFragmentProgress(*Slider, *label, UserHub::Ins().GetItemNum(next->StarNeedItem), next->StarNeedNum);
  }
  // Too few fragments do not lock the button; only the red point tells whether the star can be
  // bought now.
  LeftBtn->SetLock(isMax);
  LeftBtn->SetRedPointActive(hub.CanAdvance(Car().CarID()));

  const int videosLeft = hub.GarageData().CarFragAdTimes();
  const bool hasVideo = !isMax && videosLeft > 0;
  RightBtn->SetLock(!hasVideo);
  RightBtn->SetRedPointActive(hasVideo);
  Number->SetLanguage(kTimesLeftText, videosLeft);
}

void CarAdvanceView::ShowSkills(const cfg::car::Car* row) {
  SceneObject_Extension::ClearAllChild(WordContent);
  if (!row) return;
  int number = 0;
  for (const auto& star : row->StarUp) {
    const ObjectHandle cell = SceneObject_Extension::Instantiate(WordCell, WordContent);
    // With 2 stars, the entries for stars 1 and 2 are clear and that for star 3 is masked.
    cell->Require("Mask")->SetActive(Car().StarNum() < star.StarNum);
    if (const auto* skill = FindRow(AllTabs().TbSkill, star.StarSkill)) {
      cell->Require<QbText>("Text")->SetLanguage(skill->Desc);
    }
    // Counted outside the test for a skill, so an entry whose skill is not in the table still
    // takes its number.
    cell->Require<QbText>("Number")->SetText(Format("X{0}", ++number));
  }
}

void CarAdvanceViewController::OnEnable(const WindowArgs& args) {
  if (args.Count() == 0) return;
  const auto* car = args.Find<std::shared_ptr<tarnwick::CarData>>(0);
  // A missing or null argument clears the car, and the handlers below then do nothing. The copied
  // pointer shares ownership, so the car lives as long as the window holds it.
  CarData = car ? *car : nullptr;
  if (!CarData) return;
  View()->SetLanguage();
  View()->RefrashView();
  m_EventGroup.Listen<GarageEventDefine::RefrashDailyTimes>(View().Get(), &CarAdvanceView::RefrashView);
}

void CarAdvanceViewController::AdvanceCar() {
  if (CarData) GarageHub::Ins().AdvanceCar(CarData->CarID(), {this, &CarAdvanceViewController::OnAdvanced});
}

// Passed to AdvanceCar as its callback, so the stars are redrawn before the celebration plays over
// them.
void CarAdvanceViewController::OnAdvanced() {
  View()->RefrashView();
  View()->Require<Celebration>("SafeArea/BG/Up/StarUp")->Play();
}

void CarAdvanceViewController::GetFragByAd() {
  const auto* row = CarData ? FindRow(AllTabs().TbCar, CarData->CarID()) : nullptr;
  if (!row) return;
  // The callback holds copies of the view's handle and the fragment's id and does not use the
  // controller. The fragment and the used-up video are booked before the view is tested, so the
  // reward counts even if the window has closed meanwhile.
  EarnByVideo([view = View(), fragmentID = row->ShardId] {
    UserHub::Ins().AddItemNum(fragmentID, 1);
    auto& garage = GarageHub::Ins().GarageData();
    garage.SetCarFragAdTimes(garage.CarFragAdTimes() - 1);
    if (view) {
      view->RefrashView();
      view->Require<Celebration>("SafeArea/BG/Down/Earned")->Play();
    }
    // Sent whether or not the view still exists, since the new fragment can change red points
    // outside this window.
    RedPointEventDefine::RefreshCarAdvanceRedPoint::SendEventMessage();
    RedPointEventDefine::RefreshGarageRedPoint::SendEventMessage();
  });
}

}  // namespace tarnwick
