#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Runtime {

/// Values that are worked out one by one while they are walked. Every walk starts over.
template <class T>
class Sequence {
 public:
  /// Gives the next value of one walk, and nothing at its end.
  using Walk = std::function<std::optional<T>()>;

  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    explicit Iterator(Walk next) : next(std::move(next)), current(this->next()) {}

    const T& operator*() const { return *current; }
    bool operator==(std::default_sentinel_t) const { return !current; }
    void operator++(int) { ++*this; }

    Iterator& operator++() {
      current = next();
      return *this;
    }

   private:
    Walk next;
    std::optional<T> current;
  };

  /// `start` is called at the beginning of each walk.
  explicit Sequence(std::function<Walk()> start) : start(std::move(start)) {}
  Sequence(std::vector<T> values) : Sequence(Gathered([values] { return values; })) {}

  /// The values that `gather` returns at the beginning of each walk.
  static Sequence Gathered(std::function<std::vector<T>()> gather) {
    return Sequence([gather]() -> Walk {
      return [values = gather(), index = std::size_t{0}]() mutable -> std::optional<T> {
        if (index == values.size()) return std::nullopt;
        return values[index++];
      };
    });
  }

  Iterator begin() const { return Iterator(start()); }
  std::default_sentinel_t end() const { return {}; }

  Sequence Filter(std::function<bool(const T&)> passes) const {
    return Sequence([start = start, passes]() -> Walk {
      return [next = start(), passes] {
        std::optional<T> value = next();
        while (value && !passes(*value)) value = next();
        return value;
      };
    });
  }

  template <class Convert, class U = std::remove_cvref_t<std::invoke_result_t<Convert, const T&>>>
  Sequence<U> Map(Convert convert) const {
    return Sequence<U>([start = start, convert]() -> typename Sequence<U>::Walk {
      return [next = start(), convert]() -> std::optional<U> {
        const std::optional<T> value = next();
        if (!value) return std::nullopt;
        return std::invoke(convert, *value);
      };
    });
  }

  std::optional<T> First() const { return start()(); }

  std::vector<T> ToVector() const {
    std::vector<T> values;
    for (const T& value : *this) values.push_back(value);
    return values;
  }

 private:
  std::function<Walk()> start;
};

}  // namespace Runtime
