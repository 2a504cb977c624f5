#pragma once

namespace brinehold {

/// Marks a script, such as a canvas, that draws the renderers below its node by itself. Cameras leave those alone.
class RendererHost {};

}  // namespace brinehold
