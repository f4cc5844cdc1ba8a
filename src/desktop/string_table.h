// The program's texts by number: start-up messages, labels, the status hints
// of windows and dialogs, and the hint of every menu item, whose number is
// the item's command id.
#pragma once

#include <QString>

namespace quorvant {

namespace StringId {
inline constexpr int RegisterClassFailed = 5;
inline constexpr int WindowCreationFailed = 6;
inline constexpr int LibraryMissing = 8;
inline constexpr int BlankHint = 22;
} // namespace StringId

// The text of `id`, or an empty string when the table has none.
QString stringText(int id);
bool hasString(int id);

} // namespace quorvant
