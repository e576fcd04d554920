#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "runtime/navigation/navigation.h"
#include "runtime/world/scene_object.h"

namespace Kezmo::AI::Extensions {

/// Each item of `Source` that is near a navigation mesh, with its nearest point there. The items
/// are points, or Refs to scene objects or components. One is read and sampled only when a walk
/// asks for it, and each walk starts over. The sequence must outlive its walks.
template <std::ranges::view Source>
class SampleSequence : public std::ranges::view_interface<SampleSequence<Source>> {
 public:
  using Item = std::ranges::range_value_t<Source>;
  using Sample = std::pair<Item, Runtime::NavigationHit>;

  class Walk {
   public:
    using value_type = Sample;
    using difference_type = std::ptrdiff_t;

    explicit Walk(SampleSequence& sequence)
        : sequence(&sequence), cursor(std::ranges::begin(sequence.source)) {
      if (sequence.origin) OrderAround(*sequence.origin);
    }

    const Sample& operator*() const { return Current().value(); }
    const Sample* operator->() const { return &**this; }
    bool operator==(std::default_sentinel_t /*end*/) const { return !Current(); }

    Walk& operator++() {
      Current();
      current.reset();
      return *this;
    }
    void operator++(int) { ++*this; }

   private:
    using Ranked = std::pair<float, Item>;

    void OrderAround(Runtime::Vector3 origin) {
      while (const std::optional<Item> item = ReadSource()) {
        ranked.emplace_back(glm::distance(origin, PositionOf(*item)), *item);
      }
      // What is nowhere has no sample, and its distance would spoil the order of the rest.
      std::erase_if(ranked, [](const Ranked& each) { return glm::isnan(each.first); });
      std::ranges::stable_sort(ranked, {}, &Ranked::first);
    }

    std::optional<Item> ReadSource() const {
      const auto last = std::ranges::end(sequence->source);
      if (std::exchange(hasRead, true) && cursor != last) ++cursor;
      return cursor == last ? std::nullopt : std::optional<Item>(*cursor);
    }

    const std::optional<Sample>& Current() const {
      while (!current) {
        const std::optional<Item> item =
            nextRank < ranked.size() ? ranked[nextRank++].second : ReadSource();
        if (!item) break;
        const auto hit = Runtime::Navigation::NearestPoint(PositionOf(*item), sequence->maxDistance,
                                                           sequence->areaMask);
        if (hit) current.emplace(*item, *hit);
      }
      return current;
    }

    // Stepping on only drops the sample; the next is taken when somebody looks.
    SampleSequence* sequence;
    mutable std::ranges::iterator_t<Source> cursor;
    mutable bool hasRead = false;
    std::vector<Ranked> ranked;
    mutable std::size_t nextRank = 0;
    mutable std::optional<Sample> current;
  };

  /// With an `origin`, a walk begins by ordering all items by their distance from it.
  SampleSequence(Source source, std::optional<Runtime::Vector3> origin, float maxDistance,
                 int areaMask)
      : source(std::move(source)), origin(origin), maxDistance(maxDistance), areaMask(areaMask) {}

  Walk begin() { return Walk(*this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  static Runtime::Vector3 PositionOf(const Item& item) {
    if constexpr (std::same_as<Item, Runtime::Vector3>) {
      return item;
    } else {
      return item->GetTransform().Position();
    }
  }

  Source source;
  std::optional<Runtime::Vector3> origin;
  float maxDistance;
  int areaMask;
};

}  // namespace Kezmo::AI::Extensions
