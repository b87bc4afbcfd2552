#pragma once

#include <stdexcept>

#include "engine/ui/canvas_element.h"

namespace tuppence {

// A piece of interface that is being built, known by its main component:
//
//   popup.costText = AddText(panel, "Cost", "250", TextLook::kNumber).Pin(Anchor::kBottom, 0, 90).Size(300,
//   80);
//
// It serves as the parent of further pieces, and converts to a Handle of its object or of any component on
// it.
template <class T>
class Element {
 public:
  explicit Element(T& component) : component_(&component) {}

  T* operator->() const { return component_; }
  T& operator*() const { return *component_; }
  SceneObject& object() const { return component_->object(); }
  RectTransform& rect() const { return RectTransform::Of(object()); }

  operator SceneObject&() const { return object(); }
  template <class U>
  operator Handle<U>() const {
    if constexpr (std::is_same_v<U, SceneObject>) {
      return object();
    } else {
      return Required(object().template Get<U>());
    }
  }

  // The first U on the object or below it, such as the Text of a button.
  template <class U>
  Element<U> Inner() const {
    return Element<U>(Required(object().template GetInChildren<U>()));
  }
  template <class U, class... Args>
  U& Add(Args&&... args) const {
    return object().template Add<U>(std::forward<Args>(args)...);
  }

  // The piece's centre, from the parent's centre, or from the point of the parent that it is pinned to.
  Element At(float x, float y) const { return With(rect().SetAnchoredPosition({x, y})); }
  Element Pin(Vec2 anchor, float x = 0, float y = 0) const { return With(rect().SetAnchor(anchor)).At(x, y); }
  Element Pivot(Vec2 pivot) const { return With(rect().SetPivot(pivot)); }
  Element Size(float width, float height) const { return With(rect().SetSizeDelta({width, height})); }
  Element Size(float side) const { return Size(side, side); }
  // Fills the parent, less margins.
  Element Stretch(float x = 0, float y = 0) const { return With(rect().Stretch({x, y})); }
  Element Inset(float left, float top, float right, float bottom) const {
    Stretch((left + right) / 2, (top + bottom) / 2);
    return With(
        rect().SetAnchoredPosition(rect().anchoredPosition() + Vec2(left - right, bottom - top) / 2.f));
  }

  // Anticlockwise.
  Element Turn(float degrees) const { return With(object().SetLocalRotation(Euler(0, 0, degrees))); }
  Element Scale(float scale) const { return With(object().SetLocalScale(scale)); }
  Element Tint(Color color) const { return With(Required(object().template Get<Graphic>()).color = color); }
  // Presses on it go no further back.
  Element Blocking() const { return With(Required(object().template Get<Graphic>()).raycastTarget = true); }
  Element Hidden() const {
    object().SetActive(false);
    return *this;
  }

  // Of a button: `handler` is a method of `owner`, or anything callable.
  template <class Owner, class Handler>
  Element OnClick(Owner& owner, Handler handler) const {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      component_->Clicked.Subscribe(owner, [&owner, handler] { (owner.*handler)(); });
    } else {
      component_->Clicked.Subscribe(owner, std::move(handler));
    }
    return *this;
  }

 private:
  template <class Done>
  Element With(const Done&) const {
    return *this;
  }

  template <class U>
  U& Required(U* component) const {
    if (!component) throw std::logic_error("'" + object().name + "' lacks a component that is asked of it");
    return *component;
  }

  T* component_;
};

}  // namespace tuppence
