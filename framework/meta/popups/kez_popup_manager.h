#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/lifecycle/kez_root_path.h"
#include "framework/core/singletons/kez_scene_singleton_base.h"
#include "framework/meta/popups/kez_popup_base.h"

namespace Kezmo::Popup {

/// Makes pop-ups from the templates in the resources under RootPath, and keeps a register of them.
/// To be seen, it or the pop-up's own parent has to be on a canvas.
class IKezPopupManager : public virtual IO::IKezRootPath {
 public:
  using SourceRef = Runtime::Ref<Runtime::Object>;
  using ParentRef = Runtime::Ref<Runtime::Transform>;

  /// What the manager sits under. Setting another puts the present one on a stack.
  virtual ParentRef Parent() = 0;
  virtual void SetParent(ParentRef value) = 0;
  /// Goes back to the last parent on the stack, or to the root. The one that it leaves is stacked.
  virtual void RevertParent() = 0;

  // Each GetOrAdd gives the oldest registered pop-up of the class that has the source or the
  // parent, or any when neither is given. Else it makes one, and throws Error when no template
  // fits.
  virtual Runtime::Ref<IKezPopup> GetOrAdd(Runtime::Ref<IKezPopup> popup) = 0;
  virtual Runtime::Ref<IKezPopup> GetOrAdd(Runtime::Ref<IKezPopup> popup, ParentRef parent) = 0;

  template <std::derived_from<IKezPopup> T>
  Runtime::Ref<T> GetOrAdd(SourceRef source = nullptr, ParentRef parent = nullptr) {
    return GetOrAdd("", Runtime::TypeOf<T>(), source, parent).template As<T>();
  }

  /// A transform alone is a parent. To make it the source, pass a parent too, if only a false one.
  template <std::derived_from<IKezPopup> T>
  Runtime::Ref<T> GetOrAdd(std::convertible_to<ParentRef> auto&& parent) {
    return GetOrAdd<T>(nullptr, parent);
  }

  // Removing destroys the pop-up's object. What is not registered is left alone.
  virtual void Remove(Runtime::Ref<IKezPopup> popup) = 0;
  virtual void Remove(const std::string& key) = 0;
  virtual void RemoveAll() = 0;

  /// Every T.
  template <std::derived_from<IKezPopup> T>
  void Remove() {
    Remove(Runtime::TypeOf<T>(), std::nullopt);
  }

  /// Every T with that source.
  template <std::derived_from<IKezPopup> T>
  void Remove(SourceRef source) {
    Remove(Runtime::TypeOf<T>(), source);
  }

 protected:
  virtual Runtime::Ref<IKezPopup> GetOrAdd(const std::string& key, const Runtime::TypeInfo& type,
                                           SourceRef source, ParentRef parent) = 0;
  virtual void Remove(const Runtime::TypeInfo& type, std::optional<SourceRef> source) = 0;
};

class KezPopupManager
    : public DesignPatterns::Singleton::KezSceneSingletonBase<IKezPopupManager, KezPopupManager>,
      public virtual IKezPopupManager {
 public:
  using IKezPopupManager::GetOrAdd;
  using IKezPopupManager::Remove;

  std::string RootPath() const override { return rootPath; }
  void SetRootPath(std::string value) override { rootPath = std::move(value); }
  ParentRef Parent() override;
  void SetParent(ParentRef value) override;
  void RevertParent() override;

  Runtime::Ref<IKezPopup> GetOrAdd(Runtime::Ref<IKezPopup> popup) override;
  Runtime::Ref<IKezPopup> GetOrAdd(Runtime::Ref<IKezPopup> popup, ParentRef parent) override;
  void Remove(Runtime::Ref<IKezPopup> popup) override;
  void Remove(const std::string& key) override;
  void RemoveAll() override;

 protected:
  using PopupList = std::vector<Runtime::Ref<IKezPopup>>;

  /// The register, by key.
  virtual const std::map<std::string, Runtime::Ref<IKezPopup>>& Popups() const { return popups; }
  /// The templates, read at the first call.
  virtual const PopupList& PopupPrefabModels();

  /// Whether a registered pop-up answers a request for that source and parent.
  virtual bool CheckPopup(IKezPopup& popup, SourceRef source, ParentRef parent) const;
  /// A copy of the first template that is an `id`, as the manager's child.
  virtual Runtime::Ref<IKezPopup> Create(const Runtime::TypeInfo& id);
  template <std::derived_from<IKezPopup> T>
  Runtime::Ref<IKezPopup> Create() {
    return Create(Runtime::TypeOf<T>());
  }
  Runtime::Ref<IKezPopup> GetOrAdd(const std::string& key, const Runtime::TypeInfo& type,
                                   SourceRef source, ParentRef parent) override;
  void Remove(const Runtime::TypeInfo& type, std::optional<SourceRef> source) override;
  virtual std::string CreateNewKey() const;
  virtual void RemoveInternal(IKezPopup& popup);

 private:
  /// False when there is none.
  Runtime::Ref<IKezPopup> Registered(const std::string& key) const;
  /// Oldest first.
  PopupList Registered(const Runtime::TypeInfo& type) const;

  std::map<std::string, Runtime::Ref<IKezPopup>> popups;
  std::vector<std::string> keysByAge;  ///< Keys are random, so the map's order differs in each run.
  std::vector<ParentRef> parents;
  std::optional<PopupList> popupPrefabModels;
  ParentRef currentParent;
  std::string rootPath = "Prefabs/Presentation/View/Popup";
};

}  // namespace Kezmo::Popup
