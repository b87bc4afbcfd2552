#pragma once

// The sorting orders of screen canvases, from the back to the front.
namespace tuppence::CanvasOrder {

inline constexpr int kHud = 0;
inline constexpr int kTutorial = 50;
inline constexpr int kPopup = 100;
inline constexpr int kEffects = 150;  // rewards that fly over the popups
inline constexpr int kWaiting = 180;
inline constexpr int kDeveloper = 190;
inline constexpr int kTransition = 200;
inline constexpr int kBanner = 250;
inline constexpr int kSystem = 300;  // consent, full-screen adverts, the store's sheet
inline constexpr int kCursor = 400;

}  // namespace tuppence::CanvasOrder
