/*
 * Shows a question or a notice from a PopInfo. The static StartView overloads all end in one call
 * that hands the model to the window as its first argument, and OnEnable passes it to the view.
 * The buttons are bound once and look up their action in the stored model when pressed.
 */
#include "ui/home/hub/pop_view.h"

#include "ui/framework/qb_button.h"
#include "ui/framework/rich_text.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {

REGISTER_WINDOW(PopViewController);

void PopView::OnInit() {
  m_ContentText = Require<RichText>("SafeArea/BG/Middle/Text");
  MaskImage = Require("BG");
  bottom = Require("SafeArea/BG/Bottom");
  twoBottom = Require("SafeArea/BG/TwoBottom");
  AddBtnAciton();
}

void PopView::AddBtnAciton() {
  // Shared by the lone button and the right one of the pair, as only one of the two rows is shown
  // at a time.
  const Action right{this, [this] { Answer(m_Model.RightBtnCallBack); }};
  RightBtn = BindButton("SafeArea/BG/Bottom/RightBtnBtn", right);
  BindButton("SafeArea/BG/TwoBottom/RightBtnBtn", right);
  BindButton("SafeArea/BG/TwoBottom/LeftBtnBtn", {this, [this] { Answer(m_Model.LeftBtnCallBack); }});
}

void PopView::SetView(const PopInfo& model) {
  m_Model = model;
  m_ContentText->SetText(model.contentText);
  MaskImage->SetActive(model.isMask);
  RightBtn->Host().SetActive(model.isOpenRightBtn);
  // With fewer than two actions the lone button is used, and it runs RightBtnCallBack, so a single
  // action belongs there.
  const bool isChoice = model.LeftBtnCallBack && model.RightBtnCallBack;
  bottom->SetActive(!isChoice);
  twoBottom->SetActive(isChoice);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as closing may clear the model it comes from
void PopView::Answer(Action action) {
  if (m_Model.OkBtnCloseView) CloseSelf();
  action();
}

void PopViewController::StartView(PopInfo popInfo) {
  UIManager::Ins().ShowWindowAsync<PopViewController>(false, {std::move(popInfo)});
}

void PopViewController::StartView(std::string contentText, Action callBack) {
  // The empty left action is what makes this a dialog with one button.
  StartView(std::move(contentText), {}, std::move(callBack));
}

void PopViewController::StartView(std::string contentText, Action leftBtnCallback, Action rightBtnCallBack) {
  StartView(PopInfo{std::move(contentText), std::move(leftBtnCallback), std::move(rightBtnCallBack)});
}

void PopViewController::StartNewLineView(const std::vector<std::string>& contentTextList) {
  std::string text;
  for (const std::string& line : contentTextList) text += line + '\n';
  // Drops the last line break: "a" and "b" give "a\nb". The check is needed because pop_back on an
  // empty string is undefined.
  if (!text.empty()) text.pop_back();
  StartView(std::move(text));
}

void PopViewController::OnEnable(const WindowArgs& args) {
  if (const auto* model = args.Find<PopInfo>(0)) View()->SetView(*model);
}

}  // namespace tarnwick
