#pragma once

#include "engine/ui/image.h"
#include "framework/prelude.h"

namespace tarnwick::Image_Extension {

// Shows the image at its sprite's own size times `ratio`.
inline void SetNativeScale(Handle<Image> image, float ratio) {
  image->SetNativeSize();
  image->Host().SetLocalScale(ratio);
}

}  // namespace tarnwick::Image_Extension
