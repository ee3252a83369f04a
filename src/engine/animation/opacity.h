#pragma once

namespace engine {

class SceneObject;

// The alpha of an object's canvas group or, if it has none, of whatever it draws. With neither it is 1.
float OpacityOf(const SceneObject& object);
void SetOpacity(SceneObject& object, float alpha);

}  // namespace engine
