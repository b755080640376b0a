// A void() call that keeps its captures in place when they fit in four pointers (a
// shared_ptr and an index, a std::function), so the completions a screen chains every
// second allocate nothing; larger captures go on the heap. Copyable, as std::function.
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace sk {

// Holds one callable of any copyable type behind a table of four functions chosen when it is
// built. store_ contains either the callable or a pointer to it on the heap, and ops_ both says
// how to treat those bytes and, when null, marks the object empty. Copies, moves and destruction
// all go through that table.
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  // Leaving out Callback itself keeps a copy from being wrapped as a call inside a call.
  template <class F, class D = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<D, Callback> && std::is_invocable_v<D&>>>
  Callback(F&& f) {
    if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> ||
                  std::is_same_v<D, std::function<void()>>) {
      if (!f) return;  // an empty call stays empty
    }
    if constexpr (kInPlace<D>) {
      ::new (static_cast<void*>(store_)) D(std::forward<F>(f));
    } else {
      *reinterpret_cast<D**>(store_) = new D(std::forward<F>(f));
    }
    ops_ = &kOps<D>;
  }
  Callback(const Callback& o) {
    if (o.ops_) o.ops_->copy(o.store_, store_), ops_ = o.ops_;
  }
  Callback(Callback&& o) noexcept { take(o); }
  Callback& operator=(const Callback& o) {
    // The copy is made first, so if it throws the old call is still there.
    if (this != &o) *this = Callback(o);
    return *this;
  }
  Callback& operator=(Callback&& o) noexcept {
    // The old captures must go before take overwrites their bytes; on a self-move that would
    // destroy the source.
    if (this != &o) reset(), take(o);
    return *this;
  }
  ~Callback() { reset(); }

  explicit operator bool() const { return ops_ != nullptr; }
  // Must not be called while empty.
  void operator()() { ops_->call(store_); }

 private:
  // With 8-byte pointers this is 32 bytes, so a 40-byte capture goes on the heap.
  static constexpr std::size_t kSize = 4 * sizeof(void*);
  template <class D>
  static constexpr bool kInPlace = sizeof(D) <= kSize &&
                                   alignof(D) <= alignof(std::max_align_t) &&
                                   std::is_nothrow_move_constructible_v<D>;

  struct Ops {
    void (*call)(void*);
    void (*copy)(const void*, void*);
    void (*move)(void*, void*);  // into raw storage, leaving the source destroyed
    void (*destroy)(void*);
  };
  template <class D>
  static D& held(void* s) {
    if constexpr (kInPlace<D>) return *std::launder(static_cast<D*>(s));
    else return **static_cast<D**>(s);
  }
  template <class D>
  static constexpr Ops kOps = {
      [](void* s) { held<D>(s)(); },
      [](const void* from, void* to) {
        const D& f = held<D>(const_cast<void*>(from));
        if constexpr (kInPlace<D>) ::new (to) D(f);
        else *static_cast<D**>(to) = new D(f);
      },
      [](void* from, void* to) {
        // A heap callable only changes owner: its pointer is copied and nothing is allocated.
        if constexpr (kInPlace<D>) {
          ::new (to) D(std::move(held<D>(from)));
          held<D>(from).~D();
        } else {
          *static_cast<D**>(to) = *static_cast<D**>(from);
        }
      },
      [](void* s) {
        if constexpr (kInPlace<D>) held<D>(s).~D();
        else delete *static_cast<D**>(s);
      },
  };

  // Expects this object to be empty, and leaves o empty.
  void take(Callback& o) noexcept {
    if (!o.ops_) return;
    o.ops_->move(o.store_, store_);
    ops_ = std::exchange(o.ops_, nullptr);
  }
  void reset() {
    // ops_ is cleared first, so a capture's destructor that comes back here finds nothing left to
    // destroy.
    if (ops_) std::exchange(ops_, nullptr)->destroy(store_);
  }

  alignas(std::max_align_t) unsigned char store_[kSize];
  const Ops* ops_ = nullptr;
};

}  // namespace sk
