#pragma once

#include "engine/ui/layout_groups.h"

namespace tuppence {

// A grid whose short last line is centred like a full one.
class GridLayoutGroupCentered final : public GridLayoutGroup {
 private:
  bool alignsLastLine() const override { return true; }
};

}  // namespace tuppence
