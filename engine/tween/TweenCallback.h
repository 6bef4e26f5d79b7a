#pragma once
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

/// A tween's completion call. Callables up to kInlineSize bytes live inside the object, so the
/// many short tweens of a busy board start without touching the heap; larger ones are boxed.
/// Move-only. An empty callable (a null function pointer, an empty std::function) stays empty.
class TweenCallback {
 public:
  static constexpr size_t kInlineSize = 64;

  TweenCallback() = default;
  TweenCallback(std::nullptr_t) {}

  template <class F, class D = std::decay_t<F>>
    requires(!std::is_same_v<D, TweenCallback> && std::is_invocable_r_v<void, D&>)
  TweenCallback(F&& f) {  // implicit, so callers pass lambdas as they would to std::function
    if constexpr (std::is_constructible_v<bool, const D&>) {
      if (!static_cast<bool>(f)) return;
    }
    if constexpr (FitsInline<D>()) {
      ::new (static_cast<void*>(storage)) D(std::forward<F>(f));
      ops = &InlineOps<D>::table;
    } else {
      ::new (static_cast<void*>(storage)) D*(new D(std::forward<F>(f)));
      ops = &BoxedOps<D>::table;
    }
  }

  TweenCallback(TweenCallback&& other) noexcept { TakeFrom(other); }
  TweenCallback& operator=(TweenCallback&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  TweenCallback(const TweenCallback&) = delete;
  TweenCallback& operator=(const TweenCallback&) = delete;
  ~TweenCallback() { Reset(); }

  explicit operator bool() const { return ops != nullptr; }
  void operator()() { ops->invoke(storage); }

 private:
  struct Ops {
    void (*invoke)(void* self);
    void (*move)(void* from, void* to);  // constructs at `to`, leaves `from` destroyed
    void (*destroy)(void* self);
  };

  template <class D>
  static constexpr bool FitsInline() {
    return sizeof(D) <= kInlineSize && alignof(D) <= alignof(std::max_align_t) &&
           std::is_nothrow_move_constructible_v<D>;
  }

  template <class D>
  struct InlineOps {
    static D& Get(void* p) { return *std::launder(static_cast<D*>(p)); }
    static void Invoke(void* p) { Get(p)(); }
    static void Move(void* from, void* to) {
      ::new (to) D(std::move(Get(from)));
      Get(from).~D();
    }
    static void Destroy(void* p) { Get(p).~D(); }
    static constexpr Ops table{&Invoke, &Move, &Destroy};
  };

  template <class D>
  struct BoxedOps {
    static D*& Get(void* p) { return *std::launder(static_cast<D**>(p)); }
    static void Invoke(void* p) { (*Get(p))(); }
    static void Move(void* from, void* to) { ::new (to) D*(Get(from)); }
    static void Destroy(void* p) { delete Get(p); }
    static constexpr Ops table{&Invoke, &Move, &Destroy};
  };

  void TakeFrom(TweenCallback& other) noexcept {
    if (!other.ops) return;
    other.ops->move(other.storage, storage);
    ops = other.ops;
    other.ops = nullptr;
  }
  void Reset() {
    if (!ops) return;
    const Ops* was = ops;
    ops = nullptr;
    was->destroy(storage);
  }

  alignas(std::max_align_t) unsigned char storage[kInlineSize];
  const Ops* ops = nullptr;
};
