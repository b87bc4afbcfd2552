/*
 * Shifts a text by a fixed amount each frame, while InitText times its fade and its end.
 */
#include "game/widgets/floating_text.h"

#include "engine/ui/ui_tweens.h"

namespace tuppence {
namespace {

constexpr float kLifeSeconds = 3;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void FloatingText::Update() { rect->SetAnchoredPosition(rect->anchoredPosition() + speed); }

void FloatingText::InitText(std::string_view text) {
  floatingText->SetText(text);
  // The fade starts after 3 - 0.5 = 2.5 seconds, so it ends just as the object goes.
  Tweens::Fade(*floatingText, 0, kFadeSeconds).SetDelay(kLifeSeconds - kFadeSeconds);
  DestroyAfter(object(), kLifeSeconds);
}

}  // namespace tuppence
