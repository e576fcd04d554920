/*
 * Builds object hierarchies from scene and template JSON in two passes, and reads the fields of
 * assets. Drafting makes the objects, applies templates and overrides, and puts each component's
 * fields aside as an assignment. Finish reads those fields once all the objects exist that a path
 * in them may name, then validates the components. Until Finish hands the roots over they belong
 * to the reader, whose destructor releases them, so a fault midway leaves no half-built hierarchy
 * behind.
 */
#include "runtime/world/object_reader.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>
#include <utility>

#include <fmt/core.h>

#include "runtime/base/errors.h"
#include "runtime/world/content_library.h"
#include "runtime/world/layers.h"
#include "runtime/world/world.h"

namespace Runtime {
namespace {

ContentLibrary& Library() { return Run::Get<ContentLibrary>(); }

/// Runs code that knows nothing of files, and gives what it throws a place.
template <class Action>
auto At(const JsonValue& place, Action&& action) {
  try {
    return action();
  } catch (const JsonError&) {
    // It already names a place, usually one further in than `place`, so it passes through
    // unchanged.
    throw;
  } catch (const std::exception& error) {
    place.Fail(error.what());
  }
}

/// The content path in a text such as "@templates/Coin", which has to name a file.
std::string ReferredFile(const JsonValue& json) {
  const std::string& text = json.AsText();
  if (!text.starts_with('@')) json.Fail("a reference to a file starts with \"@\"");
  std::string path = text.substr(1);
  // Has throws an ArgumentError for a path that leaves the content folder; At turns that into a
  // fault at this reference.
  if (!At(json, [&] { return Library().Has(path); })) {
    json.Fail(fmt::format("there is no file {}.json", path));
  }
  return path;
}

/// A component's key: its type, and "#2" and so on for further ones of that type on one object.
struct ComponentKey {
  ComponentKey(std::string_view key, const JsonValue& place) {
    const std::size_t mark = key.find('#');
    // "Light#2" looks up "Light" and then parses 2. Without a "#", the whole key is the type and
    // the number stays 1. "Light#", "Light#0" and "Light#2x" are all refused.
    type = &ContentLibrary::NamedType(key.substr(0, mark), place);
    if (mark == key.npos) return;
    const char* end = key.data() + key.size();
    const auto parsed = std::from_chars(key.data() + mark + 1, end, number);
    if (parsed.ec != std::errc() || parsed.ptr != end || number < 1) {
      place.Fail("expected a number from 1 after \"#\"");
    }
  }

  Component* FindOn(const SceneObject& object) const {
    int count = 0;
    for (Component* component : object.Components()) {
      // Only the exact type counts, so a component of a derived type doesn't shift the numbering.
      if (&component->GetType() == type && ++count == number) return component;
    }
    return nullptr;
  }

