/*
 * Keeps the hand's picture in step with the play screen's hurt state, setting the sprite only when
 * it differs.
 */
#include "play/HandHurtIcon.h"

#include "play/ClickScreen.h"

namespace tb {

void HandHurtIcon::Update() {
  ClickScreen* screen = ClickScreen::clickScreen;
  if (!screen || !icon) return;
  int state = screen->isHurt;
  if (state < 0 || state >= static_cast<int>(kSprites.size())) return;
  if (icon->sprite() != kSprites[state]) icon->SetSprite(kSprites[state]);
}

}  // namespace tb
