#pragma once

namespace Module1 {
// Sets version and websource, fills the intro window and shows it.
void about();
} // namespace Module1