  const TypeInfo* type;
  int number = 1;
};

template <class V>
V ValueOf(const JsonValue& json) {
  V value{};
  ReadValue(json, value);
  return value;
}

}  // namespace

ObjectReader::~ObjectReader() {
  for (SceneObject* root : roots) World::Release(*root);
}

void ObjectReader::DraftScene(const JsonValue& scene) {
  for (const auto& [key, value] : scene.Members()) {
    if (key != "objects") value.Fail("a scene has only \"objects\"");
  }
  // The null `top` makes paths that start with "/" begin at the scene's roots.
  for (const JsonValue& node : scene.At("objects").Elements()) Draft(node, nullptr, nullptr);
}

SceneObject& ObjectReader::DraftTemplate(const std::string& path) {
  // The root is owned by `roots` before the template is applied, so it is released if that fails.
  SceneObject& root = *roots.emplace_back(&World::CreateDraft("", nullptr));
  ApplyTemplate(path, root);
  return root;
}

std::vector<SceneObject*> ObjectReader::Finish() {
  for (const Assignment& next : assignments) {
    // ReadReference resolves paths from this component's object, and ReadField uses it to
    // recognise the "enabled" key. The assignments run in the order they were drafted, so later
    // values overwrite those from templates.
    assignment = &next;
    ReadMembers(next.fields, next.component->GetType(), WholeObject(*next.component));
  }

  // Backwards, so that a fault is laid at the last file that had a say in the component.
  std::unordered_set<Component*> validated;
  for (auto last = assignments.rbegin(); last != assignments.rend(); ++last) {
    if (!validated.insert(last->component).second) continue;
    At(last->fields, [&] { last->component->OnValidate(); });
  }
  // Leaves `roots` empty, so the destructor has nothing to release and the objects are now the
  // caller's.
  return std::exchange(roots, {});
}

void ObjectReader::ReadAsset(const JsonValue& json, Asset& asset) {
  for (const auto& [key, value] : json.Members()) {
    // These two keys are not fields; ContentLibrary has dealt with them before this call.
    if (key != "type" && key != "name") ReadField(key, value, asset.GetType(), WholeObject(asset));
  }
  At(json, [&] { asset.OnValidate(); });
}

void ObjectReader::ReadMembers(const JsonValue& json, const TypeInfo& type, void* object) {
  for (const auto& [key, value] : json.Members()) ReadField(key, value, type, object);
}

SceneObject& ObjectReader::Draft(const JsonValue& node, Transform* parent, SceneObject* top) {
  SceneObject& object = World::CreateDraft("Object", parent);
  // Only parentless objects are recorded, as children are reached and released through their root.
  if (!parent) roots.push_back(&object);
  Apply(node, object, top);
  return object;
}

void ObjectReader::Apply(const JsonValue& node, SceneObject& object, SceneObject* top) {
  // The template comes first, wherever its key stands: everything else overrides it.
  if (const auto reference = node.Find("template")) {
    const std::string path = ReferredFile(*reference);
    // openTemplates is the chain being applied at the moment. A template that leads back to itself
    // is caught, while the same one used by two siblings is fine, because it is popped after each
    // use.
    if (std::ranges::count(openTemplates, path) > 0) {
      reference->Fail(fmt::format("the template {} contains itself", path));
    }
    ApplyTemplate(path, object);
  }
  for (const auto& [key, value] : node.Members()) {
    if (key != "template") ApplyKey(key, value, object, top);
  }
}

void ObjectReader::ApplyKey(std::string_view key, const JsonValue& value, SceneObject& object,
                            SceneObject* top) {
  Transform& transform = object.GetTransform();
  if (key == "name") {
    object.SetName(value.AsText());
  } else if (key == "active") {
    object.SetActive(value.AsBool());
  } else if (key == "tag") {
    object.SetTag(value.AsText());
  } else if (key == "layer") {
    At(value, [&] { object.SetLayer(ReadLayer(value)); });
  } else if (key == "position") {
    transform.SetLocalPosition(ValueOf<Vector3>(value));
  } else if (key == "rotation") {
    transform.SetLocalRotation(ValueOf<Quaternion>(value));
  } else if (key == "scale") {
    transform.SetLocalScale(value.IsNumber() ? Vector3(value.AsFloat()) : ValueOf<Vector3>(value));
  } else if (key == "components") {
    for (const auto& [type, fields] : value.Members()) {
      // The fields are only queued. If a template gives a speed of 1 and this node a speed of 2,
      // both assignments stand in that order and 2 wins, while fields that this node leaves out
      // keep the template's values. `top` is stored along with them, so a "/" path means the root
      // of the file it was written in.
      assignments.push_back({fields, &FindOrAddComponent(type, fields, object), top});
    }
  } else if (key == "children") {
    for (const JsonValue& child : value.Elements()) Draft(child, &transform, top);
  } else if (key == "overrides") {
    for (const auto& [path, node] : value.Members()) {
      SceneObject& descendant = Follow(path, &object, node);
      const std::string name = descendant.Name();
      Apply(node, descendant, top);
      // Others refer to it by name, so only the override itself may change that, not its template.
      if (!node.Find("name")) descendant.SetName(name);
    }
  } else {
    value.Fail(fmt::format("an object has no \"{}\"", key));
  }
}

void ObjectReader::ApplyTemplate(const std::string& path, SceneObject& object) {
  const JsonValue node = Library().Json(path);
  openTemplates.push_back(path);
  // The object is its own `top` here: inside a template, "/" starts at the object that the
  // template is applied to, wherever that stands in a scene.
  Apply(node, object, &object);
  openTemplates.pop_back();
  // "templates/Coin" gives "Coin". Without a slash, rfind gives npos, which plus 1 wraps to 0 and
  // keeps the whole path. A "name" in the node that uses the template is applied later and
  // replaces this.
  if (!node.Find("name")) object.SetName(path.substr(path.rfind('/') + 1));
}

Component& ObjectReader::FindOrAddComponent(std::string_view key, const JsonValue& place,
                                            SceneObject& object) {
  const ComponentKey wanted(key, place);
  // A key that matches a component from a template refers to that one, so its fields are
  // overridden and no second component is added.
  if (Component* inherited = wanted.FindOn(object)) return *inherited;
  Component* added = At(place, [&] { return &object.Add(*wanted.type); });
  // "Light#3" on an object with one Light adds a second, finds no third, and fails with the
  // message that there is no Light#2 before it.
  if (wanted.FindOn(object) != added) {
    place.Fail(fmt::format("there is no {}#{} before it", wanted.type->name, wanted.number - 1));
  }
  return *added;
}

void ObjectReader::ReadField(std::string_view name, const JsonValue& json, const TypeInfo& type,
                             void* object) {
  const FieldInfo* field = type.FindField(name);
  if (field && field->isEditorSet && field->read) {
    return At(json, [&] { field->read(json, object, *this); });
  }
  // Any component can start switched off, whatever it describes.
  const bool isComponent = assignment && object == WholeObject(*assignment->component);
  if (isComponent && name == "enabled") return assignment->component->SetEnabled(json.AsBool());
  json.Fail(fmt::format("{} has no field \"{}\"", type.name, name));
}

ObjectHandle ObjectReader::ReadReference(const JsonValue& json, const TypeInfo& wanted,
                                         ObjectHandle /*current*/) {
  if (json.IsObject()) return Library().LoadInline(json, wanted).Handle();
  // An asset has no hierarchy around it, so all its text references go to ResolveFile, which
  // refuses those without an "@".
  if (!assignment || json.AsText().starts_with('@')) return ResolveFile(json, wanted);
  return ResolveInHierarchy(json, wanted);
}

ObjectHandle ObjectReader::ResolveFile(const JsonValue& json, const TypeInfo& wanted) const {
  const std::string path = ReferredFile(json);
  const Ref<Object> loaded = Library().Load(path, wanted);
  if (!loaded) json.Fail(fmt::format("{}.json holds no {}", path, wanted.name));
  return loaded.Handle();
}

ObjectHandle ObjectReader::ResolveInHierarchy(const JsonValue& json, const TypeInfo& wanted) const {
  const std::string_view text = json.AsText();
  const std::size_t colon = text.find(':');
  // In "../Door:Collider#2" the path is "../Door" and the rest is a component key. In ":Light" the
  // path is empty, which means the component's own object.
  const std::string_view path = text.substr(0, colon);
  const SceneObject& object = path.starts_with('/')
                                  ? Follow(path.substr(1), assignment->top, json)
                                  : Follow(path, &assignment->component->GetObject(), json);

  const Object* target = &object;
  if (colon != text.npos) {
    target = ComponentKey(text.substr(colon + 1), json).FindOn(object);
  } else if (!wanted.isInstance(object)) {
    // Without a colon, the path stands for the object itself if that is what the field wants, or
    // else for a component that Find picks by type.
    target = object.Find(wanted).Get();
  }
  // A key after the colon may name a component that exists but doesn't fit the field, so the type
  // is checked here as well.
  if (!target || !wanted.isInstance(*target)) {
    json.Fail(fmt::format("\"{}\" has no such {}", object.Name(), wanted.name));
  }
  return target->GetHandle();
}

SceneObject& ObjectReader::Follow(std::string_view path, SceneObject* from,
                                  const JsonValue& place) const {
  // A null `from` is the scene itself, whose children are the roots.
  while (!path.empty()) {
    const std::string_view name = path.substr(0, path.find('/'));
    // Removes the name and its slash: "a/b" leaves "b". The last part has no slash, and min keeps
    // the cut from running past the end.
    path.remove_prefix(std::min(path.size(), name.size() + 1));
    if (name == ".") continue;
    if (name == "..") {
      if (!from) place.Fail("the path leads out of the scene");
      const Ref<Transform> parent = from->GetTransform().Parent();
      // Going up from a root leads to the scene, from where a further name picks another root. A
      // second ".." fails.
      from = parent ? &parent->GetObject() : nullptr;
      continue;
    }

    SceneObject* match = nullptr;
    const auto consider = [&](SceneObject& candidate) {
      if (candidate.Name() != name) return;
      // Two siblings of the same name are a fault only when a path asks for that name; taking the
      // first would hide the ambiguity.
      if (match) place.Fail(fmt::format("more than one object there is named \"{}\"", name));
      match = &candidate;
    };
    if (from) {
      for (Transform* child : from->GetTransform().Children()) consider(child->GetObject());
    } else {
      for (SceneObject* root : roots) consider(*root);
    }
    if (!match) place.Fail(fmt::format("there is no object \"{}\" there", name));
    from = match;
  }
  // Reached by "/" in a scene, for example, where `top` is null and no name follows. In a template
  // the same text gives the template's root.
  if (!from) place.Fail("the path names the scene, not an object");
  return *from;
}

}  // namespace Runtime
