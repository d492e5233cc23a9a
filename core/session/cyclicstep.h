#pragma once

// The keys that move round the panes of the window (F6) and the translation
// pages (Ctrl+Tab) go on from the last to the first and back.

// The index `step` (1 or -1) places on from `current` among `count` items,
// round past either end; from no item (-1), the first going forward and the
// last going back. -1 when there is no item.
[[nodiscard]] int CyclicStep(int current, int count, int step);
