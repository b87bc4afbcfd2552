#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/utilities/singleton_component.h"

namespace tuppence {

// What the editor has to say goes to the log, and for a while onto the screen. The lines of one frame are
// shown together, in the colour of the gravest.
class StatusLine final : public SingletonComponent<StatusLine> {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Report(Log::Severity::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Report(Log::Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Report(Log::Severity::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  void LateUpdate() override;

  Handle<Image> plate;  // with a CanvasGroup
  Handle<Text> label;
  Color infoColor;
  Color warningColor;
  Color errorColor;

 private:
  static void Report(Log::Severity severity, std::string_view message);

  std::string news_;
  Log::Severity gravest_ = Log::Severity::Info;
  Tween fading_;
};

}  // namespace tuppence
