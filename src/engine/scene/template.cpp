/*
 * Builds trees of scene objects from JSON and copies them into the scene. TemplateBuilder makes
 * objects and components in a first pass and fills in the components' fields in a second. Its
 * trees are not linked to the scene, so their components sleep until Enter or EnterChildren links
 * them and spreads the active flags. A Template reads its prototype once; instances and whole
 * scenes are copies of it.
 */
#include "engine/scene/template.h"

#include <fmt/format.h>

#include <map>

#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace engine {

REGISTER_ASSET(Template, "Prefab/");
REGISTER_ASSET(Template, "Scenes/");

namespace {

Rect ReadAnchors(const Json& json) {
  // Each preset gives the lower left and upper right anchor. Equal corners pin the object to a
  // point; "stretch-top" spans the upper edge.
  static const std::map<std::string, Rect> kPresets = {
      {"center", {{.5, .5}, {.5, .5}}},  {"stretch", {{0, 0}, {1, 1}}},
      {"top", {{.5, 1}, {.5, 1}}},       {"stretch-top", {{0, 1}, {1, 1}}},
      {"bottom", {{.5, 0}, {.5, 0}}},    {"stretch-bottom", {{0, 0}, {1, 0}}},
      {"left", {{0, .5}, {0, .5}}},      {"stretch-left", {{0, 0}, {0, 1}}},
      {"right", {{1, .5}, {1, .5}}},     {"stretch-right", {{1, 0}, {1, 1}}},
      {"top-left", {{0, 1}, {0, 1}}},    {"stretch-x", {{0, .5}, {1, .5}}},
      {"top-right", {{1, 1}, {1, 1}}},   {"stretch-y", {{.5, 0}, {.5, 1}}},
      {"bottom-left", {{0, 0}, {0, 0}}}, {"bottom-right", {{1, 0}, {1, 0}}}};
  // In the order left, bottom, right, top.
  if (json.IsArray()) return {{json[0].Float(), json[1].Float()}, {json[2].Float(), json[3].Float()}};
  const auto preset = kPresets.find(json.String());
  if (preset == kPresets.end()) throw ContentError(fmt::format("there is no anchor \"{}\"", json.String()));
  return preset->second;
}

void Inset(SceneObject& object, const Insets& inset) {
  const Vec2 low{inset.left, inset.bottom};
  const Vec2 high{inset.right, inset.top};
  object.SetAnchors({0, 0}, {1, 1});
  object.SetSizeDelta(-low - high);
  // With left 10, right 20 and pivot 0.5, sizeDelta is -30 and the position 10 - 15 = -5: in a
  // parent 100 wide the object reaches from 10 to 80. The pivot counts as it stands now; one set
  // later shifts the rectangle.
  object.SetAnchoredPosition(low + object.SizeDelta() * object.Layout().pivot);
}

template <class T>
T Value(const Json& json) {
  T value{};
  ReadValue(json, value);
  return value;
}

// "Image#2" becomes "Image", so one JSON object can hold several members of the same name. A key
// without '#' stays whole.
std::string WithoutSuffix(const std::string& key) { return key.substr(0, key.find('#')); }

bool IsChildKey(const std::string& key) { return key.starts_with('/'); }

// An empty key is no component either, as key[0] is then the terminating zero.
bool IsComponentKey(const std::string& key) { return key[0] >= 'A' && key[0] <= 'Z'; }

template <class Function>
void AtPlace(const Json& owner, const Json& member, Function read) {
  try {
    read();
  } catch (const ContentError& error) {
    // An error that already begins with the member's place passes unchanged instead of getting a
    // second prefix. The test for an empty place is needed because every text starts with an empty
    // one.
    if (!member.Place().empty() && std::string_view(error.what()).starts_with(member.Place())) throw;
    throw ContentError(fmt::format("{}: {}: {}", owner.Place(), member.Key(), error.what()));
  }
}

}  // namespace

// Makes trees of objects outside the scene, from content or from another tree. Fields are filled in only once
// the whole tree stands, because they may refer to any part of it.
class TemplateBuilder {
 public:
  static std::unique_ptr<SceneObject> Read(const Json& json, const std::string& name) {
    TemplateBuilder builder;
    // Owns the tree while it grows. Children and components are attached as soon as they are made,
    // so an error on the way frees them all.
    std::unique_ptr<SceneObject> root(new SceneObject(name));
    builder.ReadObject(json, *root);
    for (const auto& [component, owner, fields] : builder._unread) {
      AtPlace(*owner, *fields, [&, &component = component, &fields = fields] {
        // A component written as null keeps its defaults.
        if (!fields->IsNull()) Fields::Read(*fields, *component, component->_host);
      });
    }
    return root;
  }

  static std::unique_ptr<SceneObject> Copy(const SceneObject& source) {
    TemplateBuilder builder;
    std::unique_ptr<SceneObject> root(new SceneObject(source.name));
    builder.CopyObject(source, *root);
    for (const auto& [original, copy] : builder._uncopied) Fields::Copy(*original, *copy, builder._copies);
    return root;
  }

