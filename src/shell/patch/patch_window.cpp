/*
 * Turns the messages of the content update into a tip, a slider and message boxes, and sends the
 * answers back as messages. PatchWindow finds its widgets when it wakes and then subscribes to
 * Reports; a failure opens a box whose button sends the matching message from Answers. The
 * handlers only set a target for the slider, which OnUpdate moves a little each frame. Boxes are
 * cloned from a hidden template and used again once closed, so several can be open together.
 */
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "shell/patch/patch_event_define.h"

namespace tarnwick {
namespace {

using Reports = PatchEventDefine;
using Answers = PatchUserEventDefine;

// Counts a megabyte as 2^20 bytes, so 1572864 bytes give 1.5.
std::string Megabytes(int64_t bytes) {
  constexpr float kMegabyte = 1 << 20;
  return ToString(static_cast<float>(bytes) / kMegabyte, "f1");
}

// One copy of the window's message box.
class MessageBox : public Object {
 public:
  explicit MessageBox(ObjectHandle clone)
      : m_CloneObject(clone), m_Content(clone->Require<Text>("txt_content")) {
    clone->Require<Button>("btn_ok")->onClick.Add({this, &MessageBox::OnOk});
  }

  bool ActiveSelf() const { return m_CloneObject->IsActive(); }

  void Show(const std::string& content, Action ok) {
    m_Content->SetText(content);
    m_ClickOk = std::move(ok);
    m_CloneObject->SetActive(true);
    m_CloneObject->SetAsLastSibling();
  }

 private:
  // The box stays taken while its action runs, so a step that fails again at once gets another.
  void OnOk() {
    // The action leaves the member before it runs, so the box does not hold on to it afterwards.
    // Hiding must come after the call: a box that was hidden first could be filled again by its
    // own action, and the next two lines would then wipe the new message.
    std::exchange(m_ClickOk, {})();
    m_Content->SetText("");
    m_CloneObject->SetActive(false);
  }

  ObjectHandle m_CloneObject;
  Handle<Text> m_Content;
  Action m_ClickOk;
};

// Shows how the content update is getting on, and offers another try at whatever fails. It comes before the
// tables, so it speaks English.
class PatchWindow : public Component {
 public:
  void OnWake() override;
  void OnUpdate() override;
  void OnDestroy() override { m_EventGroup.RemoveAllListeners(); }

 private:
  // Ties one failure message to one answer. The lambda copies the pointer and not the text, so
  // content must live as long as the subscription, as the literals given by Listen do.
  template <class Failure, class Retry>
  void OfferRetry(const char* content) {
    m_EventGroup.Listen<Failure>(this, [=, this] {
      ShowMessageBox(content, {this, Retry::SendEventMessage});
    });
  }
  void Listen();
  void OnStatesChange(const Reports::PatchStatesChange& message);
  void OnFoundUpdateFiles();
  void OnProgress(const Reports::DownloadProgressUpdate& message);
  void OnDownloadFailed(const Reports::WebFileDownloadFailed& message);
  void ShowMessageBox(const std::string& content, Action ok);
  void FitBackground();

