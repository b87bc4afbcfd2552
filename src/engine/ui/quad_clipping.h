#pragma once

#include "engine/graphics/quad_batch.h"

namespace tuppence {

// Adds the part of a flat, convex quad that lies inside `area`: nothing, one quad, or a few for a turned one.
void AppendClipped(QuadBatch& batch, const Quad& quad, Rect area);

}  // namespace tuppence