  static ObjectHandle Enter(std::unique_ptr<SceneObject> tree, ObjectHandle parent) {
    tree->Link(parent.IsSet() ? &*parent : nullptr);
    // From here on the parent or the scene owns the tree.
    SceneObject* object = tree.release();
    object->Settle();
    return object;
  }

  // All of them are in the scene before the first one wakes, so that they can find each other.
  static void EnterChildren(std::unique_ptr<SceneObject> tree) {
    std::vector<Component*> components;
    // Emptying the list keeps the discarded root, which is freed on return, from deleting the
    // children that the scene now owns.
    for (SceneObject* object : std::exchange(tree->_children, {})) {
      object->Link(nullptr);
      // Sets flags and gathers the components that turn active, but runs no hook. Settle would
      // wake each object before the next one is linked.
      object->SpreadActive(components);
    }
    CurrentScene().NoteStructureChanged();
    for (Component* component : components) component->SyncRunning();
  }

 private:
  struct Unread {
    Component* component;
    const Json* owner;
    const Json* fields;
  };

  static SceneObject& AddChild(SceneObject& parent, std::string name) {
    auto* child = new SceneObject(std::move(name));
    // Only a starting value, which the child's own "layer" or the copied one replaces.
    child->layer = parent.layer;
    child->Link(&parent);
    return *child;
  }

  static void ReadProperty(const Json& json, SceneObject& object) {
    const std::string& key = json.Key();
    if (key == "pos") return object.SetAnchoredPosition(Value<Vec2>(json));
    if (key == "rotation") return object.SetLocalRotation(json.Float());
    if (key == "scale") return object.SetLocalScale(Value<Vec2>(json));
    if (key == "size") return object.SetSizeDelta(Value<Vec2>(json));
    if (key == "pivot") return object.SetPivot(Value<Vec2>(json));
    if (key == "inset") return Inset(object, Value<Insets>(json));
    // Sets the bare flag, since SetActive would report a change to the scene, to which this tree
    // does not belong yet. SpreadActive takes it into account on entry.
    if (key == "active") return ReadValue(json, object._active);
    if (key == "tag") return ReadValue(json, object.tag);
    if (key == "layer") {
      object.layer = LayerNamed(json.String());
    } else if (key == "anchor") {
      const Rect anchors = ReadAnchors(json);
      object.SetAnchors(anchors.min, anchors.max);
    } else {
      throw ContentError("an object has no such property");
    }
  }

  void ReadObject(const Json& json, SceneObject& object) {
    for (const Json& member : json.Items()) {
      if (IsChildKey(member.Key())) continue;
      AtPlace(json, member, [&] {
        if (!IsComponentKey(member.Key())) return ReadProperty(member, object);
        const auto* type = Registry<const ComponentType*>::Find(WithoutSuffix(member.Key()));
        if (!type) throw ContentError("there is no such component");
        // The pointers lead into the JSON, which has to outlive the builder's second pass.
        _unread.push_back({&object.Attach(**type), &json, &member});
      });
    }
    // Children come after all other members, so that they inherit the layer wherever the parent's
    // JSON names it.
    for (const Json& member : json.Items()) {
      if (IsChildKey(member.Key()))
        ReadObject(member, AddChild(object, WithoutSuffix(member.Key().substr(1))));
    }
  }

  // Writes the pose fields directly: a new object is stale from the start and needs no Invalidate.
  // Each object and component is entered in `_copies`, by which Fields::Copy can turn references
  // within the tree to their copies.
  void CopyObject(const SceneObject& source, SceneObject& copy) {
    _copies[&source] = &copy;
    copy.tag = source.tag;
    copy.layer = source.layer;
    copy._position = source._position;
    copy._rotation = source._rotation;
    copy._scale = source._scale;
    copy._rect = source._rect;
    copy._active = source._active;
    for (Component* original : source._components) {
      Component& component = copy.Attach(*original->_type);
      // Set while the copy sleeps, so a disabled component is already marked as such when its tree
      // enters the scene.
      component._enabled = original->_enabled;
      _copies[original] = &component;
      _uncopied.emplace_back(original, &component);
    }
    for (const SceneObject* child : source._children) CopyObject(*child, AddChild(copy, child->name));
  }

  std::vector<Unread> _unread;
  std::vector<std::pair<Component*, Component*>> _uncopied;
  Fields::Copies _copies;
};

ObjectHandle SceneObject::Clone(ObjectHandle parent) const {
  return TemplateBuilder::Enter(TemplateBuilder::Copy(*this), parent);
}

AssetPtr<Template> Template::Load(const std::string& path) {
  // "Prefab/Ui/Button" is named "Button". Without a slash, npos + 1 is 0 and the whole path is the
  // name.
  return std::make_shared<Template>(Assets().ReadJson(path), path.substr(path.rfind('/') + 1));
}

Template::Template(const Json& json, const std::string& name)
    : _prototype(TemplateBuilder::Read(json, name)) {}

// The root of the copy is dropped together with its own components, which therefore never run.
void Template::InstantiateChildren() const {
  TemplateBuilder::EnterChildren(TemplateBuilder::Copy(*_prototype));
}

}  // namespace engine
