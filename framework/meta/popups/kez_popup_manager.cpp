/*
 * Hands out pop-ups, reusing a registered one where it fits the request and otherwise copying a
 * template. The register is a map by key together with a list of the keys by age, and the two have
 * to change together. Lookups by class walk the list, so that the oldest match wins. Apart from
 * that, the manager keeps a stack of parents that it can return to.
 */
#include "framework/meta/popups/kez_popup_manager.h"

#include <algorithm>

#include "runtime/base/errors.h"
#include "runtime/base/guid.h"
#include "runtime/world/assets.h"
#include "runtime/world/world.h"

namespace Kezmo::Popup {

using namespace Runtime;

namespace {

// Throws std::bad_cast for a pop-up that is not also a component.
Component& ComponentOf(IKezPopup& popup) { return dynamic_cast<Component&>(popup); }

}  // namespace

Ref<Transform> KezPopupManager::Parent() {
  if (!currentParent) {
    currentParent = GetTransform().Parent();
    parents.push_back(currentParent);
  }
  return currentParent;
}

void KezPopupManager::SetParent(ParentRef value) {
  if (value) {
    // Asked before currentParent changes, because the first call reads the parent from the
    // transform and stacks it.
    const ParentRef left = Parent();
    if (std::ranges::count(parents, left) == 0) parents.push_back(left);
  }
  currentParent = value;
  GetTransform().SetParent(value);
}

void KezPopupManager::RevertParent() {
  if (parents.empty()) return SetParent(nullptr);
  const ParentRef last = parents.back();
  SetParent(last);
  // Searched for, not popped, since SetParent may have stacked the parent just left on top. Moved
  // from A to B, the stack is [A]; going back makes it [A, B] and then [B], so the next call
  // returns to B.
  parents.erase(std::ranges::find(parents, last));
}

Ref<IKezPopup> KezPopupManager::GetOrAdd(Ref<IKezPopup> popup) { return GetOrAdd(popup, nullptr); }

Ref<IKezPopup> KezPopupManager::GetOrAdd(Ref<IKezPopup> popup, ParentRef parent) {
  // Only the key and class of the given pop-up count, so the result can be another one of its
  // class.
  return GetOrAdd(popup->Key(), ComponentOf(*popup).GetType(), nullptr, parent);
}

Ref<IKezPopup> KezPopupManager::GetOrAdd(const std::string& key, const TypeInfo& type,
                                         SourceRef source, ParentRef parent) {
  if (const Ref<IKezPopup> popup = Registered(key); popup && CheckPopup(*popup, source, parent)) {
    return popup;
  }
  for (const Ref<IKezPopup>& popup : Registered(type)) {
    if (CheckPopup(*popup, source, parent)) return popup;
  }

  const Ref<IKezPopup> popup = Create(type);
  // The key has to be set before the pop-up is registered under it.
  popup->SetKey(CreateNewKey());
  if (source) popup->Source()->SetValue(source);
  if (parent) ComponentOf(*popup).GetTransform().SetParent(parent);
  popups.emplace(popup->Key(), popup);
  keysByAge.push_back(popup->Key());
  return popup;
}

bool KezPopupManager::CheckPopup(IKezPopup& popup, SourceRef source, ParentRef parent) const {
  // When both a source and a parent are given, a match of either is enough.
  return (!source && !parent) || (source && popup.Source()->Value() == source) ||
         (parent && ComponentOf(popup).GetTransform().Parent() == parent);
}

const KezPopupManager::PopupList& KezPopupManager::PopupPrefabModels() {
  // The optional tells "not loaded" from "none found", so even an empty folder is read once. A
  // root path set later has no effect.
  if (!popupPrefabModels) popupPrefabModels = Resources::LoadAll<IKezPopup>(RootPath());
  return *popupPrefabModels;
}

Ref<IKezPopup> KezPopupManager::Create(const TypeInfo& id) {
  for (const Ref<IKezPopup>& model : PopupPrefabModels()) {
    if (!id.isInstance(ComponentOf(*model))) continue;
    const auto copy = World::Spawn(model.As<Component>(), {.parent = GetTransform()});
    if (const Ref<IKezPopup> popup = copy.As<IKezPopup>()) return popup;
    throw Error(
        fmt::format("Couldn't find {0} comp in pop-up with '{1}' id", "IKezPopup", id.fullName));
  }
  throw Error(fmt::format("Couldn't find pop-up with '{0}' id", id.fullName));
}

std::string KezPopupManager::CreateNewKey() const {
  std::string key;
  do {
    key = Guid::New().ToText();
  } while (Popups().contains(key));
  return key;
}

void KezPopupManager::Remove(Ref<IKezPopup> popup) {
  if (Popups().contains(popup->Key())) RemoveInternal(*popup);
}

void KezPopupManager::Remove(const std::string& key) {
  if (const Ref<IKezPopup> popup = Registered(key)) RemoveInternal(*popup);
}

void KezPopupManager::Remove(const TypeInfo& type, std::optional<SourceRef> source) {
  // The list is a copy, so removing entries from the register doesn't disturb the loop.
  for (const Ref<IKezPopup>& popup : Registered(type)) {
    if (!source || popup->Source()->Value() == *source) RemoveInternal(*popup);
  }
}

void KezPopupManager::RemoveAll() {
  for (const auto& [key, popup] : Popups()) {
    // RemoveInternal would erase from the map that this loop is walking, so the register is
    // cleared afterwards.
    if (popup) ComponentOf(*popup).GetObject().Destroy();
  }
  popups.clear();
  keysByAge.clear();
}

void KezPopupManager::RemoveInternal(IKezPopup& popup) {
  ComponentOf(popup).GetObject().Destroy();
  popups.erase(popup.Key());
  std::erase(keysByAge, popup.Key());
}

Ref<IKezPopup> KezPopupManager::Registered(const std::string& key) const {
  const auto entry = Popups().find(key);
  return entry == Popups().end() ? nullptr : entry->second;
}

KezPopupManager::PopupList KezPopupManager::Registered(const TypeInfo& type) const {
  PopupList found;
  for (const std::string& key : keysByAge) {
    // One that was never active is destroyed without a word.
    const Ref<IKezPopup> popup = Registered(key);
    if (popup && type.isInstance(ComponentOf(*popup))) found.push_back(popup);
  }
  return found;
}

}  // namespace Kezmo::Popup
