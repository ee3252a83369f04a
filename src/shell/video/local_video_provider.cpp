/*
 * Loads the film's template and wraps it as a rewarded video. Each Show makes a new instance under
 * the window root canvas and passes the listener to its LocalVideo, which reports the rest.
 */
#include "shell/video/local_video_provider.h"

#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "shell/video/local_video.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

constexpr const char* kFilm = "Prefab/UI/LocalVideo";
constexpr int kNoFilm = 1;

class Film : public RewardVideo {
 public:
  explicit Film(TemplatePtr film) : _film(std::move(film)) {}

  // It is no window, so that nothing the game does with its windows can end it.
  void Show(std::shared_ptr<VideoShowListener> listener) override {
    const ObjectHandle root = _film->Instantiate(UIManager::Ins().WinRootCanvas()->Host());
    const Handle<LocalVideo> video = root->Get<LocalVideo>();
    if (video) return video->Play(std::move(listener));
    // Without the component nothing would ever report an end, so the instance is removed and the
    // listener hears of an error instead.
    root->Destroy();
    listener->OnVideoError();
  }

 private:
  TemplatePtr _film;
};

}  // namespace

void LocalVideoProvider::Load(const VideoSlot&, std::shared_ptr<VideoLoadListener> listener) {
  // The lambda shares ownership of the listener, which keeps it alive until the template arrives.
  Assets().LoadAsync<Template>(kFilm, {this, [listener](const TemplatePtr& film) {
                                         if (!film) return listener->OnError(kNoFilm, "the film is missing");
                                         listener->OnRewardVideoAdLoad(std::make_shared<Film>(film));
                                       }});
}

}  // namespace tarnwick
