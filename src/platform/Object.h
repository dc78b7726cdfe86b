#pragma once

#include <memory>

namespace engine {

// Base of everything a Ref can point at. Destruction clears the shared cell that every Ref
// to this object holds, so a Ref never dangles.
class Object {
 public:
  Object() : cell_(std::make_shared<Object*>(this)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *cell_ = nullptr; }

 private:
  template <class T>
  friend class Ref;
  std::shared_ptr<Object*> cell_;
};

// A weak reference to an object or component: reads empty once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target)
      : cell_(target ? static_cast<const Object*>(target)->cell_ : nullptr), ptr_(target) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return cell_ && *cell_ ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  std::shared_ptr<Object*> cell_;
  T* ptr_ = nullptr;
};

}  // namespace engine
