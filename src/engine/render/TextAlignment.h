/*
 * Names the horizontal and vertical alignments that text can have.
 */
#pragma once

namespace eng {

enum class HorizontalAlignment { left, center, right };
enum class VerticalAlignment { top, middle, bottom };

}  // namespace eng
