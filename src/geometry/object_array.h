#pragma once
// The list family's common base. Lists hold their items through pointers in a fixed
// order; a pointer to an item stays valid while the item is in its list.
//
// Ownership: a CObectArray owns its items. Removing or deleting an entry, clearing
// the list and destroying it free the items; Take and Extract hand an item over to
// the caller instead. A list that only refers to items owned elsewhere (a search
// result sharing the corners of a contour) is a CRefArray, which frees nothing.

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quodrel {

// An index outside 0..Count-1.
class EListError : public std::out_of_range {
 public:
  explicit EListError(int index)
      : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")"), index_(index) {}
  int Index() const { return index_; }

 private:
  int index_;
};

namespace detail {

template <class T, bool Owning>
class PointerList {
 public:
  using value_type = T*;
  using iterator = typename std::vector<T*>::iterator;
  using const_iterator = typename std::vector<T*>::const_iterator;

  PointerList() = default;
  PointerList(const PointerList&) = delete;
  PointerList& operator=(const PointerList&) = delete;
  PointerList(PointerList&& other) noexcept : items_(std::move(other.items_)) { other.items_.clear(); }
  PointerList& operator=(PointerList&& other) noexcept {
    if (this != &other) {
      FreeAllItems();
      items_ = std::move(other.items_);
      other.items_.clear();
    }
    return *this;
  }
  ~PointerList() { FreeAllItems(); }

  int GetCount() const { return static_cast<int>(items_.size()); }
  int Count() const { return GetCount(); }
  bool IsEmpty() const { return items_.empty(); }

  // Item i; an index outside 0..Count-1 throws EListError.
  T* GetItem(int i) const {
    if (i < 0 || i >= GetCount()) throw EListError(i);
    return items_[static_cast<size_t>(i)];
  }
  T* operator[](int i) const { return GetItem(i); }
  T* First() const { return GetItem(0); }
  T* Last() const { return GetItem(GetCount() - 1); }

  // Appends; an owning list takes the item over. Returns the new index.
  int Add(T* item) {
    items_.push_back(item);
    return GetCount() - 1;
  }
  int Add(std::unique_ptr<T> item) { return Add(item.release()); }

  // Inserts at i (0..Count).
  void Insert(int i, T* item) {
    if (i < 0 || i > GetCount()) throw EListError(i);
    items_.insert(items_.begin() + i, item);
  }
  void Insert(int i, std::unique_ptr<T> item) {
    Insert(i, item.get());
    item.release();
  }

  // Moves the item at from to index to.
  void Move(int from, int to) {
    T* item = GetItem(from);
    if (to < 0 || to >= GetCount()) throw EListError(to);
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, item);
  }

  void Exchange(int i, int j) {
    std::swap(items_.at(static_cast<size_t>(Check(i))), items_.at(static_cast<size_t>(Check(j))));
  }

  int IndexOf(const T* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
  }
  bool Contains(const T* item) const { return IndexOf(item) >= 0; }

  // Takes the entry of item out of the list (an owning list frees it); returns its
  // former index, -1 when absent.
  int Remove(T* item) {
    const int i = IndexOf(item);
    if (i >= 0) Delete(i);
    return i;
  }

  // Takes entry i out of the list (an owning list frees it). An index at or beyond
  // Count does nothing; a negative index throws EListError.
  void Delete(int i) {
    if (i < 0) throw EListError(i);
    if (i >= GetCount()) return;
    T* item = items_[static_cast<size_t>(i)];
    items_.erase(items_.begin() + i);
    if constexpr (Owning) delete item;
  }

  // Takes entry i out of the list without freeing it; the caller owns it.
  std::unique_ptr<T> Take(int i) {
    T* item = GetItem(i);
    items_.erase(items_.begin() + i);
    return std::unique_ptr<T>(item);
  }
  std::unique_ptr<T> Extract(T* item) {
    const int i = IndexOf(item);
    return i < 0 ? nullptr : Take(i);
  }

  // Empties the list (an owning list frees every item).
  void Clear() {
    FreeAllItems();
    items_.clear();
  }
  // Frees every item and empties the list.
  void FreeItems() { Clear(); }

  void Reserve(int n) { items_.reserve(static_cast<size_t>(n)); }

  // Stable sort by a "less" predicate on item pointers.
  template <class Less>
  void Sort(Less less) {
    std::stable_sort(items_.begin(), items_.end(), less);
  }

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

  // Raw access for algorithms that reorder entries (the list keeps ownership).
  std::vector<T*>& Entries() { return items_; }
  const std::vector<T*>& Entries() const { return items_; }

 private:
  int Check(int i) const {
    if (i < 0 || i >= GetCount()) throw EListError(i);
    return i;
  }
  void FreeAllItems() {
    if constexpr (Owning) {
      for (T* item : items_) delete item;
    }
  }

  std::vector<T*> items_;
};

}  // namespace detail

// A list that owns its items.
template <class T>
using CObectArray = detail::PointerList<T, true>;

// A list of items owned elsewhere; destroying or clearing it frees nothing.
template <class T>
using CRefArray = detail::PointerList<T, false>;

}  // namespace quodrel