  EventGroup m_EventGroup;
  std::vector<Owned<MessageBox>> m_MsgBoxList;
  ObjectHandle m_MessageBoxObj;
  Handle<Slider> m_Slider;
  Handle<Text> m_Tips;
  float m_TargetSliderValue = 0;
  ObjectHandle m_Bg;
  Vec2 m_BgOriginalSize;
};

void PatchWindow::OnWake() {
  m_Slider = Host().Require<Slider>("UIWindow/Slider");
  m_Tips = Host().Require<Text>("UIWindow/Slider/Text");
  m_Bg = Host().Require("UIWindow/Bg");
  m_MessageBoxObj = Host().Require("UIWindow/MessageBox");
  // Taken before the first FitBackground, which overwrites the size; later fits start from this
  // one.
  m_BgOriginalSize = m_Bg->Size();
  FitBackground();
  m_Tips->SetText("Initializing the game world !");
  m_MessageBoxObj->SetActive(false);
  m_Slider->SetValue(0);
  // Comes last, so that no handler runs before the widgets it uses have been found.
  Listen();
}

void PatchWindow::Listen() {
  m_EventGroup.Listen<Reports::PatchStatesChange>(this, &PatchWindow::OnStatesChange);
  m_EventGroup.Listen<Reports::FoundUpdateFiles>(this, &PatchWindow::OnFoundUpdateFiles);
  m_EventGroup.Listen<Reports::DownloadProgressUpdate>(this, &PatchWindow::OnProgress);
  m_EventGroup.Listen<Reports::WebFileDownloadFailed>(this, &PatchWindow::OnDownloadFailed);
  OfferRetry<Reports::InitializeFailed, Answers::UserTryInitialize>("Failed to initialize package !");
  OfferRetry<Reports::PackageVersionUpdateFailed, Answers::UserTryUpdatePackageVersion>(
      "Failed to update static version, please check the network status.");
  OfferRetry<Reports::PatchManifestUpdateFailed, Answers::UserTryUpdatePatchManifest>(
      "Failed to update patch manifest, please check the network status.");
}

void PatchWindow::OnUpdate() {
  FitBackground();
  // Covers the fraction Delta of the distance that is left: from 0 towards 1, frames of 0.02 s
  // give 0.02 and then 0.0396. The clamp keeps a frame of more than a second from overshooting.
  m_Slider->SetValue(Lerp(m_Slider->Value(), m_TargetSliderValue, Clamp01(Time::Delta())));
}

void PatchWindow::FitBackground() {
  const Vec2 parent = m_Bg->Parent()->Size();
  // A size of zero would mean a division by zero or a picture shrunk to nothing, so the last fit
  // stays.
  if (std::min({parent.x, parent.y, m_BgOriginalSize.x, m_BgOriginalSize.y}) <= 0) return;
  const Vec2 ratios = parent / m_BgOriginalSize;
  // The larger ratio covers the whole parent and keeps the proportions, with the excess hanging
  // over. A picture of 1000x2000 in a parent of 1080x1920 has the ratios 1.08 and 0.96 and becomes
  // 1080x2160.
  m_Bg->SetSize(m_BgOriginalSize * std::max(ratios.x, ratios.y));
  m_Bg->SetAnchoredPosition({});
  m_Bg->SetLocalScale(1);
}

void PatchWindow::OnStatesChange(const Reports::PatchStatesChange& message) {
  m_Tips->SetText(message.Tips);
  m_TargetSliderValue = 1;
}

// The download is accepted here at once, without a box.
void PatchWindow::OnFoundUpdateFiles() {
  m_TargetSliderValue = 1;
  Answers::UserBeginDownloadWebFiles::SendEventMessage();
}

void PatchWindow::OnProgress(const Reports::DownloadProgressUpdate& message) {
  m_Tips->SetText(Format("{0}/{1} {2}MB/{3}MB", message.CurrentDownloadCount, message.TotalDownloadCount,
                         Megabytes(message.CurrentDownloadSizeBytes),
                         Megabytes(message.TotalDownloadSizeBytes)));
}

void PatchWindow::OnDownloadFailed(const Reports::WebFileDownloadFailed& message) {
  ShowMessageBox("Failed to download file : " + message.FileName,
                 {this, Answers::UserTryDownloadWebFiles::SendEventMessage});
}

void PatchWindow::ShowMessageBox(const std::string& content, Action ok) {
  auto box = std::ranges::find_if_not(m_MsgBoxList, &MessageBox::ActiveSelf);
  if (box == m_MsgBoxList.end()) {
    // The insertion may move the vector's storage, so box is taken anew from its result.
    box = m_MsgBoxList.insert(box, MakeOwned<MessageBox>(m_MessageBoxObj->Clone(m_MessageBoxObj->Parent())));
  }
  (*box)->Show(content, std::move(ok));
}

}  // namespace

REGISTER_COMPONENT(PatchWindow);

}  // namespace tarnwick
