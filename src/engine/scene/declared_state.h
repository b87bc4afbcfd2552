#pragma once

#include <exception>
#include <type_traits>
#include <typeinfo>

namespace tuppence {

// State that is read and written through a pair of methods.
template <class Getter, class Setter>
struct Property {
  Getter get;
  Setter set;
};
template <class Getter, class Setter>
Property(Getter, Setter) -> Property<Getter, Setter>;

// A component whose state can be copied, because it lists it:
//
//   void CopyStateFrom(const DeclaresState& other) override {
//     CopyDeclared(*this, other, &Lamp::color, Property{&Lamp::isOn, &Lamp::SetOn});
//   }
class DeclaresState {
 public:
  // `other` is of exactly this type.
  virtual void CopyStateFrom(const DeclaresState& other) = 0;

 protected:
  ~DeclaresState() = default;

  // Properties go first, then fields. A subclass does not inherit the list.
  template <class Self, class... Members>
  static void CopyDeclared(Self& self, const DeclaresState& other, Members... members) {
    if (typeid(self) != typeid(Self)) return;
    const auto& source = static_cast<const Self&>(other);
    (CopyIfProperty(self, source, members), ...);
    (CopyIfField(self, source, members), ...);
  }

 private:
  template <class Self, class Member>
  static void CopyIfProperty(Self& self, const Self& source, Member member) {
    if constexpr (!std::is_member_object_pointer_v<Member>) {
      try {
        (self.*member.set)((source.*member.get)());
      } catch (const std::exception&) {
        // A property may refuse in the component's present state; the others are still worth having.
      }
    }
  }

  template <class Self, class Member>
  static void CopyIfField(Self& self, const Self& source, Member member) {
    if constexpr (std::is_member_object_pointer_v<Member>) self.*member = source.*member;
  }
};

}  // namespace tuppence
