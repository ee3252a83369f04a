/*
 * Formats levels and fragment counts and sets them on a bar and its label.
 */
#include "ui/home/progress_text.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/prelude.h"

namespace tarnwick {

std::string LevelText(int level) { return Format("Lv.{0}", level); }

std::string FragmentText(int held, int needed) { return Format("{0}/{1}", held, needed); }

void ShowFragmentProgress(Image& bar, Text& label, int held, int needed) {
  // A need of 0 fills the bar instead of dividing by zero; 3 of 12 fills a quarter.
  bar.SetFillAmount(needed > 0 ? static_cast<float>(held) / static_cast<float>(needed) : 1);
  label.SetText(FragmentText(held, needed));
}

void ShowFullyGrown(Image& bar, Text& label) {
  bar.SetFillAmount(1);
  label.SetText(kMaxText);
}

}  // namespace tarnwick
