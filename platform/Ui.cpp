#include "platform/Ui.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Object.h"

namespace pf {

void Image::SetSprite(const std::string& name) {
  if (name.empty() || !engine().CheckSprite(name)) {
    sprite_.clear();
    return;
  }
  sprite_ = name;
}

void Slider::SetValue(float v) {
  value_ = std::isnan(v) ? min_ : std::clamp(v, min_, std::max(min_, max_));
}
void Slider::SetMin(float m) {
  min_ = m;
  SetValue(value_);
}
void Slider::SetMax(float m) {
  max_ = m;
  SetValue(value_);
}

namespace {
void CallAll(Component& c, const std::vector<std::string>& names) {
  for (const auto& name : names)
    if (!c.engine().operations().Call(name))
      c.engine().log().Write("no operation \"" + name + "\" for " + c.object().name());
}
}  // namespace

void Button::OnClick() {
  if (interactable) CallAll(*this, onClick);
}

void PointerEvents::OnPointerDown() { CallAll(*this, onDown); }
void PointerEvents::OnPointerUp() { CallAll(*this, onUp); }

void InputField::Receive(const std::string& typed) {
  text_ = typed;
  CallAll(*this, onEndEdit);
}

}  // namespace pf
